<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflör</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflör</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Starta inte ändå</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Sluta lyssna. Det som sades står kvar på skärmen.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Börja lyssna på det här samtalet</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Ge mig förslag</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Avsluta svaret</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Avsluta svaret här och föreslå vad jag kan säga</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Avsluta svaret här, så att nästa börjar på nytt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Glöm det som står på skärmen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportera…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Skriv båda kolumnerna till en fil, med tider</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Repetera…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Prova en assistent på en inspelning i stället för ett samtal</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopiera det här</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Följ det senaste</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Sluta hålla kvar den här</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Den senaste raden visas här</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Inget än</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Förslag</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Inga förslag än</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Rensa sufflören?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Båda kolumnerna försvinner, liksom samtalet som nästa förslag skulle ha byggts på. Det som redan har arkiverats med en inspelning behålls. Det går inte att ångra rensningen.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Spara sufflören</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Kalkylblad (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Repetera mot en fil</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ljudfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Inga samtal i biblioteket än</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>En fil på den här datorn…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflör</translation>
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
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Stoppa inspelningen där den är</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Spela upp inspelningen i sufflören</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Sluta repetera</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Tillbaka till att lyssna på samtal</translation>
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
        <translation>Sufflör</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Taligenkänning medan ett samtal pågår, och förslag skrivna efter dina egna instruktioner. Båda debiteras per minut.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Tillåt att sufflören används</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Motpartens röst skickas till en taligenkännare medan den talar, vilket inte är mindre än att spela in dem. Där Inställningar → Inspelning kräver att de informeras först startar en sufflör först när de har informerats.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textstorlek</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufflören läses medan du talar, ofta på längre avstånd än resten av telefonen. Välj en storlek som du kan ta in utan att luta dig mot skärmen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkription och förslag: %n pixel</numerusform>
            <numerusform>Transkription och förslag: %n pixlar</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Upprepa den senaste raden ovanför kolumnerna</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Den senaste raden syns ovanför kolumnerna, stor nog att läsas med en blick. Dra i avdelaren under den för att göra den högre. Tryck på valfri rad för att hålla kvar den där; tryck på den senaste för att följa igen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Den upprepade raden: %n pixel</numerusform>
            <numerusform>Den upprepade raden: %n pixlar</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Var och en lyssnar på ett samtal medan det pågår och skriver något i sufflörens fönster: orden medan de sägs, en översättning av dem eller ett förslag på vad du kan säga härnäst. Du väljer vilka som ska köras när du startar en sufflör.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Återställer promptarna och reglerna som de kom med programmet. Dina språkmodeller lämnas orörda.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Skilt från vad reglerna får kosta för avslutade samtal. En månad av sammanfattningar får inte kunna tysta en sufflör mitt i ett samtal.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Taligenkännare, per månad</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>När taket nås stoppas en sufflör som körs i slutet av svaret den är på — aldrig mitt i ett ord. Tomt betyder inget tak.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeller, per månad</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>När taket nås stoppas suffleringen och undertexterna fortsätter — vilket är värt att ha i sig. Tomt betyder inget tak.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Taligenkännare läggs till under Transkription och modeller under Bearbetning. En sufflör erbjuds när en taligenkännare och en modell har valts och testats — ingen av dem fungerar förrän den har en adress eller en nyckel.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s saknas —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · cirka %2 svar</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopiera alla förslag</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiera hela transkriptionen</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiera det här förslaget</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiera den här raden</translation>
    </message>
</context>
</TS>
