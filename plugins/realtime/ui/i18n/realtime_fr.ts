<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Finalement, ne pas démarrer</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Arrêter l’écoute. Ce qui a été dit reste à l’écran.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Commencer à écouter cet appel</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Soufflez-moi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Terminer la réplique</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Terminer la réplique ici et suggérer quoi dire</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Terminer la réplique ici, pour que la suivante reparte de zéro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Oublier ce qui est à l’écran</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Écrire les deux colonnes dans un fichier, avec leurs horaires</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Répéter…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Essayer un assistant sur un enregistrement plutôt que sur un appel</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copier ceci</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Suivre la plus récente</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Ne plus retenir celle-ci</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>La ligne la plus récente apparaît ici</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Aucune suggestion pour l’instant</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Effacer le souffleur&#xa0;?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Les deux colonnes disparaissent, ainsi que la conversation à partir de laquelle la prochaine suggestion aurait été construite. Ce qui a déjà été rattaché à un enregistrement est conservé. L’effacement est définitif.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Enregistrer le souffleur</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Feuilles de calcul (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Répéter avec un fichier</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Fichiers son (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Aucune conversation dans la bibliothèque pour l’instant</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Un fichier sur cet ordinateur…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Arrêter l’enregistrement à cet endroit</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Lire l’enregistrement dans le souffleur</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Arrêter la répétition</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Revenir à l’écoute des appels</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Reconnaissance vocale pendant une conversation, et suggestions rédigées selon vos propres instructions. Les deux sont facturées à la minute.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Autoriser l’utilisation du souffleur</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>La voix de votre interlocuteur est envoyée à un moteur de reconnaissance au fur et à mesure, ce qui revient à l’enregistrer. Si Paramètres → Enregistrement exige de le prévenir d’abord, un souffleur ne démarre qu’une fois qu’il l’a été.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Le souffleur se lit pendant que vous parlez, souvent de plus loin que le reste du téléphone. Choisissez une taille lisible sans vous pencher vers l’écran.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcription et suggestions&#xa0;: %n pixel</numerusform>
            <numerusform>Transcription et suggestions&#xa0;: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Répéter la ligne la plus récente au-dessus des colonnes</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>La ligne la plus récente reste visible au-dessus des colonnes, assez grande pour être lue d’un coup d’œil. Faites glisser le séparateur en dessous pour l’agrandir. Appuyez sur une ligne pour la garder affichée&#xa0;; appuyez sur la plus récente pour suivre de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Ligne répétée&#xa0;: %n pixel</numerusform>
            <numerusform>Ligne répétée&#xa0;: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Chacun écoute une conversation en direct et écrit quelque chose dans la fenêtre du souffleur&#xa0;: les mots tels qu’ils sont dits, leur traduction, ou une suggestion de ce qu’il faut dire ensuite. Vous choisissez lesquels lancer au démarrage d’un souffleur.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Rétablit les consignes et les règles telles qu’elles étaient fournies avec le programme. Vos modèles de langage restent intacts.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Indépendant de ce que les règles peuvent dépenser pour les conversations terminées. Un mois de résumés ne doit pas pouvoir faire taire un souffleur au milieu d’une conversation.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Moteurs de reconnaissance, par mois</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Une fois atteint, un souffleur en cours s’arrête à la fin de la réplique en cours — jamais au milieu d’un mot. Vide&#xa0;: aucun plafond.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modèles, par mois</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Une fois atteint, les suggestions s’arrêtent et les sous-titres continuent — ce qui a déjà de la valeur en soi. Vide&#xa0;: aucun plafond.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Les moteurs de reconnaissance s’ajoutent sous Transcription et les modèles sous Traitement. Un souffleur est proposé dès qu’un moteur et un modèle ont été choisis et testés — aucun ne fonctionne sans adresse ou sans clé.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s manquantes —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · environ %2 répliques</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copier toutes les suggestions</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copier toute la transcription</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copier cette suggestion</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copier cette ligne</translation>
    </message>
</context>
</TS>
