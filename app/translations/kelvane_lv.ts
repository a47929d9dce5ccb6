<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Tālruni neizdevās palaist.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Visa informācija ir šeit: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Īsumā</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Darbības</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitāte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tēmas</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Pieminēts</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sarkanie karodziņi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tulkojums</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Jautājums</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Ieteikumi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Cits</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>atšifrēt</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>jautāt modelim</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pievienot birku</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>apstāties un neizpildīt citas kārtulas</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ir</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>satur</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ir vismaz</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>ir ne vairāk kā</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>ir</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>birkas</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>sarkanie karodziņi</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>virziens</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konts</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>ilgums sekundēs</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numurs</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>runātā valoda</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>sākuma stunda</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>avots</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Ienākošs zvans · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Ienākošs zvans</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atbildēt</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Dzirdama saruna</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne tagad</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ierakstīt</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Vienmēr ierakstīt šo lietotni</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Uz zvanu atbild paziņojumā, un to vada no paziņojumu apgabala.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>atšifrē</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>jautā modelim</translation>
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
        <translation>brīvs</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvana</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>sarunā</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>līnija nav reģistrēta</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>vaicā centrālei</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrālē nav šāda numura</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrāle neziņo par šīs līnijas stāvokli</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrāle neatbild</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Savienojuma vēl nav, tāpēc zvanu nevarēja veikt.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nav ieslēgtas līnijas, no kuras zvanīt.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Šim taustiņam nav piešķirts numurs.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jau notiek tik zvanu, cik šis tālrunis spēj apkalpot.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Zvanu nevarēja veikt.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Ieraksts netiek veikts: brīvās vietas diskā ir palicis tik, cik atļauj ierobežojums. Atbrīvojiet vietu vai mainiet ierobežojumu iestatījumos.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Ierakstu neizdevās sākt.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Savienots</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Savieno…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Atvieno…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nav savienots</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Bezsaistē</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveris noraidīja šo lietotājvārdu vai paroli.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Serveris noraidīja šo kontu. Pārbaudiet paroli un to, vai kontam ir atļauts reģistrēties no šejienes.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveris nepazīst šo kontu.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Nevarēja sasniegt serveri. Pārbaudiet adresi, portu un tīklu.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Nevarēja atrast šo servera adresi. Pārbaudiet, vai tajā nav drukas kļūdu.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveris īslaicīgi nav pieejams.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Servera sertifikātu nevarēja pārbaudīt. Ja servera administrators to izveidojis pats, servera iestatījumos noņemiet atzīmi no “Pārbaudīt sertifikātu”.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Kāda no šiem iestatījumiem vērtība nav derīga.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Šī konta paroli nevarēja nolasīt no atslēgu glabātavas. Atslēdziet to un savienojieties vēlreiz.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveris noraidīja savienojumu nezināma iemesla dēļ.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (un vēl %n konts)</numerusform>
            <numerusform>%1: %2 (un vēl %n konti)</numerusform>
            <numerusform>%1: %2 (un vēl %n kontu)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Līnija %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Zvana…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvana…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Ienākošs zvans</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Aizturēts</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Aiztur otrā puse</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferencē</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Sarunā</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Pāradresēts</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Aizņemts</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Noraidīts</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Atbildēts citur</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Neatbild</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Neatbildēts zvans</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nav pieejams</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Šeit nav tāda numura</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nav atļauts</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nav kopīga audio formāta</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveris nevarēja to savienot</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nevarēja sazvanīt</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Nav mikrofona vai skaļruņu</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neizdevās</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Zvans beidzies</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 ir aizņemts. Jūs atkal esat sarunā.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numura %1 nav. Jūs atkal esat sarunā.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neatbildēja. Jūs atkal esat sarunā.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Jūsu serveris tā arī nepaziņoja, kas notika ar šo pāradresāciju, un tā ir kļūda tā pusē. Zvans ir atgriezies pie jums, un pāradresācija joprojām var izdoties.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Pāradresācija neizdevās. Jūs atkal esat sarunā.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>gaida līniju</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nākamais mēģinājums pēc %n sekundes</numerusform>
            <numerusform>nākamais mēģinājums pēc %n sekundēm</numerusform>
            <numerusform>nākamais mēģinājums pēc %n sekundēm</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Mēģinājums %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Pāradresēt: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Palaiž…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Skaņas un SIP steks netika palaists, tāpēc šis tālrunis nevar zvanīt: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Netraucēt — ienākošie zvani tiek noraidīti</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izslēgt</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Šajā logā nav numura sastādīšanas paneļa. Modulis, kas to attēlo, ir izslēgts.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Vairāk</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Ieraksta. Zvana %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Ieraksta %n sarunu</numerusform>
            <numerusform>Ieraksta %n sarunas</numerusform>
            <numerusform>Ieraksta %n sarunu</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Ieraksta: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Tver: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Zvana %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Aizturēts: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Sarunā ar %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Tālrunis ir izslēgts</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nav iestatīts neviens konts</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nav savienots: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>Savienota %n līnija; %1 nav</numerusform>
            <numerusform>Savienotas %n līnijas; %1 nav</numerusform>
            <numerusform>Savienotas %n līnijas; %1 nav</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>Savienota %n līnija</numerusform>
            <numerusform>Savienotas %n līnijas</numerusform>
            <numerusform>Savienotas %n līnijas</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Apvienot ar %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Apvienot visus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ierakstīt</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Atsākt ierakstu</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauzēt ierakstu</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Beigt tveršanu: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Sākt tveršanu</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Cita lietotne</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Zvanīt…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Paslēpt tālruni</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Rādīt tālruni</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakti…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Zvanu vēsture…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Iestatījumi…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Atsākt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Aizturēt</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ieslēgt skaņu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Izslēgt skaņu</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Pāradresēt…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Atdalīt</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt zvanu</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Tālrunis joprojām darbojas</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Zvani joprojām pienāk. Šī ikona atver logu no jauna, un sadaļā Iestatījumi → Palaišana to var izslēgt.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Zvana %1. Izejot zvans tiks noraidīts.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Jūs esat sarunā ar %1. Izejot saruna tiks pārtraukta.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Notiek tveršana: %1. Izejot ieraksts tiks apturēts.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Iziet no tālruņa?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Ieraksta: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Pasakiet pārējiem, ka ierakstāt. Šis tālrunis nevar to paziņot jūsu vietā.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Datubāzi nevar nolasīt</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Sākt no jauna</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šī tālruņa datubāzi izveidoja cita versija, un šī versija to nevar nolasīt. Datus nav iespējams pārnest.

Sākot no jauna, tiek izveidota tukša datubāze: visi kontakti un visi zvani vēsturē tiek dzēsti, un to nevar atsaukt. Pašus zvanus tas neietekmē.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Pieejama jauna versija</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atjaunināt tagad</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Lejupielādēt pakotni</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versija %1 ir gatava instalēšanai. Tālrunis tiks restartēts jaunajā versijā.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Pieejama versija %1. Šī versija ir instalēta no pakotnes, tāpēc jaunā tiek instalēta tādā pašā veidā.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Pievienot izvēlnei?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Šis tālrunis ir viens fails, un darbvirsma to nepalaiž ar dubultklikšķi. Ieraksts lietotņu izvēlnē ļauj to atrast tur, kur atrodat citas programmas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>To vēlāk var mainīt iestatījumu sadaļā Palaišana.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Ceļš ir starpliktuvē</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Šomēnes nekas nav apstrādāts.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Ierobežojums ir sasniegts, tāpēc kārtulas ir apturētas līdz mēneša beigām. Jūs joprojām varat pieprasīt apstrādi paši.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Lietotne</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Galvenais logs, iestatījumi, ikonas u. c.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Pogas blakus numura sastādīšanas panelim un to indikatori</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tveršana</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Citā lietotnē notiekošas sarunas ierakstīšana</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP izsekošana, multivides statistika un skaitītāji</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalogs</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adrešu grāmata</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrācija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokālā API un tīmekļa āķi (webhooks)</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Multivides krātuve</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Sarunu bibliotēka un to glabāšanas ilgums</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Uzvednes un kārtulas, kas tās palaiž</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflieris</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Notiekošas sarunas klausīšanās un ieteikumi</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Zvanu ierakstīšana un otras puses informēšana par to</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Tālrunis</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konti, zvani, numura sastādīšana un zvanu vēsture</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokālā datubāze</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Datubāze, ko izmanto kā lokālo krātuvi</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorijas, birkas un sarkanie karodziņi — kodi, uz kuriem atsaucas viss pārējais</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Atpazinēji, rinda, kas tos darbina, un to veidotie atšifrējumi</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Pārlūka saskarne</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Dažas funkcijas lokālā pārlūkā</translation>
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
        <translation>Vosk (jūsu datorā)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (jūsu datorā)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (jūsu datorā)</translation>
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
            <numerusform>Šomēnes: %1, %n pieprasījumā.</numerusform>
            <numerusform>Šomēnes: %1, %n pieprasījumos.</numerusform>
            <numerusform>Šomēnes: %1, %n pieprasījumos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Šomēnes: tokenu skaits %1, %n pieprasījumā, bez maksas.</numerusform>
            <numerusform>Šomēnes: tokenu skaits %1, %n pieprasījumos, bez maksas.</numerusform>
            <numerusform>Šomēnes: tokenu skaits %1, %n pieprasījumos, bez maksas.</numerusform>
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
        <translation>Kopēt numuru</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Pārskats</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izskats</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Palaišana</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduļi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Zvanu vēsture</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Zvani un to vadība</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Jauns zvans</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Zvana beigas</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Zvana stāvokļa maiņa</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nav norādīts</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Šai versijai nav atjauninājumu adreses, tāpēc tā nekad nepārbauda atjauninājumus. Tīmekļa vietnē publicētajām versijām tāda ir.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Meklē…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Jums ir jaunākā versija.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Pieejama versija %1. Nekas netiek lejupielādēts, kamēr to nepieprasāt.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Pieejama versija %1. Šī kopija ir instalēta no pakotnes, tāpēc jaunā tiek instalēta tādā pašā veidā.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Lejupielādē versiju %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versija %1 ir gatava. Tālrunis aizvērsies un palaidīsies no jauna.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Neviens atjauninājumu serveris neatbildēja.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Vēl nav pārbaudīts.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Tīmekļa vietne: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentācija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Valsts</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Noteikt automātiski</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tas palīdz mums izvēlēties labāko atjauninājumu serveri un paver ceļu uz valodas un runas pakalpojumiem, kas tiek mitināti jūsu valstī.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atjauninājumi</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Šis dators ir tiešsaistē, tātad nebija sasniedzami paši serveri. Var palīdzēt, ja augstāk norādīsiet, kurā valstī atrodas šis tālrunis: iespējams, jums tuvāk ir cits serveris.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Pēdējā pārbaude: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Pārbaudīt atjauninājumus</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lejupielādēt</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Lejupielādēt pakotni</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalēt un restartēt</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Jaunā versija ir lejupielādēta. Instalēšana restartē tālruni, tāpēc tā gaida jūs: nospiediet augstāk esošo pogu, kad nekas nenotiek.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kas mainījies</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automātiski meklēt atjauninājumus</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Reizi dienā un neilgi pēc tālruņa palaišanas. Tas pieprasa serverim vienu nelielu failu, un bez jūsu piekrišanas nekas netiek lejupielādēts vai instalēts.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Sūta atskaiti…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Sūtīt telemetriju tagad</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Šī versija nesūta savu atskaiti; tīmekļa vietnē publicētās versijas to dara. Zemāk uzrakstītais ziņojums tiek nosūtīts jebkurā gadījumā.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ziņojums</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adrese atbildei</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Abi lauki nav obligāti. Bez adreses nav iespējams atbildēt.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Pievienot žurnālu</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sūta…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Izmantotie komponenti</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Katrs tiek izmantots saskaņā ar blakus norādīto licenci. Ja komponents piedāvā vairākas, izvēlēta ir norādītā.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Izkārtojums</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Katrā izkārtojumā ir tie paši logi; atšķiras tikai to novietojums. Lai to mainītu, tālrunis aizveras un atveras no jauna.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Lietot un restartēt tālruni</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne zvana laikā.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Mainīt izkārtojumu?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartēt</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Tālrunis aizvērsies un atvērsies no jauna izkārtojumā “%1”. Neviens jūsu iestatījums netiks zaudēts.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekrāns</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Josla atrodas šī displeja augšmalā.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Tikai saskarnei. Zvanā runātā valoda ir atsevišķs iestatījums, un tas atrodas pie atšifrējumiem.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motīvs</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Abi stājas spēkā nekavējoties — gan zvana laikā, gan ārpus tā.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikonas</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Attēli uz zvana pogām. Gaumes jautājums: abi biezumi ir tie paši zīmējumi, un izmērs maina to, cik lieli tie tiek zīmēti, nevis to, kurš zīmējums tiek izmantots.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Zvana kartīte</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartīte var rādīt dzirdamo abos virzienos.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Ienākošie zvani</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tikai tad, ja tālrunis jau nav jūsu priekšā. Zvana signāls un ikonas krāsa ir daļa no tālruņa, nevis paziņojuma, un notiek neatkarīgi no šī iestatījuma.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Pēc zvana</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Beidzies zvans uzreiz pazūd, un uzreiz atgriežas tastatūra.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Beidzies zvans paliek ekrānā %n sekundi — pietiekami ilgi, lai izlasītu, kā tas beidzās, — un tad atgriežas tastatūra.</numerusform>
            <numerusform>Beidzies zvans paliek ekrānā %n sekundes — pietiekami ilgi, lai izlasītu, kā tas beidzās, — un tad atgriežas tastatūra.</numerusform>
            <numerusform>Beidzies zvans paliek ekrānā %n sekundes — pietiekami ilgi, lai izlasītu, kā tas beidzās, — un tad atgriežas tastatūra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atbildēt uz zvanu</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt zvanu</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Aizturēt vai atsākt</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Izslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Rādīt vai paslēpt tālruni</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Parādīt tālruni priekšplānā</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Neko</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Paziņojums pie paziņojumu apgabala</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasisks</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvans</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Maigs</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitāls</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Uzstājīgs</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 vairs nav, tāpēc tālrunis zvana ar savu skaņu. Izvēlieties to vēlreiz vai kādu no pieciem.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 ir mape, nevis skaņas fails.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nevar nolasīt — pārbaudiet, kam ir atļauts to atvērt.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nav WAV fails. Tālrunis atskaņo WAV; MP3 vai M4A vispirms jāpārveido.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 ir WAV, ko tālrunis nevar atskaņot. Tas atskaņo 16 bitu vai tālruņa kvalitātes WAV, mono vai stereo, ar jebkuru iztveršanas frekvenci.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 nesatur skaņu.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Šī darbvirsmas sesija neļauj lietotnei paņemt taustiņu no pārējās sistēmas, tāpēc tas darbojas tikai tad, kad tālrunis ir fokusā.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Šo kombināciju jau izmanto cita lietotne. Izvēlieties citu.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Šai tastatūrai nav tāda taustiņa.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Šī tastatūra nevar izveidot šādu kombināciju.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Turiet nospiestu arī Ctrl, Alt vai Super — viens pats taustiņš ir taustiņš, ko vairs nevarēsiet rakstīt.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vienmēr</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n gads</numerusform>
            <numerusform>%n gadi</numerusform>
            <numerusform>%n gadu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mēnesis</numerusform>
            <numerusform>%n mēneši</numerusform>
            <numerusform>%n mēnešu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienas</numerusform>
            <numerusform>%n dienu</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Atbildēt “aizņemts”</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Zvanīt otram zvanam</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez ierobežojuma</translation>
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
        <translation>Manuāli</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Jautāt katram zvanam</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Katrs zvans</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Izvēlētās līnijas</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Signāls ik pēc dažām sekundēm</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Man ir viņu piekrišana</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Neko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Zems</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidējs</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Augsts</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pildītas</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontūras</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Divi līmeņi</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Slīdošas joslas</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vilnis</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrs</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Ziemeļblāzma</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Oreols</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stabiņi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Liels</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tikai kļūdas</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Kļūdas un brīdinājumi</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Ierastais</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalizēts</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Viss, ieskaitot SIP ziņojumus</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Gaišs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumšs</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kā šajā datorā</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Izslēgta</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligāta</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ja serveris to atbalsta</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Šim kontam nepieciešams lietotājvārds.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Šim kontam nepieciešama servera adrese.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Ports ir skaitlis no 1 līdz 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Atkārtota reģistrācija notiek ar intervālu no 30 sekundēm līdz 24 stundām.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kā SIP INFO ziņojumi</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Audio straumē (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audio straume</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā, kad jūsu zvani beigsies.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā, kad jūsu zvani beigsies.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā, kad jūsu zvani beigsies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā nākamajā zvanā.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā zvanā.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā zvanā.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanāls</numerusform>
            <numerusform>%1 · %2 kHz · %n kanāli</numerusform>
            <numerusform>%1 · %2 kHz · %n kanālu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nav pievienots)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tukšs</translation>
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
        <translation>Aiziet, kad tajā notiekošais zvans beidzas</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Netiek izmantots</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nav savienots</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Tā tiek glabāta šī datora atslēgu glabātavā, nekad iestatījumu failā.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Šajā darbvirsmā nav atslēgu glabātavas, tāpēc tā tiek glabāta šifrētā failā šajā datorā. To nevar nolasīt cits dators vai cita instalācija — tomēr atslēgu glabātava būtu drošāka, jo to var aizslēgt.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Jūsu sistēmas atslēgu glabātava ir aizslēgta, tāpēc saglabāt nevar. Atslēdziet to un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, ko šis dators glabā, nevar nolasīt: to ierakstīja cita instalācija. Ievadiet to vēlreiz, lai saglabātu no jauna.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Šajā datorā nav vietas, kur to glabāt, tāpēc to nevar saglabāt. Jums tas būs jāievada katru reizi.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Izslēgt moduli %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izslēgt</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Šiem tas ir vajadzīgs, un tie izslēgsies kopā ar to: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Šie turpinās darboties, bet bez tā spēs mazāk: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Tas, ko tie jau saglabājuši, paliek savā vietā. Ieslēdzot tos atkal, tas atgriežas.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Dzēst šo pogu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Poga un tas, ko tā uzrauga, tiks dzēsti. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Dzēst šo kārtulu?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Kārtula %1 tiks dzēsta. Tā tika piegādāta kopā ar programmu un vairs neatgriezīsies — ja vēlaties tikai to apturēt, izslēdziet to. Sarunas, kurām tā jau piemērota, saglabā tās paveikto. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Kārtula %1 tiks dzēsta. Sarunas, kurām tā jau piemērota, saglabā tās paveikto. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Dzēst šo uzvedni?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Uzvedne %1 tiks dzēsta. Tā tika piegādāta kopā ar programmu un vairs neatgriezīsies — ja vēlaties tikai, lai tā netraucē, izslēdziet to. Tās jau uzrakstītais tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Uzvedne %1 tiks dzēsta. Tās jau uzrakstītais tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Dzēst šo ierakstu?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Sarunām jau ir piešķirts %1, tāpēc tas tiek paslēpts, nevis izmests: tas vairs netiek piedāvāts un netiek nodots modeļiem, bet sarunas, kurām tas ir, to joprojām rāda. Ieslēdziet “Rādīt dzēstos”, lai to atkal atrastu.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts. Uz to vēl nekas neatsaucas, tāpēc nekas cits nemainās. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Dzēst šo kontu?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Konts %1 tiks dzēsts, un tā parole tiks izņemta no vietas, kur šis tālrunis to glabāja. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Notīrīt žurnālu?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Viss līdz šim ierakstītais pazūd, un to nevar atgūt. Notīrot pirms problēmas atkārtošanas, fails kļūst pārskatāms; notīrot pēc tam, tiek izmesti pierādījumi.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Sākt no jauna?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Visas kategorijas, birkas, sarkanie karodziņi un norādījumi tiek dzēsti — gan jūsu rakstītie, gan mainītie —, un to vietā nāk programmas sākotnējie. Tas, kādās kategorijās jūsu sarunas jau ir iedalītas, ar kādām birkām un karodziņiem tās atzīmētas, netiek skarts, taču jūsu pievienots kods vairs nebūs sarakstos. Atjaunošanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Visas uzvednes un kārtulas tiek dzēstas — gan jūsu rakstītās, gan mainītās —, un to vietā nāk programmas sākotnējās. Jūsu valodas modeļi, vārdnīcas un viss, ko modeļi jau uzrakstījuši, netiek skarts. Atjaunošanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Dzēst šo atpazinēju?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Dzēst šo modeli?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Atpazinējs %1 tiks dzēsts, un tā atslēga tiks izņemta no vietas, kur šis tālrunis to glabāja. Tā veidotie atšifrējumi tiek saglabāti. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Modelis %1 tiks dzēsts, un tā atslēga tiks izņemta no vietas, kur šis tālrunis to glabāja. Tā jau uzrakstītais tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Atbildes ierobežojums</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksta ierobežojums</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Vienlaicīgi pieprasījumi</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Augšupielādes ierobežojums</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Ilguma ierobežojums</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pauze starp runātājiem</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Darbības punkts</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pieprasīt JSON kā parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pieprasīt katra vārda laiku</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Sūtīt abas puses atsevišķi</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pieprasīt runātāja noteikšanu</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Rakstīt skaitļus ar cipariem</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Operāciju adrese</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Beigt atbildi pēc</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Apvienot īsas atbildes, ja starplaiks līdz</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Garākā atbilde</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Cik lielā mērā modelis drīkst mainīt formulējumu. Nulle nozīmē vienu un to pašu atbildi uz to pašu sarunu katru reizi — tieši tas vajadzīgs kopsavilkumam, ko kāds varētu pārbaudīt. Atstājiet tukšu modelim, kas šo vērtību nepieņem.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Lielākais apjoms, ko modelis drīkst uzrakstīt vienā atbildē. Atstājiet tukšu modelim, kam jālemj pašam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Lielākais apjoms, ko modelis drīkst uzrakstīt vienā atbildē. Šis pakalpojumu sniedzējs to pieprasa, tāpēc to nevar atstāt tukšu.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Cik daudz, pēc šī tālruņa domām, modelis spēj izlasīt vienlaikus. Modelim nekas netiek paziņots: līdz šim apjomam tiek saīsināta gara saruna.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Cik pieprasījumu šis tālrunis vienlaikus var izpildīt.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Lielākais fails, ko šis tālrunis nosūtīs, baitos. Ieraksts, kas to pārsniedz, tiek noraidīts pirms augšupielādes, nevis pēc tās.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Garākais ieraksts, ko šis tālrunis nosūtīs, sekundēs. Nulle nozīmē, ka tālrunis to aprēķina pats: dažiem modeļiem ir savs ierobežojums, un garāks ieraksts tiek nosūtīts pa daļām.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Šis ir paša tālruņa iestatījums. Atpazinējs, kas atdod vārdus ar runātāju pie katra, bet bez replikām, atstāj kādam izlemt, cik ilgs klusums pabeidz repliku, — un šis ir tas skaitlis milisekundēs.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Paša pakalpojumu sniedzēja termins tam, cik rūpīgi strādāt. Atstājiet tukšu, lai izmantotu konta iestatījumu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Ar tiem atšifrējums seko skaņai. Bez tiem rindu joprojām var izlasīt, taču atskaņojot nekas netiek izcelts.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Šeit ierakstītā zvanā abi cilvēki ir divos kanālos, un to nodalīšana ļauj atpazinējam zināt, kurš ko teica. Izslēdziet to serverim, kas apgalvo, ka to spēj, bet nespēj.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kurš teica kuru rindu. Ja abas puses jau pienāk kā divi kanāli, tas nosaka cilvēkus viena kanāla ietvaros.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Summas, datumi un tālruņa numuri tiek atgriezti tā, kā tos raksta, nevis izrunāti vārdiem. Izslēdziet, lai katrs vārds paliktu tāds, kā tika izrunāts.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tikai personīgā konta IAM pilnvarai, kas nepieder nevienai mapei. Pakalpojuma konta API atslēgā jau ir sava mape, tāpēc šo var atstāt tukšu. Ja tā norādīta, modeļa nosaukums bez mapes tiek papildināts ar to.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adrese, kurā tiek vaicāts par nodotas atpazīšanas stāvokli, līdz tā ir pabeigta. Yandex adrese, ja vien jūsu izvietojumam nav citas.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Ja tik ilgi nav jaunu vārdu, suflieris beidz atbildi: tā ir vienīgā robeža atpazinējam, kas pats robežas neatzīmē, un drošības rezerve tam, kas atzīmē un tad apstājas. Tukšs nozīmē sufliera paša īsāko noklusējumu.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Daži atpazinēji sadala vienu teikumu vairākās īsās atbildēs. Īsa atbilde gaida tik ilgi, lai redzētu, vai nākamā pieder pie tās, un abas tiek rādītas kā viena. Tukšs rāda katru, tiklīdz tā pienāk.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Atpazinējs, kas pats nosaka frāzes, var sapludināt vairākas sapulces minūtes. Pēc šī vārdu skaita suflieris beidz atbildi nākamajā pauzē. Tukšs gaida atpazinēju, cik ilgi vajadzīgs.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Reģions</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 šo vērtību nepieņem, tāpēc nekas netiek sūtīts.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Divu burtu valodas kods pēc ISO 639-1. Ja atstāsiet tukšu, izlems atpazinējs, un tas ir pareizi, ja vien jūsu zvani nav valodā, ko tas pastāvīgi pārklausa.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildu parametri</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, vad_filter = true —, kas atpazinējam tiek nodots, kā ir. Atstājiet tukšu, ja vien izmantotā servera dokumentācijā nav kas norādīts.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, top_p = 0.9 —, kas modelim tiek nodots, kā ir. Atstājiet tukšu, ja vien izmantotā servera dokumentācijā nav kas norādīts.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Gaidīšana, minūtes</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Atstājiet tukšu, un gaidīšanas laiks tiks aprēķināts pēc katra ieraksta garuma — tā vajadzētu būt gandrīz visās instalācijās. Iestatiet to, ja zināt, ka jūsu dators ir lēnāks.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena par minūti</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Cik šis atpazinējs ņem par minūti tiešraides audio saskaņā ar savu cenrādi. Suflieris rāda sesijas izmaksas un apstājas pie mēneša griestiem, ko iestatāt sadaļā Suflieris; ja šeit nekā nav, tas norāda, ka summa ir aptuvena, nevis rāda to.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Ievades cena par miljonu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Izvades cena par miljonu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Atstājiet tukšu modelim jūsu datorā: tā darbināšana neko nemaksā, un mēneša izmaksās tas arī būs redzams. Cenas ir paša pakalpojumu sniedzēja — nokopējiet tās no tā cenrāža.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Ja tukšs, tiek noteikts pēc blakus esošās adreses.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Piemēram: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflierim šis lauks ir jāaizpilda.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Ja tukšs, modeļa nosaukums netiek sūtīts. Šis piegādātājs publicē: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Ja tukšs, modeļa nosaukums netiek sūtīts.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adrese atšifrējumiem</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adrese suflierim</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Atslēga</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Pārbaudīt</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelis atšifrējumiem</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Šis modelis atbild ar vārdiem bez laikiem: atšifrējumu var izlasīt, taču tas nav sadalīts rindās, un atskaņojot nekas netiek izcelts.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelis suflierim</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Izmantot kā noklusējumu</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Noklusējums atšifrējumiem</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Noklusējums suflierim</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Paslēpt papildu iestatījumus</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Papildu iestatījumi</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma nosaka, ko modelim prasa un kā atbilde tiek attēlota. Vārdi, ar kuriem tiek prasīts, ir rinda “%1” sadaļā Vārdnīcas → Norādījumi.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma nosaka, ko modelim prasa un kā atbilde tiek attēlota. Nomainiet to, un tā pati uzvedne atgriezīsies kā rindkopa, saraksts vai tabula.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Par ko kļūst atbilde. Vienas rindas kopsavilkums parādās sarunu sarakstā blakus zvanītājam; kategorija iedala sarunu; birkas un sarkanie karodziņi nonāk savās vārdnīcās un filtros.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Atbildes forma</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Sūtīt arī</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Pievieno pēc formas paša teksta un teikuma par valodu, tādā secībā, kādā tie uzskaitīti. Rakstiet savus sadaļā Vārdnīcas → Norādījumi — “atbildi īsi”, “nekad nesauc cenu” —, un katra uzvedne, kurai tos atzīmēsiet, tos ietvers.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Atpazinējs</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Neviens šeit esošs atpazinējs nespēj klausīties sarunas laikā. Pievienojiet kādu sadaļā Atšifrēšana un nospiediet Pārbaudīt — neviens nedarbojas, kamēr tam nav adreses vai atslēgas.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kad atbilde beigusies</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seši atpazinēji norāda, kur atbilde beidzas, četri — ne. Atpazinēja paša atbilde izmanto pauzi, ja tam pašam nav robežas, tāpēc tieši šo iestatījumu jāatstāj ieslēgtu.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Atpazīt arī manu pusi</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Otra sesija tajā pašā atpazinējā, par divkāršu cenu. Jūsu vārdi nonāk kolonnā un tajā, ko stāsta modelim, bet nekad nav tas, par ko modelim jautā.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Loma — kas ir modelis</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Uzvedne</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Atstājiet tukšu, un modelim nekas netiek prasīts — vārdi tiek rādīti, tiklīdz pienāk, un maksāt jāmaksā tikai par atpazinēju.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Var izmantot: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Atbildes valoda</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Valodas kods</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, temperature = 0.7. Tie ir noteicošie pār modeļa iestatījumiem tikai šai uzvednei.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatījums</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dublēt</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>jebkurš no tiem</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tikai tad, ja visi šie nosacījumi ir patiesi</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kā</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kurš</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Cik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Dzēst šo nosacījumu</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Pievienot nosacījumu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Darbība</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Uzvedne</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Birka</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kods</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Mazie burti, cipari un defises. Tieši to glabā viss pārējais, tāpēc to vairs nevar brīvi mainīt, tiklīdz uz to atsaucas kāda saruna.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kods: %1 — nemaināms, jo uz to jau atsaucas sarunas. Augstāk esošo nosaukumu var brīvi mainīt.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Ko pasaka modelim</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ko tas nozīmē</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Tiek sūtīts burtiski pirms uzvednes. Iztukšojiet to, un nekas tāds netiek sūtīts; izdzēsiet ierakstu, un tā vietā tiek sūtīts programmas sākotnējais teksts.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Šis teikums modelim tiek dots kopā ar nosaukumu, tāpēc rakstiet, kas padarītu atbildi pareizu, nevis to, kā ieraksts saucas.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Nopietnība</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ko saņem gadījums, ja modelis nenorāda citādi.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Dzēsts</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Dzēsts ieraksts vairs netiek piedāvāts un netiek nodots modeļiem. Sarunas, kurām tas jau ir, to joprojām rāda.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Šis ieraksts ir piegādāts kopā ar programmu, un tā nosaukums ir tulkots. Ja šeit mainīsiet vārdus, tie kļūs par jūsējiem un vairs nesekos saskarnes valodai.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nosaukums (neobligāts)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Servera adrese</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Paslēpt servera iestatījumus</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Servera iestatījumi</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentifikācijas lietotājs</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Pārbaudīt sertifikātu</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Noņemiet atzīmi tikai serverim, kura sertifikātu administrators izveidojis pats. Savienojums paliek šifrēts, taču jebkurš starp jums un serveri varētu uzdoties par to.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Zvanu šifrēšana</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifrē šī konta zvanu skaņu (SRTP). “Obligāta” noraida zvanu, ko serveris nešifrēs.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Izejošais starpniekserveris</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Reģistrators</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Atkārtota reģistrācija, sekundes</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tastatūras signāli</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atbildēšana</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atbildēt automātiski</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Vispirms zvanīt, sekundes</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>No 1 līdz %1 sekundēm. Atstājiet aizkavi tukšu, lai atbildētu uzreiz, bez zvanīšanas. Zvans, kas pienāk, kamēr jau esat sarunā, vienmēr zvana un gaida jūs.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiķete</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Rādīt, vai šī līnija ir aizņemta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Vispirms izvēlieties līniju: tālrunis jautā par šo numuru tās līnijas centrālei, tāpēc tam jāzina, kurai.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Zvani</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Citu lietotņu tveršana</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Lietotne</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pievienot kontu</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Piezvanīt</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atbildēt uz zvanu</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ierakstīt zvanu</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ieslēgt tveršanu</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Notvert sarunu</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Piešķirt nosaukumu</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Pievienot atpazinēju</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Atšifrēt sarunu</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Pievienot modeli</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Apstrādāt atšifrējumu</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Atļaut sufliera izmantošanu</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Palaist suflieri</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Meklēt teiktajā</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportēt ierakstu</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportēt kopsavilkumu</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Palaist kopā ar datoru</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Uzturēt atjauninātu</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Sūtīt paplašināto atskaiti</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Pastāstiet savu viedokli</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konts ir SIP līnija, ko izsniedzis jūsu pakalpojumu sniedzējs vai uzņēmums: serveris, lietotājvārds un parole. Kamēr neviens konts nav reģistrēts, tālrunis nevar ne zvanīt, ne saņemt zvanus, un visi tālāk minētie soļi gaida to. Iestatījumi, sadaļa Konti.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Viens izejošs zvans apstiprina trīs lietas uzreiz: ka konts ir reģistrēts, ka izmantotais mikrofons ir tas, kuru domājāt, un ka otra puse jūs dzird.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Ienākošs zvans tiek piedāvāts kartītē ar zvanītāja vārdu. Ja logs nav jūsu priekšā, tas pats piedāvājums pienāk kā paziņojums ar pogu Atbildēt.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Ieraksts ir tas, ar ko strādā šī saraksta atlikusī daļa: to atšifrē, apkopo, marķē ar birkām un tajā meklē. Iestatījumi, sadaļa Ierakstīšana.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Sarunas Zoom, Teams vai pārlūkā nav šī tālruņa zvani, taču tas tās var ierakstīt tāpat: to, ko dators atskaņo, vienā kanālā, jūsu mikrofonu — otrā. Nekas cits tajā lapā nedarbojas, kamēr šis nav ieslēgts. Iestatījumi, sadaļa Tveršana.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Notverta saruna tiek glabāta, atšifrēta un apstrādāta tieši tāpat kā paša tālruņa zvans. Skaņa ir sliktāka, jo tā tiek salikta no divām operētājsistēmas ierīcēm, nevis ņemta no zvana iekšpuses.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Notverta saruna tiek saglabāta ar tās lietotnes nosaukumu, kurā tā bija dzirdama, un tas neko nepasaka par tās saturu. Nosaukumu vēlāk rāda saraksts un meklēšana.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Atpazinējs pārvērš ierakstītu runu tekstā. Tas var darboties šajā datorā vai jūsu tīklā — tad audio paliek, kur ir —, vai arī būt pakalpojums citur. Iestatījumi, sadaļa Atšifrēšana.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Atšifrējumu lasa meklēšanas lauks, un to saņem valodas modelis. Bez tā ierakstu var tikai atskaņot.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Viena atzīme nosaka, vai suflieri vispār var palaist, un nekas cits tajā lapā nedarbojas, kamēr tā nav ieslēgta. Tā ir atsevišķa atzīme, jo suflieris sūta otras puses teikto atpazinējam runāšanas brīdī, un par to maksā pa minūtēm. Iestatījumi, sadaļa Suflieris.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflieris klausās zvanu tā laikā un pieraksta teikto, katru pusi savā kolonnā. Ja uzvedne kaut ko jautā modelim, atbilde parādās blakus vārdiem — tāpēc to ir vērts turēt atvērtu intervijā vai sarežģītā sarunā.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Valodas modelis izlasa atšifrējumu un uzraksta, kas sarunā tika panākts: kopsavilkumu, veicamās darbības, apspriestās tēmas un visu, kam vērts pievērst uzmanību. Iestatījumi, sadaļa Apstrāde.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Modeļa uzrakstītais tiek glabāts blakus ierakstam, un to var lasīt, kopēt un eksportēt. Tieši tas padara garu sarunu vērtu atvēršanai arī pēc gada.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Lauks virs saraksta meklē atšifrējumos, kā arī vārdos un numuros, tāpēc pietiek ar vārdu, ko kāds teica martā, lai atrastu zvanu, kurā tas tika teikts.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Sarunu var saglabāt kā audio failu, lai to pārsūtītu vai glabātu vietā, ko šis tālrunis nepārvalda. Kopija sarakstā paliek savā vietā, un uz to joprojām attiecas glabāšanas noteikumi.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Modeļa uzrakstīto var saglabāt atsevišķā failā. Parasti tieši to pārsūta, nevis ierakstu.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Tālrunis, kas nedarbojas, nezvana. Automātiskā palaišana to palaiž, kad piesakāties, un tas var startēt bez loga, paziņojumu apgabalā. Iestatījumi, sadaļa Palaišana.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Tālrunis reizi dienā pārbauda, vai ir jauna versija, un paziņo, ja tāda ir. Nekas netiek lejupielādēts vai instalēts, kamēr to nepieprasāt. Iestatījumi, sadaļa Par programmu.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Paplašinātā atskaite pievieno, cik zvanu un tveršanu šis tālrunis apstrādājis un kāda veida centrālē tas reģistrējas. Tajā nav neviena numura, vārda vai teiktā. No tās uzzinām, kuras sistēmas jāturpina atbalstīt. Iestatījumi, sadaļa Par programmu.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Tas, kas nedarbojas, kā trūkst un kas jums traucēja, nonāk pie cilvēkiem, kas veido šo tālruni. Tas ir īsākais ceļš no kļūdas līdz labojumam.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Nospiediet Pievienot lapas augšdaļā un ievadiet serveri, lietotājvārdu un paroli. Punkts blakus līnijai kļūst zaļš, tiklīdz tā ir reģistrēta; ja nav, līnijā redzams servera atbildes teksts.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Ierakstiet vai ielīmējiet numuru laukā tālruņa augšdaļā — drošākais ir pilns starptautiskais formāts — un nospiediet zaļo taustiņu. Kartīte, kas aizstāj tastatūru, ir vieta, kur zvanu aiztur, izslēdz skaņu, pāradresē un beidz.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Šim nekas nav jāiestata. Ir vērts iestatīt, kā tālrunis paziņo par zvanu — ar paziņojumu, parādot logu priekšplānā vai nekā —, lapā Izskats, sadaļā Ienākošie zvani.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Notiekoša zvana kartītē nospiediet Ierakstīt. Pirmais iestatījums tajā lapā nosaka, kas notiek bez jautāšanas — katrs zvans, jautājums katru reizi vai tikai izvēlētās līnijas —, bet pārējie nosaka, kas tiek paziņots otrai pusei pirms ieraksta sākuma.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Atzīmējiet “Atļaut skaņas tveršanu”. Zem tā: vai tveršana sākas pati, cik sekundes pirms sākuma tiek saglabātas un kuras lietotnes nekad netiek ierakstītas.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Sāciet sapulci citā lietotnē. Tveršana var sākties pati vai gaidīt, kad nospiedīsiet Ierakstīt joslā zem numura sastādīšanas paneļa. Darbības laikā josla zīmē abus kanālus, tāpēc varat redzēt, ka pienāk katra puse.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Atveriet ierakstu logu, atrodiet sarunu un tās rindā nospiediet Pārdēvēt. Ievadītais aizstāj lietotnes nosaukumu, nevis tiek pievienots tam blakus.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Pievienojiet to tajā lapā: tā veidu, adresi un pakalpojumam — atslēgu. Pārbaude parāda, vai tas atbild, pirms uz to paļaujaties. Zvanos runātā valoda ir atsevišķs iestatījums, kas nav saistīts ar saskarnes valodu.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Atveriet sarunu ierakstu logā un nospiediet Atšifrēt vai iestatiet, lai tas notiktu katram ierakstam, tiklīdz tas pienāk. Tas aizņem minūtes, nevis sekundes, un josla virs saraksta rāda, kas notiek.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Atzīmējiet “Atļaut sufliera izmantošanu”. Zem tā: kurš atpazinējs klausās, kuram modelim jautā un cik katrs drīkst iztērēt mēnesī.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Zvana laikā sufliera logā nospiediet Sākt. Tas ir tumšs, kamēr nav sarunas, atpazinēja, kas spēj klausīties, un uzvednes, kas nosaka, ko darīt ar dzirdēto, — logs parāda, kas no tā trūkst.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Pievienojiet modeli tāpat kā atpazinēju un iestatiet griestus tā tēriņiem. Tas, ko modelim jautā, ir uzvedne, un šī tālruņa līdzi piegādātās uzvednes ir tajā pašā lapā.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Atveriet sarunu ar atšifrējumu, nospiediet pogu AI virs tā un izvēlieties uzvedni — vai iestatiet, lai tas notiktu, tiklīdz katrs atšifrējums ir gatavs. Atbildes atrodas tajā pašā sarakstā, kur atšifrējums.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Rakstiet laukā virs saraksta. Blakus esošās vadīklas sašaurina atlikušo — pēc veida, perioda, kategorijas un atzīmes — un darbojas kopā ar meklēšanu, nevis tās vietā.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Atveriet sarunu, atskaņotājā nospiediet Saglabāt kopiju un izvēlieties, kur saglabāt failu.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Atveriet vajadzīgo atbildi blakus atšifrējumam un nospiediet Saglabāt kā. Tiek saglabāts teksts tieši tāds, kāds tas ir ekrānā.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Atzīmējiet “Palaist tālruni, kad piesakos” un arī otru rūtiņu, ja tam jāstartē bez loga. Nekas cits datorā netiek mainīts.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Atzīme ir lapā Par programmu, sadaļā Atjauninājumi, ar versiju blakus un pogu, kas pārbauda tūlīt.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trīs līmeņi ir tajā lapā, ar pilnu sarakstu, ko katrs sūta, blakus. To var mainīt jebkurā laikā, jebkurā virzienā.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Veidlapa ir lapas Par programmu apakšā: temats, ziņojums un, ja vēlaties atbildi, adrese. Līdzi tiek nosūtīta versija un sistēmas veids, bet žurnāls — tikai tad, ja to pievienojat.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ieslēgt moduli %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modulis %1 ir izslēgts, tāpēc nekas šajā grupā nav spēkā un nekas netiek ieskaitīts augstāk. Iestatījumi, sadaļa Moduļi.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Atzīmējiet to lapā Moduļi. Tas stājas spēkā uzreiz — tālrunis nav jārestartē —, un soļi, ko tas pievieno, parādās šeit.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentācija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Doties uz vietni %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pārskats</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n pabeigts</numerusform>
            <numerusform>%n pabeigti</numerusform>
            <numerusform>%n pabeigtu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>atlicis %n</numerusform>
            <numerusform>atlikuši %n</numerusform>
            <numerusform>atlicis %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Viss ir iestatīts. Šeit nekas negaida jūs.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Nospiediet rindu, lai izlasītu, kam tā paredzēta, un atvērtu vietu, kur to iestata.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Doties turp</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Darbojas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Gaida citu</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Atkarīgs pats no sevis</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Netika palaists</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduļi</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Viss, ko dara šis tālrunis, ir kāds no tiem. Izslēgšana stājas spēkā uzreiz un atstāj jau saglabāto savā vietā.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Spraudņa fails ir pazudis</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nospiediet taustiņu…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nav iestatīts</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Visur</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Šai kombinācijai jau ir piešķirts cits īsinājumtaustiņš.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Noklikšķiniet uz īsinājumtaustiņa un nospiediet kombināciju; noklikšķinot vēlreiz — vai nospiežot Esc —, tas tiek notīrīts. “Visur” paņem kombināciju no pārējās darbvirsmas.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automātiskā palaišana</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Palaist tālruni, kad piesakos</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Palaist minimizētu, bez loga</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Tālrunis, kas startē kopā ar sesiju, saņem zvanus no brīža, kad apsēžaties.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Aizvēršana</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Turpināt tālruņa darbību, kad logs ir aizvērts</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Aizvērts logs nav nolikta klausule: zvani joprojām pienāk, un ikona paziņojumu apgabalā atver logu no jauna. Izslēdzot šo, loga aizvēršana aizver programmu.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Aizvērts logs nav nolikta klausule: zvani joprojām pienāk, un tālrunis gaida minimizēts uzdevumjoslā. Izslēdzot šo, loga aizvēršana aizver programmu.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Zvanu saites</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Šis tālrunis atver tel:, callto: un sip: saites.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Tālruņa numuri tīmekļa lapās tiek atvērti ar %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nekas šajā datorā neatver tālruņa numurus tīmekļa lapās.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Atvērt zvanu saites ar šo tālruni</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Zvanīt uzreiz, nespiežot Zvanīt</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Noklikšķināts numurs nonāk numura sastādīšanas panelī un gaida tur. Ieslēdziet šo, lai tas tiktu izsaukts, tiklīdz pienāk.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Lietotņu izvēlne</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Rādīt tālruni lietotņu izvēlnē</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Ieraksts palaiž šo failu no tā pašreizējās atrašanās vietas. Ja to pārvietosiet, tālrunis nākamajā palaišanas reizē ierakstu izlabos; ja to izdzēsīsiet, darbvirsma to vairs nepiedāvās.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kā tālrunim izskatīties?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Tie paši logi katrā izkārtojumā — atšķiras tikai to novietojums.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>To var mainīt jebkurā laikā iestatījumu sadaļā Izskats.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Paturēt šo</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Izmantot šo un restartēt</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Divi logi</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakts</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Viens logs</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Malas josla</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Tikai ikona</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Vairāki logi</translation>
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
        <translation>Neviena līnija vēl nav reģistrēta.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Neviens konts nav ieslēgts, tāpēc nav līnijas, no kuras zvanīt.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Šai rindai nav numura, uz kuru atzvanīt.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jau notiek tik zvanu, cik šis tālrunis spēj apkalpot.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Konta, no kura būtu jāzvana, vairs nav.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Tiek sūtīts vienmēr</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Tiek sūtīts arī paplašinātajā režīmā</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Netiek sūtīts nekad, nevienā režīmā</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Atskaites</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Paplašināts</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Pamata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Atspējots</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Kas tiek ziņots</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Šī programma sūta mums nelielu atskaiti par sevi, lai mēs zinātu, kuras versijas un kuras sistēmas jāturpina atbalstīt. Lūk, ko tieši tas nozīmē; to var jebkurā laikā mainīt iestatījumu sadaļā Par programmu.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Izlasiet līdz beigām, lai turpinātu.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Turpināt</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Vienas rindas kopsavilkums</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Veicamās darbības</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Novērtējums</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sarkanie karodziņi</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tēmas</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Vārdi un numuri</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tulkojums</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Jautājums par zvanu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Kaut kas savs</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Tiešsaistes suflieris</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Rindkopa</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Darāmo darbu saraksts</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kodi no vārdnīcas</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Vērtējums ar pamatojumu</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kritēriji, vērtēti pa vienam</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Gadījumi ar vārdiem un brīdi</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Atbilde ar pamatojumu</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON jūsu struktūrā</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Tā, kurā runāja</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Šīs programmas valoda</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vienmēr viena valoda</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Vēl nekas nav atšifrēts, tāpēc nav ar ko to izmēģināt.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>nav numura</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Veidots no pēdējās atšifrētās sarunas: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Atlasīt visu</translation>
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
        <translation>Numurs vai adrese</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Pāradresēt tūlīt</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Vispirms pajautāt</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Vai nodot to zvanam, kas jums jau ir</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt zvanu</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Pāradresēt: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu sarakstā zem tālruņa.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu ar pogu cilņu beigās.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu tālruņa izvēlnē paziņojumu apgabalā.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nekas nav atvērts. Atveriet logu ar tālruņa pogām.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Atvērt sadaļu</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sapulce: %1</translation>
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
        <translation>Valodas modelis vēl nav iestatīts. Pievienojiet to iestatījumu sadaļā Apstrāde.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Visas uzvednes ir izslēgtas. Ieslēdziet kādu iestatījumu sadaļā Apstrāde.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>To nevarēja ievietot rindā. Iespējams, apstrāde ir izslēgta vai ierakstu datubāzē nevar rakstīt.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>zema</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidēja</translation>
    </message>
    <message>
        <source>high</source>
        <translation>augsta</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>atbilde</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>atbilst</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>vāji</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatbilst</translation>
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
        <translation>ienākošs</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>izejošs</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>šis tālrunis</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>cita lietotne</translation>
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
        <translation>Ja %1, tad %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, un </translation>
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
            <numerusform>Notiek %n atšifrēšana</numerusform>
            <numerusform>Notiek %n atšifrēšanas</numerusform>
            <numerusform>Notiek %n atšifrēšanu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Top %n atbilde</numerusform>
            <numerusform>Top %n atbildes</numerusform>
            <numerusform>Top %n atbilžu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n neizdevās</numerusform>
            <numerusform>%n neizdevās</numerusform>
            <numerusform>%n neizdevās</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Teikts</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[trūkst %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Atbildēts</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Viena telpa, tāpēc suflieris visu dzird kā otru pusi.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Šī mēneša modeļu limits ir izlietots. Vārdi turpina pienākt; ieteikumi ir apturēti.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Šī mēneša atpazinēju limits ir izlietots. Šis suflieris apstājās pēdējās atbildes beigās.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Atpazinējs nesāka klausīties. Pārbaudiet tā tiešraides adresi un modeli sadaļā Iestatījumi → Atšifrēšana.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Šajā uzvednē norādītais atpazinējs tagad nevar klausīties: tas ir izslēgts vai nespēj klausīties, kamēr kāds runā. Izvēlieties citu uzvednē, sadaļā Iestatījumi → Suflieris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Neviens šeit esošs atpazinējs nespēj klausīties sarunas laikā. Pievienojiet kādu sadaļā Iestatījumi → Atšifrēšana.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Vispirms jāinformē otra puse. Sāciet šīs sarunas ierakstīšanu vai mainiet, ko par piekrišanu nosaka Iestatījumi → Ierakstīšana.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Šoreiz ieteikums netika saņemts. Vārdi joprojām pienāk.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Šīs sarunas bibliotēkā vairs nav. Izvēlieties citu.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Šajā failā nav skaņas, ko šis tālrunis spētu nolasīt. Tas pieņem mp3 un wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflieris ir izslēgts. Iestatījumi → Suflieris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Neviens šeit esošs atpazinējs nespēj klausīties, kamēr kāds runā. Iestatījumi → Atšifrēšana.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nav ko palaist. Iestatījumi → Suflieris, un pievienojiet asistentu.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Gaida, kad uz zvanu atbildēs.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 klausīšanās, %2 vaicāšana</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (aptuveni)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Vaicā…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Atbildēja. Šim atpazinējam nav izvēlamu modeļu.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Atbildēja un piedāvā %n modeli.</numerusform>
            <numerusform>Atbildēja un piedāvā %n modeļus.</numerusform>
            <numerusform>Atbildēja un piedāvā %n modeļu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Atbildēja. Tas neuzskaita savus modeļus — ievadiet nosaukumu.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nekas neatbildēja.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Atteikts: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Sarunas %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Virziens</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Puse</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konts</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Karodziņi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ien.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>izej.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kods sastāv no mazajiem burtiem, cipariem un defisēm — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Citam šī saraksta ierakstam jau ir šāds kods.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Lietotnes palaišanas fakts, versija un saskarnes valoda</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operētājsistēmas versija, lokalizācija, valsts un laika josla</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Zvanu un notverto sarunu skaitītāji</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Pievienotās centrāles ražotājs un versija, nekad ne adrese</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Cik pārskata soļu ir izpildīti, un izvēlētais izkārtojums</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numuri, uz kuriem zvanījāt vai no kuriem jums zvanīja</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Konti, paroles vai jebkas no atslēgu glabātavas</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakti, sarunas, atšifrējumi vai ieraksti</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Jebkas, ko ievadījāt, un jebkādi privāti dati šajā datorā</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Katra instalācija izveido sev vienu nejaušu identifikatoru, lai atskaites no vienas programmas kopijas varētu atpazīt kā vienas kopijas atskaites. Tas nav atvasināts ne no kā, kas attiecas uz jums vai jūsu datoru, un nevienu nenosauc — taču, tā kā tas ir pastāvīgs, atskaites ar to var savstarpēji sasaistīt. Tāpēc tās ir pseidonimizētas, nevis anonīmas, un mēs labāk to pasakām, nekā sauktu tās par anonīmām un kļūdītos.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Pamata atskaites juridiskais pamats ir leģitīmās intereses: zinot, kuras versijas tiek lietotas, labojums var sasniegt tos, kam tas vajadzīgs. Viss, ko pievieno paplašinātā atskaite, ir tur tāpēc, ka jūs to izvēlējāties, un to var mainīt šeit jebkurā laikā. Atskaišu pilnīga izslēgšana ir Orvanel funkcija.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Vēl ne — uz paziņojumu vēl nav atbildēts.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Pieņēma: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Neviens serveris to nepieņēma.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Paldies — jūsu ziņojums ir nosūtīts.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Ziņojumu šobrīd nevarēja nosūtīt. Nekas nav zaudēts — mēģiniet vēlreiz nedaudz vēlāk.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Žurnāla beigas, apmēram %1 kB, un pēdējā avārijas atskaite, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Žurnāla beigas, apmēram %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Izlemj atpazinējs</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Pēc pauzes</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tikai tad, kad es prasu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nav tāda viettura {{%1}}. Pieejamie ir norādīti zem lauka.</translation>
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
        <translation>Jūs</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Viņi</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>tiešraidē</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Neviens atpazinējs nav iestatīts, vai izvēlētais ir izslēgts. Iestatījumi → Atšifrēšana.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Šīs sarunas skaņas vairs nav, tāpēc nav ko sūtīt.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>To nevarēja ievietot rindā. Iespējams, ierakstu datubāzē nevar rakstīt.</translation>
    </message>
</context>
</TS>
