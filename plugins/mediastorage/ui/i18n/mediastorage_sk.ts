<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Akcie</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Importovaný %n rozhovor.</numerusform>
            <numerusform>Importované %n rozhovory.</numerusform>
            <numerusform>Importovaných %n rozhovorov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n súbor sa nedá prečítať ako nahrávka.</numerusform>
            <numerusform>%n súbory sa nedajú prečítať ako nahrávka.</numerusform>
            <numerusform>%n súborov sa nedá prečítať ako nahrávka.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Zoznam sa nepodarilo uložiť.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nahrávky nemožno vypísať: databázu sa nepodarilo otvoriť. Telefón stále nahráva a súbory sú tam, kde uvádzajú nastavenia.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nič nezodpovedá tomu, čo hľadáte.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Zatiaľ sa nič nenahralo. Počas hovoru stlačte Nahrávať alebo v Nastaveniach nastavte nahrávanie všetkých hovorov.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítava sa…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Zobraziť staršie rozhovory</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importovať rozhovory</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové súbory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Uložiť zoznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabuľky (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Uložiť nahrávku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvukové súbory (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Odstrániť túto nahrávku?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Odstráni sa aj zvuk. O rozhovore sa nič nezachová. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nejde o rozhovor?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nahrávka sa odstráni. Aplikácia %1 sa odteraz nebude nahrávať; Nastavenia → Zachytávanie obsahuje zoznam vylúčených a umožňuje ju z neho odobrať. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Pomenujte tento rozhovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Ako sa tento rozhovor volá. Dostal názov podľa súboru, z ktorého bol importovaný.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Ako sa tento rozhovor volá. Dostal názov podľa aplikácie, v ktorej bol zachytený.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Zobrazí sa vedľa názvu, ktorý tento rozhovor už má. Nechajte prázdne, ak nechcete nič.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Teraz posledný deň. Ten istý deň znova znamená jediný deň.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Stlačte prvý deň, potom posledný.</translation>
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
        <translation>Osoby: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk odstránený</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nahráva sa</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Prestať uchovávať</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Uchovať túto nahrávku</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nejde o rozhovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Odstrániť túto nahrávku</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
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
        <translation>Jeden hovor</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všetky hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Prichádzajúce</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odchádzajúce</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zachytené</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importované</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Uchované</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kedykoľvek</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včera</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posledných 7 dní</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vybrať dátumy…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Obdobie</translation>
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
        <translation>Ľubovoľná kategória</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Ľubovoľný štítok alebo signál</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Označenie</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importovať zo súborov</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovať do CSV</translation>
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
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obe strany</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk sa už neuchováva: odstránilo ho pravidlo uchovávania.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Túto nahrávku sa nepodarilo otvoriť: súbor nie je tam, kde ho knižnica očakáva, alebo ho niečo iné prepísalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tento rozhovor sa práve nahráva. Prehrať ho bude možné, keď nahrávanie skončí.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Uložiť kópiu tejto nahrávky · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zavrieť tento rozhovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Ktorý hlas počúvať</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Prepísať alebo sa opýtať modelu…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>vzdané po %n pokuse</numerusform>
            <numerusform>vzdané po %n pokusoch</numerusform>
            <numerusform>vzdané po %n pokusoch</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vzdané</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>počúvanie</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čaká</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vymazať neúspešné</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopírovať chybu</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
</context>
</TS>
