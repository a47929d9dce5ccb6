<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Dit gesprek wordt nog opgenomen</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Het geluid van dit gesprek is er niet meer</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Er is nog geen spraakherkenner ingesteld. Voeg er een toe in Instellingen, onder Transcriptie.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Wordt beluisterd…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Dit gesprek is niet getranscribeerd. Stel een spraakherkenner in bij de instellingen en druk dan op Transcriberen.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>De spraakherkenner hoorde niets in dit gesprek. Meestal is dat stilte, een gesprek dat te kort was om iets te horen, of de verkeerde taal — probeer een andere spraakherkenner uit de lijst hierboven.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Deze regel kopiëren</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Het hele transcript kopiëren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Dit gesprek wordt nu getranscribeerd</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Dit gesprek naar de spraakherkenner sturen</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Deze transcriptie gebruiken</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Dit de transcriptie maken die zoeken en samenvattingen gebruiken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Deze transcriptie verwijderen</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Als tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Als ondertitels (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Als ondertitels (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Bron (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Deze transcriptie verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Het gesprek en het geluid ervan blijven ongemoeid. Wat de spraakherkenner ervan maakte, verdwijnt, en ook zijn eigen antwoord naast het bestand.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Transcript opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Ondertitels (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Gegevensbestanden (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>standaard</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Druk om te wijzigen</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Een gesprek wordt getranscribeerd wanneer je erom vraagt in het opnamevenster — of vanzelf, als je verwerking hebt ingeschakeld onder Verwerking. Een spraakherkenner op je eigen computer kost niets; een in de cloud rekent per minuut audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Spraakherkenners</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Er is nog niets ingesteld. Een Whisper-server op je eigen computer houdt elk gesprek binnenshuis; OpenAI heeft een sleutel en een internetverbinding nodig.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transcribeert opgenomen gesprekken</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Luistert terwijl een gesprek plaatsvindt</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>uit</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
</context>
</TS>
