<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Dejanja</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n pogovor uvožen.</numerusform>
            <numerusform>%n pogovora uvožena.</numerusform>
            <numerusform>%n pogovori uvoženi.</numerusform>
            <numerusform>%n pogovorov uvoženih.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n datoteke ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Seznama ni bilo mogoče shraniti.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Posnetkov ni mogoče prikazati: zbirka podatkov se ni odprla. Telefon še vedno snema, datoteke pa so tam, kjer pravijo nastavitve.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nič se ne ujema s tem, kar iščete.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Nič še ni posneto. Med klicem pritisnite »Snemaj« ali pa v nastavitvah nastavite, da telefon snema vsak klic.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Pridobivanje …</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Pokaži starejše pogovore</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Uvozi pogovore</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvočne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Shrani seznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Preglednice (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Shrani posnetek</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvočne datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Izbrisati ta posnetek?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Izgine tudi zvok. O pogovoru se nič ne ohrani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ni pogovor?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Posnetek izgine. %1 se od zdaj ne snema več; Nastavitve → Zajem navajajo, kaj je izključeno, in to odstranijo s seznama. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Poimenujte ta pogovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kako se ta pogovor imenuje. Prišel je z imenom datoteke, iz katere je bil uvožen.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kako se ta pogovor imenuje. Prišel je z imenom aplikacije, v kateri je bil zaznan.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Prikazano ob imenu, ki ga ta pogovor že ima. Pustite prazno, če ne želite ničesar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Prejšnji mesec</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Naslednji mesec</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Zdaj zadnji dan. Isti dan še enkrat pomeni en sam dan.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Pritisnite prvi dan, nato zadnjega.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Udeležencev: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvok izbrisan</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>snemanje</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ne hrani več</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Ohrani tega</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ni pogovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Izbriši ta posnetek</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>En klic</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Vsi klici</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zajeti</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Uvoženi</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Ohranjeni</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kadar koli</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včeraj</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Zadnjih 7 dni</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Izberi datume …</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Obdobje</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Katera koli kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Katera koli oznaka ali zastavica</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Zaznamek</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Uvozi iz datotek</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Jaz</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Oni</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obe strani</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvok se ne hrani več: izbrisalo ga je pravilo hrambe.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Tega posnetka ni bilo mogoče odpreti: datoteka ni tam, kjer pravi knjižnica, ali pa jo je prepisalo nekaj drugega.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ta pogovor se prav zdaj snema. Predvajati ga bo mogoče, ko se snemanje ustavi.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Shrani kopijo tega posnetka · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zapri ta pogovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kateri glas poslušati</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Prepiši ali vprašaj model …</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>opuščeno po %n poskusu</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>opuščeno</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>poslušanje</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čakanje</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaži</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Počisti neuspehe</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopiraj napako</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Opusti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
</context>
</TS>
