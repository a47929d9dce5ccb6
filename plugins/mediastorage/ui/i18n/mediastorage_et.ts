<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tühjenda otsing</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Toimingud</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n vestlus imporditud.</numerusform>
            <numerusform>%n vestlust imporditud.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n faili ei saanud lindistusena lugeda.</numerusform>
            <numerusform>%n faili ei saanud lindistustena lugeda.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Loendit ei saanud salvestada.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Lindistusi ei saa loetleda: andmebaas ei avanenud. Telefon lindistab endiselt ja failid on seal, kus seaded ütlevad.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Miski ei vasta sellele, mida otsid.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Midagi pole veel lindistatud. Vajuta kõne ajal Lindista või seadista telefon seadetes iga kõnet lindistama.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Toomine…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Näita vanemaid vestlusi</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Impordi vestlusi</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Helifailid (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Salvesta loend</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Arvutustabelid (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salvesta lindistus</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Helifailid (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Kas kustutada see lindistus?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ka heli kaob. Vestlusest ei säilitata midagi. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Pole vestlus?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Lindistus kaob. Rakendust %1 ei lindistata nüüdsest enam; Seaded → Püüdmine loetleb välistatud rakendused ja saab need loendist uuesti eemaldada. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Anna vestlusele nimi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Selle vestluse nimi. See sai nime failist, millest see imporditi.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Selle vestluse nimi. See sai nime rakendusest, milles seda kuuldi.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Näidatakse vestluse olemasoleva nime kõrval. Jäta tühjaks, kui midagi pole vaja.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Lindistused</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Eelmine kuu</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Järgmine kuu</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nüüd viimane päev. Sama päev uuesti tähendab üht päeva.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Vajuta esimesel päeval, siis viimasel.</translation>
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
        <translation>%1 inimest</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>heli kustutatud</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>lindistamine</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Lõpeta säilitamine</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Säilita see</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Pole vestlus</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Kustuta see lindistus</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Lindistused</translation>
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
        <translation>Üks kõne</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kõik kõned</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Sissetulevad</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Väljaminevad</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Püütud</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Imporditud</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Säilitatud</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konverentsid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Liik</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Mis tahes aeg</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Täna</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Viimased 7 päeva</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vali kuupäevad…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periood</translation>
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
        <translation>Mis tahes kategooria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Mis tahes silt või märk</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Märgis</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Impordi failist (failidest)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Ekspordi CSV-sse</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mina</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Nemad</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Mõlemad</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esita</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Heli pole enam alles: säilitusreegel kustutas selle.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Seda lindistust ei saanud avada: fail pole seal, kus kogu ütleb, või on miski muu selle üle kirjutanud.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Seda vestlust lindistatakse praegu. Seda saab esitada, kui lindistamine peatub.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Salvesta selle lindistuse koopia · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Sulge see vestlus</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Esituskiirus</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Millist häält kuulata</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transkribeeri või küsi mudelilt…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>loobuti pärast %n katset</numerusform>
            <numerusform>loobuti pärast %n katset</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>loobuti</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>kuulamine</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ootel</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Peida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näita</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Tühjenda nurjunud</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopeeri viga</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
</context>
</TS>
