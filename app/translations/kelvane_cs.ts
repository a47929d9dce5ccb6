<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Úplný popis najdete v %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Ve zkratce</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Úkoly</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témata</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Zmíněno</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Návrhy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>přepsat</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>zeptat se modelu</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>přidat štítek</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>zastavit a nespouštět další pravidla</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>není</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>obsahuje</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je alespoň</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je nejvýše</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>existuje</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorie</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>štítky</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>varovné signály</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>směr</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>účet</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>délka v sekundách</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>jazyk hovoru</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>hodina zahájení</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>zdroj</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Příchozí hovor · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Příchozí hovor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Přijmout</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Byl zachycen rozhovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Tuto aplikaci vždy nahrávat</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Volat</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Hovor se přijímá z oznámení a ovládá z oznamovací oblasti.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>přepisování</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>dotaz na model</translation>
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
        <translation>volno</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>vyzvání</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>hovor</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linka není registrovaná</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>dotaz na ústřednu</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>ústředna takové číslo nezná</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>ústředna stav této linky nehlásí</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>ústředna neodpovídá</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Zatím není navázáno spojení, proto hovor nebylo možné uskutečnit.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Není zapnutá žádná linka, ze které by šlo volat.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Toto tlačítko nemá přiřazené číslo.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Probíhá už tolik hovorů, kolik tento telefon zvládne.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Hovor se nepodařilo uskutečnit.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Nenahrává se: volné místo na disku kleslo na nastavenou hranici. Uvolněte místo, nebo změňte limit v Nastavení.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nahrávání se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Odpojování…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server odmítl toto uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Server tento účet odmítl. Zkontrolujte heslo a také to, zda se účet smí odsud registrovat.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server tento účet nezná.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>K serveru se nepodařilo připojit. Zkontrolujte adresu, port a síť.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Server s touto adresou nebyl nalezen. Zkontrolujte, zda v ní není překlep.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server je dočasně nedostupný.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certifikát serveru se nepodařilo ověřit. Pokud si ho správce serveru vystavil sám, zrušte zaškrtnutí Ověřovat certifikát v nastavení serveru.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Něco v tomto nastavení není platné.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Heslo k tomuto účtu se nepodařilo načíst z klíčenky. Odemkněte ji a připojte se znovu.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server odmítl spojení z neznámého důvodu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (a %n další účet)</numerusform>
            <numerusform>%1: %2 (a %n další účty)</numerusform>
            <numerusform>%1: %2 (a %n dalších účtů)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linka %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Volání…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Vyzvání…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Příchozí hovor</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Podrženo</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Drží vás</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Hovor</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Přepojeno</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Obsazeno</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmítnuto</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Přijato jinde</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Bez odpovědi</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Zmeškaný hovor</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Takové číslo tu není</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nepovoleno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Žádný společný zvukový formát</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server ho nedokázal spojit</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nepodařilo se spojit</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Chybí mikrofon nebo reproduktory</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neuskutečnilo se</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Hovor ukončen</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 má obsazeno. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Číslo %1 neexistuje. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neodpovídá. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Váš server neoznámil, co se s tímto přepojením stalo, což je chyba na jeho straně. Hovor je zpět u vás a přepojení se ještě může uskutečnit.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Přepojení se nezdařilo. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čekání na linku</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>další pokus za %n sekundu</numerusform>
            <numerusform>další pokus za %n sekundy</numerusform>
            <numerusform>další pokus za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Pokus %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Přepojit: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Spouštění…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvukový a SIP systém se nepodařilo spustit, takže tento telefon nemůže volat: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Nerušit — příchozí hovory se odmítají</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>V tomto okně není číselník. Modul, který ho zobrazuje, je vypnutý.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Více</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Nahrává se. Volá %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nahrává se %n rozhovor</numerusform>
            <numerusform>Nahrávají se %n rozhovory</numerusform>
            <numerusform>Nahrává se %n rozhovorů</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nahrává se: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zachytává se: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Volá %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Podrženo: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Hovor s %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je vypnutý</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Není nastaven žádný účet</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nepřipojeno: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linka připojena; %1 ne</numerusform>
            <numerusform>%n linky připojeny; %1 ne</numerusform>
            <numerusform>%n linek připojeno; %1 ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linka připojena</numerusform>
            <numerusform>%n linky připojeny</numerusform>
            <numerusform>%n linek připojeno</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojit s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojit vše</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovat v nahrávání</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastavit nahrávání</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zastavit zachytávání: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Spustit zachytávání</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Jiná aplikace</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Vytočit…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skrýt telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Zobrazit telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakty…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historie hovorů…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušit ztlumení</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Přepojit…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon stále běží</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Hovory stále přicházejí. Tato ikona okno vrátí a v Nastavení → Spuštění to lze vypnout.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Volá %1. Ukončením aplikace hovor odmítnete.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Máte hovor s %1. Ukončením aplikace ho zavěsíte.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Zachytává se: %1. Ukončením aplikace se nahrávání zastaví.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ukončit telefon?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Nahrává se: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Řekněte ostatním, že nahráváte. Tento telefon to za vás oznámit nemůže.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Databázi nelze přečíst</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Začít znovu</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Databázi tohoto telefonu vytvořila jiná verze a tato ji neumí přečíst. Neexistuje způsob, jak ji převést.

Začít znovu znamená vytvořit prázdnou: zmizí všechny kontakty i celá historie hovorů a nelze to vrátit zpět. Samotných hovorů se to netýká.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je dostupná nová verze</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Stáhnout balíček</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Verze %1 je připravena k instalaci. Telefon se do ní restartuje.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Je dostupná verze %1. Tato kopie byla nainstalována z balíčku, takže novou nainstalujete stejným způsobem.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Přidat do nabídky?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Tento telefon je jediný soubor a pracovní prostředí ho dvojklikem nespustí. Položka v nabídce aplikací vám umožní najít ho tam, kde hledáte ostatní programy.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Později to můžete změnit v Nastavení, v části Spuštění.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Cesta je ve schránce</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tento měsíc nebylo nic zpracováno.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limit byl dosažen, proto jsou pravidla pozastavena až do začátku dalšího měsíce. Sami můžete o věci žádat i nadále.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hlavní okno, nastavení, ikony atd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tlačítka vedle číselníku a kontrolky na nich</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávání</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Nahrávání rozhovoru probíhajícího v jiné aplikaci</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Záznam SIP, statistiky médií a počítadla</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresář</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresář kontaktů</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrace</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Místní API a webhooky</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Úložiště nahrávek</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knihovna rozhovorů a doba jejich uchování</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompty a pravidla, která je spouštějí</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflér</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Poslech probíhajícího rozhovoru a návrhy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Nahrávání hovorů a informování druhé strany</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, účty, hovory, číselník a historie hovorů</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Místní databáze</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databáze používaná jako místní úložiště</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorie, štítky a varovné signály — kódy, na které odkazuje vše ostatní</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Rozpoznávače, fronta, která je řídí, a přepisy, které vytvářejí</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Rozhraní v prohlížeči</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Některé funkce v místním prohlížeči</translation>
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
        <translation>Vosk (na vašem počítači)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem počítači)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem počítači)</translation>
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
            <numerusform>Tento měsíc: %1 za %n požadavek.</numerusform>
            <numerusform>Tento měsíc: %1 za %n požadavky.</numerusform>
            <numerusform>Tento měsíc: %1 za %n požadavků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tento měsíc: %1 tokenů za %n požadavek, zdarma.</numerusform>
            <numerusform>Tento měsíc: %1 tokenů za %n požadavky, zdarma.</numerusform>
            <numerusform>Tento měsíc: %1 tokenů za %n požadavků, zdarma.</numerusform>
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
        <translation>Kopírovat číslo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historie hovorů</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Hovory a jejich ovládání</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nový hovor</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Konec hovoru</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Změna stavu hovoru</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Neuvedeno</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Toto sestavení nemá adresu pro aktualizace, takže nikdy nekontroluje. Sestavení zveřejněná na webu ji mají.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Hledání…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Je dostupná verze %1. Nic se nestáhne, dokud o to nepožádáte.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Je dostupná verze %1. Tato kopie byla nainstalována z balíčku, takže novou nainstalujete stejným způsobem.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Stahování verze %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Verze %1 je připravena. Telefon se zavře a znovu spustí.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Žádný aktualizační server neodpověděl.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Zatím nekontrolováno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentace: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Zjistit automaticky</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Pomáhá nám to vybrat nejlepší aktualizační server a zpřístupňuje jazykové a řečové služby provozované ve vaší zemi.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Tento počítač je online, takže nedostupné byly samotné servery. Uvedení země, ve které se telefon nachází, může pomoci: může existovat server blíž k vám.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Naposledy kontrolováno %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Stáhnout balíček</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Nainstalovat a restartovat</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nová verze je stažená. Instalace telefon restartuje, proto čeká na vás: stiskněte tlačítko výše, až nebude nic probíhat.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Co je nového</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automaticky hledat aktualizace</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Jednou denně a krátce po spuštění telefonu. Stáhne ze serveru jeden malý soubor a nic se nestahuje ani neinstaluje bez vašeho souhlasu.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Odesílání zprávy…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Odeslat telemetrii hned</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Toto sestavení samo žádné zprávy neodesílá; sestavení zveřejněná na webu ano. Zpráva, kterou napíšete níže, se odešle bez ohledu na sestavení.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresa pro odpověď</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Obojí je nepovinné. Bez adresy vám nebude možné odpovědět.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Připojit protokol</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílání…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Sestaveno pomocí</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Každá součást se používá v rámci licence uvedené vedle ní. Kde součást nabízí více licencí, platí ta uvedená.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Každé rozvržení obsahuje stejná okna; liší se jen jejich umístění. Při změně se telefon zavře a znovu otevře.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Použít a restartovat telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne během probíhajícího hovoru.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Změnit rozvržení?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon se zavře a znovu otevře v rozvržení %1. Nic z vašeho nastavení se neztratí.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Lišta je umístěna podél horního okraje této obrazovky.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Pouze rozhraní. Jazyk, kterým se mluví v hovorech, je samostatné nastavení a souvisí s přepisy.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Obojí se projeví okamžitě, během hovoru i mimo něj.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Obrázky na tlačítkách hovoru. Věc vkusu: obě tloušťky jsou stejné kresby a velikost mění, jak velké jsou, nikoli to, která kresba se použije.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Karta hovoru</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Karta může zobrazovat, co slyší, v obou směrech.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Příchozí hovory</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Jen když telefon už není v popředí. Vyzváněcí tón a barva ikony patří telefonu, nikoli oznámení, a fungují bez ohledu na toto nastavení.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po hovoru</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Ukončený hovor okamžitě zmizí a hned se vrátí klávesnice.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekundu, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekundy, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekund, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Přijmout hovor</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Podržet nebo obnovit</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Ztlumit mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Zobrazit nebo skrýt telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Přenést telefon do popředí</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Oznámení u oznamovací oblasti</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvon</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Jemný</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Naléhavý</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Soubor %1 už neexistuje, takže telefon vyzvání vlastním zvukem. Vyberte ho znovu, nebo zvolte jeden z pěti vestavěných.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je složka, ne zvuk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Soubor %1 nelze přečíst — zkontrolujte, kdo ho smí otevírat.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 není soubor WAV. Telefon přehrává WAV; MP3 nebo M4A je nutné nejprve převést.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je soubor WAV, který telefon neumí přehrát. Přehrává 16bitové WAV nebo WAV v telefonní kvalitě, mono i stereo, s libovolnou vzorkovací frekvencí.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Soubor %1 neobsahuje žádný zvuk.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Tato relace pracovního prostředí nedovoluje aplikaci převzít klávesu od zbytku systému, takže zkratka funguje jen tehdy, když je telefon aktivní.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Tuto kombinaci už používá jiná aplikace. Zvolte jinou.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Tato klávesnice takovou klávesu nemá.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tuto kombinaci na této klávesnici nelze vytvořit.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Podržte také Ctrl, Alt nebo Super — samotná klávesa je klávesa, kterou už nebudete moci psát.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n měsíc</numerusform>
            <numerusform>%n měsíce</numerusform>
            <numerusform>%n měsíců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Odpovědět obsazeno</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Vyzvánět druhý hovor</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez omezení</translation>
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
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Ptát se u každého hovoru</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Každý hovor</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Vybrané linky</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Hlasové oznámení</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tón každých několik sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mám jejich souhlas</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Vůbec nic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plné</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dvě úrovně</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Posuvné sloupce</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Svatozář</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Svislé čáry</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Pouze chyby</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Chyby a varování</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Obvyklé</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Podrobné</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Vše, včetně zpráv SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vyžadováno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Pokud to server podporuje</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tento účet potřebuje uživatelské jméno.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tento účet potřebuje adresu serveru.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port je číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Opakovaná registrace probíhá v intervalu od 30 sekund do 24 hodin.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Jako zprávy SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Ve zvukovém proudu (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Zvukový proud</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n změna se projeví po skončení vašich hovorů.</numerusform>
            <numerusform>%n změny se projeví po skončení vašich hovorů.</numerusform>
            <numerusform>%n změn se projeví po skončení vašich hovorů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n změna se projeví při příštím hovoru.</numerusform>
            <numerusform>%n změny se projeví při příštím hovoru.</numerusform>
            <numerusform>%n změn se projeví při příštím hovoru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n změna se projeví při příštím spuštění aplikace.</numerusform>
            <numerusform>%n změny se projeví při příštím spuštění aplikace.</numerusform>
            <numerusform>%n změn se projeví při příštím spuštění aplikace.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanál</numerusform>
            <numerusform>%1 · %2 kHz · %n kanály</numerusform>
            <numerusform>%1 · %2 kHz · %n kanálů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Výchozí systémové</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepřipojeno)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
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
        <translation>Bude vypnuta po skončení hovoru, který na ní probíhá</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nepoužívá se</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Je uloženo v klíčence tohoto počítače, nikdy v souboru s nastavením.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Toto pracovní prostředí nenabízí klíčenku, takže je uloženo v šifrovaném souboru na tomto počítači. Nemůže ho přečíst jiný počítač ani jiná instalace — klíčenka by však byla bezpečnější, protože ji lze zamknout.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systémová klíčenka je zamčená, takže nelze uložit. Odemkněte ji a zkuste to znovu.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, co má tento počítač uloženo, nelze přečíst: zapsala to jiná instalace. Zadejte to znovu, aby se uložilo nově.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tomto počítači není kam to uložit, takže to nelze uložit. Budete to muset zadávat pokaždé.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Vypnout modul %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Tyto moduly ho potřebují a vypnou se spolu s ním: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Tyto moduly poběží dál, ale bez něj toho zvládnou méně: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Co už uložily, zůstane na místě. Po opětovném zapnutí se vše vrátí.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Smazat toto tlačítko?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tlačítko a to, co sleduje, budou smazány. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Smazat toto pravidlo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Pravidlo %1 bude smazáno. Bylo dodáno s programem a už se nevrátí — pokud chcete jen, aby přestalo fungovat, raději ho vypněte. Rozhovory, na které už působilo, si ponechají jeho výsledky. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Pravidlo %1 bude smazáno. Rozhovory, na které už působilo, si ponechají jeho výsledky. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Smazat tento prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 bude smazán. Byl dodán s programem a už se nevrátí — pokud ho chcete jen odklidit z cesty, raději ho vypněte. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 bude smazán. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Smazat tuto položku?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Rozhovory už mají položku %1 přiřazenou, proto bude skryta, nikoli zahozena: už nebude nabízena ani předávána modelům a rozhovory, které ji mají, ji budou dál zobrazovat. Zapněte Zobrazit smazané, abyste ji znovu našli.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Položka %1 bude smazána. Zatím na ni nic neodkazuje, takže se nic jiného nezmění. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Smazat tento účet?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Účet %1 bude smazán a jeho heslo odstraněno z místa, kde ho tento telefon uchovával. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Vymazat protokol?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Vše, co bylo dosud zapsáno, zmizí a nepůjde to obnovit. Vymazání před reprodukcí problému udělá soubor čitelným; vymazání potom zahodí důkazy.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Začít znovu?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Všechny kategorie, štítky, varovné signály a instrukce zmizí — ty, které jste napsali, i ty, které jste změnili — a nahradí je ty dodané s programem. To, pod čím jsou vaše rozhovory už zařazeny, čím jsou označeny a co v nich bylo zjištěno, zůstane nedotčeno, ale kód, který jste přidali, už v seznamech nebude. Obnovení nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Všechny prompty a pravidla zmizí — ty, které jste napsali, i ty, které jste změnili — a nahradí je ty dodané s programem. Vaše jazykové modely, slovníky a vše, co modely už napsaly, zůstanou beze změny. Obnovení nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Vrátit zpět</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Smazat tento rozpoznávač?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Smazat tento model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 bude smazán a jeho klíč odstraněn z místa, kde ho tento telefon uchovával. Přepisy, které vytvořil, zůstanou zachovány. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bude smazán a jeho klíč odstraněn z místa, kde ho tento telefon uchovával. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limit odpovědi</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limit kontextu</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Souběžné požadavky</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limit odesílání</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limit délky</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Mezera mezi promluvami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Provozní bod</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Žádat JSON jako parametr</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Zjišťovat čas každého slova</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Odesílat obě strany zvlášť</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Zjišťovat, kdo mluví</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Psát čísla číslicemi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresa operací</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Ukončit promluvu po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Spojit krátké promluvy do</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Nejdelší promluva</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Jak moc smí model obměňovat formulace. Nula znamená pokaždé stejnou odpověď na stejný rozhovor, což vyžaduje shrnutí, které může někdo kontrolovat. U modelu, který tento parametr nepřijímá, nechte prázdné.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Nejvíce, co model smí napsat v jedné odpovědi. U modelu, který má rozhodnout sám, nechte prázdné.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Nejvíce, co model smí napsat v jedné odpovědi. Tento poskytovatel to vyžaduje, takže pole nemůže zůstat prázdné.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kolik podle tohoto telefonu model dokáže přečíst najednou. Model se o tom nic nedozví: na tuto velikost se zkrátí dlouhý rozhovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kolik požadavků smí mít tento telefon rozpracováno současně.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Největší soubor, který tento telefon odešle, v bajtech. Větší nahrávka se odmítne před odesláním, nikoli až po něm.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Nejdelší nahrávka, kterou tento telefon odešle, v sekundách. Nula znamená, že to telefon určí sám: některé modely uvádějí vlastní limit a delší nahrávka se odešle po částech.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Toto je nastavení samotného telefonu. Rozpoznávač, který vrací slova s určeným mluvčím, ale bez promluv, nechává na někom, aby rozhodl, jak dlouhé ticho jednu promluvu ukončí — a toto je ta hodnota, v milisekundách.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Označení poskytovatele pro to, jak usilovně má pracovat. Nechte prázdné, chcete-li použít nastavení účtu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Díky nim přepis sleduje zvuk. Bez nich lze text stále číst, ale při přehrávání se nic nezvýrazňuje.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Hovor nahraný zde má oba účastníky na dvou kanálech a jejich oddělení říká rozpoznávači, kdo co řekl. Vypněte to u serveru, který tvrdí, že to umí, a neumí.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kdo řekl kterou promluvu. Tam, kde obě strany přicházejí už jako dva kanály, toto rozlišuje osoby v rámci jednoho z nich.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Částky, data a telefonní čísla se vracejí zapsané číslicemi, ne slovy, jak byly vysloveny. Vypněte to, chcete-li zachovat každé slovo tak, jak zaznělo.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Pouze pro IAM token osobního účtu, který nepatří do žádné složky. API klíč servisního účtu už svou složku obsahuje, takže toto pole může zůstat prázdné. Je-li vyplněno, název modelu bez složky se jím doplní.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adresa, na které se zjišťuje stav předaného rozpoznávání, dokud není dokončeno. Vlastní adresa Yandexu, pokud vaše nasazení nemá jinou.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po takové době bez nových slov suflér promluvu ukončí: je to jediná hranice u rozpoznávače, který sám žádné neoznačuje, a pojistka u takového, který je označuje a pak přestane. Prázdné použije kratší výchozí hodnotu sufléra.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Některé rozpoznávače rozdělí jednu větu na několik krátkých promluv. Krátká promluva počká takto dlouho, zda k ní nepatří další, a obě se zobrazí jako jedna. Prázdné zobrazí každou hned, jak dorazí.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Rozpoznávač, který si sám určuje fráze, může spojit několik minut schůzky dohromady. Po překročení tohoto počtu slov suflér ukončí promluvu při nejbližší pauze. Prázdné čeká na rozpoznávač, ať to trvá jakkoli dlouho.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 toto nepřijímá, takže se nic neodešle.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvoupísmenný kód jazyka podle ISO 639-1. Nechte prázdné a rozpoznávač rozhodne sám, což je správně, pokud vaše hovory nejsou v jazyce, který opakovaně špatně rozpoznává.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Doplňky</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna dvojice název = hodnota na řádek — třeba vad_filter = true — předaná rozpoznávači beze změny. Nechte prázdné, pokud dokumentace vašeho serveru něco neuvádí.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna dvojice název = hodnota na řádek — třeba top_p = 0.9 — předaná modelu beze změny. Nechte prázdné, pokud dokumentace vašeho serveru něco neuvádí.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čekání, minuty</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Nechte prázdné a doba čekání se vypočítá z délky každé nahrávky, což by měla udělat téměř každá instalace. Nastavte hodnotu, pokud víte, že váš počítač je pomalejší.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena za minutu</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kolik si tento rozpoznávač účtuje za minutu živého zvuku, podle jeho ceníku. Suflér ukazuje, kolik relace stála, a zastaví se na měsíčním limitu nastaveném v části Suflér; bez této hodnoty uvede, že částka je odhad, místo aby ji zobrazil.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena vstupu za milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena výstupu za milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>U modelu na vašem počítači nechte prázdné: jeho provoz nic nestojí a útrata za měsíc to tak uvede. Ceny jsou ceny poskytovatele — zkopírujte je z jeho ceníku.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Prázdné se odvodí z adresy vedle.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Například: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflér potřebuje toto pole vyplněné.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Prázdné neodešle žádný název modelu. Tento dodavatel zveřejňuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Prázdné neodešle žádný název modelu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresa pro přepisy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresa pro suflér</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovat</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model pro přepisy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Tento model odpovídá slovy bez časů: přepis lze přečíst, ale není rozdělen na řádky a při přehrávání se nic nezvýrazňuje.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model pro suflér</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Použít jako výchozí</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Výchozí pro přepisy</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Výchozí pro suflér</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skrýt pokročilá nastavení</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma určuje, o co je model požádán a jak se odpověď zobrazí. Slova, kterými je požádán, jsou řádek „%1“ ve Slovníky → Instrukce.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma určuje, o co je model požádán a jak se odpověď zobrazí. Po její změně vrátí stejný prompt odstavec, seznam nebo tabulku.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Čím se odpověď stane. Jednořádkové shrnutí se zobrazí v seznamu rozhovorů vedle volajícího; kategorie rozhovor zařadí; štítky a varovné signály přejdou do svých slovníků a do filtrů.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma odpovědi</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Odeslat také</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Přidává se za vlastní slova formy a větu o jazyce, v uvedeném pořadí. Vlastní napište ve Slovníky → Instrukce — „odpovídej stručně“, „nikdy neuváděj cenu“ — a každý prompt, u kterého je zaškrtnete, to bude říkat.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Rozpoznávač</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Žádný rozpoznávač tu neumí poslouchat rozhovor průběžně. Přidejte ho v části Přepis a stiskněte Otestovat — žádný nefunguje, dokud nemá adresu nebo klíč.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Když promluva skončí</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest rozpoznávačů označuje konec promluvy a čtyři ne. Vlastní odpověď rozpoznávače přejde na pauzu tam, kde ji nemá, a proto je nejlepší nechat ji zapnutou.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rozpoznávat i moji stranu</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druhá relace na stejném rozpoznávači, za dvojnásobnou cenu. Vaše slova jdou do sloupce a do toho, co se model dozví, ale nikdy nejsou tím, na co se ho ptáme.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Role — čím model je</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Nechte prázdné a model se na nic neptá — slova se zobrazují, jak přicházejí, a platí se jen za rozpoznávač.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Můžete použít: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odpovídat v jazyce</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kód jazyka</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Jedna dvojice název = hodnota na řádek — třeba temperature = 0.7. Mají přednost před nastavením modelu, jen pro tento prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>kterýkoli z nich</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Pouze pokud platí všechny tyto podmínky</translation>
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
        <translation>Který</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kolik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Smazat tuto podmínku</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Přidat podmínku</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Malá písmena, číslice a spojovníky. Právě to ukládá vše ostatní, takže jakmile na kód odkáže nějaký rozhovor, už ho nelze volně měnit.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kód: %1 — pevný, protože na něj už rozhovory odkazují. Název výše lze volně měnit.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Co se model dozví</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Co to znamená</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Odesílá se doslova, před promptem. Vyprázdněte pole a nic takového se neodešle; smažte položku a místo toho se odešle to, co bylo dodáno s programem.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Tato věta se předává modelu spolu s názvem, takže napište, co udělá odpověď správnou, ne jak se položka jmenuje.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Závažnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Jakou závažnost výskyt dostane, když model neurčí jinou.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Smazáno</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Smazaná položka už není nabízena ani předávána modelům. Rozhovory, které ji už mají, ji dál zobrazují.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Tato položka byla dodána s programem a její název je přeložen. Změnou textu zde se stane vaší a přestane sledovat jazyk rozhraní.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Název (nepovinný)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skrýt nastavení serveru</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavení serveru</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Uživatel pro ověření</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Přenos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Ověřovat certifikát</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Zrušte zaškrtnutí pouze u serveru, jehož správce si certifikát vystavil sám. Spojení zůstane šifrované, ale kdokoli mezi vámi a serverem by se za něj mohl vydávat.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifrování hovorů</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruje zvuk hovorů na tomto účtu (SRTP). Vyžadováno odmítne hovor, který server nezašifruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Odchozí proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrátor</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Opakovaná registrace, sekundy</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tóny klávesnice</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Přijímání hovorů</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Přijímat automaticky</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Nejprve vyzvánět, sekundy</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Od 1 do %1 sekund. Ponechte zpoždění prázdné, chcete-li přijímat okamžitě, bez vyzvánění. Hovor, který přijde, když už telefonujete, vždy vyzvání a čeká na vás.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linka</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Zobrazovat, zda je tato linka obsazená</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Nejprve zvolte linku: telefon se na toto číslo ptá ústředny této linky, takže musí vědět, které.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Zachytávání jiných aplikací</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Přijmout hovor</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nahrát hovor</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Zapnout zachytávání</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zachytit rozhovor</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Pojmenovat nahrávku</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Přidat rozpoznávač</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Přepsat rozhovor</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Přidat model</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Zpracovat přepis</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Povolit suflér</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Spustit suflér</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Hledat v tom, co zaznělo</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportovat nahrávku</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportovat shrnutí</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Spouštět s počítačem</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Udržovat aktuální</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Odesílat rozšířenou zprávu</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Řekněte nám svůj názor</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Účet je SIP linka, kterou vám přidělil poskytovatel nebo vaše firma: server, uživatelské jméno a heslo. Dokud není žádný registrován, telefon nemůže volat ani přijímat hovory a každý krok níže na to čeká. Nastavení → Účty.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jeden odchozí hovor potvrdí tři věci najednou: že je účet registrován, že používaný mikrofon je ten, který jste zamýšleli, a že vás druhá strana slyší.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Příchozí hovor se nabídne na kartě se jménem volajícího. Když okno není v popředí, stejná nabídka přijde jako oznámení s tlačítkem Přijmout.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Nahrávka je to, s čím pracuje zbytek tohoto seznamu: přepisuje se, shrnuje, označuje štítky a prohledává. Nastavení → Nahrávání.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Rozhovory vedené v Zoomu, Teams nebo v prohlížeči nejsou hovory tohoto telefonu, přesto je může nahrávat: co počítač přehrává, na jednom kanále, váš mikrofon na druhém. Nic dalšího na té stránce nemá účinek, dokud toto není zapnuto. Nastavení → Zachytávání.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zachycený rozhovor se ukládá, přepisuje a zpracovává úplně stejně jako vlastní hovor tohoto telefonu. Zvuk je horší, protože se skládá ze dvou zařízení operačního systému, a nebere se přímo z hovoru.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zachycený rozhovor se zařadí pod aplikaci, ve které byl zachycen, což nic neříká o tom, čeho se týkal. Název je to, co později ukáže seznam a vyhledávání.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Rozpoznávač převádí nahranou řeč na text. Může běžet na tomto počítači nebo ve vaší vlastní síti, díky čemuž zvuk zůstane na místě, nebo to může být služba jinde. Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Přepis je to, co čte vyhledávací pole a co dostává jazykový model. Bez něj lze nahrávku jen přehrát.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedno zaškrtávací pole rozhoduje, zda lze suflér vůbec spustit, a nic dalšího na té stránce nemá účinek, dokud není zaškrtnuto. Je samostatné, protože suflér posílá to, co druhá strana říká, rozpoznávači průběžně, a účtuje se po minutách. Nastavení → Suflér.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflér poslouchá probíhající hovor a zapisuje, co zaznělo, každou stranu ve vlastním sloupci. Když se prompt na něco ptá modelu, odpověď se objeví vedle slov — proto se vyplatí mít ho otevřený při pohovoru nebo náročném rozhovoru.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jazykový model čte přepis a zapisuje, co z rozhovoru vzešlo: shrnutí, úkoly, probraná témata a vše, co stojí za druhý pohled. Nastavení → Zpracování.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Co model napíše, se uchovává vedle nahrávky a lze to číst, kopírovat a exportovat. Díky tomu má smysl otevřít dlouhý rozhovor i po roce.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Pole nad seznamem prohledává přepisy i jména a čísla, takže slovo, které někdo řekl v březnu, stačí k nalezení hovoru, ve kterém zaznělo.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Rozhovor lze uložit jako zvukový soubor, abyste ho mohli poslat dál nebo uchovat tam, kde ho telefon nespravuje. Kopie v seznamu zůstane na místě a nadále se na ni vztahují pravidla uchovávání.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Co model napsal, lze uložit jako samostatný soubor. Obvykle se posílá dál právě to, nikoli nahrávka.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, který neběží, nevyzvání. Automatické spuštění ho spustí po přihlášení a může startovat bez okna, v oznamovací oblasti. Nastavení → Spuštění.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon jednou denně zkontroluje, zda je k dispozici nová verze, a oznámí ji, pokud ano. Nic se nestáhne ani nenainstaluje, dokud to neschválíte. Nastavení → O aplikaci.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Rozšířená zpráva přidává, kolik hovorů a zachycení tento telefon zpracoval a vůči jakému typu ústředny se registruje. Neobsahuje žádná čísla, jména ani nic z toho, co zaznělo. Díky ní víme, které systémy dál podporovat. Nastavení → O aplikaci.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Co nefunguje, co chybí a co vám překáželo, se dostane k lidem, kteří telefon vyvíjejí. Je to nejkratší cesta od chyby k opravě.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Stiskněte Přidat nahoře na té stránce a vyplňte server, uživatelské jméno a heslo. Tečka vedle linky zezelená, jakmile se zaregistruje; pokud ne, linka zobrazí, co odpověděl server.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Napište nebo vložte číslo do pole nahoře v telefonu — nejjistější je úplný mezinárodní formát — a stiskněte zelené tlačítko. Karta, která nahradí klávesnici, slouží k podržení, ztlumení, přepojení a ukončení hovoru.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Zde není co nastavovat. Vyplatí se nastavit, jak telefon hovor ohlásí — oznámením, přenesením okna do popředí, nebo vůbec — na stránce Vzhled, v části Příchozí hovory.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Stiskněte Nahrávat na kartě probíhajícího hovoru. První volba na té stránce určuje, co se děje bez ptaní — každý hovor, dotaz u každého, nebo jen vybrané linky — a zbytek se týká toho, co se druhá strana dozví před začátkem nahrávání.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Zaškrtněte Povolit zachytávání zvuku. Pod tím: zda zachytávání začne samo, kolik sekund před začátkem se uchová a které aplikace se nikdy nenahrávají.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Zahajte schůzku v jiné aplikaci. Zachytávání může začít samo, nebo počkat na Nahrávat na liště pod číselníkem. Lišta během práce vykresluje oba kanály, takže vidíte, že zvuk z každé strany přichází.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otevřete okno nahrávek, najděte rozhovor a v jeho řádku stiskněte Přejmenovat. Zadaný text nahradí název aplikace, nepřidá se k němu.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Přidejte ho na té stránce: typ, adresu a u služby klíč. Otestovat ověří, zda odpovídá, dřív než se na něj budete spoléhat. Jazyk hovorů je samostatné nastavení, oddělené od jazyka rozhraní.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otevřete rozhovor v okně nahrávek a stiskněte Přepsat, nebo nastavte, aby se to dělo s každou nahrávkou, jakmile přijde. Trvá to minuty, ne sekundy, a lišta nad seznamem ukazuje, co probíhá.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Zaškrtněte Povolit používání sufléra. Pod tím: který rozpoznávač poslouchá, kterého modelu se ptá a kolik smí každý z nich za měsíc utratit.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Během hovoru stiskněte Spustit v okně sufléra. Je neaktivní, dokud není k dispozici rozhovor, rozpoznávač, který umí poslouchat, a prompt, který říká, co s tím, co slyší, dělat — a okno uvede, co z toho chybí.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Přidejte model stejně jako rozpoznávač a nastavte strop jeho útraty. To, na co se ho ptáme, je prompt, a prompty dodávané s telefonem jsou na téže stránce.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otevřete rozhovor s přepisem, stiskněte nad ním tlačítko AI a zvolte prompt — nebo nastavte, aby se to dělo po dokončení každého přepisu. Odpovědi se zobrazí ve stejném seznamu jako přepis.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Pište do pole nad seznamem. Ovládací prvky vedle něj zužují výsledky — podle typu, období, kategorie a označení — a fungují společně s vyhledáváním, nikoli místo něj.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otevřete rozhovor, v přehrávači stiskněte Uložit kopii a zvolte, kam se soubor uloží.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otevřete požadovanou odpověď vedle přepisu a stiskněte Uložit jako. Zapíše se text přesně tak, jak je na obrazovce.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Zaškrtněte Spouštět telefon po přihlášení a také druhé pole, pokud se má spustit bez okna. Na počítači se nic jiného nemění.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Zaškrtávací pole je v části Aktualizace na stránce O aplikaci, vedle verze a tlačítka, které zkontroluje hned.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tři úrovně jsou na té stránce a vedle nich úplný seznam toho, co každá odesílá. Změnit to lze kdykoli, oběma směry.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formulář je dole na stránce O aplikaci: předmět, zpráva a — pokud chcete odpověď — adresa. Přiloží se verze a druh systému, protokol jen tehdy, když ho připojíte.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Zapnout %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modul %1 je vypnutý, takže nic v této skupině neplatí ani se nezapočítává výše. Nastavení → Moduly.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Zaškrtněte ho na stránce Moduly. Projeví se okamžitě — telefon není nutné restartovat — a kroky, které přináší, se objeví zde.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Přejít na web %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>Hotovo: %n</numerusform>
            <numerusform>Hotovo: %n</numerusform>
            <numerusform>Hotovo: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>Zbývá: %n</numerusform>
            <numerusform>Zbývají: %n</numerusform>
            <numerusform>Zbývá: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Vše je nastaveno. Nic tu na vás nečeká.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Stiskněte řádek, abyste si přečetli, k čemu slouží, a otevřeli místo, kde se nastavuje.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Přejít tam</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Běží</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čeká na jiný</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Závisí sám na sobě</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nespustil se</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Vše, co tento telefon dělá, patří do jednoho z těchto modulů. Vypnutí se projeví okamžitě a to, co modul už uložil, zůstane na místě.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Soubor zásuvného modulu chybí</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Globálně</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Tuto kombinaci už používá jiná zkratka.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klikněte na zkratku a stiskněte kombinaci; dalším kliknutím — nebo stisknutím Esc — ji vymažete. „Globálně“ převezme kombinaci od zbytku pracovního prostředí.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Spouštět telefon po přihlášení</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Spouštět minimalizovaně, bez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon, který se spouští s relací, přijímá hovory od chvíle, kdy si sednete k počítači.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zavření</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Nechat telefon běžet i po zavření okna</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zavřené okno neznamená zavěšený telefon: hovory dál přicházejí a ikona v oznamovací oblasti okno vrátí. Vypněte to a zavřením okna se aplikace ukončí.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zavřené okno neznamená zavěšený telefon: hovory dál přicházejí a telefon čeká minimalizovaný na hlavním panelu. Vypněte to a zavřením okna se aplikace ukončí.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Odkazy pro volání</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Tento telefon otevírá odkazy tel:, callto: a sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonní čísla na webových stránkách otevírá %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Na tomto počítači telefonní čísla z webových stránek nic neotevírá.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otevírat odkazy pro volání v tomto telefonu</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Volat ihned, bez stisknutí Volat</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknuté číslo se objeví v číselníku a čeká tam. Zapněte to, chcete-li volat hned, jak dorazí.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Nabídka aplikací</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Zobrazovat telefon v nabídce aplikací</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Položka spouští tento soubor z jeho současného umístění. Pokud ho přesunete, telefon položku při příštím spuštění opraví; pokud ho smažete, pracovní prostředí ji přestane nabízet.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Jak má telefon vypadat?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Stejná okna v každém rozvržení — liší se jen jejich umístění.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Změnit to lze kdykoli v Nastavení, v části Vzhled.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Ponechat toto</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Použít toto a restartovat</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Dvě okna</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompaktní</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Jedno okno</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Lišta u okraje</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Jen oznamovací oblast</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Více oken</translation>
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
        <translation>Zatím není registrována žádná linka.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Není zapnutý žádný účet, takže není linka, ze které volat.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Tento řádek nemá číslo, na které by šlo zavolat zpět.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Probíhá už tolik hovorů, kolik tento telefon zvládne.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Účet, ze kterého se mělo volat, už neexistuje.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Odesílá se vždy</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Odesílá se také v režimu Rozšířená</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nikdy se neodesílá, v žádném režimu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozšířená</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Co se odesílá</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Tento program nám posílá krátkou zprávu o sobě, abychom věděli, které verze a systémy dál podporovat. Zde je přesně, co to znamená, a změnit to můžete kdykoli v Nastavení, v části O aplikaci.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Chcete-li pokračovat, dočtěte text až do konce.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Jednořádkové shrnutí</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Úkoly</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témata</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Jména a čísla</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Otázka k hovoru</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Živý suflér</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odstavec</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Seznam úkolů</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kódy ze slovníku</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Skóre s odůvodněním</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kritéria posuzovaná jedno po druhém</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Výskyty se slovy a okamžikem</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odpověď s podklady</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON ve vlastní struktuře</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Jazyk hovoru</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jazyk tohoto programu</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vždy jeden jazyk</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Zatím nebylo nic přepsáno, takže není na čem to vyzkoušet.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>bez čísla</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Sestaveno z posledního přepsaného rozhovoru: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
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
        <translation>Číslo nebo adresa</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Přepojit hned</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Nejdřív se zeptat</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Nebo ho předejte do hovoru, který už máte</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Přepojit: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nic není otevřeno. Vyberte sekci ze seznamu pod telefonem.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nic není otevřeno. Vyberte sekci tlačítkem na konci karet.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nic není otevřeno. Vyberte sekci z nabídky telefonu v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nic není otevřeno. Otevřete okno tlačítky na telefonu.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Otevřít sekci</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Schůzka v %1</translation>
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
        <translation>Zatím není nastaven žádný jazykový model. Přidejte ho v Nastavení, v části Zpracování.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Všechny prompty jsou vypnuté. Zapněte některý v Nastavení, v části Zpracování.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Nepodařilo se to zařadit do fronty. Zpracování může být vypnuté, nebo do databáze nahrávek nelze zapisovat.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nízká</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odpověď</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabé</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>příchozí</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odchozí</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>tento telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>jiná aplikace</translation>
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
        <translation>Pokud %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>a </translation>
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
            <numerusform>Probíhá %n přepis</numerusform>
            <numerusform>Probíhají %n přepisy</numerusform>
            <numerusform>Probíhá %n přepisů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Připravuje se %n odpověď</numerusform>
            <numerusform>Připravují se %n odpovědi</numerusform>
            <numerusform>Připravuje se %n odpovědí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n neúspěšný</numerusform>
            <numerusform>%n neúspěšné</numerusform>
            <numerusform>%n neúspěšných</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Řečeno</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[chybí %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpovězeno</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedna místnost, takže suflér slyší vše jako druhou stranu.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Měsíční rozpočet na modely je vyčerpán. Slova dál přicházejí; napovídání se zastavilo.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Měsíční rozpočet na rozpoznávače je vyčerpán. Tento suflér se zastavil na konci poslední promluvy.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Rozpoznávač nezačal poslouchat. Zkontrolujte jeho adresu pro živý přenos a model v Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Rozpoznávač uvedený v tomto promptu teď nemůže poslouchat: je vypnutý, nebo neumí poslouchat během rozhovoru. Zvolte v promptu jiný, v Nastavení → Suflér.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Žádný rozpoznávač tu neumí poslouchat rozhovor průběžně. Přidejte ho v Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Druhou stranu je třeba nejprve informovat. Začněte tento rozhovor nahrávat, nebo změňte, co o souhlasu říká Nastavení → Nahrávání.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tentokrát nepřišel žádný návrh. Slova stále přicházejí.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tento rozhovor už v knihovně není. Vyberte jiný.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>V tomto souboru není zvuk, který by tento telefon dokázal přečíst. Podporuje mp3 a wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Napovídání je vypnuto. Nastavení → Suflér.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Žádný rozpoznávač tu neumí poslouchat během rozhovoru. Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Není co spustit. Nastavení → Suflér a přidejte asistenta.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čeká se na přijetí hovoru.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>poslech: %1, dotazy: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (odhad)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Dotazování…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odpověděl. Tento rozpoznávač nemá žádný model na výběr.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odpověděl a nabízí %n model.</numerusform>
            <numerusform>Odpověděl a nabízí %n modely.</numerusform>
            <numerusform>Odpověděl a nabízí %n modelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odpověděl. Své modely nevypisuje — zadejte název.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nic neodpovědělo.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odmítnuto: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Rozhovory %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Signály</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>in</source>
        <translation>příchozí</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odchozí</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kód tvoří malá písmena, číslice a spojovníky — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Tento kód už má jiná položka v tomto seznamu.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Údaj o spuštění aplikace, verze a jazyk rozhraní</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Verze operačního systému, národní prostředí, země a časové pásmo</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Počítadla hovorů a zachycených rozhovorů</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Výrobce a verze připojené ústředny, nikdy adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kolik kroků přehledu je hotovo a zvolené rozvržení</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Čísla, na která jste volali nebo ze kterých vám volali</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Účty, hesla ani nic z klíčenky</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakty, rozhovory, přepisy ani nahrávky</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nic, co jste napsali, ani žádná soukromá data na tomto počítači</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Každá instalace si vytvoří jeden náhodný identifikátor, aby bylo možné zprávy ze stejné kopie programu rozpoznat jako jednu. Není odvozen z ničeho, co se týká vás nebo vašeho počítače, a nikoho neoznačuje — ale protože trvá, lze zprávy, které nese, vzájemně propojit. Proto jsou pseudonymní, nikoli anonymní, a raději to řekneme, než abychom je nazvali anonymními a mýlili se.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Základem základní zprávy je oprávněný zájem: vědět, které verze se používají, umožňuje, aby se oprava dostala k lidem, kteří ji potřebují. Vše, co přidává rozšířená zpráva, je tam proto, že jste si to zvolili, a můžete to zde kdykoli změnit. Úplné vypnutí hlášení je funkcí Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Zatím ne — na oznámení nebylo odpovězeno.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Přijato serverem %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nepřijal to žádný server.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Děkujeme — vaše zpráva byla odeslána.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Zprávu se teď nepodařilo odeslat. Nic se neztratilo — zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Konec protokolu, asi %1 kB, a poslední zpráva o pádu, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Konec protokolu, asi %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Rozhoduje rozpoznávač</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauze</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Jen když požádám</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Zástupný symbol {{%1}} neexistuje. Dostupné jsou uvedeny pod polem.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopie)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Všichni</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>živě</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Není nastaven žádný rozpoznávač, nebo je zvolený vypnutý. Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvuk tohoto rozhovoru už tu není, takže není co odeslat.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nepodařilo se to zařadit do fronty. Do databáze nahrávek možná nelze zapisovat.</translation>
    </message>
</context>
</TS>
