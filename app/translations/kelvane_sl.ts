<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefona ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Vse o tem je v %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Na kratko</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Naloge</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kakovost</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Omenjeno</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Rdeče zastavice</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Predlogi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>prepiši ga</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>vprašaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj mu oznako</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>ustavi se in ne izvajaj več pravil</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ni</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>vsebuje</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je vsaj</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je največ</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>obstaja</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ne obstaja</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>oznake</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>rdeče zastavice</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>smer</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>račun</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>dolžina v sekundah</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>številka</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>govorjeni jezik</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>ura, ko se je začel</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>od kod je prišel</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Dohodni klic · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Zaznan je pogovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne zdaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>To aplikacijo vedno snemaj</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Klic sprejmete v obvestilu, upravljate pa ga v območju za obvestila.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>prepisovanje</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>vprašanje modelu</translation>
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
        <translation>prosta</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>v pogovoru</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija ni registrirana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>sprašujemo centralo</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nima te številke</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala ne poroča o tej liniji</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrala se ne odziva</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Povezava še ni vzpostavljena, zato tega klica ni bilo mogoče opraviti.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nobena linija, s katere bi klicali, ni vklopljena.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ta tipka nima dodeljene številke.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Odprtih je toliko klicev, kolikor jih ta telefon zmore.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Tega klica ni bilo mogoče opraviti.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Snemanje ne poteka: na disku je ostalo premalo prostora. Sprostite nekaj prostora ali spremenite omejitev v nastavitvah.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Snemanja ni bilo mogoče začeti.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Povezovanje …</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Prekinjanje povezave …</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ni povezano</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Brez povezave</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Strežnik je zavrnil to uporabniško ime ali geslo.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Strežnik je zavrnil ta račun. Preverite geslo in ali se račun sme registrirati od tukaj.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Strežnik tega računa ne pozna.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Strežnik ni dosegljiv. Preverite naslov, vrata in omrežje.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Naslova tega strežnika ni bilo mogoče najti. Preverite, ali je pravilno vpisan.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Strežnik začasno ni na voljo.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Potrdila strežnika ni bilo mogoče preveriti. Če ga je skrbnik strežnika izdelal sam, v nastavitvah strežnika počistite »Preveri potrdilo«.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Nekaj v teh nastavitvah ni veljavno.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Gesla za ta račun ni bilo mogoče prebrati iz zbirke ključev. Odklenite jo in se znova povežite.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Strežnik je zavrnil povezavo iz neznanega razloga.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (in še %n račun)</numerusform>
            <numerusform>%1: %2 (in še %n računa)</numerusform>
            <numerusform>%1: %2 (in še %n računi)</numerusform>
            <numerusform>%1: %2 (in še %n računov)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linija %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Klicanje …</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvoni …</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Zadržan</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Zadržali so vas</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>V konferenci</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>V pogovoru</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Prevezan</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zasedeno</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Zavrnjen</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Sprejet drugje</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ni odgovora</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Zgrešeni klic</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Te številke tukaj ni</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ni dovoljeno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ni skupnega zvočnega formata</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Strežnik ga ni mogel povezati</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ni bil dosegljiv</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Ni mikrofona ali zvočnikov</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Klic ni uspel</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Klic je končan</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 je zaseden. Spet ste v pogovoru.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 ne obstaja. Spet ste v pogovoru.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 se ni oglasil. Spet ste v pogovoru.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Vaš strežnik ni nikoli sporočil, kaj se je zgodilo s to prevezavo, kar je napaka na njegovi strani. Klic je spet pri vas, prevezava pa se morda še vedno izvede.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Prevezava ni uspela. Spet ste v pogovoru.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čakanje na linijo</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>naslednji poskus čez %n sekundo</numerusform>
            <numerusform>naslednji poskus čez %n sekundi</numerusform>
            <numerusform>naslednji poskus čez %n sekunde</numerusform>
            <numerusform>naslednji poskus čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Poskus %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Preveži klic z: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Zaganjanje …</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvoka in SIP ni bilo mogoče zagnati, zato ta telefon ne more klicati: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Ne moti — dohodni klici so zavrnjeni</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>V tem oknu ni številčnice. Modul, ki jo izriše, je izklopljen.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Več</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Snemanje. Kliče %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Snema se %n pogovor</numerusform>
            <numerusform>Snemata se %n pogovora</numerusform>
            <numerusform>Snemajo se %n pogovori</numerusform>
            <numerusform>Snema se %n pogovorov</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Snemanje: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zajem: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Kliče %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Zadržan: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V pogovoru z: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je izklopljen</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Noben račun ni nastavljen</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ni povezano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linija povezana, %1 ne</numerusform>
            <numerusform>%n liniji povezani, %1 ne</numerusform>
            <numerusform>%n linije povezane, %1 ne</numerusform>
            <numerusform>%n linij povezanih, %1 ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linija povezana</numerusform>
            <numerusform>%n liniji povezani</numerusform>
            <numerusform>%n linije povezane</numerusform>
            <numerusform>%n linij povezanih</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi z: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1 …</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Ustavi zajem: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Začni zajem</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Izbiraj …</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skrij telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Pokaži telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Stiki …</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Zgodovina klicev …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Končaj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi zvok</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Preveži …</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon še vedno teče</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Klici še vedno prihajajo. Ta ikona vrne okno, v Nastavitve → Zagon pa lahko to izklopite.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Kliče %1. Če končate, boste klic zavrnili.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>V pogovoru ste z: %1. Če končate, boste klic prekinili.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Zajema se %1. Če končate, se snemanje ustavi.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Končati telefon?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Snemanje: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Povejte drugim, da snemate. Ta telefon tega ne more napovedati namesto vas.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Zbirke podatkov ni mogoče prebrati</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Začni znova</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Zbirko podatkov tega telefona je ustvarila druga različica in ta je ne more prebrati. Prenesti je ni mogoče.

Začetek znova ustvari prazno zbirko: vsi stiki in vsi klici v zgodovini izginejo, tega pa ni mogoče razveljaviti. Sami klici niso prizadeti.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Posodobi zdaj</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Prenesi paket</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Različica %1 je pripravljena za namestitev. Telefon se bo znova zagnal v njej.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Na voljo je različica %1. Ta izdaja je nameščena iz paketa, zato se nova namesti na enak način.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Dodati v meni?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ta telefon je ena sama datoteka in namizje ga ne bo zagnalo z dvoklikom. Vnos v meniju aplikacij vam omogoča, da ga najdete tam, kjer najdete druge programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>To lahko pozneje spremenite v nastavitvah, pod »Zagon«.</translation>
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
        <translation>Pot je v odložišču</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ta mesec ni bilo nič obdelano.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Omejitev je dosežena, zato pravila mirujejo do začetka novega meseca. Še vedno lahko sami zahtevate obdelavo.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Glavno okno, nastavitve, ikone itd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tipke ob številčnici in lučke na njih</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Snemanje pogovora, ki poteka v drugi aplikaciji</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Sled SIP, statistika medijev in števci</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Imenik</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresar</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokalni API in spletni kaveljčki</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Shramba medijev</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knjižnica pogovorov in kako dolgo se hranijo</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Pozivi in pravila, ki jih sprožijo</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Šepetalec</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Poslušanje pogovora, ki poteka, in predlaganje</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snemanje</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Snemanje klicev in obveščanje druge strani o tem</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, računi, klici, številčnica in zgodovina klicev</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna zbirka podatkov</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Zbirka podatkov, ki služi kot lokalna shramba</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorije, oznake in rdeče zastavice — šifre, na katere se sklicuje vse drugo</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Razpoznavalniki, vrsta, ki jih poganja, in prepisi, ki jih izdelajo</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Vmesnik v brskalniku</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Nekatere funkcije v lokalnem brskalniku</translation>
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
        <translation>Vosk (na vašem računalniku)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem računalniku)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem računalniku)</translation>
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
            <numerusform>Ta mesec: %1, v %n zahtevi.</numerusform>
            <numerusform>Ta mesec: %1, v %n zahtevah.</numerusform>
            <numerusform>Ta mesec: %1, v %n zahtevah.</numerusform>
            <numerusform>Ta mesec: %1, v %n zahtevah.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ta mesec: %1 žetonov, v %n zahtevi, brezplačno.</numerusform>
            <numerusform>Ta mesec: %1 žetonov, v %n zahtevah, brezplačno.</numerusform>
            <numerusform>Ta mesec: %1 žetonov, v %n zahtevah, brezplačno.</numerusform>
            <numerusform>Ta mesec: %1 žetonov, v %n zahtevah, brezplačno.</numerusform>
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
        <translation>Kopiraj številko</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Videz</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Zagon</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Bližnjice</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Stiki</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Zgodovina klicev</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Klici in njihovo upravljanje</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nov klic</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Konec klica</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Sprememba stanja klica</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Ni navedeno</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ta izdaja nima naslova za posodobitve, zato nikoli ne preverja. Izdaje, objavljene na spletnem mestu, ga imajo.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Iskanje …</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Imate najnovejšo različico.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Na voljo je različica %1. Nič se ne prenese, dokler tega ne zahtevate.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Na voljo je različica %1. Ta izvod je bil nameščen iz paketa, zato se nova različica namesti na enak način.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Prenašanje različice %1 …</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Različica %1 je pripravljena. Telefon se bo zaprl in znova zagnal.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Noben strežnik za posodobitve se ni odzval.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Še ni preverjeno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Različica %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Spletno mesto: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Država</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Zaznaj samodejno</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tako lažje izberemo najboljši strežnik za posodobitve, odpre pa se tudi pot do jezikovnih in govornih storitev v vaši državi.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Posodobitve</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ta računalnik je povezan, torej sami strežniki niso bili dosegljivi. Morda pomaga, če zgoraj navedete, v kateri državi je ta telefon: morda obstaja kakšen bližje vam.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zadnje preverjanje: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Prenesi paket</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Namesti in znova zaženi</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nova različica je prenesena. Namestitev znova zažene telefon, zato čaka na vas: pritisnite gumb zgoraj, ko nič ne poteka.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kaj je novega</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Samodejno išči posodobitve</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Enkrat na dan in kmalu po zagonu telefona. Od strežnika zahteva eno majhno datoteko, nič pa se ne prenese ali namesti brez vašega dovoljenja.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenca</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Pošiljanje poročila …</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Pošlji telemetrijo zdaj</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ta izdaja sama ne pošilja nobenega poročila; izdaje, objavljene na spletnem mestu, ga pošiljajo. Sporočilo, ki ga napišete spodaj, se pošlje ne glede na izdajo.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Zadeva</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Sporočilo</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Naslov za odgovor</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Obe polji sta neobvezni. Brez naslova vam ni mogoče odgovoriti.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Priloži dnevnik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Pošiljanje …</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Izdelano z</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Vsaka komponenta se uporablja pod licenco, navedeno ob njej. Kjer komponenta ponuja več licenc, je navedena tista, ki je bila izbrana.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Postavitev</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Vsaka postavitev vsebuje enaka okna; razlika je v tem, kje stojijo. Telefon se zapre in znova odpre, da se postavitev spremeni.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Uveljavi in znova zaženi telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne med klicem.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Spremeniti postavitev?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Znova zaženi</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon se bo zaprl in znova odprl v postavitvi »%1«. Nič od tega, kar ste nastavili, se ne izgubi.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Trak stoji ob zgornjem robu tega zaslona.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Samo vmesnik. Jezik, ki se govori v klicu, je ločena nastavitev in pride s prepisi.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oboje začne veljati takoj, med klicem in zunaj njega.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Debelina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Sličice na tipkah za klic. Stvar okusa: obe debelini sta enaki risbi, velikost pa spremeni, kako veliko sta narisani, ne pa, katera risba se uporabi.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kartica klica</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartica lahko prikazuje, kaj sliši, v obeh smereh.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Dohodni klici</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Samo kadar telefon še ni pred vami. Zvonjenje in barva ikone sta del telefona, ne obvestila, in se zgodita ne glede na to nastavitev.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po klicu</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Končani klic takoj izgine in tipkovnica se takoj vrne.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Končani klic ostane na zaslonu %n sekundo, dovolj dolgo, da preberete, kako se je končal, nato se tipkovnica vrne.</numerusform>
            <numerusform>Končani klic ostane na zaslonu %n sekundi, dovolj dolgo, da preberete, kako se je končal, nato se tipkovnica vrne.</numerusform>
            <numerusform>Končani klic ostane na zaslonu %n sekunde, dovolj dolgo, da preberete, kako se je končal, nato se tipkovnica vrne.</numerusform>
            <numerusform>Končani klic ostane na zaslonu %n sekund, dovolj dolgo, da preberete, kako se je končal, nato se tipkovnica vrne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Sprejmi klic</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zadrži ali nadaljuj</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Utišaj mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Pokaži ali skrij telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Prikliči telefon v ospredje</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Obvestilo ob območju za obvestila</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasično</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvonec</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Mehko</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitalno</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Vztrajno</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ne obstaja več, zato telefon zvoni z lastnim zvokom. Izberite ga znova ali izberite enega od petih ponujenih.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je mapa, ne zvok.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ni mogoče prebrati — preverite, kdo ga sme odpreti.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ni datoteka WAV. Telefon predvaja WAV; MP3 ali M4A je treba najprej pretvoriti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV, ki ga telefon ne more predvajati. Predvaja 16-bitni WAV ali WAV telefonske kakovosti, mono ali stereo, pri kateri koli frekvenci vzorčenja.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>V datoteki %1 ni zvoka.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ta namizna seja aplikaciji ne dovoli, da si prisvoji tipko, zato to deluje samo, ko je telefon v fokusu.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>To kombinacijo že uporablja druga aplikacija. Izberite drugo.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ta tipkovnica nima take tipke.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ta tipkovnica ne more ustvariti te kombinacije.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držite tudi Ctrl, Alt ali Super — same tipke ne bi mogli več tipkati.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vedno</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n leto</numerusform>
            <numerusform>%n leti</numerusform>
            <numerusform>%n leta</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mesec</numerusform>
            <numerusform>%n meseca</numerusform>
            <numerusform>%n meseci</numerusform>
            <numerusform>%n mesecev</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dneva</numerusform>
            <numerusform>%n dnevi</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Javi zasedeno</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Naj drugi klic zvoni</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Brez omejitve</translation>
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
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Vprašaj pri vsakem klicu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Vsak klic</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Izbrane linije</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Ton vsakih nekaj sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Imam njihovo privolitev</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Polne</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Obrisne</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dve ravni</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Drsni stolpci</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Pokončni stolpci</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velika</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Samo napake</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Napake in opozorila</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Običajno</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Podrobno</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Vse, s sporočili SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kot v tem računalniku</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obvezno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Če strežnik to podpira</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ta račun potrebuje uporabniško ime.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ta račun potrebuje naslov strežnika.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Vrata so število od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponovna registracija poteka v razmiku od 30 sekund do 24 ur.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kot sporočila SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>V zvočnem toku (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Zvočni tok</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n sprememba bo uveljavljena, ko se vaši klici končajo.</numerusform>
            <numerusform>%n spremembi bosta uveljavljeni, ko se vaši klici končajo.</numerusform>
            <numerusform>%n spremembe bodo uveljavljene, ko se vaši klici končajo.</numerusform>
            <numerusform>%n sprememb bo uveljavljenih, ko se vaši klici končajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n sprememba bo uveljavljena pri vašem naslednjem klicu.</numerusform>
            <numerusform>%n spremembi bosta uveljavljeni pri vašem naslednjem klicu.</numerusform>
            <numerusform>%n spremembe bodo uveljavljene pri vašem naslednjem klicu.</numerusform>
            <numerusform>%n sprememb bo uveljavljenih pri vašem naslednjem klicu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n sprememba bo uveljavljena ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n spremembi bosta uveljavljeni ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n spremembe bodo uveljavljene ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n sprememb bo uveljavljenih ob naslednjem zagonu aplikacije.</numerusform>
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
            <numerusform>%1 · %2 kHz · %n kanala</numerusform>
            <numerusform>%1 · %2 kHz · %n kanali</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemsko privzeto</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ni povezano)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtov</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Odide, ko se klic na njej konča</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ni v uporabi</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ni povezano</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Hrani se v zbirki ključev tega računalnika, nikoli v datoteki z nastavitvami.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>To namizje nima zbirke ključev, zato se hrani v šifrirani datoteki v tem računalniku. Drug računalnik ali druga namestitev je ne moreta prebrati — a zbirka ključev bi bila vseeno varnejša, ker jo je mogoče zakleniti.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Sistemska zbirka ključev je zaklenjena, zato tega ni mogoče shraniti. Odklenite jo in poskusite znova.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tega, kar je shranil ta računalnik, ni mogoče prebrati: zapisala ga je druga namestitev. Vnesite ga znova, da se shrani na novo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>V tem računalniku ni prostora, kjer bi se to hranilo, zato tega ni mogoče shraniti. Vsakič ga boste morali vnesti.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Izklopiti %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ti moduli ga potrebujejo in se izklopijo z njim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ti moduli delujejo naprej, a brez njega zmorejo manj: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Kar so že shranili, ostane, kjer je. Ko jih znova vklopite, se vse vrne.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Izbrisati to tipko?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tipka in to, kar spremlja, bosta izbrisani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Izbrisati to pravilo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Prišlo je s programom in se ne bo vrnilo — če želite le, da preneha delovati, ga raje izklopite. Pogovori, na katere je že vplivalo, obdržijo, kar je naredilo. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Pogovori, na katere je že vplivalo, obdržijo, kar je naredilo. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Izbrisati ta poziv?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan. Prišel je s programom in se ne bo vrnil — če želite le, da vas ne moti, ga raje izklopite. Kar je že napisal, se ohrani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan. Kar je že napisal, se ohrani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Izbrisati ta vnos?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Pogovori že nosijo %1, zato se vnos skrije, namesto da bi ga zavrgli: ne ponuja se več in ne daje se več modelom, pogovori, ki ga imajo, pa ga še naprej prikazujejo. Vklopite »Pokaži izbrisane«, da ga znova najdete.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan. Nanj se še nič ne sklicuje, zato se nič drugega ne spremeni. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Izbrisati ta račun?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegovo geslo pa odstranjeno od koder koli ga je ta telefon hranil. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Počistiti dnevnik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Vse, kar je bilo doslej zapisano, izgine in tega ni mogoče vrniti. Če dnevnik počistite, preden ponovite težavo, bo datoteka berljiva; če ga počistite pozneje, zavržete dokaze.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Začeti znova?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Vse kategorije, oznake, rdeče zastavice in navodila izginejo — tista, ki ste jih napisali sami, in tista, ki ste jih spremenili — na njihovo mesto pa pridejo tista, ki so prišla s programom. To, pod čim so vaši pogovori že uvrščeni, označeni in zaznamovani, ostane nedotaknjeno, a šifre, ki ste jo dodali, ne bo več na seznamih. Obnovitve ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Vsi pozivi in vsa pravila izginejo — tisti, ki ste jih napisali sami, in tisti, ki ste jih spremenili — na njihovo mesto pa pridejo tisti, ki so prišli s programom. Vaši jezikovni modeli, vaši slovarji in vse, kar so modeli že napisali, ostanejo nedotaknjeni. Obnovitve ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Izbrisati ta razpoznavalnik?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Izbrisati ta model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegov ključ pa odstranjen od koder koli ga je ta telefon hranil. Prepisi, ki jih je izdelal, se ohranijo. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegov ključ pa odstranjen od koder koli ga je ta telefon hranil. Kar je že napisal, se ohrani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Omejitev odgovora</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Omejitev konteksta</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Hkratne zahteve</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Omejitev nalaganja</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Omejitev dolžine</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Premor med replikami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Delovna točka</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Zahtevaj JSON kot parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Zahtevaj, kdaj je bila izgovorjena katera beseda</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Pošlji obe strani ločeno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Zahtevaj, kdo govori</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Piši števila s števkami</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Naslov za operacije</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Končaj repliko po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Združi kratke replike znotraj</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdaljša replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Koliko sme model spreminjati besedilo. Nič pomeni vsakič enak odgovor na enak pogovor, kar potrebuje povzetek, ki ga lahko kdo preveri. Pustite prazno za model, ki te vrednosti ne sprejema.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Največ, kar sme model napisati v enem odgovoru. Pustite prazno za model, ki naj se odloči sam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Največ, kar sme model napisati v enem odgovoru. Ta ponudnik to zahteva, zato polje ne sme ostati prazno.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Koliko ta telefon verjame, da lahko model prebere naenkrat. Modelu se nič ne sporoči: na to velikost se skrči dolg pogovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Koliko zahtev ima lahko ta telefon hkrati v teku.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Največja datoteka, ki jo bo ta telefon poslal, v bajtih. Posnetek, večji od tega, se zavrne pred nalaganjem, ne po njem.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdaljši posnetek, ki ga bo ta telefon poslal, v sekundah. Nič pomeni, da telefon to oceni sam: nekateri modeli navajajo lastno omejitev, daljši posnetek pa se pošlje po delih.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>To je lastna nastavitev telefona. Razpoznavalnik, ki vrne besede z govorcem ob vsaki, a brez replik, prepusti nekomu, da odloči, kako dolga tišina konča repliko, in to je ta številka, v milisekundah.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Ponudnikov lastni izraz za to, koliko truda vloži. Pustite prazno, da se uporabi, kar je nastavljeno v računu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>S temi prepis sledi zvoku. Brez njih je vrstico še vedno mogoče prebrati, a med predvajanjem se nič ne označi.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Klic, posnet tukaj, ima dve osebi na dveh kanalih, in ločena kanala razpoznavalniku povesta, kdo je kaj rekel. Izklopite to za strežnik, ki trdi, da to zmore, pa ne zmore.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kdo je izrekel katero vrstico. Kjer obe strani že prihajata kot dva kanala, to poimenuje osebe znotraj enega od njiju.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Zneski, datumi in telefonske številke se vrnejo tako, kot se pišejo, ne izpisani z besedami, kot so bili izrečeni. Izklopite to, da ohranite vsako besedo tako, kot je bila izgovorjena.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Samo za žeton IAM osebnega računa, ki ne pripada nobeni mapi. Ključ API storitvenega računa že nosi svojo, zato je to lahko prazno. Če je nastavljeno, se ime modela brez mape dopolni z njo.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kje se sprašuje po predanem razpoznavanju, dokler ni končano. Naslov podjetja Yandex, razen če ima vaša namestitev drugega.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po toliko času brez novih besed šepetalec konča repliko: to je edina meja pri razpoznavalniku, ki sam ne označi nobene, in varovalka pri tistem, ki jih označuje in potem preneha. Prazno uporabi šepetalčevo krajšo privzeto vrednost.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Nekateri razpoznavalniki razdelijo en stavek na več kratkih replik. Kratka replika počaka toliko časa, da vidi, ali ji pripada naslednja, in obe se prikažeta kot ena. Prazno prikaže vsako takoj, ko prispe.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Razpoznavalnik, ki sam določa fraze, lahko združi več minut sestanka. Po toliko besedah šepetalec konča repliko ob naslednjem premoru. Prazno čaka na razpoznavalnik, kolikor je treba.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regija</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tega ne sprejema, zato se nič ne pošlje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvočrkovna oznaka jezika, kot v ISO 639-1. Pustite prazno in odločil bo razpoznavalnik, kar je prav, razen če so vaši klici v jeziku, ki ga ves čas narobe sliši.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Eno ime = vrednost na vrstico — na primer vad_filter = true — se posreduje razpoznavalniku tako, kot je. Pustite prazno, razen če strežnik, ki ga uporabljate, kaj dokumentira.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Eno ime = vrednost na vrstico — na primer top_p = 0.9 — se posreduje modelu tako, kot je. Pustite prazno, razen če strežnik, ki ga uporabljate, kaj dokumentira.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čakanje, minute</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Pustite prazno in čakanje se izračuna iz dolžine vsakega posnetka, kar naj bi naredila skoraj vsaka namestitev. Nastavite ga, če veste, da je vaš računalnik počasnejši od tega.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena na minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Koliko ta razpoznavalnik zaračuna za minuto zvoka v živo, po njegovem ceniku. Šepetalec prikaže, koliko je seja stala, in se ustavi pri mesečni zgornji meji, ki jo nastavite pod »Šepetalec«; če tu ni ničesar, navede, da je znesek ocena, namesto da bi ga prikazal.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena vhoda, na milijon</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena izhoda, na milijon</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Pustite to prazno za model na vašem računalniku: njegovo delovanje nič ne stane, in to bo pisalo pri stroških tega meseca. Cene so ponudnikove — prepišite jih iz njegovega cenika.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Prazno se izračuna iz naslova zraven.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Šepetalec potrebuje, da je to izpolnjeno.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Prazno ne pošlje imena modela. Ta ponudnik objavlja %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Prazno ne pošlje imena modela.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Naslov za prepise</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Naslov za šepetalca</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ključ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Preizkusi</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model za prepise</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ta model odgovori z besedami brez časov: prepis je mogoče prebrati, vendar ni razdeljen na vrstice in med predvajanjem se nič ne označi.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model za šepetalca</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Uporabi kot privzeto</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Privzeto za prepise</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Privzeto za šepetalca</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Omogočeno</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skrij napredne nastavitve</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Napredne nastavitve</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Oblika določa, kaj se od modela zahteva in kako se odgovor prikaže. Besede, s katerimi se zahteva, so v vrstici »%1« pod Slovarji → Navodila.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Oblika določa, kaj se od modela zahteva in kako se odgovor prikaže. Spremenite jo in isti poziv vrne odstavek, seznam ali tabelo.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Kaj postane odgovor. Enovrstični povzetek gre v seznam pogovorov ob klicatelja; kategorija uvrsti pogovor; oznake in rdeče zastavice gredo v svoje slovarje in v filtre.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Oblika odgovora</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Pošlji tudi</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Doda se za besedami same oblike in stavkom o jeziku, v vrstnem redu, v katerem so navedena. Svoja navodila napišite pod Slovarji → Navodila — »odgovarjaj na kratko«, »nikoli ne navajaj cene« — in vsak poziv, pri katerem jih označite, bo to povedal.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Razpoznavalnik</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati pogovora med potekom. Dodajte ga pod »Prepis« in pritisnite »Preizkusi« — noben ne deluje, dokler nima naslova ali ključa.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Ko se replika konča</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest razpoznavalnikov pove, kje se replika konča, štirje pa ne. Lastni odgovor razpoznavalnika se tam, kjer ga ni, zateče k premoru, zato je to tisti, ki naj ostane vklopljen.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Razpoznaj tudi mojo stran</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga seja na istem razpoznavalniku, po dvojni ceni. Vaše besede gredo v stolpec in v to, kar se pove modelu, nikoli pa niso to, o čemer se model sprašuje.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vloga — kaj model je</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Poziv</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Pustite prazno in od modela se nič ne zahteva — besede se prikazujejo, kot prihajajo, plača pa se samo razpoznavalnik.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Uporabite lahko: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odgovori v</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Oznaka jezika</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Eno ime = vrednost na vrstico — na primer temperature = 0.7. Te vrednosti imajo prednost pred vrednostmi samega modela, samo za ta poziv.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Podvoji</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>kateri koli od njih</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Samo če je vse to res</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kaj</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kateri</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Koliko</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Izbriši ta pogoj</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj pogoj</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Poziv</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Male črke, števke in vezaji. To shranjuje vse drugo, zato se ne more več prosto spreminjati, ko se nanjo sklicuje kak pogovor.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Šifra: %1 — nespremenljiva, ker se pogovori že sklicujejo nanjo. Ime zgoraj lahko prosto spreminjate.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Kaj se pove modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Kaj to pomeni</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Pošlje se dobesedno, pred pozivom. Izpraznite polje in nič od tega se ne pošlje; izbrišite vnos in namesto tega se pošlje, kar je prišlo s programom.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ta stavek se da modelu skupaj z imenom, zato napišite, kaj bi naredilo odgovor pravilen, ne pa, kako se vnos imenuje.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Resnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Kaj dobi pojavitev, kadar model ne reče drugače.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Izbrisano</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Izbrisan vnos se ne ponuja več in se ne daje več modelom. Pogovori, ki ga že nosijo, ga še naprej prikazujejo.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ta vnos je prišel s programom in njegovo ime je prevedeno. Če tukaj spremenite besede, postanejo vaše in ne sledijo več jeziku vmesnika.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Ime (neobvezno)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Naslov strežnika</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skrij nastavitve strežnika</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavitve strežnika</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Uporabnik za preverjanje pristnosti</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Prenos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Preveri potrdilo</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Počistite samo za strežnik, katerega skrbnik je potrdilo izdelal sam. Povezava ostane šifrirana, vendar bi se lahko kdor koli med vami in strežnikom izdajal zanj.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifriranje klicev</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifrira zvok klicev v tem računu (SRTP). »Obvezno« zavrne klic, ki ga strežnik ne bo šifriral.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Odhodni posredniški strežnik</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Ponovna registracija, sekunde</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Toni tipkovnice</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Sprejemanje</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Samodejno sprejmi</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najprej zvoni, sekunde</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Med 1 in %1 sekund. Pustite prazno, da se klic sprejme takoj, brez zvonjenja. Klic, ki pride, ko ste že v pogovoru, vedno zvoni in čaka na vas.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Pokaži, ali je ta linija zasedena</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najprej izberite linijo: telefon vpraša centralo te linije o tej številki, zato mora vedeti, katero.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Klici</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Zajem iz drugih aplikacij</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodajte račun</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Opravite klic</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Sprejmite klic</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Posnemite klic</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Vklopite zajem</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zajemite pogovor</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Poimenujte ga</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodajte razpoznavalnik</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Prepišite pogovor</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodajte model</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Obdelajte prepis</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Dovolite šepetalca</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Zaženite šepetalca</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Iščite po povedanem</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Izvozite posnetek</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Izvozite povzetek</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Zagon z računalnikom</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Skrbite za posodobitve</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Pošiljajte razširjeno poročilo</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Povejte nam, kaj mislite</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Račun je linija SIP, ki vam jo je dodelil ponudnik ali podjetje: strežnik, uporabniško ime in geslo. Dokler račun ni registriran, telefon ne more ne klicati ne sprejemati klicev, in vsak spodnji korak čaka na to. Nastavitve, pod »Računi«.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>En odhodni klic potrdi tri stvari hkrati: da je račun registriran, da je mikrofon v uporabi tisti, ki ste ga želeli, in da vas druga stran sliši.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Dohodni klic se ponudi na kartici, ki navede klicatelja. Kadar okno ni pred vami, ista ponudba pride kot obvestilo z gumbom »Sprejmi«.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Posnetek je tisto, na čemer dela preostanek tega seznama: prepiše se, povzame, označi in preišče. Nastavitve, pod »Snemanje«.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Pogovori v aplikacijah Zoom in Teams ali v brskalniku niso klici tega telefona, a jih lahko vseeno posname: kar računalnik predvaja, na enem kanalu, vaš mikrofon na drugem. Nič drugega na tej strani ne učinkuje, dokler to ni vklopljeno. Nastavitve, pod »Zajem«.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zajeti pogovor se shrani, prepiše in obdela povsem enako kot lastni klic tega telefona. Zvok je slabši, ker je sestavljen iz dveh naprav operacijskega sistema, namesto da bi bil vzet iz samega klica.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zajeti pogovor je uvrščen pod aplikacijo, v kateri je bil zaznan, kar ne pove ničesar o tem, o čem je bil. Ime je tisto, kar bosta pozneje pokazala seznam in iskanje.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Razpoznavalnik pretvori posneti govor v besedilo. Lahko teče na tem računalniku ali v vašem omrežju, kar zvok obdrži tam, kjer je, ali pa je storitev drugje. Nastavitve, pod »Prepis«.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Prepis je tisto, kar bere iskalno polje in kar dobi jezikovni model. Brez njega je posnetek mogoče samo predvajati.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Ena kljukica odloča, ali je šepetalca sploh mogoče zagnati, in nič drugega na tej strani ne učinkuje, dokler ni vklopljena. Ločena je zato, ker šepetalec pošilja, kar govori druga stran, razpoznavalniku med govorjenjem, to pa se zaračunava po minutah. Nastavitve, pod »Šepetalec«.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Šepetalec posluša klic med potekom in zapisuje, kaj je rečeno, vsako stran v svoj stolpec. Kjer poziv model kaj vpraša, odgovor pride ob besedah — zato se ga splača imeti odprtega med intervjujem ali težkim pogovorom.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jezikovni model prebere prepis in napiše, kaj je izšlo iz pogovora: povzetek, naloge, obravnavane teme in vse, kar si zasluži drug pogled. Nastavitve, pod »Obdelava«.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Kar napiše model, se hrani ob posnetku in ga je mogoče brati, kopirati in izvoziti. Zaradi tega se tudi dolg pogovor splača odpreti leto pozneje.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Polje nad seznamom išče po prepisih ter po imenih in številkah, zato zadošča beseda, ki jo je nekdo rekel marca, da najdete klic, v katerem je bila izrečena.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Pogovor je mogoče shraniti kot zvočno datoteko, da ga pošljete naprej ali hranite nekje, s čimer ta telefon ne upravlja. Izvod na seznamu ostane, kjer je, pravila hrambe pa zanj še vedno veljajo.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Kar je napisal model, je mogoče shraniti kot samostojno datoteko. Običajno se naprej pošlje prav to, ne posnetek.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, ki ne teče, ne zvoni. Samodejni zagon ga zažene ob prijavi, zažene pa se lahko brez okna, v območju za obvestila. Nastavitve, pod »Zagon«.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon enkrat na dan preveri, ali obstaja nova različica, in sporoči, ko jo najde. Nič se ne prenese ali namesti, dokler tega ne dovolite. Nastavitve, pod »O programu«.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Razširjeno poročilo doda, koliko klicev in zajemov je ta telefon obdelal in pri kateri vrsti centrale se registrira. Ne vsebuje nobene številke, imena ali česar koli povedanega. Tako vemo, katere sisteme moramo ohranjati v delovanju. Nastavitve, pod »O programu«.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Kaj ne deluje, kaj manjka in kaj vas je oviralo, pride do ljudi, ki izdelujejo telefon. To je najkrajša pot od napake do popravka.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Pritisnite »Dodaj« na vrhu te strani in izpolnite strežnik, uporabniško ime in geslo. Pika ob liniji postane zelena, ko se registrira; če se ne, linija prikaže, kaj je odgovoril strežnik.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Vpišite ali prilepite številko v polje na vrhu telefona — najvarnejša je polna mednarodna oblika — in pritisnite zeleno tipko. Kartica, ki nadomesti tipkovnico, je mesto, kjer se klic zadrži, utiša, preveže in konča.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tu ni ničesar za nastaviti. Smiselno je nastaviti, kako telefon naznani klic — z obvestilom, s priklicem okna v ospredje ali z ničimer od tega — na strani »Videz«, pod »Dohodni klici«.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Na kartici klica, ki poteka, pritisnite »Snemaj«. Prvi kontrolnik na tej strani odloča, kaj se zgodi brez vprašanja — vsak klic, vprašanje pri vsakem ali samo linije, ki jih izberete — preostanek strani pa je tisto, kar se pove drugi strani, preden se snemanje začne.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Označite »Dovoli zajem zvoka«. Pod tem: ali se zajem začne sam, koliko sekund pred začetkom se ohrani in katere aplikacije se nikoli ne snemajo.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Začnite sestanek v drugi aplikaciji. Zajem se lahko začne sam ali počaka na »Snemaj« na traku pod številčnico. Trak med delovanjem izrisuje oba kanala, zato vidite, kako prihaja vsaka stran.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Odprite okno s posnetki, poiščite pogovor in v njegovi vrstici pritisnite »Preimenuj«. Kar vpišete, nadomesti ime aplikacije, namesto da bi stalo ob njem.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodajte ga na tej strani: vrsto, naslov in za storitev ključ. »Preizkusi« sporoči, ali se odziva, preden se nanj zanesete. Jezik, ki se govori v klicih, je ločena nastavitev, neodvisna od jezika vmesnika.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Odprite pogovor v oknu s posnetki in pritisnite »Prepiši« ali pa naj se to zgodi z vsakim posnetkom, ko prispe. Traja minute, ne sekunde, trak nad seznamom pa sporoča, kaj poteka.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Označite »Dovoli uporabo šepetalca«. Pod tem: kateri razpoznavalnik posluša, kateri model se vpraša in koliko sme vsak od njiju porabiti na mesec.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Med klicem pritisnite »Začni« v oknu šepetalca. Okno je zatemnjeno, dokler ni pogovora, razpoznavalnika, ki lahko posluša, in poziva, ki pove, kaj storiti s slišanim, okno pa navede, kaj od tega manjka.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Dodajte model tako, kot ste dodali razpoznavalnik, in nastavite zgornjo mejo porabe. Kar se ga vpraša, je poziv, pozivi, s katerimi pride telefon, pa so na isti strani.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Odprite pogovor, ki ima prepis, pritisnite gumb AI nad njim in izberite poziv — ali pa naj se to zgodi, ko je vsak prepis končan. Odgovori stojijo na istem seznamu kot prepis.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tipkajte v polje nad seznamom. Kontrolniki ob njem zožijo, kar ostane — po vrsti, obdobju, kategoriji in zaznamku — in delujejo skupaj z iskanjem, ne namesto njega.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Odprite pogovor, v predvajalniku pritisnite »Shrani kopijo« in izberite, kam naj gre datoteka.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Ob prepisu odprite želeni odgovor in pritisnite »Shrani kot«. Zapiše se besedilo natanko tako, kot je na zaslonu.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Označite »Zaženi telefon ob prijavi« in tudi drugo polje, če naj se zažene brez okna. Nič drugega v računalniku se ne spremeni.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Kljukica je pod »Posodobitve« na strani »O programu«, ob različici in gumbu, ki preveri takoj.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tri ravni so na tej strani, ob njih pa celoten seznam tega, kar vsaka pošilja. To lahko kadar koli spremenite, v obe smeri.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Obrazec je na dnu strani »O programu«: zadeva, sporočilo in, če želite odgovor, naslov. Pošljeta se tudi različica in vrsta sistema, dnevnik pa samo, če ga priložite.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Vklopi: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 je izklopljen, zato nič v tej skupini ne velja in nič od tega se ne šteje zgoraj. Nastavitve, pod »Moduli«.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Označite ga na strani »Moduli«. Začne veljati takoj — telefona ni treba znova zagnati — koraki, ki jih prinese, pa se pojavijo tukaj.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Pojdi na spletno mesto %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n opravljen</numerusform>
            <numerusform>%n opravljena</numerusform>
            <numerusform>%n opravljeni</numerusform>
            <numerusform>%n opravljenih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>še %n</numerusform>
            <numerusform>še %n</numerusform>
            <numerusform>še %n</numerusform>
            <numerusform>še %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Vse je nastavljeno. Tu nič ne čaka na vas.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Pritisnite vrstico, da preberete, čemu je namenjena, in odprete mesto, kjer se nastavi.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Pojdi tja</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Teče</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklopljen</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čaka na drugega</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Odvisen od samega sebe</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ni se zagnal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Vse, kar ta telefon počne, je eden od teh modulov. Izklop začne veljati takoj, kar je modul že shranil, pa ostane, kjer je.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Datoteke vtičnika ni več</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tipkovne bližnjice</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pritisnite tipko …</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Povsod</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>To kombinacijo že uporablja druga bližnjica.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknite bližnjico in pritisnite kombinacijo; ponoven klik — ali pritisk tipke Escape — jo počisti. »Povsod« vzame kombinacijo preostanku namizja.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzeto</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Samodejni zagon</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Zaženi telefon ob prijavi</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Zaženi pomanjšano, brez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon, ki se zažene s sejo, sprejema klice od trenutka, ko sedete za računalnik.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zapiranje</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Naj telefon teče tudi, ko je okno zaprto</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zaprto okno ne pomeni izklopljenega telefona: klici še vedno prihajajo, ikona v območju za obvestila pa vrne okno. Izklopite to in zapiranje okna konča telefon.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zaprto okno ne pomeni izklopljenega telefona: klici še vedno prihajajo, telefon pa čaka pomanjšan v opravilni vrstici. Izklopite to in zapiranje okna konča telefon.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Povezave za klice</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ta telefon odpira povezave tel:, callto: in sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonske številke na spletnih straneh odpira %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nič v tem računalniku ne odpira telefonskih številk na spletnih straneh.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Povezave za klice odpiraj s tem telefonom</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Pokliči takoj, brez pritiska na »Pokliči«</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknjena številka pride v številčnico in tam čaka. Vklopite to, da se pokliče takoj, ko prispe.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Meni aplikacij</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Pokaži telefon v meniju aplikacij</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Vnos zažene to datoteko z mesta, kjer je zdaj. Če jo premaknete, bo telefon vnos popravil ob naslednjem zagonu; če jo izbrišete, je namizje ne ponuja več.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kakšen naj bo videz telefona?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Enaka okna v vsaki postavitvi — razlika je v tem, kje stojijo.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>To lahko kadar koli spremenite v nastavitvah, pod »Videz«.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Obdrži to</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Uporabi to in znova zaženi</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Dve okni</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Strnjeno</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Eno okno</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Trak ob robu</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Samo v pladnju</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Več oken</translation>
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
        <translation>Nobena linija še ni registrirana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Noben račun ni vklopljen, zato ni linije, s katere bi klicali.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ta vrstica nima številke za povratni klic.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Odprtih je toliko klicev, kolikor jih ta telefon zmore.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Računa, s katerega bi se klicalo, ni več.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Vedno se pošlje</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Pošlje se tudi v razširjenem načinu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nikoli se ne pošlje, v nobenem načinu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Poročanje</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Razširjeno</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Onemogočeno</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Kaj se sporoča</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ta program nam pošilja majhno poročilo o sebi, da vemo, katere različice in katere sisteme moramo ohranjati v delovanju. Tukaj je natanko, kaj to pomeni, spremenite pa lahko kadar koli v nastavitvah, pod »O programu«.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Za nadaljevanje preberite do konca.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Enovrstični povzetek</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Naloge</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Rdeče zastavice</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Imena in številke</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Vprašanje o klicu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Nekaj vašega</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Šepetalec v živo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odstavek</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Seznam opravil</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Šifre iz slovarja</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocena z utemeljitvijo</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Merila, presojana eno za drugim</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Pojavitve, z besedami in trenutkom</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odgovor, s tem, na čemer temelji</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON lastne oblike</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Kar koli je bilo izgovorjeno</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jezik tega programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vedno en jezik</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Nič še ni prepisano, zato tega ni na čem preizkusiti.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>brez številke</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Izdelano iz zadnjega prepisanega pogovora: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi znova</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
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
        <translation>Številka ali naslov</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Preveži takoj</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najprej vprašaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ali ga predajte klicu, ki ga že imate</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Preveži klic z: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nič ni odprto. Izberite razdelek s seznama pod telefonom.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nič ni odprto. Izberite razdelek z gumbom na koncu zavihkov.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nič ni odprto. Izberite razdelek v meniju telefona v območju za obvestila.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nič ni odprto. Odprite okno z gumbi na telefonu.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Odpri razdelek</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sestanek v: %1</translation>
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
        <translation>Noben jezikovni model še ni nastavljen. Dodajte ga v nastavitvah, pod »Obdelava«.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Vsi pozivi so izklopljeni. Vklopite katerega v nastavitvah, pod »Obdelava«.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Tega ni bilo mogoče uvrstiti v vrsto. Obdelava je morda izklopljena ali pa v zbirko posnetkov ni mogoče pisati.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nizko</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednje</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoko</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odgovor</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>ustreza</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>šibko</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ne ustreza</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. p.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>dohodni</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odhodni</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ta telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>druga aplikacija</translation>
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
        <translation>Če %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, in </translation>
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
            <numerusform>%n prepis v teku</numerusform>
            <numerusform>%n prepisa v teku</numerusform>
            <numerusform>%n prepisi v teku</numerusform>
            <numerusform>%n prepisov v teku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odgovor v teku</numerusform>
            <numerusform>%n odgovora v teku</numerusform>
            <numerusform>%n odgovori v teku</numerusform>
            <numerusform>%n odgovorov v teku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n neuspešen</numerusform>
            <numerusform>%n neuspešna</numerusform>
            <numerusform>%n neuspešni</numerusform>
            <numerusform>%n neuspešnih</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Rečeno</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[manjka %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odgovorjeno</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>En prostor, zato šepetalec vse sliši kot drugo stran.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Ta mesečni znesek za modele je porabljen. Besede še prihajajo, šepetanje pa se je ustavilo.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Ta mesečni znesek za razpoznavalnike je porabljen. Ta šepetalec se je ustavil na koncu zadnje replike.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Razpoznavalnik ni začel poslušati. Preverite njegov naslov v živo in model pod Nastavitve → Prepis.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Razpoznavalnik, ki ga navaja ta poziv, zdaj ne more poslušati: izklopljen je ali pa ne more poslušati, medtem ko nekdo govori. Izberite drugega v pozivu, pod Nastavitve → Šepetalec.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati pogovora med potekom. Dodajte ga pod Nastavitve → Prepis.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Drugi strani je treba najprej povedati. Začnite snemati ta pogovor ali spremenite, kaj Nastavitve → Snemanje pravijo o privolitvi.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tokrat ni prišel noben predlog. Besede še prihajajo.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tega pogovora ni več v knjižnici. Izberite drugega.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>V tej datoteki ni zvoka, ki bi ga ta telefon lahko prebral. Sprejema mp3 in wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Šepetanje je izklopljeno. Nastavitve → Šepetalec.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati, medtem ko nekdo govori. Nastavitve → Prepis.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nič ni za zagnati. Nastavitve → Šepetalec, in dodajte pomočnika.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čakanje, da se kdo oglasi.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 posluša, %2 sprašuje</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (ocena)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Sprašujem …</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odzval se je. Ta razpoznavalnik nima modela za izbiro.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odzval se je in ponuja %n model.</numerusform>
            <numerusform>Odzval se je in ponuja %n modela.</numerusform>
            <numerusform>Odzval se je in ponuja %n modele.</numerusform>
            <numerusform>Odzval se je in ponuja %n modelov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odzval se je. Svojih modelov ne navaja — vpišite ime.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nič se ni odzvalo.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Zavrnjeno: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Pogovori %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdaj</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Sogovornik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Zastavice</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dohodni</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odhodni</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Šifra vsebuje male črke, števke in vezaje — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Drug vnos na tem seznamu že uporablja to šifro.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Podatek o zagonu aplikacije, različica in jezik vmesnika</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Različica operacijskega sistema, področne nastavitve, država in časovni pas</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Števci klicev in zajetih pogovorov</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Proizvajalec in različica povezane programske centrale, nikoli naslov</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Koliko korakov pregleda je opravljenih in izbrana postavitev</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Številke, ki ste jih klicali ali s katerih so vas klicali</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Računi, gesla ali kar koli iz zbirke ključev</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Stiki, pogovori, prepisi ali posnetki</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Kar koli ste vpisali in kateri koli zasebni podatki v tem računalniku</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Vsaka namestitev si ustvari en naključni identifikator, da je mogoče poročila istega izvoda programa prepoznati kot eno. Ni izpeljan iz ničesar o vas ali vašem računalniku in nikogar ne poimenuje — ker pa traja, je poročila, ki jih nosi, mogoče povezati med seboj. Zato so psevdonimna, ne anonimna, in raje to povemo, kot da bi jih imenovali anonimna in se zmotili.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Osnovno poročilo temelji na zakonitem interesu: vedeti, katere različice so v uporabi, omogoča, da popravek doseže ljudi, ki ga potrebujejo. Vse, kar doda razširjeno poročilo, je tam, ker ste to izbrali, in to lahko tukaj kadar koli spremenite. Popoln izklop poročanja je funkcija izdaje Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Še ne — na obvestilo še ni bilo odgovorjeno.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Sprejel: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Noben strežnik ga ni sprejel.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Hvala — vaše sporočilo je bilo poslano.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Sporočila trenutno ni bilo mogoče poslati. Nič ni izgubljeno — poskusite znova čez nekaj časa.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Konec dnevnika, približno %1 kB, in zadnje poročilo o sesutju, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Konec dnevnika, približno %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Odloča razpoznavalnik</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po premoru</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Samo, ko zahtevam</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Ograde {{%1}} ni. Kar obstaja, je navedeno pod poljem.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopija)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Oni</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Vsi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>v živo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Noben razpoznavalnik ni nastavljen ali pa je izbrani izklopljen. Nastavitve → Prepis.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvoka tega pogovora ni več, zato ni kaj poslati.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Tega ni bilo mogoče uvrstiti v vrsto. V zbirko posnetkov morda ni mogoče pisati.</translation>
    </message>
</context>
</TS>
