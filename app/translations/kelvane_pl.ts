<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Nie udało się uruchomić telefonu.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Pełny opis znajduje się w %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>W skrócie</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Wspomniane</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestie</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkrybuj</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>zapytaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj tag</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>zatrzymaj i nie uruchamiaj kolejnych reguł</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nie jest</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>zawiera</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>wynosi co najmniej</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>wynosi co najwyżej</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>występuje</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nie występuje</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>tagi</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>kierunek</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>długość w sekundach</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>język rozmowy</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>źródło</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Połączenie przychodzące · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Wykryto rozmowę</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Zawsze nagrywaj tę aplikację</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Połączenie odbiera się na banerze, a steruje nim z zasobnika.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkrypcja</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>pytanie modelu</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolna</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>rozmowa</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linia niezarejestrowana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>pytanie centrali</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nie zna tego numeru</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala nie podaje stanu tej linii</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>brak odpowiedzi centrali</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Brak połączenia z serwerem, więc nie można było nawiązać połączenia.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Żadna linia nie jest włączona, więc nie ma z czego dzwonić.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ten przycisk nie ma przypisanego numeru.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Trwa już tyle połączeń, ile ten telefon może obsłużyć.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Nie udało się nawiązać połączenia.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Nie nagrywam: wolne miejsce na dysku spadło do ustalonego progu. Zwolnij trochę miejsca albo zmień limit w Ustawieniach.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nie udało się rozpocząć nagrywania.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Rozłączanie…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serwer odrzucił tę nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Serwer odmówił dostępu temu kontu. Sprawdź hasło oraz to, czy konto może się rejestrować z tego miejsca.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serwer nie zna tego konta.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Nie udało się połączyć z serwerem. Sprawdź adres, port i sieć.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Nie znaleziono serwera o tym adresie. Sprawdź, czy nie ma w nim literówki.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serwer jest chwilowo niedostępny.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Nie udało się zweryfikować certyfikatu serwera. Jeśli administrator serwera wystawił go sam, odznacz Weryfikuj certyfikat w ustawieniach serwera.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Coś w tych ustawieniach jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Nie udało się odczytać hasła do tego konta z pęku kluczy. Odblokuj go i połącz się ponownie.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serwer odrzucił połączenie z nieznanego powodu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (i jeszcze %n konto)</numerusform>
            <numerusform>%1: %2 (i jeszcze %n konta)</numerusform>
            <numerusform>%1: %2 (i jeszcze %n kont)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linia %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Dzwonienie…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Dzwoni…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Zawieszone</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Rozmówca zawiesił</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferencja</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Przekazane</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęte</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Odebrane gdzie indziej</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Nieodebrane połączenie</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nie ma tu takiego numeru</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Brak wspólnego formatu dźwięku</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serwer nie mógł go zestawić</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nie udało się dodzwonić</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Brak mikrofonu lub głośników</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nie doszło do skutku</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 jest zajęty. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Nie ma numeru %1. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nie odbiera. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Serwer nie poinformował, co stało się z tym przekazaniem, co jest błędem po jego stronie. Połączenie wróciło do Ciebie, a przekazanie może jeszcze dojść do skutku.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Przekazanie się nie powiodło. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>oczekiwanie na linię</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>kolejna próba za %n sekundę</numerusform>
            <numerusform>kolejna próba za %n sekundy</numerusform>
            <numerusform>kolejna próba za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Próba %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Przekaż: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Uruchamianie…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Nie udało się uruchomić obsługi dźwięku i SIP, więc ten telefon nie może dzwonić: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Nie przeszkadzać — połączenia przychodzące są odrzucane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>W tym oknie nie ma klawiatury do wybierania numerów. Moduł, który ją wyświetla, jest wyłączony.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Nagrywanie. Dzwoni %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nagrywanie %n rozmowy</numerusform>
            <numerusform>Nagrywanie %n rozmów</numerusform>
            <numerusform>Nagrywanie %n rozmów</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Przechwytywanie: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Dzwoni %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Zawieszone: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Rozmowa z %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon jest wyłączony</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nie skonfigurowano żadnego konta</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nie połączono: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linia połączona; %1 nie</numerusform>
            <numerusform>%n linie połączone; %1 nie</numerusform>
            <numerusform>%n linii połączonych; %1 nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linia połączona</numerusform>
            <numerusform>%n linie połączone</numerusform>
            <numerusform>%n linii połączonych</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Połącz z %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Połącz wszystkie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Wznów nagrywanie</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Wstrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zatrzymaj przechwytywanie: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Rozpocznij przechwytywanie</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Inna aplikacja</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Wybierz numer…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ukryj telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Pokaż telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakty…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historia połączeń…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zawieś</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Przekaż…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdziel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon nadal działa</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Połączenia nadal docierają. Ta ikona przywraca okno, a w Ustawienia → Uruchamianie można to wyłączyć.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Dzwoni %1. Zamknięcie programu odrzuci to połączenie.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Trwa rozmowa z %1. Zamknięcie programu ją rozłączy.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Trwa przechwytywanie: %1. Zamknięcie programu zatrzyma nagrywanie.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Zamknąć telefon?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Powiedz rozmówcom, że nagrywasz. Ten telefon nie może ich o tym powiadomić za Ciebie.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Nie można odczytać bazy danych</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza danych tego telefonu została utworzona przez inną wersję i ta wersja nie potrafi jej odczytać. Nie da się jej przenieść.

Zaczęcie od nowa tworzy pustą bazę: znikną wszystkie kontakty i cała historia połączeń, a tego nie można cofnąć. Same połączenia nie są tym objęte.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Zaktualizuj teraz</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pobierz pakiet</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Wersja %1 jest gotowa do instalacji. Telefon uruchomi się ponownie już w nowej wersji.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Dostępna jest wersja %1. Ta kopia została zainstalowana z pakietu, więc nową instaluje się w ten sam sposób.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Dodać do menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ten telefon to jeden plik, a środowisko pulpitu nie uruchomi go dwukrotnym kliknięciem. Wpis w menu aplikacji pozwala znaleźć go tam, gdzie Twoje pozostałe programy.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Możesz to później zmienić w Ustawieniach, w sekcji Uruchamianie.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Ścieżka jest w schowku</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>W tym miesiącu nic nie zostało przetworzone.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limit został osiągnięty, więc reguły są wstrzymane do początku kolejnego miesiąca. Nadal możesz o coś poprosić samodzielnie.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Okno główne, ustawienia, ikony itp.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Przyciski obok klawiatury i lampki na nich</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Nagrywanie rozmowy prowadzonej w innej aplikacji</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Śledzenie SIP, statystyki mediów i liczniki</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracja</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokalne API i webhooki</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Magazyn nagrań</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteka rozmów i czas ich przechowywania</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompty i reguły, które je uruchamiają</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Słuchanie trwającej rozmowy i podpowiadanie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Nagrywanie połączeń i informowanie o tym rozmówcy</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konta, połączenia, klawiatura i historia połączeń</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna baza danych</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza danych używana jako lokalny magazyn</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorie, tagi i sygnały ostrzegawcze — kody, do których odwołuje się cała reszta</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Silniki rozpoznawania mowy, kolejka, która nimi steruje, i tworzone przez nie transkrypcje</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfejs w przeglądarce</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Niektóre funkcje w lokalnej przeglądarce</translation>
    </message>
</context>
<context>
    <name>ProvidersViewModel</name>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na Twoim komputerze)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na Twoim komputerze)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na Twoim komputerze)</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>W tym miesiącu: %1, w %n zapytaniu.</numerusform>
            <numerusform>W tym miesiącu: %1, w %n zapytaniach.</numerusform>
            <numerusform>W tym miesiącu: %1, w %n zapytaniach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>W tym miesiącu: %1 tokenów, w %n zapytaniu, bezpłatnie.</numerusform>
            <numerusform>W tym miesiącu: %1 tokenów, w %n zapytaniach, bezpłatnie.</numerusform>
            <numerusform>W tym miesiącu: %1 tokenów, w %n zapytaniach, bezpłatnie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <translation>Kopiuj numer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historia połączeń</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Połączenia i sterowanie nimi</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nowe połączenie</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Zakończenie połączenia</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Zmiana stanu połączenia</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nie określono</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ta kompilacja nie ma adresu aktualizacji, więc nigdy nie sprawdza. Kompilacje publikowane na stronie internetowej go mają.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Dostępna jest wersja %1. Nic nie zostanie pobrane, dopóki o to nie poprosisz.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Dostępna jest wersja %1. Ta kopia została zainstalowana z pakietu, więc nową instaluje się w ten sam sposób.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Pobieranie wersji %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Wersja %1 jest gotowa. Telefon zamknie się i uruchomi ponownie.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Żaden serwer aktualizacji nie odpowiedział.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Jeszcze nie sprawdzano.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Strona internetowa: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacja: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Pomaga to wybrać najlepszy serwer aktualizacji i otwiera dostęp do usług językowych i mowy działających w Twoim kraju.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ten komputer ma dostęp do internetu, więc to same serwery okazały się nieosiągalne. Wskazanie powyżej kraju, w którym jest ten telefon, może pomóc: być może jest serwer bliżej Ciebie.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ostatnio sprawdzono: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pobierz pakiet</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nowa wersja została pobrana. Instalacja uruchamia telefon ponownie, więc czeka na Ciebie: naciśnij przycisk powyżej, gdy nic nie jest w toku.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Co się zmieniło</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Raz dziennie i krótko po uruchomieniu telefonu. Program pobiera z serwera jeden mały plik, a nic nie jest pobierane ani instalowane bez Twojej zgody.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Wysyłanie raportu…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Wyślij telemetrię teraz</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ta kompilacja nie wysyła własnych raportów; kompilacje publikowane na stronie internetowej to robią. Wiadomość napisana poniżej zostanie wysłana niezależnie od kompilacji.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adres do odpowiedzi</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Oba pola są opcjonalne. Bez adresu nie będzie można odpowiedzieć.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Dołącz dziennik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Zbudowano przy użyciu</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Każdy składnik jest używany na licencji podanej obok. Jeśli składnik oferuje kilka licencji, wybrana jest ta wymieniona.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Każdy układ zawiera te same okna; różni się tylko ich rozmieszczenie. Aby go zmienić, telefon zamyka się i otwiera ponownie.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Zastosuj i uruchom telefon ponownie</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nie podczas trwającego połączenia.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Zmienić układ?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon zamknie się i otworzy ponownie w układzie %1. Żadne ustawienia nie zostaną utracone.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Pasek znajduje się wzdłuż górnej krawędzi tego ekranu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Dotyczy tylko interfejsu. Język używany w rozmowach to osobne ustawienie, związane z transkrypcjami.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oba ustawienia działają natychmiast, zarówno w trakcie połączenia, jak i poza nim.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Obrazki na przyciskach połączenia. Kwestia gustu: obie grubości to te same rysunki, a rozmiar zmienia wielkość rysunku, a nie to, który rysunek jest użyty.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Karta połączenia</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Karta może pokazywać, co słychać w obu kierunkach.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Połączenia przychodzące</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tylko wtedy, gdy telefon nie jest już na wierzchu. Dzwonek i kolor ikony należą do telefonu, a nie do powiadomień, i działają niezależnie od tego ustawienia.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po połączeniu</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Zakończone połączenie znika od razu, a klawiatura wraca natychmiast.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Zakończone połączenie zostaje na ekranie przez %n sekundę, by można było przeczytać, jak się zakończyło, a potem wraca klawiatura.</numerusform>
            <numerusform>Zakończone połączenie zostaje na ekranie przez %n sekundy, by można było przeczytać, jak się zakończyło, a potem wraca klawiatura.</numerusform>
            <numerusform>Zakończone połączenie zostaje na ekranie przez %n sekund, by można było przeczytać, jak się zakończyło, a potem wraca klawiatura.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Odbierz połączenie</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zawieś lub wznów</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Pokaż lub ukryj telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Przenieś telefon na wierzch</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Baner przy obszarze powiadomień</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Dzwon</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Łagodny</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cyfrowy</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Natarczywy</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Pliku %1 już nie ma, więc telefon dzwoni własnym dźwiękiem. Wybierz go ponownie albo jeden z pięciu wbudowanych.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 to folder, a nie dźwięk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Nie można odczytać pliku %1 — sprawdź, kto ma prawo go otwierać.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nie jest plikiem WAV. Telefon odtwarza pliki WAV; MP3 lub M4A trzeba najpierw przekonwertować.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 to plik WAV, którego telefon nie potrafi odtworzyć. Odtwarzane są pliki WAV 16-bitowe lub w jakości telefonicznej, mono lub stereo, z dowolną częstotliwością próbkowania.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Plik %1 nie zawiera dźwięku.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ta sesja pulpitu nie pozwala aplikacji przejąć klawisza od reszty systemu, więc skrót działa tylko wtedy, gdy telefon jest aktywny.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Ta kombinacja jest już zajęta przez inną aplikację. Wybierz inną.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ta klawiatura nie ma takiego klawisza.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tej kombinacji nie da się uzyskać na tej klawiaturze.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Przytrzymaj też Ctrl, Alt lub Super — sam klawisz to klawisz, którego nie można już używać do pisania.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Odpowiadaj sygnałem zajętości</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Dzwoń przy drugim połączeniu</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Pytaj przy każdym połączeniu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Każde połączenie</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Wybrane linie</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Komunikat głosowy</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Sygnał co kilka sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mam ich zgodę</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełne</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dwa poziomy</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Ruchome słupki</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Aureola</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Pionowe kreski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Szczegółowy</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Wszystko, łącznie z komunikatami SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jeśli serwer je obsługuje</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>To konto wymaga nazwy użytkownika.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>To konto wymaga adresu serwera.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port to liczba od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponowna rejestracja odbywa się co 30 sekund do 24 godzin.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Jako komunikaty SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>W strumieniu audio (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Strumień audio</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana po zakończeniu połączeń.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane po zakończeniu połączeń.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych po zakończeniu połączeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana przy następnym połączeniu.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane przy następnym połączeniu.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych przy następnym połączeniu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana przy następnym uruchomieniu aplikacji.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane przy następnym uruchomieniu aplikacji.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych przy następnym uruchomieniu aplikacji.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanał</numerusform>
            <numerusform>%1 · %2 kHz · %n kanały</numerusform>
            <numerusform>%1 · %2 kHz · %n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niepodłączone)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Zostanie wyłączona po zakończeniu trwającego na niej połączenia</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nieużywana</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Jest przechowywane w pęku kluczy tego komputera, nigdy w pliku ustawień.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>To środowisko pulpitu nie oferuje pęku kluczy, więc jest przechowywane w zaszyfrowanym pliku na tym komputerze. Nie może go odczytać inny komputer ani inna instalacja — a pęk kluczy byłby i tak bezpieczniejszy, bo można go zablokować.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systemowy pęk kluczy jest zablokowany, więc nie można zapisać. Odblokuj go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tego, co przechowuje ten komputer, nie da się odczytać: zapisała to inna instalacja. Wpisz ponownie, aby zapisać na nowo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tym komputerze nie ma gdzie tego przechować, więc nie można zapisać. Trzeba będzie wpisywać za każdym razem.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Wyłączyć moduł %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Te moduły go wymagają i zostaną wyłączone razem z nim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Te moduły będą nadal działać, ale bez niego zrobią mniej: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>To, co już zapisały, zostaje na miejscu. Po ponownym włączeniu wszystko wróci.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Usunąć ten przycisk?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Przycisk i to, co obserwuje, zostaną usunięte. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Usunąć tę regułę?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Reguła %1 zostanie usunięta. Została dostarczona z programem i już nie wróci — jeśli chcesz tylko, by przestała działać, wyłącz ją. Rozmowy, na których już zadziałała, zachowają jej wyniki. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Reguła %1 zostanie usunięta. Rozmowy, na których już zadziałała, zachowają jej wyniki. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Usunąć ten prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 zostanie usunięty. Został dostarczony z programem i już nie wróci — jeśli chcesz go tylko usunąć z widoku, wyłącz go. To, co już napisał, zostanie zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 zostanie usunięty. To, co już napisał, zostanie zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Usunąć ten wpis?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Rozmowy mają już przypisany wpis %1, więc zostanie on ukryty, a nie wyrzucony: nie będzie już proponowany ani przekazywany modelom, a rozmowy, które go mają, nadal będą go pokazywać. Włącz Pokaż usunięte, aby znów go znaleźć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Wpis %1 zostanie usunięty. Nic się jeszcze do niego nie odwołuje, więc nic innego się nie zmieni. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Usunąć to konto?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Konto %1 zostanie usunięte, a jego hasło usunięte z miejsca, w którym przechowywał je ten telefon. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Wyczyścić dziennik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Wszystko, co do tej pory zapisano, zniknie i nie będzie można tego przywrócić. Wyczyszczenie dziennika przed odtworzeniem problemu sprawia, że plik jest czytelny; wyczyszczenie go po fakcie wyrzuca dowody.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Zacząć od nowa?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Znikną wszystkie kategorie, tagi, sygnały ostrzegawcze i instrukcje — zarówno napisane przez Ciebie, jak i przez Ciebie zmienione — a ich miejsce zajmą te dostarczone z programem. To, do czego Twoje rozmowy są już przypisane, czym oznaczone i co w nich zgłoszono, pozostaje nietknięte, ale dodany przez Ciebie kod nie będzie już widoczny na listach. Przywrócenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Znikną wszystkie prompty i reguły — zarówno napisane przez Ciebie, jak i przez Ciebie zmienione — a ich miejsce zajmą te dostarczone z programem. Twoje modele językowe, słowniki i wszystko, co modele już napisały, pozostają bez zmian. Przywrócenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Usunąć ten silnik rozpoznawania?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Usunąć ten model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 zostanie usunięty, a jego klucz usunięty z miejsca, w którym przechowywał go ten telefon. Utworzone transkrypcje zostaną zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 zostanie usunięty, a jego klucz usunięty z miejsca, w którym przechowywał go ten telefon. To, co już napisał, zostanie zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limit odpowiedzi</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limit kontekstu</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Równoczesne zapytania</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limit wysyłania</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limit długości</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Przerwa między wypowiedziami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Punkt pracy</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Żądaj JSON jako parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pytaj o czas każdego słowa</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Wysyłaj obie strony osobno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pytaj, kto mówi</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Zapisuj liczby cyframi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adres operacji</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Zakończ wypowiedź po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Łącz krótkie wypowiedzi w ciągu</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdłuższa wypowiedź</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Jak bardzo model może zmieniać sformułowania. Zero oznacza za każdym razem tę samą odpowiedź na tę samą rozmowę, a tego wymaga podsumowanie, które ktoś może sprawdzać. Pozostaw puste dla modelu, który tego parametru nie przyjmuje.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Najwięcej, ile model może napisać w jednej odpowiedzi. Pozostaw puste dla modelu, który ma decydować sam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Najwięcej, ile model może napisać w jednej odpowiedzi. Ten dostawca tego wymaga, więc pole nie może być puste.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Ile według tego telefonu model jest w stanie przeczytać naraz. Model nie jest o tym informowany: do tej wielkości skracana jest długa rozmowa.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Ile zapytań ten telefon może mieć w toku jednocześnie.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Największy plik, jaki ten telefon wyśle, w bajtach. Większe nagranie zostanie odrzucone przed wysłaniem, a nie po nim.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdłuższe nagranie, jakie ten telefon wyśle, w sekundach. Zero oznacza, że telefon ustali to sam: niektóre modele podają własny limit, a dłuższe nagranie jest wysyłane w częściach.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>To ustawienie samego telefonu. Silnik rozpoznawania, który zwraca słowa z przypisanym mówcą, ale bez podziału na wypowiedzi, pozostawia komuś decyzję, jak długa cisza kończy wypowiedź — i to jest ta wartość, w milisekundach.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Określenie dostawcy na to, jak bardzo ma się starać. Pozostaw puste, aby użyć ustawienia konta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Transkrypcja podąża dzięki nim za dźwiękiem. Bez nich tekst nadal można przeczytać, ale nic się nie podświetla podczas odtwarzania.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Połączenie nagrane tutaj ma dwie osoby na dwóch kanałach, a rozdzielenie ich pozwala silnikowi rozpoznawania ustalić, kto co powiedział. Wyłącz to dla serwera, który deklaruje tę możliwość, ale jej nie ma.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kto wypowiedział którą kwestię. Tam, gdzie obie strony przychodzą już jako dwa kanały, to ustawienie rozróżnia osoby w obrębie jednego z nich.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Kwoty, daty i numery telefonów wracają zapisane cyframi, a nie słownie, tak jak zostały wypowiedziane. Wyłącz to, aby zachować każde słowo tak, jak padło.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tylko dla tokena IAM konta osobistego, które nie należy do żadnego folderu. Klucz API konta usługi zawiera już własny folder, więc to pole może pozostać puste. Jeśli jest ustawione, nazwa modelu bez folderu zostanie nim uzupełniona.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adres, pod którym sprawdzany jest stan przekazanego rozpoznawania, aż do jego zakończenia. Własny adres Yandex, chyba że Twoje wdrożenie ma inny.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po takim czasie bez nowych słów sufler kończy wypowiedź: to jedyna granica w przypadku silnika, który sam żadnych nie wyznacza, i zabezpieczenie w przypadku takiego, który je wyznacza, a potem przestaje. Puste oznacza krótszą wartość domyślną suflera.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Niektóre silniki rozpoznawania dzielą jedno zdanie na kilka krótkich wypowiedzi. Krótka wypowiedź czeka tyle, by sprawdzić, czy następna do niej należy, i obie są pokazywane jako jedna. Puste pokazuje każdą od razu, gdy nadejdzie.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Silnik rozpoznawania, który sam wyznacza frazy, może połączyć kilka minut spotkania w jedną całość. Po przekroczeniu tej liczby słów sufler kończy wypowiedź przy najbliższej pauzie. Puste oznacza czekanie na silnik bez względu na czas.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tego nie przyjmuje, więc nic nie zostanie wysłane.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dwuliterowy kod języka zgodny z ISO 639-1. Pozostaw puste, a silnik rozpoznawania zdecyduje sam — to dobre rozwiązanie, chyba że rozmowy toczą się w języku, który często źle rozpoznaje.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna para nazwa = wartość w wierszu — na przykład vad_filter = true — przekazywana do silnika rozpoznawania bez zmian. Pozostaw puste, chyba że dokumentacja używanego serwera coś przewiduje.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna para nazwa = wartość w wierszu — na przykład top_p = 0.9 — przekazywana do modelu bez zmian. Pozostaw puste, chyba że dokumentacja używanego serwera coś przewiduje.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Czekanie, minuty</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Pozostaw puste, a czas czekania zostanie obliczony na podstawie długości każdego nagrania — tak powinna zrobić niemal każda instalacja. Ustaw wartość, jeśli wiesz, że Twój komputer jest wolniejszy.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena za minutę</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Ile ten silnik rozpoznawania pobiera za minutę dźwięku na żywo, według jego cennika. Sufler pokazuje koszt sesji i zatrzymuje się po osiągnięciu miesięcznego limitu ustawionego w sekcji Sufler; bez tej wartości informuje, że kwota jest szacunkowa, zamiast ją podawać.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena wejścia za milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena wyjścia za milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Pozostaw puste dla modelu na Twoim komputerze: jego działanie nic nie kosztuje, co zostanie pokazane w koszcie miesiąca. Ceny są cenami dostawcy — skopiuj je z jego cennika.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Puste pole zostanie ustalone na podstawie adresu obok.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na przykład: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Sufler wymaga wypełnienia tego pola.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Puste nie wysyła nazwy modelu. Ten dostawca publikuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Puste nie wysyła nazwy modelu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adres dla transkrypcji</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adres dla suflera</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model dla transkrypcji</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ten model zwraca słowa bez znaczników czasu: transkrypcję można przeczytać, ale nie jest podzielona na wiersze i nic się nie podświetla podczas odtwarzania.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model dla suflera</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Domyślny dla transkrypcji</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Domyślny dla suflera</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ukryj ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma określa, o co model jest proszony i jak wyświetlana jest odpowiedź. Słowa, którymi jest proszony, to wiersz „%1” w Słowniki → Instrukcje.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma określa, o co model jest proszony i jak wyświetlana jest odpowiedź. Po jej zmianie ten sam prompt zwraca akapit, listę lub tabelę.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Czym staje się odpowiedź. Podsumowanie w jednym wierszu trafia na listę rozmów obok rozmówcy; kategoria przypisuje rozmowę; tagi i sygnały ostrzegawcze trafiają do swoich słowników i do filtrów.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma odpowiedzi</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Wysyłaj także</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Dodawane po słowach samej formy i zdaniu o języku, w podanej kolejności. Własne napisz w Słowniki → Instrukcje — „odpowiadaj zwięźle”, „nigdy nie podawaj ceny” — a każdy prompt, w którym je zaznaczysz, będzie to mówić.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Silnik rozpoznawania</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Żaden silnik rozpoznawania nie potrafi słuchać rozmowy na bieżąco. Dodaj jeden w sekcji Transkrypcja i naciśnij Testuj — żaden nie działa, dopóki nie ma adresu lub klucza.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Gdy wypowiedź się skończyła</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sześć silników rozpoznawania wskazuje koniec wypowiedzi, a cztery nie. Odpowiedź samego silnika przechodzi na pauzę, gdy jej nie ma, dlatego to ją warto zostawić włączoną.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rozpoznawaj też moją stronę</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga sesja w tym samym silniku rozpoznawania, za podwójną cenę. Twoje słowa trafiają do kolumny i do tego, co otrzymuje model, ale nigdy nie są tym, o co model jest pytany.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rola — czym jest model</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Pozostaw puste, a model nie zostanie o nic zapytany — słowa są wyświetlane w miarę napływania, a płaci się tylko za silnik rozpoznawania.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Możesz użyć: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odpowiadaj w języku</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kod języka</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Jedna para nazwa = wartość w wierszu — na przykład temperature = 0.7. Mają pierwszeństwo przed ustawieniami modelu, tylko dla tego promptu.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>dowolny z nich</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tylko jeśli wszystkie te warunki są spełnione</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Jak</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Który</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Ile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Usuń ten warunek</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj warunek</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Małe litery, cyfry i łączniki. To właśnie zapisuje cała reszta, więc kodu nie można już swobodnie zmieniać, gdy tylko odwoła się do niego jakaś rozmowa.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kod: %1 — stały, ponieważ rozmowy już się do niego odwołują. Nazwę powyżej można dowolnie zmieniać.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Co otrzymuje model</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Co to oznacza</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Wysyłane dosłownie, przed promptem. Opróżnij pole, a nic takiego nie zostanie wysłane; usuń wpis, a zamiast tego zostanie wysłane to, co dostarczono z programem.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>To zdanie jest przekazywane modelowi razem z nazwą, więc napisz, co sprawi, że odpowiedź będzie trafna, a nie jak wpis się nazywa.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Jaką wagę dostaje wystąpienie, gdy model nie wskaże innej.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięty</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Usunięty wpis nie jest już proponowany ani przekazywany modelom. Rozmowy, które już go mają, nadal go pokazują.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ten wpis został dostarczony z programem, a jego nazwa jest tłumaczona. Zmiana tekstu tutaj sprawia, że staje się Twój i przestaje podążać za językiem interfejsu.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nazwa (opcjonalnie)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ukryj ustawienia serwera</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Ustawienia serwera</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Użytkownik uwierzytelniania</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Weryfikuj certyfikat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Odznacz tylko w przypadku serwera, którego administrator sam wystawił certyfikat. Połączenie pozostaje szyfrowane, ale każdy między Tobą a serwerem mógłby się pod niego podszyć.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Szyfrowanie połączeń</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Szyfruje dźwięk połączeń na tym koncie (SRTP). Wymagane odrzuca połączenie, którego serwer nie zaszyfruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Serwer proxy dla ruchu wychodzącego</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Ponowna rejestracja, sekundy</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tony klawiatury</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Odbieranie</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Odbieraj automatycznie</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najpierw dzwoń, sekundy</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Od 1 do %1 sekund. Pozostaw opóźnienie puste, aby odbierać od razu, bez dzwonienia. Połączenie, które nadejdzie w trakcie innej rozmowy, zawsze dzwoni i czeka na Ciebie.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Pokazuj, czy ta linia jest zajęta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najpierw wybierz linię: telefon pyta centralę tej linii o ten numer, więc musi wiedzieć, o którą chodzi.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Przechwytywanie innych aplikacji</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Odbierz połączenie</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nagraj połączenie</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Włącz przechwytywanie</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Przechwyć rozmowę</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Nadaj nazwę</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodaj silnik rozpoznawania</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkrybuj rozmowę</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Przetwórz transkrypcję</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Zezwól na sufler</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Uruchom sufler</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Przeszukaj treść rozmów</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Wyeksportuj nagranie</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Wyeksportuj podsumowanie</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Uruchamiaj z komputerem</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Dbaj o aktualizacje</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Wysyłaj rozszerzony raport</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Powiedz nam, co myślisz</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konto to linia SIP wydana przez Twojego operatora lub firmę: serwer, nazwa użytkownika i hasło. Dopóki żadne nie jest zarejestrowane, telefon nie może ani dzwonić, ani odbierać połączeń, a każdy krok poniżej na to czeka. Ustawienia → Konta.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jedno połączenie wychodzące potwierdza naraz trzy rzeczy: że konto jest zarejestrowane, że używany mikrofon to ten, o który chodziło, i że druga strona Cię słyszy.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Połączenie przychodzące pojawia się na karcie z nazwą dzwoniącego. Gdy okno nie jest na wierzchu, to samo pojawia się jako powiadomienie z przyciskiem Odbierz.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Nagranie to materiał, na którym działa reszta tej listy: jest transkrybowane, podsumowywane, tagowane i przeszukiwane. Ustawienia → Nagrywanie.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Rozmowy prowadzone w Zoomie, Teams czy przeglądarce nie są połączeniami tego telefonu, ale mimo to może je nagrywać: to, co odtwarza komputer, na jednym kanale, a Twój mikrofon na drugim. Nic innego na tej stronie nie działa, dopóki to nie jest włączone. Ustawienia → Przechwytywanie.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Przechwycona rozmowa jest przechowywana, transkrybowana i przetwarzana dokładnie tak jak połączenie samego telefonu. Dźwięk jest gorszy, bo składa się go z dwóch urządzeń systemu operacyjnego, a nie pobiera z wnętrza połączenia.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Przechwycona rozmowa jest zapisywana pod nazwą aplikacji, w której ją wykryto, co nic nie mówi o jej treści. Nazwę pokazują później lista i wyszukiwanie.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Silnik rozpoznawania zamienia nagraną mowę na tekst. Może działać na tym komputerze lub w Twojej sieci, dzięki czemu dźwięk zostaje na miejscu, albo może to być usługa zewnętrzna. Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkrypcję czyta pole wyszukiwania i to ją otrzymuje model językowy. Bez niej nagranie można tylko odtworzyć.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedno pole wyboru decyduje, czy sufler w ogóle można uruchomić, i nic innego na tej stronie nie działa, dopóki nie jest zaznaczone. To osobne pole, ponieważ sufler wysyła to, co mówi rozmówca, do silnika rozpoznawania na bieżąco, a opłaty naliczane są za minutę. Ustawienia → Sufler.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Sufler słucha trwającego połączenia i zapisuje, co zostało powiedziane, każdą stronę w osobnej kolumnie. Gdy prompt zadaje modelowi pytanie, odpowiedź pojawia się obok słów — dlatego warto mieć go otwartego podczas rozmowy kwalifikacyjnej lub trudnej rozmowy.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Model językowy czyta transkrypcję i zapisuje, co wynikło z rozmowy: podsumowanie, zadania do wykonania, poruszone tematy i wszystko, czemu warto przyjrzeć się ponownie. Ustawienia → Przetwarzanie.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>To, co napisze model, jest przechowywane obok nagrania i można to przeczytać, skopiować i wyeksportować. Dzięki temu warto otworzyć długą rozmowę nawet po roku.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Pole nad listą przeszukuje transkrypcje, a także nazwy i numery, więc słowo, które ktoś powiedział w marcu, wystarczy, by znaleźć połączenie, w którym padło.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Rozmowę można zapisać jako plik dźwiękowy, aby ją przesłać dalej lub przechowywać tam, gdzie telefon nią nie zarządza. Kopia na liście zostaje na miejscu i nadal obowiązują ją zasady przechowywania.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>To, co napisał model, można zapisać jako osobny plik. Zwykle to właśnie on jest przesyłany dalej, a nie nagranie.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, który nie działa, nie dzwoni. Autostart uruchamia go po zalogowaniu, a może on startować bez okna, w obszarze powiadomień. Ustawienia → Uruchamianie.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon raz dziennie sprawdza, czy jest nowa wersja, i informuje o niej, gdy się pojawi. Nic nie jest pobierane ani instalowane bez Twojej zgody. Ustawienia → O programie.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Rozszerzony raport dodaje informację, ile połączeń i przechwyceń obsłużył ten telefon i w jakiej centrali się rejestruje. Nie zawiera numerów, nazwisk ani niczego, co zostało powiedziane. Dzięki niemu wiemy, o które systemy dbać. Ustawienia → O programie.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Co nie działa, czego brakuje i co Ci przeszkadzało — trafia do osób, które tworzą ten telefon. To najkrótsza droga od usterki do poprawki.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Naciśnij Dodaj u góry tej strony i wpisz serwer, nazwę użytkownika i hasło. Kropka obok linii zmieni kolor na zielony po rejestracji; jeśli do niej nie dojdzie, przy linii pojawi się odpowiedź serwera.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Wpisz lub wklej numer w pole u góry telefonu — najpewniejszy jest pełny format międzynarodowy — i naciśnij zielony przycisk. Karta, która zastępuje klawiaturę, służy do zawieszania, wyciszania, przekazywania i kończenia połączenia.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tu nie trzeba niczego konfigurować. Warto natomiast ustawić, jak telefon zapowiada połączenie — powiadomieniem, przeniesieniem okna na wierzch lub wcale — na stronie Wygląd, w sekcji Połączenia przychodzące.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Naciśnij Nagrywaj na karcie trwającego połączenia. Pierwsza opcja na tej stronie decyduje, co dzieje się bez pytania — każde połączenie, pytanie przy każdym lub tylko wybrane linie — a reszta dotyczy tego, co słyszy druga strona, zanim rozpocznie się nagrywanie.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Zaznacz Zezwalaj na przechwytywanie dźwięku. Poniżej: czy przechwytywanie zaczyna się samo, ile sekund sprzed początku jest zachowywanych i których aplikacji nigdy nie nagrywać.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Rozpocznij spotkanie w innej aplikacji. Przechwytywanie może zacząć się samo lub czekać na Nagrywaj na pasku pod klawiaturą. Pasek pokazuje podczas pracy oba kanały, więc widać, że dźwięk z każdej strony dociera.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otwórz okno nagrań, znajdź rozmowę i naciśnij Zmień nazwę w jej wierszu. Wpisany tekst zastępuje nazwę aplikacji, a nie pojawia się obok niej.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodaj go na tej stronie: typ, adres oraz, w przypadku usługi, klucz. Testuj sprawdza, czy odpowiada, zanim zaczniesz na nim polegać. Język rozmów to osobne ustawienie, niezależne od języka interfejsu.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otwórz rozmowę w oknie nagrań i naciśnij Transkrybuj albo ustaw, by działo się to z każdym nowym nagraniem. Trwa to minuty, a nie sekundy, a pasek nad listą pokazuje, co jest w toku.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Zaznacz Zezwalaj na używanie suflera. Poniżej: który silnik rozpoznawania słucha, który model jest pytany i ile każdy z nich może wydać w miesiącu.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Naciśnij Start w oknie suflera podczas trwającego połączenia. Jest nieaktywny, dopóki nie ma rozmowy, silnika rozpoznawania, który potrafi słuchać, i promptu mówiącego, co robić z tym, co słychać — a okno informuje, czego z tego brakuje.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Dodaj model tak jak silnik rozpoznawania i ustaw limit jego wydatków. To, o co jest pytany, to prompt, a prompty dostarczane z telefonem są na tej samej stronie.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otwórz rozmowę z transkrypcją, naciśnij przycisk AI nad nią i wybierz prompt — albo ustaw, by działo się to po ukończeniu każdej transkrypcji. Odpowiedzi pojawiają się na tej samej liście co transkrypcja.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Wpisz tekst w pole nad listą. Opcje obok zawężają wyniki — według typu, okresu, kategorii i oznaczenia — i działają razem z wyszukiwaniem, a nie zamiast niego.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otwórz rozmowę, naciśnij Zapisz kopię w odtwarzaczu i wybierz, gdzie zapisać plik.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otwórz wybraną odpowiedź obok transkrypcji i naciśnij Zapisz jako. Zapisany zostanie tekst dokładnie taki, jak na ekranie.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Zaznacz Uruchamiaj telefon po zalogowaniu, a także drugie pole, jeśli ma startować bez okna. Nic innego w komputerze się nie zmienia.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Pole wyboru jest w sekcji Aktualizacje na stronie O programie, obok numeru wersji i przycisku, który sprawdza od razu.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trzy poziomy są na tej stronie, a obok pełna lista tego, co każdy z nich wysyła. Można to zmienić w dowolnym momencie, w obie strony.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formularz jest na dole strony O programie: temat, wiadomość i — jeśli chcesz odpowiedzi — adres. Dołączane są wersja i rodzaj systemu, a dziennik tylko wtedy, gdy go dołączysz.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Włącz %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Moduł %1 jest wyłączony, więc nic w tej grupie nie ma zastosowania ani nie jest liczone powyżej. Ustawienia → Moduły.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Zaznacz go na stronie Moduły. Działa od razu — nie trzeba uruchamiać telefonu ponownie — a kroki, które ze sobą wnosi, pojawią się tutaj.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Przejdź do strony %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n gotowy</numerusform>
            <numerusform>%n gotowe</numerusform>
            <numerusform>%n gotowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n pozostał</numerusform>
            <numerusform>%n pozostały</numerusform>
            <numerusform>%n pozostało</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Wszystko jest skonfigurowane. Nic tu nie czeka na Ciebie.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Naciśnij wiersz, aby przeczytać, do czego służy, i otworzyć miejsce, w którym się go ustawia.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Przejdź tam</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Czeka na inny</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Zależy od siebie</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nie uruchomił się</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Wszystko, co robi ten telefon, należy do jednego z tych modułów. Wyłączenie modułu działa od razu, a to, co już zapisał, zostaje na miejscu.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Brak pliku wtyczki</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Globalny</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Ta kombinacja jest już przypisana do innego skrótu.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknij skrót i naciśnij kombinację; ponowne kliknięcie — lub naciśnięcie Esc — czyści go. „Globalny” przejmuje kombinację od reszty pulpitu.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Uruchamiaj telefon po zalogowaniu</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Uruchamiaj zminimalizowany, bez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon uruchamiany wraz z sesją odbiera połączenia od chwili, gdy siadasz do komputera.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Nie wyłączaj telefonu po zamknięciu okna</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zamknięte okno to nie rozłączony telefon: połączenia nadal docierają, a ikona w obszarze powiadomień przywraca okno. Wyłącz tę opcję, a zamknięcie okna zakończy program.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zamknięte okno to nie rozłączony telefon: połączenia nadal docierają, a telefon czeka zminimalizowany na pasku zadań. Wyłącz tę opcję, a zamknięcie okna zakończy program.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Linki do połączeń</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ten telefon otwiera linki tel:, callto: i sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Numery telefonów na stronach internetowych otwiera %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Na tym komputerze nic nie otwiera numerów telefonów ze stron internetowych.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otwieraj linki do połączeń w tym telefonie</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Dzwoń od razu, bez naciskania Zadzwoń</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknięty numer trafia do klawiatury i tam czeka. Włącz tę opcję, aby dzwonić natychmiast po jego nadejściu.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu aplikacji</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Pokazuj telefon w menu aplikacji</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Wpis uruchamia ten plik z jego obecnej lokalizacji. Jeśli go przeniesiesz, telefon poprawi wpis przy następnym uruchomieniu; jeśli go usuniesz, pulpit przestanie go proponować.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Jak ma wyglądać telefon?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Te same okna w każdym układzie — różni się tylko ich rozmieszczenie.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Można to zmienić w dowolnym momencie w Ustawieniach, w sekcji Wygląd.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Zachowaj ten</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Użyj tego i uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Dwa okna</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Jedno okno</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Pasek przy krawędzi</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Tylko zasobnik</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Wiele okien</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A container window&apos;s title: the window&apos;s name, then the name of the tab showing.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Żadna linia nie jest jeszcze zarejestrowana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Żadne konto nie jest włączone, więc nie ma linii, z której można dzwonić.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ten wiersz nie ma numeru do oddzwonienia.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Trwa już tyle połączeń, ile ten telefon może obsłużyć.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Konto, z którego miało wyjść to połączenie, już nie istnieje.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Zawsze wysyłane</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Wysyłane także w trybie Rozszerzonym</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nigdy niewysyłane, w żadnym trybie</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Raportowanie</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozszerzone</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Co jest wysyłane</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ten program wysyła nam krótki raport o sobie, abyśmy wiedzieli, które wersje i systemy dalej wspierać. Oto dokładnie, co to oznacza — możesz to zmienić w dowolnej chwili w Ustawieniach, w sekcji O programie.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Przeczytaj do końca, aby kontynuować.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Podsumowanie w jednym wierszu</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Zadania do wykonania</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nazwiska i numery</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Pytanie o rozmowę</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Sufler na żywo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Akapit</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Lista zadań</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kody ze słownika</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocena z uzasadnieniem</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kryteria oceniane po kolei</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Wystąpienia ze słowami i momentem</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odpowiedź z uzasadnieniem</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON o własnej strukturze</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Język rozmowy</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Język tego programu</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Zawsze jeden język</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Nic jeszcze nie zostało przetranskrybowane, więc nie ma na czym tego wypróbować.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>brak numeru</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Utworzono na podstawie ostatniej przetranskrybowanej rozmowy: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A call the one being transferred can be handed to: %1 is who it is with, %2 their number.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Number or address</source>
        <translation>Numer lub adres</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Przekaż teraz</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najpierw zapytaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Albo przekaż do połączenia, które już masz</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Przekaż: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję z listy pod telefonem.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję przyciskiem na końcu kart.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję z menu telefonu w obszarze powiadomień.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nic nie jest otwarte. Otwórz okno przyciskami na telefonie.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Otwórz sekcję</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Spotkanie w %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ArtifactsViewModel</name>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Nie skonfigurowano jeszcze żadnego modelu językowego. Dodaj go w Ustawieniach, w sekcji Przetwarzanie.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Wszystkie prompty są wyłączone. Włącz któryś w Ustawieniach, w sekcji Przetwarzanie.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Nie udało się dodać tego do kolejki. Przetwarzanie może być wyłączone albo baza nagrań niedostępna do zapisu.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>zaliczone</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>słabe</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>niezaliczone</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>nd.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>przychodzące</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>wychodzące</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ten telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>inna aplikacja</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Jeśli %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>i </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::JobsViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transkrypcja w toku</numerusform>
            <numerusform>%n transkrypcje w toku</numerusform>
            <numerusform>%n transkrypcji w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odpowiedź w toku</numerusform>
            <numerusform>%n odpowiedzi w toku</numerusform>
            <numerusform>%n odpowiedzi w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudana</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Powiedziano</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[brak %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpowiedziano</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedno pomieszczenie, więc sufler słyszy wszystko jako drugą stronę.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Miesięczny limit dla modeli został wykorzystany. Słowa nadal się pojawiają; podpowiedzi zostały wstrzymane.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Miesięczny limit dla silników rozpoznawania został wykorzystany. Sufler zatrzymał się na końcu ostatniej wypowiedzi.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Silnik rozpoznawania nie zaczął słuchać. Sprawdź jego adres na żywo i model w Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Silnik rozpoznawania wskazany w tym prompcie nie może teraz słuchać: jest wyłączony albo nie potrafi słuchać podczas rozmowy. Wybierz inny w prompcie, w Ustawienia → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Żaden silnik rozpoznawania nie potrafi słuchać rozmowy na bieżąco. Dodaj jeden w Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Najpierw trzeba poinformować rozmówcę. Zacznij nagrywać tę rozmowę albo zmień ustawienia zgody w Ustawienia → Nagrywanie.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tym razem nie przyszła żadna podpowiedź. Słowa nadal napływają.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tej rozmowy nie ma już w bibliotece. Wybierz inną.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>W tym pliku nie ma dźwięku, który ten telefon potrafi odczytać. Obsługiwane są mp3 i wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Podpowiadanie jest wyłączone. Ustawienia → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Żaden silnik rozpoznawania nie potrafi słuchać podczas rozmowy. Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nie ma czego uruchomić. Ustawienia → Sufler — dodaj asystenta.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Oczekiwanie na odebranie połączenia.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>słuchanie: %1, pytania: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (szacunkowo)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Wysyłanie zapytania…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odpowiedział. Ten silnik rozpoznawania nie ma modeli do wyboru.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odpowiedział i oferuje %n model.</numerusform>
            <numerusform>Odpowiedział i oferuje %n modele.</numerusform>
            <numerusform>Odpowiedział i oferuje %n modeli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odpowiedział. Nie podaje listy modeli — wpisz nazwę.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nic nie odpowiedziało.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odmowa: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Rozmowy %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Rozmówca</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Sygnały</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>in</source>
        <translation>przych.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>wych.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kod składa się z małych liter, cyfr i łączników — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Inny wpis na tej liście ma już ten kod.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Fakt uruchomienia aplikacji, wersja i język interfejsu</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Wersja systemu operacyjnego, ustawienia regionalne, kraj i strefa czasowa</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Liczniki połączeń i przechwyconych rozmów</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Producent i wersja podłączonej centrali, nigdy adres</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Liczba ukończonych kroków przeglądu i wybrany układ</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numery, pod które dzwoniono lub z których dzwoniono</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Konta, hasła i cokolwiek z pęku kluczy</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakty, rozmowy, transkrypcje i nagrania</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Cokolwiek, co wpisano, i jakiekolwiek prywatne dane z tego komputera</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Każda instalacja tworzy dla siebie jeden losowy identyfikator, aby raporty z tej samej kopii programu można było rozpoznać jako pochodzące z jednego źródła. Nie jest on wyprowadzony z niczego, co dotyczy Ciebie lub Twojego komputera, i nikogo nie wskazuje — ale ponieważ się nie zmienia, przenoszone przez niego raporty można ze sobą powiązać. Dlatego są one pseudonimowe, a nie anonimowe, i wolimy to powiedzieć, niż nazwać je anonimowymi i się mylić.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Podstawą raportu podstawowego jest prawnie uzasadniony interes: wiedza o tym, które wersje są używane, pozwala, by poprawka trafiła do osób, które jej potrzebują. Wszystko, co dodaje raport rozszerzony, jest wysyłane, ponieważ tak wybrano, i można to tutaj zmienić w dowolnej chwili. Całkowite wyłączenie raportowania to funkcja Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Jeszcze nie — nie udzielono odpowiedzi na informację.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Przyjęte przez %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Żaden host go nie przyjął.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Dziękujemy — Twoja wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Nie udało się teraz wysłać wiadomości. Nic nie zostało utracone — spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Koniec dziennika, około %1 kB, i ostatni raport o awarii, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Koniec dziennika, około %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decyduje silnik rozpoznawania</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauzie</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tylko na moje żądanie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nie ma takiego symbolu zastępczego jak {{%1}}. Dostępne są wymienione pod polem.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopia)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówca</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>na żywo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nie skonfigurowano silnika rozpoznawania albo wybrany jest wyłączony. Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Dźwięku tej rozmowy już nie ma, więc nie ma czego wysłać.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nie udało się dodać tego do kolejki. Baza nagrań może być niedostępna do zapisu.</translation>
    </message>
</context>
</TS>
