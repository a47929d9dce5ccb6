<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Cette conversation est encore en cours d’enregistrement</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Le son de cette conversation n’existe plus</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Aucun moteur de reconnaissance n’est encore configuré. Ajoutez-en un dans les Paramètres, sous Transcription.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Écoute en cours…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Cette conversation n’a pas été transcrite. Configurez un moteur de reconnaissance dans les paramètres, puis appuyez sur Transcrire.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Le moteur de reconnaissance n’a rien entendu dans cette conversation. C’est généralement un silence, un appel trop court, ou la mauvaise langue — essayez un autre moteur dans la liste ci-dessus.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copier cette ligne</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copier toute la transcription</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Cette conversation est en cours de transcription</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Envoyer cette conversation au moteur de reconnaissance</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Utiliser cette transcription</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>En faire la transcription utilisée par la recherche et les résumés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Supprimer cette transcription</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>En texte</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>En sous-titres (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>En sous-titres (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Source (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Supprimer cette transcription&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>La conversation et son son restent intacts. Ce que le moteur de reconnaissance en a tiré disparaît, ainsi que sa propre réponse à côté du fichier.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Enregistrer la transcription</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Sous-titres (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Fichiers de données (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Appuyez pour changer</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Une conversation est transcrite quand vous le demandez dans la fenêtre des enregistrements — ou d’elle-même si vous avez activé le traitement sous Traitement. Un moteur de reconnaissance sur votre propre machine ne coûte rien à faire tourner&#xa0;; un moteur dans le cloud facture à la minute d’audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Moteurs de reconnaissance</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Rien n’est encore configuré. Un serveur Whisper sur votre propre machine garde chaque conversation chez vous&#xa0;; OpenAI nécessite une clé et une connexion à Internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transcrit les conversations enregistrées</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Écoute pendant qu’une conversation a lieu</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
</context>
</TS>
