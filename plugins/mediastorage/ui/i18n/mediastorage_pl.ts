<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Działania</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Zaimportowano %n rozmowę.</numerusform>
            <numerusform>Zaimportowano %n rozmowy.</numerusform>
            <numerusform>Zaimportowano %n rozmów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>Nie udało się odczytać %n pliku jako nagrania.</numerusform>
            <numerusform>Nie udało się odczytać %n plików jako nagrań.</numerusform>
            <numerusform>Nie udało się odczytać %n plików jako nagrań.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Nie udało się zapisać listy.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nie można wyświetlić listy nagrań: nie udało się otworzyć bazy danych. Telefon nadal nagrywa, a pliki są tam, gdzie wskazują ustawienia.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nic nie pasuje do tego, czego szukasz.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Nic jeszcze nie nagrano. Naciśnij Nagrywaj podczas połączenia albo ustaw w Ustawieniach nagrywanie wszystkich połączeń.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Pokaż starsze rozmowy</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importuj rozmowy</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Pliki dźwiękowe (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Zapisz listę</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Arkusze kalkulacyjne (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Zapisz nagranie</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Pliki dźwiękowe (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Usunąć to nagranie?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Dźwięk również zostanie usunięty. Nic z tej rozmowy nie zostanie zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>To nie rozmowa?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nagranie zostanie usunięte. Od teraz aplikacja %1 nie będzie nagrywana; w Ustawienia → Przechwytywanie znajduje się lista wykluczeń, z której można ją usunąć. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Nazwij tę rozmowę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Jak nazywa się ta rozmowa. Otrzymała nazwę pliku, z którego została zaimportowana.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Jak nazywa się ta rozmowa. Otrzymała nazwę aplikacji, w której została wykryta.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Wyświetlane obok nazwy, którą ta rozmowa już ma. Pozostaw puste, aby nic nie dodawać.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Teraz ostatni dzień. Ten sam dzień ponownie oznacza jeden dzień.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Naciśnij pierwszy dzień, a potem ostatni.</translation>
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
        <translation>dźwięk usunięty</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nagrywanie</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Przestań zachowywać</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Zachowaj to nagranie</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>To nie rozmowa</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Usuń to nagranie</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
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
        <translation>Jedno połączenie</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Wszystkie połączenia</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Przychodzące</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Wychodzące</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Przechwycone</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Zaimportowane</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zachowane</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencje</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Dowolny czas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Wybierz daty…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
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
        <translation>Dowolna kategoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Dowolny tag lub sygnał</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importuj z plików</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuj do CSV</translation>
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
        <translation>Rozmówca</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obie strony</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Dźwięk nie jest już przechowywany: usunęła go reguła przechowywania.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Nie udało się otworzyć tego nagrania: pliku nie ma tam, gdzie wskazuje biblioteka, albo coś innego go nadpisało.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ta rozmowa jest właśnie nagrywana. Będzie można ją odtworzyć po zakończeniu nagrywania.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Zapisz kopię tego nagrania · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zamknij tę rozmowę</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Którego głosu słuchać</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transkrybuj lub zapytaj model…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>przerwano po %n próbie</numerusform>
            <numerusform>przerwano po %n próbach</numerusform>
            <numerusform>przerwano po %n próbach</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>słuchanie</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekiwanie</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Wyczyść nieudane</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopiuj błąd</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
</TS>
