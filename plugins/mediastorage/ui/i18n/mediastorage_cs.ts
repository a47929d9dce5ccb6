<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Importován %n rozhovor.</numerusform>
            <numerusform>Importovány %n rozhovory.</numerusform>
            <numerusform>Importováno %n rozhovorů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n soubor nelze přečíst jako nahrávku.</numerusform>
            <numerusform>%n soubory nelze přečíst jako nahrávku.</numerusform>
            <numerusform>%n souborů nelze přečíst jako nahrávku.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Seznam se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nahrávky nelze vypsat: databázi se nepodařilo otevřít. Telefon stále nahrává a soubory jsou tam, kde uvádí nastavení.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nic neodpovídá tomu, co hledáte.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Zatím nebylo nic nahráno. Během hovoru stiskněte Nahrávat, nebo v Nastavení nastavte nahrávání všech hovorů.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Zobrazit starší rozhovory</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importovat rozhovory</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové soubory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Uložit seznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabulky (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Uložit nahrávku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvukové soubory (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Smazat tuto nahrávku?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Zvuk bude smazán také. O rozhovoru se nic nezachová. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nejde o rozhovor?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nahrávka bude smazána. Aplikace %1 se od teď nebude nahrávat; Nastavení → Zachytávání obsahuje seznam vyloučených a umožňuje ji z něj odebrat. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Pojmenujte tento rozhovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Jak se tento rozhovor jmenuje. Dostal název podle souboru, ze kterého byl importován.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Jak se tento rozhovor jmenuje. Dostal název podle aplikace, ve které byl zachycen.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Zobrazí se vedle názvu, který tento rozhovor už má. Nechte prázdné, pokud nic nechcete.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Následující měsíc</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Teď poslední den. Stejný den znovu znamená jediný den.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Stiskněte první den, pak poslední.</translation>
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
        <translation>zvuk smazán</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nahrává se</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Přestat uchovávat</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Uchovat tuto nahrávku</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nejde o rozhovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Smazat tuto nahrávku</translation>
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
        <translation>Všechny hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Příchozí</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odchozí</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zachycené</translation>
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
        <translation>Konference</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kdykoli</translation>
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
        <translation>Posledních 7 dní</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vybrat data…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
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
        <translation>Libovolná kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Libovolný štítek nebo signál</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Označení</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importovat ze souborů</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obě strany</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk už se neuchovává: smazalo ho pravidlo uchovávání.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Tuto nahrávku se nepodařilo otevřít: soubor není tam, kde ho knihovna očekává, nebo ho něco jiného přepsalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tento rozhovor se právě nahrává. Přehrát ho půjde, až nahrávání skončí.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Uložit kopii této nahrávky · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zavřít tento rozhovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Který hlas poslouchat</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Přepsat nebo se zeptat modelu…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>vzdáno po %n pokusu</numerusform>
            <numerusform>vzdáno po %n pokusech</numerusform>
            <numerusform>vzdáno po %n pokusech</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vzdáno</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>poslech</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vymazat neúspěšné</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopírovat chybu</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
</context>
</TS>
