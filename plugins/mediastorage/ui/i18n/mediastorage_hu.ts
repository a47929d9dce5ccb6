<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Keresés törlése</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Műveletek</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n beszélgetés importálva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n fájlt nem sikerült felvételként beolvasni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>A listát nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>A felvételek nem listázhatók: az adatbázis nem nyílt meg. A telefon továbbra is készít felvételeket, és a fájlok ott vannak, ahol a beállítások szerint lenniük kell.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Semmi sem egyezik azzal, amit keres.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Még nincs felvétel. Nyomja meg a Felvétel gombot hívás közben, vagy állítsa be a Beállításokban, hogy a telefon minden hívást felvegyen.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Lekérés…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Régebbi beszélgetések megjelenítése</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Beszélgetések importálása</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Hangfájlok (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>A lista mentése</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Táblázatok (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>A felvétel mentése</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Hangfájlok (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Törli ezt a felvételt?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>A hang is törlődik. A beszélgetésből semmi sem marad meg. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nem beszélgetés?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>A felvétel törlődik. Mostantól %1 nem kerül rögzítésre; a Beállítások → Rögzítés sorolja fel a kizártakat, és ott lehet visszavenni őket a listáról. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>A beszélgetés elnevezése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>A beszélgetés neve. Annak a fájlnak a nevét kapta, amelyből importálva lett.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>A beszélgetés neve. Annak az alkalmazásnak a nevét kapta, amelyben elhangzott.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>A beszélgetés meglévő neve mellett jelenik meg. Hagyja üresen, ha nem kér ilyet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Előző hónap</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Következő hónap</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Most az utolsó nap. Ugyanaz a nap még egyszer egyetlen napot jelent.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nyomja meg az első napot, majd az utolsót.</translation>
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
        <translation>%1 fő</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>hang törölve</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>felvétel folyik</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ne maradjon megőrizve</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Ez maradjon meg</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nem beszélgetés</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>A felvétel törlése</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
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
        <translation>Egy hívás</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Minden hívás</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Bejövő</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Kimenő</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Rögzített</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importált</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Megőrzött</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenciák</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bármikor</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Tegnap</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Utolsó 7 nap</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Dátumok kiválasztása…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Időszak</translation>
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
        <translation>Bármely kategória</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bármely címke vagy jel</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importálás fájl(ok)ból</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Én</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ők</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Mindkettő</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>A hang már nincs meg: egy megőrzési szabály törölte.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>A felvételt nem sikerült megnyitni: a fájl nincs ott, ahol a tár szerint lennie kellene, vagy valami más felülírta.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ez a beszélgetés éppen felvétel alatt áll. A felvétel leállítása után lejátszható.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Másolat mentése a felvételről · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>A beszélgetés bezárása</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Melyik hangot hallgassa</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Átirat vagy kérdés egy modelltől…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>%n próbálkozás után feladva</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>feladva</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>figyelés</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>várakozik</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Hibák törlése</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Hiba másolása</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
</TS>
