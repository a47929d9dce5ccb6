<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Radnje</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n razgovor je uvezen.</numerusform>
            <numerusform>%n razgovora su uvezena.</numerusform>
            <numerusform>%n razgovora je uvezeno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n datoteka nije se mogla pročitati kao snimka.</numerusform>
            <numerusform>%n datoteke nisu se mogle pročitati kao snimka.</numerusform>
            <numerusform>%n datoteka nije se moglo pročitati kao snimka.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Popis se nije mogao spremiti.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Snimke se ne mogu prikazati: baza podataka se nije htjela otvoriti. Telefon i dalje snima, a datoteke su ondje gdje postavke kažu.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ništa ne odgovara onome što tražite.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Još ništa nije snimljeno. Pritisnite „Snimi“ tijekom poziva ili u postavkama postavite telefon da snima svaki poziv.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Dohvaćanje…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Prikaži starije razgovore</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Uvezi razgovore</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvučne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Spremi popis</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Proračunske tablice (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Spremi snimku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvučne datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Izbrisati ovu snimku?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Zvuk također nestaje. Ništa o razgovoru se ne čuva. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nije razgovor?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Snimka nestaje. %1 se od sada više ne snima; Postavke → Hvatanje zvuka navode što je isključeno i vraćaju ga s popisa. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Dajte naziv ovom razgovoru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je s nazivom datoteke iz koje je uvezen.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je s nazivom aplikacije u kojoj se čuo.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Prikazuje se pokraj naziva koji ovaj razgovor već ima. Ostavite prazno ako ne treba ništa.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Prethodni mjesec</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Sljedeći mjesec</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Sada posljednji dan. Isti dan ponovno znači jedan dan.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Pritisnite prvi dan, pa posljednji.</translation>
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
        <translation>Sudionika: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk izbrisan</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>snimanje</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ne čuvaj više</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Zadrži ovu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nije razgovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Izbriši ovu snimku</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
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
        <translation>Jedan poziv</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Svi pozivi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Dolazni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odlazni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Uhvaćeni</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Uvezeni</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zadržani</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencije</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bilo kada</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Jučer</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posljednjih 7 dana</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Odaberi datume…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Razdoblje</translation>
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
        <translation>Bilo koja kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bilo koja oznaka ili zastavica</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Obilježje</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Uvezi iz datoteka</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvezi u CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Oni</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obje strane</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk se više ne čuva: izbrisalo ga je pravilo čuvanja.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Ova se snimka nije mogla otvoriti: datoteka nije ondje gdje knjižnica kaže ili je nešto drugo zapisano preko nje.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ovaj se razgovor upravo snima. Moći će se reproducirati kad se snimanje zaustavi.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Spremi primjerak ove snimke · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zatvori ovaj razgovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Koji glas slušati</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transkribiraj ili pitaj model…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>odustalo se nakon %n pokušaja</numerusform>
            <numerusform>odustalo se nakon %n pokušaja</numerusform>
            <numerusform>odustalo se nakon %n pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>odustalo se</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>slušanje</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čekanje</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sakrij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Ukloni neuspjehe</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopiraj pogrešku</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
</context>
</TS>
