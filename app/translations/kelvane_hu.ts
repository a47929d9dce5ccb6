<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>A telefon nem tudott elindulni.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>A teljes leírás itt található: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Dióhéjban</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Teendők</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témák</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Említettek</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Figyelmeztető jelek</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Javaslatok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>átirat készítése</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>modell megkérdezése</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>címke hozzáadása</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>leállás, és több szabály ne fusson</translation>
    </message>
    <message>
        <source>is</source>
        <translation>egyenlő</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nem egyenlő</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>tartalmazza</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>legalább</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>legfeljebb</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>van ilyen</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nincs ilyen</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>a kategória</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>a címkék</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>a figyelmeztető jelek</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>az irány</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>a fiók</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>a hossz másodpercben</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>a szám</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>a beszélt nyelv</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>a kezdés órája</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>a forrás</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Bejövő hívás · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Bejövő hívás</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Fogadás</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Beszélgetés észlelve</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Ez az alkalmazás mindig legyen rögzítve</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Hívás</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>A hívást az értesítő sávban lehet fogadni, és az értesítési területről lehet kezelni.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>átirat készül</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>modell megkérdezése</translation>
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
        <translation>szabad</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>cseng</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>hívásban</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>a vonal nincs regisztrálva</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>az alközpont lekérdezése</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>az alközpontban nincs ilyen szám</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>az alközpont nem adja meg ennek a vonalnak az állapotát</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>az alközpont nem válaszol</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Még nincs kapcsolat, ezért a hívás nem indítható.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nincs bekapcsolt vonal, amelyről hívni lehetne.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ehhez a gombhoz nincs szám rendelve.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Már annyi hívás folyik, amennyit ez a telefon kezelni tud.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>A hívás nem indítható.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Nincs felvétel: a lemezterület elérte a határt. Szabadítson fel helyet, vagy módosítsa a határt a Beállításokban.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>A felvétel nem indult el.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Csatlakozás…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Kapcsolat bontása…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>A kiszolgáló elutasította ezt a felhasználónevet vagy jelszót.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>A kiszolgáló elutasította ezt a fiókot. Ellenőrizze a jelszót, és azt, hogy a fiók regisztrálhat-e innen.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>A kiszolgáló nem ismeri ezt a fiókot.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>A kiszolgáló nem érhető el. Ellenőrizze a címet, a portot és a hálózatot.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>A kiszolgáló címe nem található. Ellenőrizze, nincs-e benne elírás.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>A kiszolgáló átmenetileg nem érhető el.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>A kiszolgáló tanúsítványa nem ellenőrizhető. Ha a kiszolgáló rendszergazdája maga készítette, kapcsolja ki A tanúsítvány ellenőrzése lehetőséget a Kiszolgáló beállításai között.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Ezek közül a beállítások közül valami érvénytelen.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>A fiók jelszava nem olvasható ki a kulcstartóból. Oldja fel, és csatlakozzon újra.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>A kiszolgáló ismeretlen okból elutasította a kapcsolatot.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (és további %n fiók)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>%1. vonal</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Hívás…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Csengetés…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Bejövő hívás</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Tartásban</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Tartásba tettek</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferenciában</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Hívásban</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Átkapcsolva</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Foglalt</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Elutasítva</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Máshol fogadták</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nincs válasz</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Nem fogadott hívás</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem elérhető</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Itt nincs ilyen szám</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nem engedélyezett</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nincs közös hangformátum</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>A kiszolgáló nem tudta kapcsolni</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nem volt elérhető</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Nincs mikrofon vagy hangszóró</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nem jött létre</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>A hívás véget ért</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 foglalt. Visszakerült a hívásba.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 nem létezik. Visszakerült a hívásba.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nem válaszolt. Visszakerült a hívásba.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>A kiszolgáló nem jelezte, mi történt az átkapcsolással, ami az ő oldalán lévő hiba. A hívás visszakerült Önhöz, és az átkapcsolás még sikerülhet.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Az átkapcsolás nem sikerült. Visszakerült a hívásba.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>várakozás a vonalra</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>következő próbálkozás %n másodperc múlva</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>%1. próbálkozás · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Átkapcsolás: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Indítás…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>A hang- és SIP-verem nem indult el, így ez a telefon nem tud hívást indítani: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Ne zavarjanak — a bejövő hívások elutasításra kerülnek</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Ebben az ablakban nincs tárcsázó. Az azt megjelenítő modul ki van kapcsolva.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Ablakok</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Felvétel folyik. %1 hív</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>%n beszélgetés felvétele</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Felvétel: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Rögzítés: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 hív</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Tartásban: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Hívásban: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>A telefon ki van kapcsolva</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nincs beállított fiók</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nincs kapcsolat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n vonal csatlakoztatva; %1 nem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n vonal csatlakoztatva</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Egyesítés ezzel: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Összes egyesítése</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Felvétel folytatása</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Felvétel szüneteltetése</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Rögzítés leállítása: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Másik alkalmazás</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Tárcsázás…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Telefon elrejtése</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Telefon megjelenítése</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Névjegyek…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Híváselőzmények…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Fogadás</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Átkapcsolás…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Szétválasztás</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>A telefon továbbra is fut</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>A hívások továbbra is beérkeznek. Az itteni ikon visszahozza az ablakot, ezt pedig a Beállítások → Indítás alatt lehet kikapcsolni.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 hív. Kilépéskor a hívás elutasításra kerül.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Hívásban van vele: %1. Kilépéskor a hívás megszakad.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Rögzítés folyik: %1. Kilépéskor a felvétel leáll.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Kilép a telefonból?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Felvétel: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Szóljon a többieknek, hogy felvételt készít. Ez a telefon nem tudja bejelenteni Ön helyett.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Az adatbázis nem olvasható</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Újrakezdés</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>A telefon adatbázisát egy másik verzió hozta létre, és ez a verzió nem tudja olvasni. Nincs mód az átvitelére.

Az újrakezdés üres adatbázist hoz létre: minden névjegy és az előzmények minden hívása elvész, és ez nem vonható vissza. Magukat a hívásokat ez nem érinti.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Frissítés most</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Csomag letöltése</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>A(z) %1 verzió telepítésre kész. A telefon újraindul az új verzióval.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>A(z) %1 verzió elérhető. Ez a példány csomagból lett telepítve, ezért az újat is ugyanúgy kell telepíteni.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Hozzáadja a menühöz?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ez a telefon egyetlen fájl, és az asztali környezet nem indítja el dupla kattintásra. Az alkalmazásmenü bejegyzése teszi lehetővé, hogy ott találja meg, ahol a többi programját.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Ezt később a Beállítások Indítás lapján módosíthatja.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Az elérési út a vágólapra került</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ebben a hónapban még semmi sem lett feldolgozva.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 A korlát elérve, ezért a szabályok a hónap végéig leálltak. Kérni továbbra is kérhet dolgokat saját maga.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Főablak, beállítások, ikonok stb.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Gombok</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>A tárcsázó melletti gombok és a rajtuk lévő jelzőfények</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Másik alkalmazásban zajló beszélgetés felvétele</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosztika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>A SIP-nyomkövetés, a médiastatisztika és a számlálók</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Címtár</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>A címjegyzék</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integráció</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>A helyi API és a webhookok</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Médiatár</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>A beszélgetések tára és a megőrzés időtartama</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Promptok és az őket elindító szabályok</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Folyamatban lévő beszélgetés követése és javaslatok</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Hívások felvétele és a másik fél értesítése erről</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, fiókok, hívások, a tárcsázó és a híváselőzmények</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Helyi adatbázis</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>A helyi tárolóként használt adatbázis</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Szótárak</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategóriák, címkék és figyelmeztető jelek — a kódok, amelyekre minden más hivatkozik</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Beszédfelismerők, az őket működtető sor és az általuk készített átiratok</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Böngészős felület</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Néhány funkció helyi böngészőben</translation>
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
        <translation>Vosk (a saját gépén)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (a saját gépén)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (a saját gépén)</translation>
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
            <numerusform>Ebben a hónapban: %1, %n kérés alapján.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ebben a hónapban: %1 token, %n kérés alapján, díjmentesen.</numerusform>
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
        <translation>Szám másolása</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Gyorsbillentyűk</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Névjegyek</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Híváselőzmények</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Hívások és kezelésük</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Új hívás</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Hívás vége</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Hívásállapot változása</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nincs megadva</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ebben a kiadásban nincs frissítési cím, ezért soha nem ellenőriz. A webhelyen közzétett kiadásokban van.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>A legújabb verziót használja.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>A(z) %1 verzió elérhető. Semmi sem töltődik le, amíg nem kéri.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>A(z) %1 verzió elérhető. Ez a példány csomagból lett telepítve, ezért az újat is ugyanúgy kell telepíteni.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>A(z) %1 verzió letöltése…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>A(z) %1 verzió kész. A telefon bezárul, majd újraindul.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Egyetlen frissítési kiszolgáló sem válaszolt.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Még nem volt ellenőrzés.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Webhely: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentáció: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ország</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Automatikus felismerés</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ez segít kiválasztani a legjobb frissítési kiszolgálót, és elérhetővé teszi az Ön országában működő nyelvi és beszédszolgáltatásokat.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>A számítógép online van, tehát magukat a kiszolgálókat nem sikerült elérni. Segíthet, ha fent megadja, melyik országban van a telefon: lehet, hogy van Önhöz közelebbi kiszolgáló.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Utolsó ellenőrzés: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Csomag letöltése</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Telepítés és újraindítás</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Az új verzió letöltődött. A telepítés újraindítja a telefont, ezért Önre vár: nyomja meg a fenti gombot, amikor semmi sincs folyamatban.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Változások</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Frissítések automatikus keresése</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Naponta egyszer, és röviddel a telefon indulása után. Egyetlen kis fájlt kér le egy kiszolgálótól, és semmi sem töltődik le vagy települ az Ön engedélye nélkül.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenc</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Jelentés küldése…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Telemetria küldése most</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ez a kiadás nem küld saját jelentést; a webhelyen közzétett kiadások igen. Az alább megírt üzenet kiadástól függetlenül elküldésre kerül.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Cím a válaszhoz</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Mindkettő nem kötelező. Cím nélkül nincs mód a válaszra.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Napló csatolása</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Küldés…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Felhasznált összetevők</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Mindegyik a mellette feltüntetett licenc alatt használható. Ha egy összetevő többet is kínál, a megnevezett az irányadó.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Minden elrendezés ugyanazokat az ablakokat tartalmazza; csak az a különbség, hogy hol helyezkednek el. A váltáshoz a telefon bezárul és újra megnyílik.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Alkalmazás és a telefon újraindítása</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Hívás közben nem lehetséges.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Módosítja az elrendezést?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>A telefon bezárul, és a(z) %1 elrendezésben nyílik meg újra. Egyetlen beállítása sem vész el.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>A sáv ennek a kijelzőnek a felső szélén helyezkedik el.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Csak a felület. A hívásban beszélt nyelv külön beállítás, és az átiratokhoz tartozik.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Mindkettő azonnal érvénybe lép, hívás közben és azon kívül is.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikonok</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>A hívásgombok képei. Ízlés kérdése: mindkét vastagság ugyanazokat a rajzokat használja, a méret pedig azt változtatja meg, mekkorák, nem azt, hogy melyik rajz jelenik meg.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Hívókártya</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>A kártya mindkét irányban meg tudja jeleníteni, amit hall.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Bejövő hívások</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Csak akkor, ha a telefon nincs már az előtérben. A csengőhang és az ikon színe a telefonhoz tartozik, nem az értesítéshez, és ettől a beállítástól függetlenül megjelenik.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Hívás után</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>A befejezett hívás azonnal eltűnik, és rögtön visszatér a tárcsázó billentyűzet.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>A befejezett hívás %n másodpercig a képernyőn marad, hogy el lehessen olvasni, hogyan ért véget, majd visszatér a tárcsázó billentyűzet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Hívás fogadása</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Tartás vagy folytatás</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofon némítása</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>A telefon megjelenítése vagy elrejtése</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>A telefon előtérbe hozása</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Semmi</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Értesítő sáv az értesítési terület mellett</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasszikus</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Csengő</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Lágy</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitális</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Kitartó</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 már nem létezik, ezért a telefon a saját hangjával cseng. Válassza ki újra, vagy válasszon egyet az ötből.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 mappa, nem hangfájl.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nem olvasható — ellenőrizze, ki nyithatja meg.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nem WAV-fájl. A telefon WAV-fájlokat játszik le; az MP3- vagy M4A-fájlokat előbb át kell alakítani.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 olyan WAV-fájl, amelyet a telefon nem tud lejátszani. A 16 bites vagy telefonminőségű WAV-fájlokat játssza le, monóban vagy sztereóban, bármilyen mintavételi frekvencián.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 nem tartalmaz hangot.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ez az asztali munkamenet nem engedi, hogy egy alkalmazás elvegyen egy billentyűt az asztal többi részétől, így ez csak akkor működik, ha a telefon van fókuszban.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Ezt a kombinációt már egy másik alkalmazás használja. Válasszon másikat.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ezen a billentyűzeten nincs ilyen billentyű.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ezt a kombinációt ez a billentyűzet nem tudja előállítani.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Tartsa lenyomva a Ctrl, Alt vagy Super billentyűt is — egy önmagában álló billentyűvel már nem tudna gépelni.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Mindig</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n év</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n hónap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Foglalt jelzés küldése</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>A második hívás csengetése</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nincs korlát</translation>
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
        <translation>Kézzel</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Minden hívásnál kérdezzen</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Minden hívás</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Kiválasztott vonalak</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Bemondás</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Hangjelzés néhány másodpercenként</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Megvan a hozzájárulásuk</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Semmi</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Kitöltött</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Körvonalas</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Két szint</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Csúszó sávok</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Hullám</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Sarki fény</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Glória</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nagy</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Csak hibák</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hibák és figyelmeztetések</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>A szokásos</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Részletes</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Minden, SIP-üzenetekkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>A számítógéppel megegyező</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Kötelező</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ha a kiszolgáló támogatja</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ehhez a fiókhoz felhasználónév szükséges.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ehhez a fiókhoz kiszolgálócím szükséges.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>A port 1 és 65535 közötti szám.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Az újraregisztráció 30 másodperc és 24 óra közötti időközönként történik.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO üzenetként</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>A hangfolyamban (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Hangfolyam</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n módosítás a hívások befejezésekor lép érvénybe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n módosítás a következő hívástól lép érvénybe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n módosítás az alkalmazás következő indításakor lép érvénybe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · sztereó</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n csatorna</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nincs csatlakoztatva)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Kilép, amikor a rajta lévő hívás véget ér</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nincs használatban</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>A számítógép kulcstartójában tárolódik, soha nem beállításfájlban.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ez az asztali környezet nem kínál kulcstartót, ezért titkosított fájlban tárolódik ezen a számítógépen. Más gép vagy másik telepítés nem tudja olvasni — a kulcstartó mégis biztonságosabb lenne, mert az zárolható.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>A rendszer kulcstartója zárolva van, így nem menthető. Oldja fel, és próbálja újra.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Amit a számítógép tárolt, nem olvasható: egy másik telepítés írta. Írja be újra, hogy ismét tárolódjon.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Ezen a számítógépen nincs hol tárolni, így nem menthető. Minden alkalommal be kell majd írnia.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Kikapcsolja: %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ezeknek szükségük van rá, és vele együtt kikapcsolnak: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ezek tovább futnak, de nélküle kevesebbet tudnak: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Amit már eltároltak, a helyén marad. Ha visszakapcsolja őket, visszakerül.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Törli ezt a gombot?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>A gomb és az, amit figyel, törlődik. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Törli ezt a szabályt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 törlődik. A programmal érkezett, és nem fog visszajönni — ha csak azt szeretné, hogy ne működjön, kapcsolja ki inkább. Azok a beszélgetések, amelyeken már működött, megtartják az eredményét. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 törlődik. Azok a beszélgetések, amelyeken már működött, megtartják az eredményét. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Törli ezt a promptot?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 törlődik. A programmal érkezett, és nem fog visszajönni — ha csak félre szeretné tenni, kapcsolja ki inkább. Amit már megírt, megmarad. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 törlődik. Amit már megírt, megmarad. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Törli ezt a bejegyzést?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Beszélgetések már viselik ezt: %1, ezért elrejtésre kerül, nem eldobásra: többé nem kínálja fel a program, és nem kapják meg a modellek, de az azt viselő beszélgetések továbbra is mutatják. Kapcsolja be a Töröltek megjelenítése lehetőséget, hogy újra megtalálja.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 törlődik. Még semmi sem hivatkozik rá, így semmi más nem változik. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Törli ezt a fiókot?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 törlődik, és a jelszava is eltávolításra kerül onnan, ahol a telefon tárolta. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Törli a naplót?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Minden eddig leírt elvész, és nem hozható vissza. Ha egy hiba előidézése előtt törli, a fájl olvasható lesz; ha utána, azzal a bizonyítékot dobja el.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Újrakezdi?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Minden kategória, címke, figyelmeztető jel és utasítás elvész — a saját maga írtak és a módosítottak is —, és a programmal érkezettek lépnek a helyükre. Ahová a beszélgetései már be vannak sorolva, amivel címkézve és amire jelölve vannak, az érintetlen marad, de egy Ön által hozzáadott kód többé nem szerepel a listákban. A visszaállítás nem vonható vissza.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Minden prompt és minden szabály elvész — a saját maga írtak és a módosítottak is —, és a programmal érkezettek lépnek a helyükre. A nyelvi modelljei, a szótárai és mindaz, amit a modellek már megírtak, érintetlen marad. A visszaállítás nem vonható vissza.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Törli ezt a beszédfelismerőt?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Törli ezt a modellt?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 törlődik, és a kulcsa is eltávolításra kerül onnan, ahol a telefon tárolta. Az általa készített átiratok megmaradnak. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 törlődik, és a kulcsa is eltávolításra kerül onnan, ahol a telefon tárolta. Amit már megírt, megmarad. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Válaszkorlát</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kontextuskorlát</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Egyidejű kérések</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Feltöltési korlát</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Hosszkorlát</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Beszédfordulók közti szünet</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Működési pont</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>JSON kérése paraméterként</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Minden szó időpontjának kérése</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>A két oldal külön küldése</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>A beszélő azonosításának kérése</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Számok számjegyekkel</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Műveleti cím</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Válasz lezárása ennyi után</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Rövid válaszok összevonása ennyin belül</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Leghosszabb válasz</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Mennyire változtathatja a modell a megfogalmazását. A nulla ugyanarra a beszélgetésre mindig ugyanazt a választ adja, ami egy ellenőrizhető összefoglalóhoz kell. Hagyja üresen olyan modellnél, amely nem fogad el ilyen értéket.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>A modell által egy válaszban írható legnagyobb mennyiség. Hagyja üresen, ha a modell maga döntsön.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>A modell által egy válaszban írható legnagyobb mennyiség. Ez a szolgáltató megköveteli, ezért nem hagyható üresen.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Mennyit feltételez ez a telefon arról, hogy a modell egyszerre el tud olvasni. A modell ezt nem kapja meg: egy hosszú beszélgetés erre a méretre lesz összesűrítve.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Hány kérés lehet egyszerre folyamatban ezen a telefonon.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>A telefon által küldött legnagyobb fájl, bájtban. Az ennél nagyobb felvétel már a feltöltés előtt elutasításra kerül, nem utána.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>A telefon által küldött leghosszabb felvétel, másodpercben. A nulla esetén a telefon maga számolja ki: egyes modelleknek saját korlátjuk van, és a hosszabb felvétel darabokban kerül feltöltésre.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ez a telefon saját beállítása. Ha egy beszédfelismerő minden szóhoz beszélőt ad, de beszédfordulókat nem, akkor valakinek el kell döntenie, milyen hosszú csend zár le egy fordulót — ez az az érték, ezredmásodpercben.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>A szolgáltató saját kifejezése arra, mennyire erőlködjön. Hagyja üresen, ha a fiók beállítását szeretné használni.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Az átirat ezek alapján követi a hangot. Nélkülük egy sor továbbra is olvasható, de lejátszás közben semmi sem emelődik ki.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Az itt felvett hívásban a két résztvevő két csatornán szól, és ezek külön tartása mondja meg a beszédfelismerőnek, ki mit mondott. Kapcsolja ki olyan kiszolgálónál, amely állítja, hogy ezt tudja, de mégsem.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ki mondta az egyes sorokat. Ahol a két oldal már két csatornán érkezik, ez nevezi meg a résztvevőket az egyik csatornán belül.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Az összegek, dátumok és telefonszámok leírt formában érkeznek vissza, nem betűvel kiírva, ahogy elhangzottak. Kapcsolja ki, ha minden szót úgy szeretne megtartani, ahogy elhangzott.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Csak személyes fiók IAM-tokenjéhez, amely nem tartozik mappához. A szolgáltatásfiók API-kulcsa már tartalmazza a sajátját, így ez üresen maradhat. Ha meg van adva, a mappa nélküli modellnév ezzel egészül ki.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Ahol egy átadott felismerés állapotát kérdezi a program, amíg el nem készül. A Yandex saját címe, hacsak az Ön telepítésében nincs másik.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Ennyi idő után új szavak nélkül a súgó lezárja a választ: ez az egyetlen határ olyan beszédfelismerőnél, amely nem jelöl sajátot, és tartalék annál, amely jelöl, aztán abbahagyja. Üresen a súgó saját, rövidebb alapértéke érvényes.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Egyes beszédfelismerők egy mondatot több rövid válaszra darabolnak. A rövid válasz ennyit vár, hogy kiderüljön, a következő hozzá tartozik-e, és a kettő egyként jelenik meg. Üresen mindegyik érkezéskor jelenik meg.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>A saját mondathatárait meghatározó beszédfelismerő egy megbeszélés több percét is egybefűzheti. Ennyi szó után a súgó a következő szünetnél lezárja a választ. Üresen a beszédfelismerőre vár, akármeddig tart is.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Régió</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 nem fogadja el ezt, ezért semmi sem kerül elküldésre.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Kétbetűs nyelvkód az ISO 639-1 szerint. Ha üresen hagyja, a beszédfelismerő dönt, ami helyes, hacsak a hívásai nem olyan nyelven folynak, amelyet rendre félrehall.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extrák</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Soronként egy név = érték — például vad_filter = true —, változatlanul továbbítva a beszédfelismerőnek. Hagyja üresen, hacsak a használt kiszolgáló dokumentációja nem említ valamit.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Soronként egy név = érték — például top_p = 0.9 —, változatlanul továbbítva a modellnek. Hagyja üresen, hacsak a használt kiszolgáló dokumentációja nem említ valamit.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Várakozás, perc</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Ha üresen hagyja, a várakozási idő az egyes felvételek hosszából számítódik, és szinte minden telepítésnél ez a helyes. Akkor adja meg, ha tudja, hogy a saját gépe ennél lassabb.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Percdíj</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Amennyit ez a beszédfelismerő egy perc élő hangért felszámít a saját árlistája szerint. A súgó mutatja, mennyibe került egy munkamenet, és leáll a Súgó alatt beállított havi plafonnál; ha itt nincs érték, kiírja, hogy az összeg becslés, ahelyett, hogy mutatna egyet.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Bemeneti ár, milliónként</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Kimeneti ár, milliónként</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Hagyja ezeket üresen a saját gépén futó modellnél: a futtatása semmibe sem kerül, és a havi költség is ezt fogja mutatni. Az árak a szolgáltató sajátjai — másolja át őket az árlistájából.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Üresen a mellette lévő címből számítódik.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Például: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>A súgóhoz ezt ki kell tölteni.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Üresen nem küld modellnevet. Ez a szolgáltató ezt teszi közzé: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Üresen nem küld modellnevet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Cím az átiratokhoz</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Cím a súgóhoz</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modell az átiratokhoz</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ez a modell időpontok nélkül adja vissza a szavakat: az átirat olvasható, de nincs sorokra bontva, és lejátszás közben semmi sem emelődik ki.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modell a súgóhoz</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Használat alapértelmezettként</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Alapértelmezett az átiratokhoz</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Alapértelmezett a súgóhoz</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Speciális beállítások elrejtése</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>A forma határozza meg, mit kér a program a modelltől, és hogyan jelenik meg a válasz. A kérés szövege a Szótárak → Utasítások alatt, a „%1” sorban található.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>A forma határozza meg, mit kér a program a modelltől, és hogyan jelenik meg a válasz. Ha módosítja, ugyanaz a prompt bekezdésként, listaként vagy táblázatként tér vissza.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Mivé válik a válasz. Az egysoros összefoglaló a beszélgetéslistába kerül a hívó mellé; a kategória besorolja a beszélgetést; a címkék és a figyelmeztető jelek a saját szótárukba és a szűrőkbe kerülnek.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Válasz formája</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Küldje ezt is</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>A forma saját szövege és a nyelvre vonatkozó mondat után kerülnek be, a felsorolás sorrendjében. Írjon sajátot a Szótárak → Utasítások alatt — „válaszolj röviden”, „soha ne mondj árat” —, és minden prompt, amelynél bejelöli, ezt is mondani fogja.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Beszédfelismerő</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Itt egyik beszédfelismerő sem tud beszélgetés közben figyelni. Adjon hozzá egyet az Átirat lapon, és nyomja meg a Teszt gombot — egyik sem működik, amíg nincs címe vagy kulcsa.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Amikor egy válasz véget ért</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>A beszédfelismerők közül hat jelzi, hol ér véget egy válasz, négy pedig nem. A beszédfelismerő saját jelzése szünetre vált, ahol nincs ilyen jelzés, ezért ezt érdemes bekapcsolva hagyni.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Az én oldalam felismerése is</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Második munkamenet ugyanazon a beszédfelismerőn, dupla áron. Az Ön szavai bekerülnek az oszlopba és abba, amit a modell megkap, de soha nem róluk kérdezi a program.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Szerep — mi a modell</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>A prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Ha üresen hagyja, a program semmit sem kérdez a modelltől — a szavak érkezéskor jelennek meg, és csak a beszédfelismerőért kell fizetni.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Használható: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Válasz nyelve</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Nyelvkód</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Soronként egy név = érték — például temperature = 0.7. Ezek felülírják a modell saját értékeit, csak ennél a promptnál.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kettőzés</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>bármelyikük</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Csak ha mindezek igazak</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Hogyan</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Melyik</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Hány</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Feltétel törlése</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Feltétel hozzáadása</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Kisbetűk, számjegyek és kötőjelek. Minden más ezt tárolja, ezért attól a pillanattól, hogy egy beszélgetés hivatkozik rá, már nem módosítható szabadon.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kód: %1 — rögzített, mert beszélgetések már hivatkoznak rá. A fenti név szabadon módosítható.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Amit a modell megkap</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Mit jelent ez</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Szó szerint kerül elküldésre a prompt előtt. Ha kiüríti, semmi ilyen nem kerül elküldésre; ha törli a bejegyzést, a programmal érkezett szöveg kerül elküldésre helyette.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ezt a mondatot a modell a névvel együtt kapja meg, ezért azt írja ide, ami helyessé tenné a választ, ne azt, hogy mi a bejegyzés neve.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Súlyosság</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Amit egy előfordulás kap, ha a modell mást nem mond.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>A törölt bejegyzést a program többé nem kínálja fel, és nem adja át a modelleknek. Azok a beszélgetések, amelyek már viselik, továbbra is mutatják.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ez a bejegyzés a programmal érkezett, és a neve le van fordítva. Ha itt módosítja a szöveget, az a sajátjává válik, és többé nem követi a felület nyelvét.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Név (nem kötelező)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Kiszolgáló címe</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Kiszolgáló beállításainak elrejtése</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Kiszolgáló beállításai</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Hitelesítési felhasználó</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Átvitel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>A tanúsítvány ellenőrzése</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Csak olyan kiszolgálónál kapcsolja ki, amelynek a tanúsítványát a rendszergazdája maga készítette. A kapcsolat titkosított marad, de bárki, aki Ön és a kiszolgáló között van, kiadhatja magát a kiszolgálónak.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Hívástitkosítás</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Titkosítja a fiók hívásainak hangját (SRTP). A Kötelező elutasítja azt a hívást, amelyet a kiszolgáló nem titkosít.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Kimenő proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Regisztrációs kiszolgáló</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Újraregisztráció, másodperc</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Billentyűhangok</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Hívásfogadás</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Automatikus fogadás</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Előbb csengetés, másodperc</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1 és %1 másodperc között. Ha a késleltetést üresen hagyja, a hívás azonnal, csengetés nélkül fogadásra kerül. Az a hívás, amely akkor érkezik, amikor már hívásban van, mindig csörög, és Önre vár.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Felirat</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Mutassa, ha ez a vonal foglalt</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Előbb válasszon vonalat: a telefon az adott vonal alközpontjától kérdezi meg ezt a számot, ezért tudnia kell, melyiktől.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Hívások</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Más alkalmazások rögzítése</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Fiók hozzáadása</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Hívás indítása</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Hívás fogadása</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Hívás felvétele</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Rögzítés bekapcsolása</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Beszélgetés rögzítése</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Elnevezés</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Beszédfelismerő hozzáadása</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Beszélgetés átiratának elkészítése</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Modell hozzáadása</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Átirat feldolgozása</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Súgó engedélyezése</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Súgás indítása</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Keresés az elhangzottakban</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Felvétel exportálása</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Összefoglaló exportálása</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Indítás a számítógéppel</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Naprakészen tartás</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>A bővített jelentés küldése</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Mondja el a véleményét</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>A fiók az a SIP-vonal, amelyet a szolgáltatója vagy a cége adott: egy kiszolgáló, egy felhasználónév és egy jelszó. Amíg nincs regisztrált fiók, a telefon nem tud hívást indítani vagy fogadni, és minden alábbi lépés erre vár. Beállítások, Fiókok.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Egyetlen kimenő hívás három dolgot igazol egyszerre: hogy a fiók regisztrálva van, hogy a használt mikrofon az, amelyikre gondolt, és hogy a másik fél hallja Önt.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>A bejövő hívás egy kártyán jelenik meg, amely megnevezi a hívót. Ha az ablak nincs az előtérben, ugyanez értesítésként érkezik, rajta egy Fogadás gombbal.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>A felvétel az, amin a lista többi része dolgozik: átirat készül róla, összefoglalás, címkézés, és kereshető lesz. Beállítások, Felvétel.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>A Zoomban, Teamsben vagy böngészőben folytatott beszélgetések nem ennek a telefonnak a hívásai, mégis fel tudja venni őket: amit a számítógép lejátszik, az egyik csatornára, a mikrofonját a másikra. Amíg ez nincs bekapcsolva, az oldalon semmi más nem hat. Beállítások, Rögzítés.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>A rögzített beszélgetés pontosan úgy tárolódik, kap átiratot és kerül feldolgozásra, mint a telefon saját hívásai. A hang gyengébb, mert az operációs rendszer két eszközéből áll össze, nem egy hívás belsejéből származik.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>A rögzített beszélgetés annak az alkalmazásnak a neve alatt szerepel, amelyben elhangzott, és ez semmit sem mond arról, miről szólt. A nevet mutatja később a lista és a keresés.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>A beszédfelismerő a felvett beszédet szöveggé alakítja. Futhat ezen a gépen vagy a saját hálózatában, így a hang ott marad, ahol van, vagy lehet máshol működő szolgáltatás. Beállítások, Átirat.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Az átiratot olvassa a keresőmező, és azt kapja meg a nyelvi modell. Átirat nélkül a felvétel csak lejátszható.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Egyetlen jelölőnégyzet dönti el, hogy a súgó egyáltalán elindítható-e, és az oldalon semmi más nem hat, amíg be nincs kapcsolva. Azért külön jelölőnégyzet, mert a súgó a másik fél szavait elhangzás közben elküldi egy beszédfelismerőnek, és ezért percdíjat számítanak fel. Beállítások, Súgó.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>A súgó hívás közben figyeli a beszélgetést, és leírja, ami elhangzik, mindkét oldalt a saját oszlopában. Ahol a prompt kérdez valamit egy modelltől, a válasz a szavak mellett jelenik meg — ezért érdemes nyitva tartani egy interjú vagy egy nehéz beszélgetés alatt.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>A nyelvi modell elolvassa az átiratot, és leírja, mi lett a beszélgetés eredménye: összefoglalót, a teendőket, az érintett témákat és mindent, amire érdemes másodszor is ránézni. Beállítások, Feldolgozás.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Amit a modell ír, a felvétel mellett tárolódik, és olvasható, másolható és exportálható. Ettől lesz érdemes egy hosszú beszélgetést egy év múlva is megnyitni.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>A lista feletti mező az átiratokat is olvassa, nem csak a neveket és a számokat, így egy márciusban elhangzott szó is elég ahhoz, hogy megtalálja a hívást, amelyben elhangzott.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>A beszélgetés hangfájlként menthető, hogy továbbküldhesse, vagy olyan helyen tárolja, amelyet ez a telefon nem kezel. A listában lévő példány a helyén marad, és a megőrzési szabályok továbbra is vonatkoznak rá.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Amit a modell írt, külön fájlként menthető. Többnyire ezt küldik tovább, nem a felvételt.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>A nem futó telefon nem csörög. Az automatikus indítás elindítja bejelentkezéskor, és ablak nélkül, az értesítési területen is indulhat. Beállítások, Indítás.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>A telefon naponta egyszer keres új verziót, és jelzi, ha van. Semmi sem töltődik le vagy települ, amíg nem engedélyezi. Beállítások, Névjegy.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>A bővített jelentés azzal egészül ki, hány hívást és rögzítést kezelt a telefon, és milyen típusú alközponthoz regisztrál. Nem tartalmaz számot, nevet, sem semmit, ami elhangzott. Ebből tudjuk, mely rendszerek működését kell fenntartanunk. Beállítások, Névjegy.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ami hibás, ami hiányzik, és ami az útjába állt, eljut a telefon készítőihez. Ez a legrövidebb út a hibától a javításig.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Nyomja meg az oldal tetején a Hozzáadás gombot, és töltse ki a kiszolgálót, a felhasználónevet és a jelszót. A vonal melletti pont zöldre vált, ha a regisztráció sikerült; ha nem, a vonal mellett a kiszolgáló válasza látható.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Írjon be vagy illesszen be egy számot a telefon tetején lévő mezőbe — a teljes nemzetközi formátum a legbiztosabb —, és nyomja meg a zöld gombot. A billentyűzet helyére lépő kártyán lehet a hívást tartásba tenni, némítani, átkapcsolni és bontani.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Ehhez nincs mit beállítani. Azt érdemes beállítani, hogyan jelezze a telefon a hívást — értesítéssel, az ablak előtérbe hozásával vagy sehogy — a Megjelenés oldalon, a Bejövő hívások alatt.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Nyomja meg a Felvétel gombot egy folyamatban lévő hívás kártyáján. Az oldal első beállítása dönti el, mi történjen kérdés nélkül — minden hívás, kérdés minden hívásnál, vagy csak a kiválasztott vonalak —, a többi pedig arról szól, mit tud meg a másik fél a felvétel kezdete előtt.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Jelölje be A hangrögzítés engedélyezése lehetőséget. Alatta: hogy a rögzítés magától induljon-e, a kezdés előtti hány másodperc maradjon meg, és mely alkalmazásokat ne rögzítse soha.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Indítson megbeszélést egy másik alkalmazásban. A rögzítés indulhat magától, vagy várhat a tárcsázó alatti sáv Felvétel gombjára. A sáv működés közben mindkét csatornát kirajzolja, így látja, hogy mindkét oldal megérkezik.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Nyissa meg a felvételek ablakát, keresse meg a beszélgetést, és nyomja meg a sorában az Átnevezés gombot. A beírt szöveg felváltja az alkalmazás nevét, nem mellé kerül.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Adjon hozzá egyet azon az oldalon: a típusát, a címét és szolgáltatás esetén egy kulcsot. A Teszt megmutatja, válaszol-e, mielőtt támaszkodna rá. A hívásokban beszélt nyelv külön beállítás, független a felület nyelvétől.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Nyisson meg egy beszélgetést a felvételek ablakában, és nyomja meg az Átirat készítése gombot, vagy kérje, hogy minden felvételnél érkezéskor megtörténjen. Ez percekig tart, nem másodpercekig, és a lista feletti sáv mutatja, mi van folyamatban.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Jelölje be A súgó használatának engedélyezése lehetőséget. Alatta: melyik beszédfelismerő figyel, melyik modelltől kérdez a program, és mennyit költhet egy hónapban egyikük és másikuk.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Nyomja meg az Indítás gombot a súgó ablakában, amíg egy hívás folyamatban van. Addig inaktív, amíg nincs beszélgetés, figyelni képes beszédfelismerő és olyan prompt, amely megmondja, mit kezdjen a hallottakkal, és az ablak jelzi, melyik hiányzik.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Adjon hozzá egy modellt ugyanúgy, ahogy a beszédfelismerőt, és állítson be plafont arra, mennyit költhet. Amit kérdez tőle a program, az egy prompt, és a telefonnal érkező promptok ugyanezen az oldalon vannak.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Nyisson meg egy beszélgetést, amelynek van átirata, nyomja meg felette az MI gombot, és válasszon egy promptot — vagy kérje, hogy minden átirat elkészültekor ez magától megtörténjen. A válaszok ugyanabban a listában állnak, mint az átirat.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Gépeljen a lista feletti mezőbe. A mellette lévő vezérlők szűkítik a maradékot — típus, időszak, kategória és jelölés szerint —, és a kereséssel együtt működnek, nem helyette.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Nyisson meg egy beszélgetést, nyomja meg a lejátszón a Másolat mentése gombot, majd válassza ki, hová kerüljön a fájl.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Nyissa meg a kívánt választ az átirat mellett, és nyomja meg a Mentés másként gombot. A fájlba pontosan az a szöveg kerül, ami a képernyőn látható.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Jelölje be A telefon indítása bejelentkezéskor lehetőséget, és a második négyzetet is, ha ablak nélkül kell elindulnia. A számítógépen semmi más nem változik.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>A jelölőnégyzet a Névjegy oldalon, a Frissítések alatt található, mellette a verzió és egy gomb, amely azonnal keres.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>A három szint azon az oldalon található, mellettük annak teljes listájával, hogy melyik mit küld. Bármikor módosítható, mindkét irányban.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Az űrlap a Névjegy oldal alján található: tárgy, üzenet és, ha választ szeretne, egy cím. A verzió és a rendszer típusa is elküldésre kerül, a napló pedig csak akkor, ha csatolja.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 bekapcsolása</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 ki van kapcsolva, ezért ebből a csoportból semmi sem érvényes, és semmi sem számít bele a fenti összesítésbe. Beállítások, Modulok.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Jelölje be a Modulok oldalon. Azonnal érvénybe lép — a telefont nem kell újraindítani —, és az általa hozott lépések itt jelennek meg.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentáció</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Ugrás a webhelyre: %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n kész</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n van hátra</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Minden be van állítva. Itt semmi sem vár Önre.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Nyomjon meg egy sort, hogy elolvassa, mire szolgál, és megnyissa, hol lehet beállítani.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Ugrás oda</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Másikra vár</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Önmagától függ</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nem indult el</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Minden, amit ez a telefon tesz, ezek egyike. Egy modul kikapcsolása azonnal érvénybe lép, és amit már eltárolt, a helyén marad.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>A bővítményfájl hiányzik</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nyomjon meg egy billentyűt…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nincs beállítva</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Mindenhol</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Ezen a kombináción már egy másik billentyűparancs van.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kattintson egy billentyűparancsra, és nyomja meg a kombinációt; egy újabb kattintás — vagy az Esc megnyomása — törli. A „Mindenhol” elveszi a kombinációt az asztal többi részétől.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatikus indítás</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>A telefon indítása bejelentkezéskor</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Indítás kis méretben, ablak nélkül</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>A munkamenettel induló telefon attól a pillanattól fogad hívásokat, hogy leül a gép elé.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>A telefon fusson tovább az ablak bezárása után</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>A bezárt ablak nem jelent letett telefont: a hívások továbbra is beérkeznek, és az értesítési területen lévő ikon visszahozza az ablakot. Ha ezt kikapcsolja, az ablak bezárása kilép a programból.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>A bezárt ablak nem jelent letett telefont: a hívások továbbra is beérkeznek, és a telefon kis méretben várakozik a tálcán. Ha ezt kikapcsolja, az ablak bezárása kilép a programból.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Híváshivatkozások</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ez a telefon nyitja meg a tel:, callto: és sip: hivatkozásokat.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>A weboldalakon lévő telefonszámokat ez nyitja meg: %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ezen a számítógépen semmi sem nyitja meg a weboldalakon lévő telefonszámokat.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Híváshivatkozások megnyitása ezzel a telefonnal</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Azonnali hívás a Hívás gomb megnyomása nélkül</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>A rákattintott szám a tárcsázóba kerül, és ott vár. Kapcsolja be, ha azonnal hívni szeretné, amint megérkezik.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Alkalmazásmenü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>A telefon megjelenítése az alkalmazásmenüben</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>A bejegyzés erről a helyről indítja ezt a fájlt. Ha áthelyezi, a telefon a következő futtatáskor kijavítja a bejegyzést; ha törli, az asztali környezet többé nem kínálja fel.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Hogyan nézzen ki a telefon?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Minden elrendezésben ugyanazok az ablakok — csak az a különbség, hogy hol helyezkednek el.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ez bármikor módosítható a Beállítások Megjelenés lapján.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Ez maradjon</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Ez legyen, újraindítással</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Két ablak</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Egy ablak</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Szélsáv</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Csak tálcaikon</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Több ablak</translation>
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
        <translation>Még nincs regisztrált vonal.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Egyetlen fiók sincs bekapcsolva, így nincs vonal, amelyről hívni lehetne.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ebben a sorban nincs visszahívható szám.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Már annyi hívás folyik, amennyit ez a telefon kezelni tud.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>A fiók, amelyről ez a hívás indult volna, már nem létezik.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Mindig elküldve</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Bővített módban ez is elküldve</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Semmilyen módban nem kerül elküldésre</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Jelentéskészítés</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Bővített</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>A jelentés tartalma</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ez a program egy kis jelentést küld nekünk magáról, hogy tudjuk, mely verziók és rendszerek működését kell fenntartanunk. Itt pontosan olvasható, mit jelent ez, és bármikor módosíthatja a Beállítások Névjegy lapján.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>A folytatáshoz olvassa végig.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Egysoros összefoglaló</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Teendők</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Értékelés</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Figyelmeztető jelek</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témák</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nevek és számok</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Kérdés a hívással kapcsolatban</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Valami saját</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Élő súgó</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Egy bekezdés</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Teendőlista</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kódok egy szótárból</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Pontszám indoklással</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Egyenként értékelt szempontok</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Előfordulások a szavakkal és az időponttal</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Válasz és amire épül</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Saját szerkezetű JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Ami elhangzott</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>A program nyelve</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Mindig egy nyelv</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Még semmiről nem készült átirat, így nincs min kipróbálni.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>nincs szám</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>A legutóbbi átírt beszélgetésből készült: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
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
        <translation>Szám vagy cím</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Átkapcsolás most</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Előbb egyeztetés</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Vagy adja át egy már meglévő hívásnak</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Átkapcsolás: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Semmi sincs megnyitva. Válasszon egy részt a telefon alatti listából.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Semmi sincs megnyitva. Válasszon egy részt a lapok végén lévő gombbal.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Semmi sincs megnyitva. Válasszon egy részt a telefon menüjéből az értesítési területen.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Semmi sincs megnyitva. Nyisson meg egy ablakot a telefon gombjaival.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Rész megnyitása</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Megbeszélés: %1</translation>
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
        <translation>Még nincs beállított nyelvi modell. Adjon hozzá egyet a Beállítások Feldolgozás lapján.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Minden prompt ki van kapcsolva. Kapcsoljon be egyet a Beállítások Feldolgozás lapján.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Nem sikerült sorba állítani. Lehet, hogy a feldolgozás ki van kapcsolva, vagy a felvételek adatbázisa nem írható.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>alacsony</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>közepes</translation>
    </message>
    <message>
        <source>high</source>
        <translation>magas</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>válasz</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>megfelelt</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>gyenge</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nem felelt meg</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. a.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>bejövő</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>kimenő</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ez a telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>másik alkalmazás</translation>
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
        <translation>Ha %1, akkor %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, és </translation>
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
            <numerusform>%n átirat készül</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n válasz készül</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n sikertelen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Elhangzott</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 mp hiányzik]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Megválaszolva</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Egy helyiség, így a súgó mindent a másik fél hangjaként hall.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Az e havi keret a modellekre elfogyott. A szavak továbbra is érkeznek; a súgás leállt.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Az e havi keret a beszédfelismerőkre elfogyott. Ez a súgó az utolsó válasz végén leállt.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>A beszédfelismerő nem kezdett el figyelni. Ellenőrizze az élő címét és a modelljét a Beállítások → Átirat alatt.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>A prompt által megnevezett beszédfelismerő most nem tud figyelni: ki van kapcsolva, vagy nem tud figyelni, miközben valaki beszél. Válasszon másikat a promptnál, a Beállítások → Súgó alatt.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Itt egyik beszédfelismerő sem tud beszélgetés közben figyelni. Adjon hozzá egyet a Beállítások → Átirat alatt.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Előbb tájékoztatni kell a másik felet. Indítsa el a beszélgetés felvételét, vagy módosítsa a hozzájárulásra vonatkozó beállítást a Beállítások → Felvétel alatt.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Ezúttal nem érkezett javaslat. A szavak továbbra is érkeznek.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Ez a beszélgetés már nincs a tárban. Válasszon másikat.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Ebben a fájlban nincs olyan hang, amelyet ez a telefon olvasni tud. Az mp3 és a wav formátumot fogadja el.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>A súgás ki van kapcsolva. Beállítások → Súgó.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Itt egyik beszédfelismerő sem tud figyelni, miközben valaki beszél. Beállítások → Átirat.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nincs mit futtatni. Beállítások → Súgó, és adjon hozzá egy asszisztenst.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Várakozás a hívás fogadására.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 figyelés, %2 kérdezés</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (becsült)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Kérdezés…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Válaszolt. Ennél a beszédfelismerőnél nincs választható modell.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Válaszolt, és %n modellt kínál.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Válaszolt. Nem sorolja fel a modelljeit — írja be a nevet.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Semmi sem válaszolt.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Elutasítva: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Beszélgetések %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Fél</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Másodperc</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Jelek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>in</source>
        <translation>be</translation>
    </message>
    <message>
        <source>out</source>
        <translation>ki</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>A kód kisbetűkből, számjegyekből és kötőjelekből áll — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>A listában már egy másik bejegyzés ezt a kódot használja.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Az alkalmazás indításának ténye, verziója és a felület nyelve</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Az operációs rendszer verziója, területi beállítása, ország és időzóna</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Hívások és rögzített beszélgetések számlálói</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>A csatlakoztatott alközpont gyártója és verziója, a címe soha</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Az áttekintés hány lépése kész, és a választott elrendezés</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>A hívott vagy Önt hívó számok</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Fiókok, jelszavak vagy bármi a kulcstartóból</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Névjegyek, beszélgetések, átiratok vagy felvételek</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bármi, amit begépelt, és bármilyen személyes adat ezen a számítógépen</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Minden telepítés létrehoz magának egy véletlenszerű azonosítót, hogy ugyanannak a programpéldánynak a jelentései egyként legyenek felismerhetők. Nem Önből vagy a számítógépéből származik, és senkit sem nevez meg — de mivel tartós, az általa hordozott jelentések összekapcsolhatók egymással. Ettől álnevesek, nem névtelenek, és inkább ezt mondjuk ki, mint hogy tévesen névtelennek nevezzük őket.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Az alapjelentés jogalapja a jogos érdek: annak ismerete, hogy mely verziók vannak használatban, teszi lehetővé, hogy a javítás eljusson azokhoz, akiknek szükségük van rá. Mindaz, amit a bővített jelentés hozzátesz, azért van benne, mert Ön így döntött, és ezt itt bármikor módosíthatja. A jelentéskészítés teljes kikapcsolása az Orvanel funkciója.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Még nem — az értesítésre még nem érkezett válasz.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Fogadta: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Egyetlen kiszolgáló sem fogadta.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Köszönjük — üzenetét elküldtük.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Az üzenetet most nem sikerült elküldeni. Semmi sem veszett el — próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>A napló vége, kb. %1 kB, és a legutóbbi összeomlási jelentés, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>A napló vége, kb. %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>A beszédfelismerő dönt</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Szünet után</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Csak ha kérem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nincs ilyen helyőrző: {{%1}}. A létezők a mező alatt láthatók.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (másolat)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ők</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>élő</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nincs beállított beszédfelismerő, vagy a kiválasztott ki van kapcsolva. Beállítások → Átirat.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Ennek a beszélgetésnek a hangja már nincs meg, így nincs mit elküldeni.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nem sikerült sorba állítani. Lehet, hogy a felvételek adatbázisa nem írható.</translation>
    </message>
</context>
</TS>
