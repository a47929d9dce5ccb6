<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suflieris</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suflieris</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistents</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Tomēr nesākt</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Beigt klausīties. Teiktais paliek ekrānā.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Sākt klausīties šo zvanu</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Ieteikt</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Beigt atbildi</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Beigt atbildi šeit un ieteikt, ko teikt</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Beigt atbildi šeit, lai nākamā sāktos no jauna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Aizmirst ekrānā redzamo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportēt…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Ierakstīt abas kolonnas failā, ar laikiem</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Mēģinājums…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Izmēģināt asistentu ar ierakstu, nevis zvanu</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopēt šo</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sekot jaunākajam</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Vairs neturēt šo</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Jaunākā rinda parādās šeit</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Atšifrējums</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Vēl nekā nav</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Ieteikumi</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ieteikumu vēl nav</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Notīrīt suflieri?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Pazūd abas kolonnas, kā arī saruna, uz kuras pamata tiktu veidots nākamais ieteikums. Tas, kas jau saglabāts pie ieraksta, paliek. Notīrīšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Saglabāt suflieri</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Teksta faili (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Izklājlapas (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Mēģinājums ar failu</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Skaņas faili (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Bibliotēkā vēl nav sarunu</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Fails šajā datorā…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflieris</translation>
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
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Atskaņot</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Apturēt ierakstu, kur tas ir</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Atskaņot ierakstu suflierī</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Beigt mēģinājumu</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Atpakaļ uz zvanu klausīšanos</translation>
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
        <translation>Suflieris</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Runas atpazīšana sarunas laikā un ieteikumi pēc jūsu norādījumiem. Par abiem maksā pa minūtēm.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Atļaut sufliera izmantošanu</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Otras puses balss tiek sūtīta atpazinējam runāšanas brīdī, un tas nav nekas mazāk kā viņu ierakstīšana. Ja Iestatījumi → Ierakstīšana prasa vispirms viņus informēt, suflieris sākas tikai pēc tam.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Teksta izmērs</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suflieri lasa runājot, bieži no lielāka attāluma nekā pārējo tālruni. Izvēlieties izmēru, ko varat uztvert, nenoliecoties pie ekrāna.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Atšifrējums un ieteikumi: %n pikselis</numerusform>
            <numerusform>Atšifrējums un ieteikumi: %n pikseļi</numerusform>
            <numerusform>Atšifrējums un ieteikumi: %n pikseļu</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Atkārtot jaunāko rindu virs kolonnām</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Jaunākā rinda paliek redzama virs kolonnām, pietiekami liela, lai to izlasītu vienā acu uzmetienā. Velciet atdalītāju zem tās, lai to palielinātu. Nospiediet jebkuru rindu, lai to paturētu tur; nospiediet jaunāko, lai atkal sekotu.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Atkārtotā rinda: %n pikselis</numerusform>
            <numerusform>Atkārtotā rinda: %n pikseļi</numerusform>
            <numerusform>Atkārtotā rinda: %n pikseļu</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Katrs klausās sarunu tās laikā un kaut ko raksta sufliera logā: vārdus, kā tie tiek teikti, to tulkojumu vai ieteikumu, ko teikt tālāk. Palaižot suflieri, jūs izvēlaties, kurus darbināt.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>mainīts</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izslēgts</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Atjauno uzvednes un kārtulas tādas, kādas tās bija piegādātas kopā ar programmu. Jūsu valodas modeļi netiek skarti.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Tēriņi</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Atsevišķi no tā, ko kārtulas drīkst tērēt pabeigtām sarunām. Mēneša kopsavilkumi nedrīkst apklusināt suflieri sarunas vidū.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Atpazinēji mēnesī</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Kad sasniegts, strādājošs suflieris apstājas pašreizējās atbildes beigās — nekad ne vārda vidū. Tukšs nozīmē bez griestiem.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeļi mēnesī</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Kad sasniegts, ieteikumi apstājas, bet subtitri turpinās — un arī tie vien ir vērtīgi. Tukšs nozīmē bez griestiem.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Atpazinējus pievieno sadaļā Atšifrēšana, bet modeļus — sadaļā Apstrāde. Suflieris tiek piedāvāts, tiklīdz ir izvēlēts un pārbaudīts atpazinējs un modelis — neviens nedarbojas, kamēr tam nav adreses vai atslēgas.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— trūkst %1 s —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · apmēram %2 atbildes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopēt visus ieteikumus</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopēt visu atšifrējumu</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopēt šo ieteikumu</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopēt šo rindu</translation>
    </message>
</context>
</TS>
