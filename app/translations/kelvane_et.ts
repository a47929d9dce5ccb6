<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon ei saanud käivituda.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Kõik üksikasjad on siin: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Lühidalt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tegevused</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvaliteet</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teemad</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mainitud</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tõlge</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Küsimus</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Soovitused</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribeeri see</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>küsi mudelilt</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>lisa sellele silt</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>peatu ja ära käivita rohkem reegleid</translation>
    </message>
    <message>
        <source>is</source>
        <translation>on</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ei ole</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>sisaldab</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>on vähemalt</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>on kõige rohkem</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>selline on olemas</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>sellist pole</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategooria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>sildid</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>ohumärgid</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>suund</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>kestus sekundites</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>räägitud keel</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>alguse tund</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>kust see tuli</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Sissetulev kõne · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Sissetulev kõne</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vasta</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Kuuldi vestlust</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Mitte praegu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Lindista</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Lindista seda rakendust alati</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Helista</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Kõnele vastatakse teavitusribalt ja seda juhitakse teavitusalast.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkribeerimine</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>mudelilt küsimine</translation>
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
        <translation>vaba</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>heliseb</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>kõnes</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>liin pole registreeritud</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>keskjaamalt küsimine</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>keskjaamas pole sellist numbrit</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>keskjaam ei teata selle liini olekut</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>keskjaam ei vasta</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ühendus puudub veel, seega ei saanud kõnet alustada.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ühtegi liini, millelt helistada, pole sisse lülitatud.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Sellel klahvil pole numbrit.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Telefonis on juba nii palju kõnesid, kui see suudab kanda.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Kõnet ei saanud alustada.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Ei lindista: kettaruum on piirini täis. Vabasta ruumi või muuda piiri seadetes.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Lindistamine ei käivitunud.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ühendamine…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Ühenduse katkestamine…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server lükkas selle kasutajanime või parooli tagasi.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Server lükkas selle konto tagasi. Kontrolli parooli ja seda, kas kontol on lubatud siit registreeruda.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server ei tunne seda kontot.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Serveriga ei saadud ühendust. Kontrolli aadressi, porti ja oma võrku.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Serveri aadressi ei leitud. Kontrolli, kas selles on trükivigu.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server pole ajutiselt saadaval.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Serveri sertifikaati ei saanud kontrollida. Kui serveri administraator on selle ise loonud, eemalda serveri seadetes märge valikult Kontrolli sertifikaati.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Miski nendes seadetes pole kehtiv.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Selle konto parooli ei saanud võtmerõngast lugeda. Ava selle lukk ja ühenda uuesti.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server lükkas ühenduse tundmatul põhjusel tagasi.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (ja veel %n konto)</numerusform>
            <numerusform>%1: %2 (ja veel %n kontot)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Liin %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Helistamine…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Heliseb…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Sissetulev kõne</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Ootel</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Nende ootel</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konverentsis</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Kõnes</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Ümber suunatud</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Hõivatud</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Tagasi lükatud</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Vastati mujal</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ei vastanud</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Vastamata kõne</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Sellist numbrit siin pole</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Pole lubatud</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ühist helivormingut pole</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server ei suutnud seda ühendada</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ei saadud kätte</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Mikrofon või kõlarid puuduvad</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ei läinud läbi</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Kõne lõppes</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 on hõivatud. Oled tagasi kõnes.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 ei ole olemas. Oled tagasi kõnes.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 ei vastanud. Oled tagasi kõnes.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Sinu server ei teatanud kunagi, mis selle ümbersuunamisega juhtus, mis on viga tema poolel. Kõne on tagasi sinu käes ja ümbersuunamine võib siiski õnnestuda.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Ümbersuunamine ei õnnestunud. Oled tagasi kõnes.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>liini ootamine</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>järgmine katse %n sekundi pärast</numerusform>
            <numerusform>järgmine katse %n sekundi pärast</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Katse %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Suuna ümber: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Käivitamine…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Heli- ja SIP-pinu ei käivitunud, seega ei saa see telefon helistada: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Mitte segada — sissetulevad kõned lükatakse tagasi</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Selles aknas pole numbrivalijat. Seda kuvav moodul on välja lülitatud.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Veel</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Aknad</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Lindistamine. %1 helistab</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Lindistatakse %n vestlust</numerusform>
            <numerusform>Lindistatakse %n vestlust</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Lindistamine: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Püüdmine: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 helistab</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Ootel: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Kõnes: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon on välja lülitatud</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Ühtegi kontot pole seadistatud</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Pole ühendatud: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n liin ühendatud; %1 mitte</numerusform>
            <numerusform>%n liini ühendatud; %1 mitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n liin ühendatud</numerusform>
            <numerusform>%n liini ühendatud</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Ühenda kõnega %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Ühenda kõik</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Lindista</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jätka lindistamist</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Peata lindistamine</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Lõpeta püüdmine: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Alusta püüdmist</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Muu rakendus</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Vali number…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Peida telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Näita telefoni</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontaktid…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Kõneajalugu…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Seaded…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Ootele</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Tühista vaigistus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Vaigista</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Suuna ümber…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Eralda</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon töötab endiselt</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Kõned tulevad endiselt. Siinne ikoon toob akna tagasi ja jaotises Seaded → Käivitus saab selle välja lülitada.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 helistab. Väljumisel lükatakse kõne tagasi.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Oled kõnes: %1. Väljumisel kõne lõpetatakse.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Püütakse: %1. Väljumisel lindistamine peatub.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Kas väljuda telefonist?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Lindistamine: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Ütle teistele, et lindistad. See telefon ei saa sinu eest sellest teada anda.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Andmebaasi ei saa lugeda</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Alusta otsast</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Selle telefoni andmebaasi lõi teine versioon ja see versioon ei suuda seda lugeda. Seda ei saa kuidagi üle tuua.

Otsast alustamine loob tühja andmebaasi: kõik kontaktid ja kõik ajaloo kõned kaovad ning seda ei saa tagasi võtta. Kõnesid endid see ei mõjuta.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Saadaval on uus versioon</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Uuenda kohe</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hangi pakett</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versioon %1 on paigaldamiseks valmis. Telefon taaskäivitub uue versiooniga.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versioon %1 on saadaval. See versioon on paigaldatud paketist, seega paigaldatakse uus samamoodi.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Kas lisada menüüsse?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>See telefon on üks fail ja töölaud ei käivita seda topeltklõpsuga. Rakenduste menüü kirje võimaldab leida selle samast kohast kui muud programmid.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Saad seda hiljem muuta seadetes, jaotises Käivitus.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Asukoht on lõikelaual</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Sel kuul pole midagi töödeldud.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Piir on täis, seega on reeglid kuu lõpuni peatatud. Ise saad endiselt asju küsida.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Rakendus</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Peaaken, seaded, ikoonid jne.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nupud</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Numbrivalija kõrval olevad nupud ja nende tuled</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Teises rakenduses toimuva vestluse lindistamine</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-jälitus, meediastatistika ja loendurid</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kataloog</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Aadressiraamat</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Lõimimine</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Kohalik API ja veebihaagid</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Meediahoidla</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Vestluste kogu ja see, kui kaua vestlusi säilitatakse</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlemine</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Viibad ja reeglid, mis neid käivitavad</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflöör</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Käimasoleva vestluse kuulamine ja soovituste andmine</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Lindistamine</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Kõnede lindistamine ja sellest teisele poolele teatamine</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, kontod, kõned, numbrivalija ja kõneajalugu</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Kohalik andmebaas</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Kohaliku hoidlana kasutatav andmebaas</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategooriad, sildid ja ohumärgid — koodid, millele kõik muu viitab</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkriptsioon</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Kõnetuvastajad, neid juhtiv järjekord ja nende loodud ärakirjad</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Brauseriliides</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Mõned funktsioonid kohalikus brauseris</translation>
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
        <translation>Vosk (sinu enda masinas)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (sinu enda masinas)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (sinu enda masinas)</translation>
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
            <numerusform>Sel kuul: %1, %n päringu eest.</numerusform>
            <numerusform>Sel kuul: %1, %n päringu eest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Sel kuul: %1 tokenit, %n päringu eest, tasuta.</numerusform>
            <numerusform>Sel kuul: %1 tokenit, %n päringu eest, tasuta.</numerusform>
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
        <translation>Kopeeri number</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Ülevaade</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Välimus</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Käivitus</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kiirklahvid</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moodulid</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontaktid</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Kõneajalugu</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Kõned ja nende juhtimine</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontod</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Uus kõne</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Kõne lõpp</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Kõne oleku muutus</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Pole määratud</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Selles järgus pole uuenduste aadressi, seega ei kontrolli see kunagi. Veebisaidil avaldatud järkudes see on.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Otsimine…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Sul on uusim versioon.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versioon %1 on saadaval. Midagi ei laadita alla enne, kui sa seda palud.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versioon %1 on saadaval. See koopia paigaldati paketist, seega paigaldatakse uus samamoodi.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Versiooni %1 allalaadimine…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versioon %1 on valmis. Telefon suletakse ja käivitatakse uuesti.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ükski uuendusserver ei vastanud.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pole veel kontrollitud.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Veebisait: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentatsioon: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Riik</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tuvasta automaatselt</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>See aitab meil valida parima uuendusserveri ja avab tee sinu riigis pakutavatele keele- ja kõneteenustele.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uuendused</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>See arvuti on võrgus, seega ei saadud ühendust serveritega endiga. Võib aidata, kui märgid ülal, mis riigis see telefon asub: sulle lähemal võib olla mõni server.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Viimati kontrollitud %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hangi pakett</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Paigalda ja taaskäivita</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Uus versioon on alla laaditud. Paigaldamine taaskäivitab telefoni, seega ootab see sind: vajuta ülalolevat nuppu, kui midagi pole pooleli.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Mis muutus</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Otsi uuendusi automaatselt</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Kord päevas ja veidi pärast telefoni käivitumist. See küsib serverilt ühe väikese faili ning midagi ei laadita alla ega paigaldata ilma sinu loata.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Litsents</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemeetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Aruande saatmine…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Saada telemeetria kohe</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>See järk ei saada ise aruandeid; veebisaidil avaldatud järgud saadavad. Allpool kirjutatud sõnum saadetakse järgust sõltumata.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Sõnum</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Sinu nimi</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Aadress vastuse jaoks</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Mõlemad on valikulised. Ilma aadressita pole võimalik vastata.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Lisa logi</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Saatmine…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Kasutatud komponendid</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Igaüht kasutatakse selle kõrval märgitud litsentsi alusel. Kui komponent pakub mitut, kehtib nimetatud litsents.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Paigutus</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Igas paigutuses on samad aknad; erineb ainult see, kus need asuvad. Muutmiseks telefon suletakse ja avatakse uuesti.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Rakenda ja taaskäivita telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Mitte kõne ajal.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Kas muuta paigutust?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Taaskäivita</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon suletakse ja avatakse uuesti paigutuses %1. Ükski sinu seade ei lähe kaotsi.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Riba asub selle ekraani ülaservas.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Ainult kasutajaliides. Kõnes räägitav keel on eraldi seade ja see kuulub ärakirjade juurde.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Mõlemad jõustuvad kohe, nii kõne ajal kui ka väljaspool.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoonid</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Jämedus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Kõnenuppude pildid. Maitse asi: mõlemad jämedused on samad joonised ja suurus muudab nende kuvamise suurust, mitte seda, millist joonist kasutatakse.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kõnekaart</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kaart võib näidata, mida see kuuleb, mõlemas suunas.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Sissetulevad kõned</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Ainult siis, kui telefon pole juba sinu ees. Helin ja ikooni värv kuuluvad telefonile, mitte teavitusele, ning need toimivad sellest seadest sõltumata.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Pärast kõnet</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Lõppenud kõne kaob kohe ja klahvistik tuleb kohe tagasi.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Lõppenud kõne jääb ekraanile %n sekundiks, et jõuaksid lugeda, kuidas see lõppes, ja siis tuleb klahvistik tagasi.</numerusform>
            <numerusform>Lõppenud kõne jääb ekraanile %n sekundiks, et jõuaksid lugeda, kuidas see lõppes, ja siis tuleb klahvistik tagasi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vasta kõnele</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Ootele või jätka</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Vaigista mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Näita või peida telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Too telefon esiplaanile</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Mitte midagi</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Teavitusriba teavitusala juures</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassikaline</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Kell</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Pehme</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaalne</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Pealetükkiv</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 pole enam olemas, seega heliseb telefon oma heliga. Vali see uuesti või vali üks viiest.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 on kaust, mitte heli.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ei saa lugeda — kontrolli, kellel on lubatud seda avada.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 pole WAV-fail. Telefon esitab WAV-faile; MP3- või M4A-fail tuleb enne teisendada.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 on WAV-fail, mida telefon ei saa esitada. See esitab 16-bitiseid või telefonikvaliteediga WAV-faile, mono või stereo, mis tahes diskreetimissagedusega.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Failis %1 pole heli.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>See töölauaseanss ei luba rakendusel klahvi ülejäänud töölaualt endale võtta, seega töötab see ainult siis, kui telefon on fookuses.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Seda kombinatsiooni kasutab juba teine rakendus. Vali mõni muu.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Sellel klaviatuuril pole sellist klahvi.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>See klaviatuur ei suuda seda kombinatsiooni tekitada.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hoia all ka Ctrl, Alt või Super — üksikklahviga ei saaks sa enam kirjutada.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alati</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n aasta</numerusform>
            <numerusform>%n aastat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n kuu</numerusform>
            <numerusform>%n kuud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n päev</numerusform>
            <numerusform>%n päeva</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Vasta hõivatud-tooniga</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Helista teise kõne jaoks</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Piiranguta</translation>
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
        <translation>Käsitsi</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Küsi iga kõne puhul</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Iga kõne</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valitud liinid</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Teadaanne</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Toon iga paari sekundi tagant</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mul on nende nõusolek</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Üldse mitte midagi</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Madal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskmine</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Kõrge</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Täidetud</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontuur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Kaks taset</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Liikuvad ribad</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Laine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Virmalised</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Püstised</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Tavaline</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suur</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Ainult vead</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Vead ja hoiatused</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Tavaline</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Üksikasjalik</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Kõik, koos SIP-sõnumitega</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hele</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tume</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Sama mis arvutil</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Nõutud</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Kui server seda toetab</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Sellel kontol peab olema kasutajanimi.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Sellel kontol peab olema serveri aadress.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port on arv vahemikus 1 kuni 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Uuesti registreerimine toimub 30 sekundi kuni 24 tunni järel.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO sõnumitena</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Helivoos (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Helivoog</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n muudatus jõustub, kui sinu kõned lõpevad.</numerusform>
            <numerusform>%n muudatust jõustub, kui sinu kõned lõpevad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n muudatus jõustub sinu järgmisest kõnest.</numerusform>
            <numerusform>%n muudatust jõustub sinu järgmisest kõnest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n muudatus jõustub rakenduse järgmisel käivitamisel.</numerusform>
            <numerusform>%n muudatust jõustub rakenduse järgmisel käivitamisel.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanal</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (pole ühendatud)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tühi</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 baiti</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Lahkub, kui selle kõne lõpeb</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Pole kasutusel</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Seda hoitakse selle arvuti võtmerõngas, mitte kunagi seadete failis.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>See töölaud ei paku võtmerõngast, seega hoitakse seda selles arvutis krüptitud failis. Teine masin ega teine paigaldus ei saa seda lugeda — aga võtmerõngas oleks siiski turvalisem, sest võtmerõnga saab lukustada.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Süsteemi võtmerõngas on lukus, seega ei saa seda salvestada. Ava lukk ja proovi uuesti.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Seda, mida see arvuti on hoidnud, ei saa lugeda: selle kirjutas teine paigaldus. Sisesta see uuesti, et see värskelt salvestada.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Selles arvutis pole kohta, kus seda hoida, seega ei saa seda salvestada. Pead selle iga kord sisestama.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Kas lülitada %1 välja?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Need vajavad seda ja lülituvad koos sellega välja: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Need töötavad edasi, kuid teevad ilma selleta vähem: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>See, mis need on juba salvestanud, jääb alles. Kui lülitad need uuesti sisse, tuleb see tagasi.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Kas kustutada see nupp?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Nupp ja see, mida see jälgib, kustutatakse. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Kas kustutada see reegel?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See tuli koos programmiga ega tule tagasi — kui tahad ainult, et see lakkaks toimimast, lülita see hoopis välja. Vestlused, mille kallal see on juba toiminud, säilitavad selle tulemuse. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Vestlused, mille kallal see on juba toiminud, säilitavad selle tulemuse. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Kas kustutada see viip?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See tuli koos programmiga ega tule tagasi — kui tahad selle ainult eest ära saada, lülita see hoopis välja. See, mille see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See, mille see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Kas kustutada see kirje?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Vestlustel on juba %1, seega see peidetakse, mitte ei visata ära: seda enam ei pakuta ega anta mudelitele ning vestlused, millel see on, näitavad seda edasi. Selle uuesti leidmiseks lülita sisse Näita kustutatuid.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Miski ei viita sellele veel, seega midagi muud ei muutu. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Kas kustutada see konto?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle parool eemaldatakse kohast, kus telefon seda hoidis. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Kas tühjendada logi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Kõik seni kirja pandu kaob ja seda ei saa taastada. Kui tühjendad logi enne probleemi kordamist, on fail loetav; pärast tühjendamine viskab tõendid minema.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Kas alustada otsast?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Kõik kategooriad, sildid, ohumärgid ja juhised kaovad — nii need, mille kirjutasid, kui ka need, mida muutsid — ja nende asemele tulevad programmiga kaasa tulnud. See, mille alla sinu vestlused on juba liigitatud, millega sildistatud ja mille eest märgistatud, jääb puutumata, kuid sinu lisatud koodi loendites enam ei ole. Taastamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Kõik viibad ja kõik reeglid kaovad — nii need, mille kirjutasid, kui ka need, mida muutsid — ja nende asemele tulevad programmiga kaasa tulnud. Sinu keelemudelid, sõnastikud ja kõik, mida mudelid on juba kirjutanud, jäävad puutumata. Taastamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Kas kustutada see kõnetuvastaja?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Kas kustutada see mudel?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle võti eemaldatakse kohast, kus telefon seda hoidis. Selle tehtud ärakirjad säilivad. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle võti eemaldatakse kohast, kus telefon seda hoidis. See, mille see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Vastuse piir</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksti piir</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Samaaegsed päringud</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Üleslaadimise piir</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Kestuse piir</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Kõnevooru paus</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Tööpunkt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Küsi JSON-i parameetrina</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Küsi, millal iga sõna öeldi</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Saada kaks poolt eraldi</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Küsi, kes räägib</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Kirjuta arvud numbritega</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Toimingute aadress</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Lõpeta vastus pärast</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Ühenda lühikesed vastused vahemikus</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Pikim vastus</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kui palju võib mudel oma sõnastust varieerida. Null annab samale vestlusele iga kord sama vastuse, mida vajab kokkuvõte, mida keegi võib kontrollida. Jäta tühjaks mudeli puhul, mis seda väärtust ei võta.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Kõige rohkem, mida mudel võib ühte vastusesse kirjutada. Jäta tühjaks, kui mudel peaks ise otsustama.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Kõige rohkem, mida mudel võib ühte vastusesse kirjutada. See teenusepakkuja nõuab seda, seega ei saa seda tühjaks jätta.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kui palju see telefon arvab mudeli korraga lugeda suutvat. Mudelile seda ei öelda: selle suuruseni kokkuvõetakse pikk vestlus.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Mitu päringut on sellel telefonil korraga pooleli.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Suurim fail, mille telefon saadab, baitides. Sellest suurem lindistus lükatakse tagasi enne üleslaadimist, mitte pärast.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Pikim lindistus, mille telefon saadab, sekundites. Null palub telefonil selle ise välja arvutada: mõnel mudelil on oma piir ja pikem lindistus saadetakse osadena.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>See on telefoni enda seade. Kõnetuvastaja, mis tagastab sõnad koos rääkijaga, kuid ilma kõnevoorudeta, jätab kellelegi otsustada, kui pikk vaikus vooru lõpetab, ja see on see arv millisekundites.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Teenusepakkuja enda sõna selle kohta, kui palju vaeva näha. Jäta tühjaks, et kasutada konto seadet.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Ärakiri järgib heli nende abil. Ilma nendeta saab rida ikka lugeda, kuid esitamise ajal midagi ei esiletõsteta.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Siin lindistatud kõnes on kaks inimest kahel kanalil ja nende lahus hoidmine ütleb kõnetuvastajale, kes mida ütles. Lülita see välja serveri puhul, mis väidab, et oskab seda, kuid ei oska.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kes millise rea ütles. Kui kaks poolt saabuvad juba kahe kanalina, nimetab see inimesed ühe kanali sees.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Summad, kuupäevad ja telefoninumbrid tulevad tagasi kirjutatud kujul, mitte sõnadega, nagu need öeldi. Lülita see välja, et iga sõna jääks nii, nagu see öeldi.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Ainult isikliku konto IAM-tõendi jaoks, mis ei kuulu ühtegi kausta. Teenusekonto API-võtmes on juba oma kaust, seega võib see jääda tühjaks. Kui see on määratud, täiendatakse kaustata mudelinime sellega.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kust üleantud tuvastuse kohta küsitakse, kuni see on valmis. Yandexi enda aadress, kui sinu juurutusel pole teist.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Pärast nii pikka aega ilma uute sõnadeta lõpetab suflöör vastuse: ainus piir kõnetuvastaja puhul, mis ise piire ei märgi, ja varuvõimalus sellise puhul, mis märgib ja siis lõpetab. Tühi kasutab suflööri enda lühemat vaikeväärtust.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Mõned kõnetuvastajad tükeldavad ühe lause mitmeks lühikeseks vastuseks. Lühike vastus ootab nii kaua, et näha, kas järgmine kuulub selle juurde, ja need kaks näidatakse ühena. Tühi näitab igaüht saabumisel.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Kõnetuvastaja, mis otsustab ise oma fraasid, võib kokku liita mitu minutit koosolekut. Pärast nii mitut sõna lõpetab suflöör vastuse järgmise pausi juures. Tühi ootab kõnetuvastajat, kui kaua see ka ei võtaks.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Piirkond</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 ei võta seda vastu, seega midagi ei saadeta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Kahetäheline keelekood, nagu ISO 639-1-s. Jäta tühjaks ja kõnetuvastaja otsustab ise, mis on õige, välja arvatud juhul, kui sinu kõned on keeles, mida see pidevalt valesti kuuleb.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Lisad</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks vad_filter = true —, mis antakse kõnetuvastajale edasi muutmata kujul. Jäta tühjaks, kui kasutatava serveri dokumentatsioon midagi ei nimeta.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks top_p = 0.9 —, mis antakse mudelile edasi muutmata kujul. Jäta tühjaks, kui kasutatava serveri dokumentatsioon midagi ei nimeta.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Ooteaeg, minutites</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Jäta see tühjaks ja ooteaeg arvutatakse iga lindistuse pikkuse järgi, mis sobib peaaegu igale paigaldusele. Määra see, kui tead, et sinu masin on sellest aeglasem.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Minutihind</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Mida see kõnetuvastaja võtab minuti reaalajas heli eest, oma hinnakirja järgi. Suflöör näitab, mis seanss on maksnud, ja peatub jaotises Suflöör määratud kuulae juures; kui siin midagi pole, ütleb see, et summa on hinnang, selle asemel et seda näidata.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Sisendi hind miljoni kohta</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Väljundi hind miljoni kohta</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Jäta need tühjaks sinu enda masinas töötava mudeli puhul: selle käitamine ei maksa midagi ja selle kuu kulu ütleb seda. Hinnad on teenusepakkuja omad — kopeeri need tema hinnakirjast.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tühja korral tuletatakse kõrval olevast aadressist.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Näiteks: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflöör vajab, et see oleks täidetud.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tühja korral mudelinime ei saadeta. See pakkuja avaldab: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tühja korral mudelinime ei saadeta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Liik</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Aadress ärakirjade jaoks</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Aadress suflööri jaoks</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Võti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Mudel ärakirjade jaoks</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mudel</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>See mudel vastab sõnadega ilma aegadeta: ärakirja saab lugeda, kuid see pole ridadeks jaotatud ja esitamise ajal midagi ei esiletõsteta.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Mudel suflööri jaoks</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Kasuta vaikimisi</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Vaikimisi ärakirjade jaoks</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Vaikimisi suflööri jaoks</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Peida täpsemad seaded</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Täpsemad seaded</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Kuju määrab, mida mudelilt küsitakse ja kuidas vastust kuvatakse. Küsimise sõnad on real „%1” jaotises Sõnastikud → Juhised.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Kuju määrab, mida mudelilt küsitakse ja kuidas vastust kuvatakse. Muuda seda ja sama viip tuleb tagasi lõigu, loendi või tabelina.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Milleks vastus saab. Üherealine kokkuvõte läheb vestluste loendisse helistaja kõrvale; kategooria liigitab vestluse; sildid ja ohumärgid lähevad oma sõnastikesse ja filtritesse.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Vastuse kuju</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Saada ka</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Lisatakse pärast kuju enda sõnu ja keelt puudutavat lauset, loetelu järjekorras. Kirjuta oma juhised jaotisse Sõnastikud → Juhised — „vasta lühidalt”, „ära kunagi nimeta hinda” — ja iga viip, mille juures selle märgid, ütleb seda.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Kõnetuvastaja</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ükski siinne kõnetuvastaja ei oska vestluse ajal kuulata. Lisa üks jaotises Transkriptsioon ja vajuta Testi — ükski neist ei tööta enne, kui sellel on aadress või võti.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kui vastus on lõppenud</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Kuus kõnetuvastajat ütlevad, kus vastus lõpeb, ja neli ei ütle. Kõnetuvastaja enda teade langeb tagasi pausile, kui seda pole, ja seepärast tasub see sisse jätta.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Tuvasta ka minu pool</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Teine seanss samal kõnetuvastajal, kahekordse hinnaga. Sinu sõnad lähevad veergu ja sellesse, mida mudelile öeldakse, kuid nende kohta ei küsita kunagi.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Roll — mis on mudel</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Viip</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Jäta tühjaks ja mudelilt ei küsita midagi — sõnad näidatakse saabumisel ja maksta tuleb ainult kõnetuvastaja eest.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Saad kasutada: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Vastuse keel</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Keelekood</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks temperature = 0.7. Need on ülimuslikud mudeli enda väärtuste suhtes ainult selle viiba puhul.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Tee koopia</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>ükskõik milline neist</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Ainult siis, kui kõik need kehtivad</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Mis</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kuidas</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Milline</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Mitu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Kustuta see tingimus</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Lisa tingimus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiming</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Viip</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Silt</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kood</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Väiketähed, numbrid ja sidekriipsud. Just seda salvestab kõik muu, seega ei saa seda enam vabalt muuta hetkest, mil mõni vestlus sellele viitab.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kood: %1 — lukus, sest vestlused juba viitavad sellele. Ülalolevat nime saab vabalt muuta.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Mida mudelile öeldakse</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Mida see tähendab</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Saadetakse sõna-sõnalt enne viipa. Tühjenda see ja midagi sellist ei saadeta; kustuta kirje ja selle asemel saadetakse programmiga kaasa tulnud tekst.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>See lause antakse mudelile koos nimega, seega kirjuta see, mis teeks vastuse õigeks, mitte see, mis on kirje nimi.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Raskusaste</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Mille saab esinemine, kui mudel ei ütle teisiti.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Kustutatud</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Kustutatud kirjet enam ei pakuta ega anta mudelitele. Vestlused, millel see juba on, näitavad seda edasi.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>See kirje tuli koos programmiga ja selle nimi on tõlgitud. Kui muudad siin sõnu, saavad need sinu omaks ega järgi enam kasutajaliidese keelt.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nimi (valikuline)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveri aadress</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Peida serveri seaded</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serveri seaded</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentimise kasutaja</translation>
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
        <translation>Kontrolli sertifikaati</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Eemalda märge ainult serveri puhul, mille administraator on sertifikaadi ise loonud. Ühendus jääb krüptituks, kuid igaüks sinu ja serveri vahel võiks end serverina esitleda.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Kõnede krüptimine</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Krüptib selle konto kõnede heli (SRTP). Nõutud lükkab tagasi kõne, mida server ei krüpti.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Väljuv puhverserver</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registripidaja</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Uuesti registreerimine, sekundites</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Klahvitoonid</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Vastamine</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Vasta automaatselt</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Helise enne, sekundites</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1 kuni %1 sekundit. Jäta viivitus tühjaks, et vastata kohe, ilma helinata. Kõne, mis saabub, kui oled juba kõnes, heliseb alati ja ootab sind.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Liin</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Silt</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Näita, kas see liin on hõivatud</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Vali esmalt liin: telefon küsib selle numbri kohta selle liini keskjaamalt, seega peab ta teadma, milliselt.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Kõned</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Teiste rakenduste püüdmine</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkriptsioon</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlemine</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Lindistused</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Rakendus</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lisa konto</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Helista kõne</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vasta kõnele</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Lindista kõne</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Lülita püüdmine sisse</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Püüa vestlus</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Anna sellele nimi</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Lisa kõnetuvastaja</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribeeri vestlus</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Lisa mudel</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Töötle ärakirja</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Luba suflöör</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Alusta suflööriga</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Otsi öeldu hulgast</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Ekspordi lindistus</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Ekspordi kokkuvõte</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Käivita koos arvutiga</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Hoia ajakohasena</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Saada laiendatud aruanne</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Ütle, mida arvad</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konto on SIP-liin, mille sinu teenusepakkuja või ettevõte on väljastanud: server, kasutajanimi ja parool. Kuni ükski konto pole registreeritud, ei saa telefon helistada ega kõnesid vastu võtta ning kõik allpool olevad sammud ootavad seda. Seaded, jaotis Kontod.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Üks väljaminev kõne kinnitab korraga kolme asja: et konto on registreeritud, et kasutusel on see mikrofon, mida silmas pidasid, ja et teine pool kuuleb sind.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Sissetulevat kõnet pakutakse kaardil, millel on helistaja nimi. Kui aken pole sinu ees, saabub sama pakkumine teavitusena, millel on nupp Vasta.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Lindistus on see, millega selle loendi ülejäänud osa töötab: see transkribeeritakse, võetakse kokku, sildistatakse ja sellest otsitakse. Seaded, jaotis Lindistamine.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Zoomis, Teamsis või brauseris peetud vestlused pole selle telefoni kõned, kuid see saab neid siiski lindistada: arvuti esitatav heli ühele kanalile, sinu mikrofon teisele. Midagi muud sellel lehel ei toimi enne, kui see on sisse lülitatud. Seaded, jaotis Püüdmine.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Püütud vestlust hoitakse, transkribeeritakse ja töödeldakse täpselt nagu telefoni enda kõnet. Heli on kehvem, sest see pannakse kokku operatsioonisüsteemi kahest seadmest, mitte ei võeta kõne seest.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Püütud vestlus liigitatakse selle rakenduse alla, milles see kuuldi, mis ei ütle midagi selle sisu kohta. Nime näitavad hiljem loend ja otsing.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Kõnetuvastaja muudab lindistatud kõne tekstiks. See võib töötada selles masinas või sinu enda võrgus, mis hoiab heli seal, kus see on, või olla teenus mujal. Seaded, jaotis Transkriptsioon.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Ärakirja loeb otsingukast ja selle saab keelemudel. Ilma selleta saab lindistust ainult esitada.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Üks märkeruut otsustab, kas suflööri saab üldse käivitada, ja midagi muud sellel lehel ei toimi enne, kui see on sisse lülitatud. See on eraldi märkeruut, sest suflöör saadab teise poole öeldu kõnetuvastajale rääkimise ajal ja selle eest võetakse tasu minutite kaupa. Seaded, jaotis Suflöör.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflöör kuulab kõnet selle toimumise ajal ja paneb öeldu kirja, kumbki pool oma veergu. Kui viip küsib mudelilt midagi, saabub vastus sõnade kõrvale — mistõttu tasub see intervjuu või keerulise vestluse ajal lahti hoida.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Keelemudel loeb ärakirja ja kirjutab, mis vestlusest välja tuli: kokkuvõtte, tegevused, käsitletud teemad ja kõik, mis väärib teist pilku. Seaded, jaotis Töötlemine.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Mudeli kirjutatud tekst hoitakse lindistuse kõrval ning seda saab lugeda, kopeerida ja eksportida. Just see teeb pika vestluse avamise väärt ka aasta pärast.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Loendi kohal olev kast loeb nii ärakirju kui ka nimesid ja numbreid, seega piisab märtsis öeldud sõnast, et leida kõne, milles see öeldi.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Vestluse saab salvestada helifailina, et see edasi saata või hoida kohas, mida see telefon ei halda. Loendis olev koopia jääb alles ja säilitusreeglid kehtivad sellele edasi.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Mudeli kirjutatu saab salvestada eraldi failina. Tavaliselt saadetakse edasi just see, mitte lindistus.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, mis ei tööta, ei helise. Automaatkäivitus käivitab selle sisselogimisel ja see võib käivituda ilma aknata, teavitusalas. Seaded, jaotis Käivitus.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon otsib uut versiooni kord päevas ja annab teada, kui see on olemas. Midagi ei laadita alla ega paigaldata enne, kui sa seda lubad. Seaded, jaotis Teave.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Laiendatud aruanne lisab, mitu kõnet ja püüdmist see telefon on käsitlenud ja millise keskjaama vastu see registreerub. Selles pole numbreid, nimesid ega midagi öeldust. Just see ütleb meile, milliseid süsteeme peame jätkuvalt toetama. Seaded, jaotis Teave.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>See, mis on valesti, mis puudub ja mis sul ees oli, jõuab telefoni tegijateni. See on lühim tee veast parandani.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Vajuta selle lehe ülaosas Lisa ja täida server, kasutajanimi ja parool. Liini kõrval olev täpp muutub roheliseks, kui liin on registreeritud; kui ei, näitab liin serveri vastust.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Sisesta või kleebi number telefoni ülaosas olevasse välja — täielik rahvusvaheline kuju on kindlaim — ja vajuta rohelist klahvi. Klahvistiku asemele ilmuval kaardil pannakse kõne ootele, vaigistatakse, suunatakse ümber ja lõpetatakse.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Selle jaoks pole midagi seadistada. Seadistada tasub seda, kuidas telefon kõnest teada annab — teavitusega, akna esiplaanile toomisega või mitte kummagagi — lehel Välimus, jaotises Sissetulevad kõned.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Vajuta käimasoleva kõne kaardil Lindista. Selle lehe esimene seade otsustab, mis juhtub ilma küsimata — iga kõne, küsimus iga kõne puhul või ainult valitud liinid — ja ülejäänu puudutab seda, mida teisele poolele enne lindistamise algust öeldakse.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Märgi Luba heli püüdmine. Selle all: kas püüdmine algab iseenesest, mitu sekundit enne algust säilitatakse ja milliseid rakendusi kunagi ei lindistata.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Alusta koosolekut teises rakenduses. Püüdmine võib alata iseenesest või oodata numbrivalija all oleval ribal nuppu Lindista. Riba joonistab töötamise ajal mõlemad kanalid, nii et näed kummagi poole saabumist.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Ava lindistuste aken, leia vestlus ja vajuta selle real Nimeta ümber. Sisestatud tekst asendab rakenduse nime, mitte ei lisandu selle kõrvale.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Lisa see sellel lehel: liik, aadress ja teenuse puhul võti. Testi näitab, kas see vastab, enne kui sellele tugined. Kõnedes räägitav keel on eraldi seade, kasutajaliidese keelest lahus.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Ava vestlus lindistuste aknas ja vajuta Transkribeeri või lase seda teha iga lindistusega selle saabumisel. See võtab minuteid, mitte sekundeid, ja loendi kohal olev riba näitab, mis on pooleli.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Märgi Luba suflööri kasutamine. Selle all: milline kõnetuvastaja kuulab, millist mudelit küsitakse ja kui palju kumbki kuus kulutada tohib.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Vajuta suflööri aknas Alusta, kui kõne on käimas. See on tume, kuni on olemas vestlus, kuulata oskav kõnetuvastaja ja viip, mis ütleb, mida kuulduga teha, ning aken ütleb, mis neist puudub.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Lisa mudel samamoodi nagu lisasid kõnetuvastaja ja määra lagi, kui palju see kulutada tohib. Mudelilt küsitakse viibaga ja telefoniga kaasa tulevad viibad on samal lehel.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Ava vestlus, millel on ärakiri, vajuta selle kohal olevat tehisintellekti nuppu ja vali viip — või lase sel juhtuda iga ärakirja valmimisel. Vastused on samas loendis kui ärakiri.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Kirjuta loendi kohal olevasse kasti. Selle kõrval olevad juhtelemendid kitsendavad ülejäänut — liigi, perioodi, kategooria ja märgise järgi — ning töötavad koos otsinguga, mitte selle asemel.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Ava vestlus ja vajuta mängijas Salvesta koopia, seejärel vali, kuhu fail läheb.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Ava soovitud vastus ärakirja kõrval ja vajuta Salvesta kui. Faili kirjutatakse tekst täpselt sellisena, nagu see ekraanil on.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Märgi Käivita telefon sisselogimisel ja ka teine ruut, kui see peaks käivituma ilma aknata. Arvutis ei muudeta midagi muud.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Märkeruut on lehel Teave jaotises Uuendused, selle kõrval versioon ja nupp, mis otsib kohe.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Kolm taset on sellel lehel ja nende kõrval täielik loend sellest, mida igaüks saadab. Seda saab igal ajal muuta, mõlemas suunas.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Vorm on lehe Teave allosas: teema, sõnum ja, kui soovid vastust, aadress. Kaasa lähevad versioon ja süsteemi liik ning logi ainult siis, kui selle lisad.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Lülita sisse: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 on välja lülitatud, seega ei kehti selles rühmas miski ja midagi sellest ei loeta ülal. Seaded, jaotis Moodulid.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Märgi see lehel Moodulid. See jõustub kohe — telefoni pole vaja taaskäivitada — ja sellega kaasnevad sammud ilmuvad siia.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentatsioon</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Mine saidile %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ülevaade</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n tehtud</numerusform>
            <numerusform>%n tehtud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n jäänud</numerusform>
            <numerusform>%n jäänud</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Kõik on seadistatud. Miski siin ei oota sind.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Vajuta real, et lugeda, milleks see on, ja avada koht, kus seda seadistatakse.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Mine sinna</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Töötab</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Ootab teist</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Sõltub iseendast</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ei käivitunud</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tundmatu</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moodulid</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Kõik, mida see telefon teeb, on üks neist. Väljalülitamine jõustub kohe ja jätab juba salvestatu alles.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Pistikprogrammi fail puudub</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kiirklahvid</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Vajuta klahvi…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Pole määratud</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Kõikjal</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Sellel kombinatsioonil on juba teine kiirklahv.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klõpsa kiirklahvil ja vajuta kombinatsiooni; uus klõps — või Esc — tühjendab selle. „Kõikjal” võtab kombinatsiooni ülejäänud töölaualt ära.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automaatkäivitus</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Käivita telefon sisselogimisel</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Käivita minimeeritult, ilma aknata</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Seansiga käivituv telefon võtab kõnesid vastu hetkest, mil istud arvuti taha.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Sulgemine</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Hoia telefon akna sulgemisel töös</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Suletud aken pole hargile pandud telefon: kõned tulevad endiselt ja teavitusala ikoon toob akna tagasi. Lülita see välja ja akna sulgemine lõpetab programmi töö.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Suletud aken pole hargile pandud telefon: kõned tulevad endiselt ja telefon ootab tegumiribal minimeeritult. Lülita see välja ja akna sulgemine lõpetab programmi töö.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Kõnelingid</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>See telefon avab tel:-, callto:- ja sip:-lingid.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Veebilehtedel olevad telefoninumbrid avatakse rakendusega %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Miski selles arvutis ei ava veebilehtedel olevaid telefoninumbreid.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Ava kõnelingid selle telefoniga</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Helista kohe, ilma Helista vajutamata</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Klõpsatud number jõuab numbrivalijasse ja ootab seal. Lülita see sisse, et helistada kohe, kui see saabub.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Rakenduste menüü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Näita telefoni rakenduste menüüs</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Kirje käivitab selle faili praegusest asukohast. Kui teisaldad faili, parandab telefon kirje järgmisel käivitamisel; kui kustutad selle, lõpetab töölaud selle pakkumise.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Milline peaks telefon välja nägema?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Igas paigutuses samad aknad — erineb ainult see, kus need asuvad.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Seda saab igal ajal muuta seadetes, jaotises Välimus.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Jäta see</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Kasuta seda ja taaskäivita</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Kaks akent</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompaktne</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Üks aken</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Servariba</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Ainult teavitusala</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Mitu akent</translation>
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
        <translation>Ükski liin pole veel registreeritud.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ükski konto pole sisse lülitatud, seega pole liini, millelt helistada.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Sellel real pole numbrit, millele tagasi helistada.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Telefonis on juba nii palju kõnesid, kui see suudab kanda.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Kontot, millelt see kõne oleks tehtud, pole enam olemas.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Saadetakse alati</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Saadetakse lisaks laiendatud režiimis</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Ei saadeta ühegi režiimi korral</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Aruandlus</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Laiendatud</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Põhiline</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Mida teatatakse</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>See programm saadab meile enda kohta väikese aruande, et teaksime, milliseid versioone ja süsteeme peame jätkuvalt toetama. Siin on täpselt kirjas, mida see tähendab, ja saad seda igal ajal muuta seadetes, jaotises Teave.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Jätkamiseks loe lõpuni.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Üherealine kokkuvõte</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tegevused</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Hinnang</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teemad</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nimed ja numbrid</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tõlge</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Küsimus kõne kohta</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Midagi omaenda</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Reaalajas suflöör</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Lõik</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Tegevuste loend</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koodid sõnastikust</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Hinne koos põhjendustega</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriteeriumid ükshaaval hinnatuna</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Esinemised koos sõnade ja hetkega</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Vastus koos sellega, millel see põhineb</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Oma kujuga JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Mis tahes keel, mida räägiti</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Selle programmi keel</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Alati üks keel</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Midagi pole veel transkribeeritud, seega pole midagi, mille peal seda proovida.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>numbrit pole</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Koostatud viimati transkribeeritud vestluse põhjal: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vali kõik</translation>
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
        <translation>Number või aadress</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Suuna kohe ümber</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Küsi enne</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Või anna see üle kõnele, mis sul juba on</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Suuna ümber: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Midagi pole avatud. Vali jaotis telefoni all olevast loendist.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Midagi pole avatud. Vali jaotis vahekaartide lõpus oleva nupuga.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Midagi pole avatud. Vali jaotis telefoni menüüst teavitusalas.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Midagi pole avatud. Ava aken telefoni nuppudega.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Ava jaotis</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Koosolek: %1</translation>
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
        <translation>Ühtegi keelemudelit pole veel seadistatud. Lisa see seadetes, jaotises Töötlemine.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Kõik viibad on välja lülitatud. Lülita üks sisse seadetes, jaotises Töötlemine.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Seda ei saanud järjekorda panna. Töötlemine võib olla välja lülitatud või lindistuste andmebaasi ei saa kirjutada.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>madal</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskmine</translation>
    </message>
    <message>
        <source>high</source>
        <translation>kõrge</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>vastus</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>sobib</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>nõrk</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ei sobi</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>pole kohaldatav</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>sissetulev</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>väljaminev</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>see telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>muu rakendus</translation>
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
        <translation>Kui %1, siis %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>ja </translation>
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
            <numerusform>%n transkribeerimine käimas</numerusform>
            <numerusform>%n transkribeerimist käimas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n vastus koostamisel</numerusform>
            <numerusform>%n vastust koostamisel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n ebaõnnestus</numerusform>
            <numerusform>%n ebaõnnestus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Öeldud</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 s puudu]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Vastatud</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Üks ruum, seega kuuleb suflöör kõike kui teist poolt.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Selle kuu mudelite limiit on täis. Sõnad tulevad edasi; suflööritöö on peatunud.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Selle kuu kõnetuvastajate limiit on täis. See suflöör peatus viimase vastuse lõpus.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Kõnetuvastaja ei hakanud kuulama. Kontrolli selle reaalajas aadressi ja mudelit jaotises Seaded → Transkriptsioon.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Viibas nimetatud kõnetuvastaja ei saa praegu kuulata: see on välja lülitatud või ei oska kuulata, kui keegi räägib. Vali viibale teine jaotises Seaded → Suflöör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ükski siinne kõnetuvastaja ei oska vestluse ajal kuulata. Lisa üks jaotises Seaded → Transkriptsioon.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Teisele poolele tuleb enne teada anda. Alusta selle vestluse lindistamist või muuda nõusoleku seadet jaotises Seaded → Lindistamine.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Seekord soovitust ei tulnud. Sõnad tulevad edasi.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Seda vestlust pole enam kogus. Vali teine.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Selles failis pole heli, mida see telefon oskab lugeda. See võtab vastu mp3 ja wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflööritöö on välja lülitatud. Seaded → Suflöör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ükski siinne kõnetuvastaja ei oska kuulata, kui keegi räägib. Seaded → Transkriptsioon.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Pole midagi käivitada. Seaded → Suflöör ja lisa assistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Ootan, et kõnele vastataks.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 kuulamine, %2 küsimine</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (hinnanguline)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tundmatu</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Küsimine…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Vastas. Sellel kõnetuvastajal pole mudelit, mida valida.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Vastas ja pakub %n mudelit.</numerusform>
            <numerusform>Vastas ja pakub %n mudelit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Vastas. See ei loetle oma mudeleid — sisesta nimi.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Keegi ei vastanud.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Keelduti: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Vestlused %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Millal</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suund</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Osapool</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundid</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Märgid</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>in</source>
        <translation>sisse</translation>
    </message>
    <message>
        <source>out</source>
        <translation>välja</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kood koosneb väiketähtedest, numbritest ja sidekriipsudest — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Selles loendis kasutab seda koodi juba teine kirje.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Rakenduse käivitamise fakt, versioon ja kasutajaliidese keel</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operatsioonisüsteemi versioon, lokaat, riik ja ajavöönd</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Kõnede ja püütud vestluste loendurid</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Ühendatud keskjaama tootja ja versioon, mitte kunagi aadress</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Mitu ülevaate sammu on tehtud ja valitud paigutus</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numbrid, millele helistasid või millelt sulle helistati</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Kontod, paroolid ega midagi võtmerõngast</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontaktid, vestlused, ärakirjad ega lindistused</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Midagi, mida sisestasid, ega ühtegi privaatset andmeüksust selles arvutis</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Iga paigaldus loob endale ühe juhusliku identifikaatori, et sama programmikoopia aruandeid saaks ühena ära tunda. See ei tulene millestki, mis puudutab sind või sinu arvutit, ega nimeta kedagi — kuid kuna see on püsiv, saab selle kantud aruandeid omavahel siduda. See teeb need pseudonüümseks, mitte anonüümseks, ja me ütleme selle pigem välja, kui nimetame neid ekslikult anonüümseks.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Põhiaruande aluseks on õigustatud huvi: teadmine, milliseid versioone kasutatakse, võimaldab parandusel jõuda nendeni, kes seda vajavad. Kõik, mida laiendatud aruanne lisab, on seal sellepärast, et sina nii valisid, ja saad seda siin igal ajal muuta. Aruandluse täielik väljalülitamine on Orvaneli funktsioon.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Veel mitte — teatele pole vastatud.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Vastu võttis %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ükski host ei võtnud seda vastu.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Aitäh — sinu sõnum on saadetud.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Sõnumit ei saanud praegu saata. Midagi ei läinud kaotsi — proovi mõne aja pärast uuesti.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Logi lõpp, umbes %1 kB, ja viimane krahhiaruanne, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Logi lõpp, umbes %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Kõnetuvastaja otsustab</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Pärast pausi</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Ainult siis, kui palun</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Kohatäidet {{%1}} pole olemas. Olemasolevad on kasti all.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (koopia)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Sina</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Nemad</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>otse</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ühtegi kõnetuvastajat pole seadistatud või valitu on välja lülitatud. Seaded → Transkriptsioon.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Selle vestluse heli pole enam alles, seega pole midagi saata.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Seda ei saanud järjekorda panna. Lindistuste andmebaasi ei pruugi saada kirjutada.</translation>
    </message>
</context>
</TS>
