<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Toch niet starten</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Stoppen met luisteren. Wat er gezegd is, blijft op het scherm.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Naar dit gesprek luisteren</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Souffleer me</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Antwoord beëindigen</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Het antwoord hier beëindigen en voorstellen wat te zeggen</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Het antwoord hier beëindigen, zodat het volgende schoon begint</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Vergeten wat er op het scherm staat</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Beide kolommen met hun tijden naar een bestand schrijven</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Oefenen…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Een assistent uitproberen op een opname in plaats van een gesprek</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Dit kopiëren</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>De nieuwste volgen</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Deze niet meer vasthouden</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>De nieuwste regel verschijnt hier</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nog niets</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Nog geen suggesties</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Souffleur wissen?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Beide kolommen verdwijnen, en ook het gesprek waarop de volgende suggestie zou zijn gebaseerd. Wat al bij een opname is opgeslagen, blijft bewaard. Wissen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Souffleur opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Oefenen met een bestand</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Geluidsbestanden (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Nog geen gesprekken in de bibliotheek</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Een bestand op deze computer…</translation>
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
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>De opname hier stoppen</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>De opname in de souffleur afspelen</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Stoppen met oefenen</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Terug naar luisteren naar gesprekken</translation>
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
        <translation>Spraakherkenning terwijl een gesprek plaatsvindt, en suggesties volgens je eigen instructies. Beide worden per minuut berekend.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Gebruik van de souffleur toestaan</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>De stem van de andere partij wordt tijdens het spreken naar een spraakherkenner gestuurd, en dat is niet minder dan hem of haar opnemen. Waar Instellingen → Opname vraagt om hen eerst in te lichten, start een souffleur pas nadat dat is gebeurd.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>De souffleur wordt gelezen terwijl je praat, vaak van verder weg dan de rest van de telefoon. Kies een grootte die je kunt lezen zonder naar het scherm te leunen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcript en suggesties: %n pixel</numerusform>
            <numerusform>Transcript en suggesties: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>De nieuwste regel boven de kolommen herhalen</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>De nieuwste regel blijft zichtbaar boven de kolommen, groot genoeg om in één oogopslag te lezen. Sleep de scheidingslijn eronder om hem hoger te maken. Druk op een regel om hem daar vast te houden; druk op de nieuwste om weer te volgen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>De herhaalde regel: %n pixel</numerusform>
            <numerusform>De herhaalde regel: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Elke assistent luistert naar een gesprek terwijl het plaatsvindt en schrijft iets in het souffleurvenster: de woorden zoals ze worden gezegd, een vertaling ervan, of een suggestie voor wat je nu kunt zeggen. Je kiest welke er draaien wanneer je een souffleur start.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>uit</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Zet de prompts en de regels terug zoals ze met het programma werden meegeleverd. Je taalmodellen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Los van wat de regels aan afgeronde gesprekken mogen uitgeven. Een maand vol samenvattingen mag een souffleur niet midden in een gesprek het zwijgen opleggen.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Spraakherkenners, per maand</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Is dit bereikt, dan stopt een lopende souffleur aan het einde van het huidige antwoord — nooit midden in een woord. Leeg is geen plafond.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modellen, per maand</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Is dit bereikt, dan stoppen de suggesties en lopen de ondertitels door — wat op zichzelf al de moeite waard is. Leeg is geen plafond.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Spraakherkenners worden toegevoegd onder Transcriptie en modellen onder Verwerking. Een souffleur wordt aangeboden zodra een spraakherkenner en een model zijn gekozen en getest — geen van beide werkt voordat het een adres of sleutel heeft.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s ontbreekt —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · ongeveer %2 antwoorden</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Alle suggesties kopiëren</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Het hele transcript kopiëren</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Deze suggestie kopiëren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Deze regel kopiëren</translation>
    </message>
</context>
</TS>
