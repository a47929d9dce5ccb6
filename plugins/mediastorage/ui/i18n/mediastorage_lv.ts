<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Notīrīt meklēšanu</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Darbības</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Importēta %n saruna.</numerusform>
            <numerusform>Importētas %n sarunas.</numerusform>
            <numerusform>Importēts %n sarunu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n failu nevarēja nolasīt kā ierakstu.</numerusform>
            <numerusform>%n failus nevarēja nolasīt kā ierakstus.</numerusform>
            <numerusform>%n failu nevarēja nolasīt kā ierakstus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Sarakstu nevarēja saglabāt.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Ierakstus nevar parādīt: datubāze netika atvērta. Tālrunis joprojām ieraksta, un faili ir tur, kur norāda iestatījumi.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nekas neatbilst meklētajam.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Vēl nekas nav ierakstīts. Zvana laikā nospiediet Ierakstīt vai iestatījumos iestatiet, lai tiktu ierakstīts katrs zvans.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Ielādē…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Rādīt vecākas sarunas</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importēt sarunas</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Skaņas faili (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Saglabāt sarakstu</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Izklājlapas (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Saglabāt ierakstu</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Skaņas faili (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Dzēst šo ierakstu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Tiek dzēsts arī audio. Nekas par sarunu netiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nav saruna?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Ieraksts tiek dzēsts. Lietotne %1 turpmāk netiks ierakstīta; sadaļā Iestatījumi → Tveršana ir izņēmumu saraksts, kur to var izņemt no saraksta. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Nosauciet šo sarunu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kā šī saruna saucas. Tā saņēma nosaukumu pēc faila, no kura tika importēta.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kā šī saruna saucas. Tā saņēma nosaukumu pēc lietotnes, kurā tā bija dzirdama.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Tiek rādīts blakus sarunas esošajam nosaukumam. Atstājiet tukšu, ja nevajag.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Iepriekšējais mēnesis</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Nākamais mēnesis</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Tagad pēdējā diena. Tā pati diena vēlreiz nozīmē vienu dienu.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nospiediet pirmo dienu, tad pēdējo.</translation>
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
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio dzēsts</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>ieraksta</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Vairs neglabāt</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Paturēt šo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nav saruna</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Dzēst šo ierakstu</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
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
        <translation>Viens zvans</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi zvani</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Ienākošie</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Izejošie</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Notvertie</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importētie</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Paturētie</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferences</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Jebkurā laikā</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šodien</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Vakar</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Pēdējās 7 dienas</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Izvēlēties datumus…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periods</translation>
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
        <translation>Jebkura kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Jebkura birka vai karodziņš</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Atzīme</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importēt no faila(-iem)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportēt CSV formātā</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Viņi</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Abi</translation>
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
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Audio vairs netiek glabāts: to izdzēsa glabāšanas noteikums.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Šo ierakstu nevarēja atvērt: fails nav tur, kur norāda bibliotēka, vai kaut kas cits to ir pārrakstījis.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Šī saruna pašlaik tiek ierakstīta. To varēs atskaņot, kad ieraksts beigsies.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Saglabāt šī ieraksta kopiju · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Aizvērt šo sarunu</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Atskaņošanas ātrums</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kuru balsi klausīties</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Atšifrēt vai jautāt modelim…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>atteicās pēc %n mēģinājuma</numerusform>
            <numerusform>atteicās pēc %n mēģinājumiem</numerusform>
            <numerusform>atteicās pēc %n mēģinājumiem</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>atteicās</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>klausās</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>gaida</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Paslēpt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Notīrīt kļūmes</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopēt kļūdu</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Nerādīt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
</context>
</TS>
