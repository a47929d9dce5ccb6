<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefonul nu a putut porni.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Detaliile complete se află în %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Pe scurt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Subiecte</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Menționate</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestii</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>se transcrie</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>se întreabă un model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>se pune o etichetă</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>se oprește și nu mai rulează alte reguli</translation>
    </message>
    <message>
        <source>is</source>
        <translation>este</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nu este</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>conține</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>este cel puțin</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>este cel mult</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>există unul</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nu există niciunul</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>categoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>etichetele</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>semnalele de alarmă</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>direcția</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>contul</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>durata în secunde</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numărul</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>limba vorbită</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>ora la care a început</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>de unde a venit</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Apel primit · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respingere</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>S-a auzit o conversație</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Înregistrare mereu pentru această aplicație</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Apelare</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Apelului i se răspunde din notificare și este controlat din zona de notificare.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>se transcrie</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>se întreabă un model</translation>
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
        <translation>liber</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sună</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>în apel</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linia nu este înregistrată la server</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>se interoghează centrala</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nu are acest număr</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala nu raportează starea acestei linii</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrala nu răspunde</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Încă nu există conexiune, așa că apelul nu a putut fi efectuat.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nu este activată nicio linie de pe care să se poată apela.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Tasta respectivă nu are niciun număr.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sunt deja atâtea apeluri câte poate susține acest telefon.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Apelul nu a putut fi efectuat.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Nu se înregistrează: pe disc a rămas doar spațiul minim. Eliberați spațiu sau modificați limita în Setări.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Înregistrarea nu a putut porni.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Se deconectează…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serverul a respins acest nume de utilizator sau această parolă.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Serverul a refuzat acest cont. Verificați parola și dacă acestui cont i se permite înregistrarea de aici.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serverul nu cunoaște acest cont.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Serverul nu a putut fi contactat. Verificați adresa, portul și rețeaua.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresa serverului nu a fost găsită. Verificați dacă nu există greșeli de scriere.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serverul este temporar indisponibil.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certificatul serverului nu a putut fi verificat. Dacă administratorul serverului l-a creat el însuși, debifați Verificarea certificatului în Setările serverului.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Ceva din aceste setări nu este valid.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Parola acestui cont nu a putut fi citită din portchei. Deblocați-l și conectați-vă din nou.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serverul a refuzat conexiunea dintr-un motiv necunoscut.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (și încă %n cont)</numerusform>
            <numerusform>%1: %2 (și încă %n conturi)</numerusform>
            <numerusform>%1: %2 (și încă %n de conturi)</numerusform>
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
        <translation>Se apelează…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Sună…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Pus în așteptare</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>În conferință</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>În apel</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferat</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupat</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Respins</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Preluat de alt telefon</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Fără răspuns</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Apel pierdut</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Număr inexistent aici</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nepermis</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Niciun format audio comun</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serverul nu a putut face legătura</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nu a putut fi contactat</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Fără microfon sau difuzoare</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nu s-a realizat</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Apel încheiat</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 este ocupat. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 nu există. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nu a răspuns. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Serverul dumneavoastră nu a spus niciodată ce s-a întâmplat cu acest transfer, ceea ce este o eroare de partea lui. Apelul este din nou la dumneavoastră, iar transferul s-ar putea totuși realiza.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Transferul nu s-a realizat. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>se așteaptă linia</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>următoarea încercare în %n secundă</numerusform>
            <numerusform>următoarea încercare în %n secunde</numerusform>
            <numerusform>următoarea încercare în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Încercarea %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transfer %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Se pornește…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Sistemul de sunet și SIP nu a putut porni, așa că acest telefon nu poate efectua apeluri: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Nu deranjați — apelurile primite sunt refuzate</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Dezactivare</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Această fereastră nu are tastatură de apelare. Modulul care o afișează este dezactivat.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Ferestre</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Se înregistrează. Vă apelează %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Se înregistrează %n conversație</numerusform>
            <numerusform>Se înregistrează %n conversații</numerusform>
            <numerusform>Se înregistrează %n de conversații</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Se înregistrează: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Se capturează: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Vă apelează %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>În așteptare: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>În apel cu %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonul este oprit</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nu este configurat niciun cont</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Neconectat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linie conectată; %1 nu</numerusform>
            <numerusform>%n linii conectate; %1 nu</numerusform>
            <numerusform>%n de linii conectate; %1 nu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linie conectată</numerusform>
            <numerusform>%n linii conectate</numerusform>
            <numerusform>%n de linii conectate</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unire cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unire toate</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reluare înregistrare</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauză înregistrare</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Oprire captură %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Pornire captură</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Altă aplicație</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Formare număr…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ascundere telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Afișare telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contacte…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Istoric apeluri…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Setări…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Respingere</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reluare</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activare microfon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Fără sonor</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transfer…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separare</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închidere apel</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonul încă rulează</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Apelurile continuă să sosească. Pictograma de aici readuce fereastra, iar din Setări → Pornire puteți dezactiva acest comportament.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Vă apelează %1. Dacă ieșiți, apelul va fi refuzat.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Sunteți în apel cu %1. Dacă ieșiți, apelul va fi închis.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Se capturează %1. Dacă ieșiți, înregistrarea se va opri.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ieșiți din telefon?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Se înregistrează %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Spuneți-le celorlalți că înregistrați. Acest telefon nu poate anunța acest lucru în locul dumneavoastră.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Baza de date nu poate fi citită</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Reluare de la zero</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza de date a acestui telefon a fost creată de o altă versiune, iar aceasta nu o poate citi. Nu există nicio modalitate de a o transfera.

Reluarea de la zero creează una goală: toate contactele și toate apelurile din istoric dispar, iar acest lucru nu poate fi anulat. Apelurile propriu-zise nu sunt afectate.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Este disponibilă o versiune nouă</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizare acum</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Descărcare pachet</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versiunea %1 este gata de instalare. Telefonul va reporni în ea.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versiunea %1 este disponibilă. Această versiune a fost instalată dintr-un pachet, așa că cea nouă se instalează în același mod.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Adăugați în meniu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Acest telefon este un singur fișier, iar mediul desktop nu îl pornește cu dublu clic. O intrare în meniul de aplicații vă permite să-l găsiți acolo unde vă găsiți și celelalte programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Puteți modifica acest lucru mai târziu în Setări, la Pornire.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Calea este în clipboard</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Nu s-a procesat nimic luna aceasta.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limita a fost atinsă, așa că regulile s-au oprit până la începutul lunii următoare. Puteți în continuare să cereți lucruri manual.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Fereastra principală, setări, pictograme etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Butoane</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Butoanele de lângă tastatura de apelare și indicatoarele lor luminoase</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Înregistrarea unei conversații care are loc în altă aplicație</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticare</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Urmărirea SIP, statisticile media și contoarele</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Agendă</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Agenda de adrese</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrare</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>API-ul local și webhookurile</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Stocare media</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteca de conversații și cât timp sunt păstrate</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Instrucțiunile și regulile care le declanșează</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ascultarea unei conversații în desfășurare și oferirea de sugestii</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Înregistrarea apelurilor și informarea celeilalte părți despre aceasta</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, conturi, apeluri, tastatura de apelare și istoricul apelurilor</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Bază de date locală</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza de date folosită ca stocare locală</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorii, etichete și semnale de alarmă — codurile la care face trimitere tot restul</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Motoarele de recunoaștere, coada care le alimentează și transcrierile pe care le produc</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfață în browser</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Unele funcții într-un browser local</translation>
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
        <translation>Vosk (pe propriul computer)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (pe propriul computer)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (pe propriul computer)</translation>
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
            <numerusform>Luna aceasta: %1, în %n cerere.</numerusform>
            <numerusform>Luna aceasta: %1, în %n cereri.</numerusform>
            <numerusform>Luna aceasta: %1, în %n de cereri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Luna aceasta: %1 tokenuri, în %n cerere, fără cost.</numerusform>
            <numerusform>Luna aceasta: %1 tokenuri, în %n cereri, fără cost.</numerusform>
            <numerusform>Luna aceasta: %1 tokenuri, în %n de cereri, fără cost.</numerusform>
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
        <translation>Copiere număr</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Prezentare</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Comenzi rapide</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacte</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Istoric apeluri</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Apeluri și controlul lor</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Un apel nou</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Încheierea unui apel</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Schimbarea stării unui apel</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nespecificat</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Această versiune nu are o adresă de actualizare, așa că nu verifică niciodată. Versiunile publicate pe site au una.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Se caută…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Aveți cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versiunea %1 este disponibilă. Nu se descarcă nimic până nu cereți.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versiunea %1 este disponibilă. Această copie a fost instalată dintr-un pachet, așa că cea nouă se instalează în același mod.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Se descarcă versiunea %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versiunea %1 este gata. Telefonul se va închide și va porni din nou.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Niciun server de actualizare nu a răspuns.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Încă nu s-a verificat.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentație: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Țară</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detectare automată</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ne ajută să alegem cel mai bun server de actualizare și deschide calea către serviciile de limbaj și vorbire găzduite în țara dumneavoastră.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Acest computer este online, așa că serverele înseși nu au putut fi contactate. Indicarea mai sus a țării în care se află acest telefon poate ajuta: poate există unul mai aproape.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ultima verificare: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Descărcare pachet</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalare și repornire</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Versiunea nouă este descărcată. Instalarea repornește telefonul, așa că vă așteaptă: apăsați butonul de mai sus când nu este nimic în desfășurare.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce s-a schimbat</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Căutare automată a actualizărilor</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>O dată pe zi și la scurt timp după pornirea telefonului. Cere unui server un singur fișier mic și nu se descarcă sau instalează nimic fără acordul dumneavoastră.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licență</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Se trimite un raport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Trimitere telemetrie acum</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Această versiune nu trimite niciun raport propriu; versiunile publicate pe site trimit. Un mesaj pe care îl scrieți mai jos se trimite indiferent de versiune.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Numele dumneavoastră</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresă pentru răspuns</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambele sunt opționale. Fără o adresă nu vă putem răspunde.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Atașare jurnal</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Se trimite…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimitere</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Realizat cu</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Fiecare este folosit sub licența indicată alături. Acolo unde o componentă oferă mai multe, cea numită este cea aleasă.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Aranjament</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Toate aranjamentele conțin aceleași ferestre; diferă doar locul în care stau. Pentru a-l schimba, telefonul se închide și se deschide din nou.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Aplicare și repornire telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nu în timpul unui apel.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Schimbați aranjamentul?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Repornire</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonul se va închide și se va deschide din nou în aranjamentul %1. Nu se pierde nimic din ce ați setat.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Bara stă de-a lungul marginii de sus a acestui ecran.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Doar interfața. Limba vorbită într-un apel este o setare separată și vine odată cu transcrierile.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambele se aplică imediat, în timpul unui apel sau în afara lui.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictograme</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Imaginile de pe butoanele de apel. O chestiune de gust: ambele grosimi sunt aceleași desene, iar dimensiunea schimbă cât de mari sunt desenate, nu ce desen se folosește.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Cartelă de apel</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Cartela poate arăta ce aude, în ambele direcții.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Apeluri primite</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Doar când telefonul nu este deja în fața dumneavoastră. Tonul de apel și culoarea pictogramei țin de telefon, nu de o notificare, și au loc indiferent de această setare.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>După un apel</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Un apel încheiat dispare imediat și tastatura revine imediat.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Un apel încheiat rămâne pe ecran %n secundă, suficient pentru a citi cum s-a încheiat, apoi revine tastatura.</numerusform>
            <numerusform>Un apel încheiat rămâne pe ecran %n secunde, suficient pentru a citi cum s-a încheiat, apoi revine tastatura.</numerusform>
            <numerusform>Un apel încheiat rămâne pe ecran %n de secunde, suficient pentru a citi cum s-a încheiat, apoi revine tastatura.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Răspuns la un apel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închidere apel</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Așteptare sau reluare</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Dezactivare microfon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Afișare sau ascundere telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Aducere telefon în prim-plan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nimic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>O notificare lângă zona de notificare</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clasic</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Clopoțel</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Discret</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistent</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 nu mai există, așa că telefonul sună cu propriul sunet. Alegeți-l din nou sau alegeți unul dintre cele cinci.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 este un dosar, nu un sunet.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nu poate fi citit — verificați cine are permisiunea să-l deschidă.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nu este un fișier WAV. Telefonul redă WAV; un MP3 sau un M4A trebuie convertit mai întâi.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 este un WAV pe care telefonul nu îl poate reda. Redă WAV pe 16 biți sau de calitate telefonică, mono sau stereo, la orice frecvență de eșantionare.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 nu conține sunet.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Această sesiune desktop nu permite unei aplicații să rezerve o tastă pentru ea, așa că aceasta funcționează doar cât timp telefonul este activ.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>O altă aplicație folosește deja această combinație. Alegeți alta.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Această tastatură nu are o astfel de tastă.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Această tastatură nu poate produce această combinație.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Țineți apăsat și Ctrl, Alt sau Super — o tastă singură este o tastă pe care nu o mai puteți tasta.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Întotdeauna</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ani</numerusform>
            <numerusform>%n de ani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n lună</numerusform>
            <numerusform>%n luni</numerusform>
            <numerusform>%n de luni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Semnal de ocupat</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Sunet pentru al doilea apel</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Fără limită</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Întrebare la fiecare apel</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Fiecare apel</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Liniile selectate</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Un anunț</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Un ton la câteva secunde</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Am acordul lor</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nimic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plin</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Două niveluri</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Bare glisante</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Undă</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Auroră</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halou</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Bare verticale</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Doar erori</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erori și avertismente</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Obișnuit</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaliat</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tot, cu mesajele SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>La fel ca acest computer</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Dezactivată</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorie</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Dacă serverul o acceptă</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Acest cont are nevoie de un nume de utilizator.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Acest cont are nevoie de o adresă de server.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Un port este un număr de la 1 la 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Reînregistrarea are loc la un interval între 30 de secunde și 24 de ore.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Ca mesaje SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>În fluxul audio (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Flux audio</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n modificare se va aplica la încheierea apelurilor.</numerusform>
            <numerusform>%n modificări se vor aplica la încheierea apelurilor.</numerusform>
            <numerusform>%n de modificări se vor aplica la încheierea apelurilor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n modificare se va aplica la următorul apel.</numerusform>
            <numerusform>%n modificări se vor aplica la următorul apel.</numerusform>
            <numerusform>%n de modificări se vor aplica la următorul apel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n modificare se va aplica la următoarea pornire a aplicației.</numerusform>
            <numerusform>%n modificări se vor aplica la următoarea pornire a aplicației.</numerusform>
            <numerusform>%n de modificări se vor aplica la următoarea pornire a aplicației.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canale</numerusform>
            <numerusform>%1 · %2 kHz · %n de canale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Implicit sistem</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neconectat)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>gol</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octeți</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Se retrage când se încheie apelul de pe ea</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nefolosit</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Este păstrată în portcheiul acestui computer, niciodată într-un fișier de setări.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Acest mediu desktop nu oferă un portchei, așa că este păstrată într-un fișier criptat pe acest computer. Nu poate fi citită de alt computer sau de altă instalare — iar un portchei ar fi totuși mai sigur, pentru că un portchei poate fi blocat.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Portcheiul sistemului este blocat, așa că nu se poate salva. Deblocați-l și încercați din nou.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ceea ce a păstrat acest computer nu poate fi citit: a fost scris de altă instalare. Tastați-o din nou pentru a o stoca din nou.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Pe acest computer nu există unde să fie păstrată, așa că nu se poate salva. Va trebui să o tastați de fiecare dată.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Dezactivați %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Dezactivare</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Acestea au nevoie de el și se dezactivează odată cu el: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Acestea continuă să ruleze, dar fac mai puțin fără el: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ceea ce au stocat deja rămâne unde este. Reactivarea lor îl aduce înapoi.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ștergeți acest buton?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Butonul și ceea ce urmărește vor fi șterse. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ștergeți această regulă?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. A venit cu programul și nu va reveni — dacă doriți doar să nu mai acționeze, dezactivați-o. Conversațiile asupra cărora a acționat deja păstrează ce a făcut. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. Conversațiile asupra cărora a acționat deja păstrează ce a făcut. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ștergeți această instrucțiune?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. A venit cu programul și nu va reveni — dacă doriți doar să nu vă mai stea în cale, dezactivați-o. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ștergeți această intrare?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Unele conversații au deja %1, așa că este ascunsă în loc să fie eliminată: nu mai este oferită și nu mai este dată modelelor, iar conversațiile care o au continuă să o afișeze. Activați Afișare șterse pentru a o găsi din nou.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. Nimic nu face încă trimitere la ea, așa că nu se schimbă nimic altceva. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ștergeți acest cont?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar parola lui va fi scoasă de oriunde o păstra acest telefon. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Goliți jurnalul?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tot ce s-a notat până acum dispare și nu mai poate fi recuperat. Golirea lui înainte de a reproduce o problemă face fișierul lizibil; golirea după aceea aruncă dovezile.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Reluați de la zero?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Toate categoriile, etichetele, semnalele de alarmă și indicațiile dispar — cele scrise de dumneavoastră, ca și cele modificate — iar locul lor îl iau cele care au venit cu programul. Ce au deja atribuit conversațiile dumneavoastră rămâne neatins, dar un cod pe care l-ați adăugat nu va mai fi în liste. Restaurarea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Toate instrucțiunile și regulile dispar — cele scrise de dumneavoastră, ca și cele modificate — iar locul lor îl iau cele care au venit cu programul. Modelele de limbaj, dicționarele și tot ce au scris deja modelele rămân neatinse. Restaurarea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ștergeți acest motor de recunoaștere?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ștergeți acest model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar cheia lui va fi scoasă de oriunde o păstra acest telefon. Transcrierile pe care le-a făcut se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar cheia lui va fi scoasă de oriunde o păstra acest telefon. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limită răspuns</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limită context</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Cereri simultane</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limită încărcare</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limită durată</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pauză între replici</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Punct de operare</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Cerere JSON ca parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Cerere momentul fiecărui cuvânt</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Trimiterea separată a celor două părți</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Cerere identificare vorbitor</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Numere scrise cu cifre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresă pentru operații</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Încheierea replicii după</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Unirea replicilor scurte în</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Cea mai lungă replică</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Cât își poate varia modelul formularea. Zero înseamnă același răspuns la aceeași conversație de fiecare dată, ceea ce îi trebuie unui rezumat pe care cineva l-ar putea verifica. Lăsați gol pentru un model care nu acceptă această valoare.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Cât poate scrie modelul cel mult într-un răspuns. Lăsați gol pentru un model care trebuie să decidă singur.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Cât poate scrie modelul cel mult într-un răspuns. Acest furnizor îl cere, așa că nu poate rămâne gol.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Cât crede acest telefon că poate citi modelul deodată. Modelului nu i se comunică nimic: aceasta este măsura la care este redusă o conversație lungă.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Câte cereri va avea acest telefon în desfășurare în același timp.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Cel mai mare fișier pe care îl va trimite acest telefon, în octeți. O înregistrare mai mare este refuzată înainte de încărcare, nu după.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Cea mai lungă înregistrare pe care o va trimite acest telefon, în secunde. Zero îi cere telefonului să o calculeze: unele modele își declară propria limită, iar o înregistrare mai lungă se încarcă în bucăți.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Aceasta ține de telefon. Un motor de recunoaștere care returnează cuvinte cu un vorbitor pentru fiecare și fără replici lasă pe cineva să decidă cât de lungă trebuie să fie o tăcere pentru a încheia una, iar aceasta este acea valoare, în milisecunde.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Termenul propriu al furnizorului pentru cât efort să depună. Lăsați gol pentru a folosi ce este setat în cont.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Cu acestea, transcrierea urmează sunetul. Fără ele, o linie poate fi citită, dar nimic nu se evidențiază în timpul redării.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Un apel înregistrat aici are cele două persoane pe două canale, iar păstrarea lor separată este ceea ce îi spune motorului de recunoaștere cine ce a spus. Dezactivați pentru un server care spune că poate face asta, dar nu poate.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Cine a spus fiecare linie. Acolo unde cele două părți sosesc deja pe două canale, aceasta identifică persoanele din interiorul unuia dintre ele.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumele, datele și numerele de telefon sunt returnate așa cum se scriu, nu în litere cum au fost rostite. Dezactivați pentru a păstra fiecare cuvânt așa cum a fost rostit.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Doar pentru un token IAM al unui cont personal, care nu aparține niciunui dosar. Cheia API a unui cont de serviciu îl conține deja pe al său, așa că aceasta poate rămâne goală. Dacă este setat, un nume de model fără dosar este completat cu el.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Unde este interogată o recunoaștere predată până la finalizare. Adresa Yandex, dacă implementarea dumneavoastră nu are alta.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>După atât timp fără cuvinte noi, sufleorul încheie replica: este singura limită la un motor de recunoaștere care nu marchează niciuna și o plasă de siguranță la unul care le marchează și apoi se oprește. Gol folosește valoarea implicită, mai scurtă, a sufleorului.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Unele motoare de recunoaștere taie o propoziție în mai multe replici scurte. O replică scurtă așteaptă atât pentru a vedea dacă următoarea îi aparține, iar cele două sunt afișate ca una. Gol afișează fiecare pe măsură ce sosește.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Un motor de recunoaștere care își stabilește singur frazele poate lipi mai multe minute dintr-o ședință. Peste acest număr de cuvinte, sufleorul încheie replica la următoarea pauză. Gol așteaptă motorul de recunoaștere oricât ar dura.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regiune</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 nu acceptă aceasta, așa că nu se trimite nimic.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Un cod de limbă din două litere, ca în ISO 639-1. Lăsați gol și decide motorul de recunoaștere, ceea ce e corect, cu excepția cazului în care apelurile sunt într-o limbă pe care o aude greșit în mod repetat.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Suplimentare</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Câte un nume = valoare pe linie — de exemplu, vad_filter = true — transmis ca atare motorului de recunoaștere. Lăsați gol, cu excepția cazului în care serverul pe care îl folosiți documentează ceva.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Câte un nume = valoare pe linie — de exemplu, top_p = 0.9 — transmis ca atare modelului. Lăsați gol, cu excepția cazului în care serverul pe care îl folosiți documentează ceva.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Așteptare, minute</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lăsați gol și așteptarea se calculează din durata fiecărei înregistrări, ceea ce ar trebui să facă aproape orice instalare. Setați-o dacă știți că propriul computer e mai lent de atât.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Preț pe minut</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Cât percepe acest motor de recunoaștere pentru un minut de audio în direct, conform listei sale de prețuri. Sufleorul arată cât a costat o sesiune și se oprește la plafonul lunar setat la Sufleor; fără nimic aici, spune că cifra este o estimare în loc să o afișeze.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Preț intrare, per milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Preț ieșire, per milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lăsați-le goale pentru un model de pe propriul computer: rularea lui nu costă nimic, iar costul lunii acesteia va arăta asta. Prețurile sunt ale furnizorului — copiați-le din lista lui de prețuri.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Gol se deduce din adresa de alături.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>De exemplu: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Un sufleor are nevoie ca acest câmp să fie completat.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Gol nu trimite niciun nume de model. Acest furnizor publică %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Gol nu trimite niciun nume de model.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresă pentru transcrieri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresă pentru sufleor</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Cheie</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testare</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model pentru transcrieri</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Acest model răspunde cu cuvintele, fără momente de timp: transcrierea poate fi citită, dar nu este împărțită în linii și nimic nu se evidențiază în timpul redării.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model pentru sufleor</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Utilizare ca implicit</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Implicit pentru transcrieri</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Implicit pentru sufleor</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ascundere setări avansate</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Setări avansate</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma decide ce i se cere modelului și cum este prezentat răspunsul. Cuvintele cu care i se cere se află pe rândul „%1” din Dicționare → Indicații.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma decide ce i se cere modelului și cum este prezentat răspunsul. Dacă o schimbați, aceeași instrucțiune revine ca paragraf, listă sau tabel.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produce</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Ce devine răspunsul. Un rezumat pe un rând apare în lista de conversații lângă interlocutor; o categorie clasează conversația; etichetele și semnalele de alarmă ajung în dicționarele lor și în filtre.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma răspunsului</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Se trimit și</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Se adaugă după cuvintele proprii ale formei și după propoziția despre limbă, în ordinea în care sunt listate. Scrieți-le pe ale dumneavoastră în Dicționare → Indicații — „răspunde pe scurt”, „nu cita niciodată un preț” — și orice instrucțiune la care o bifați o va include.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Motor de recunoaștere</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta o conversație în timp ce are loc. Adăugați unul la Transcriere și apăsați Testare — niciunul nu funcționează până nu are o adresă sau o cheie.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Când s-a încheiat o replică</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Șase dintre motoarele de recunoaștere indică unde se termină o replică, iar patru nu. Opțiunea proprie a motorului recurge la o pauză acolo unde nu are indicație, de aceea pe ea trebuie să o lăsați.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Recunoaștere și pentru partea mea</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>O a doua sesiune pe același motor de recunoaștere, la preț dublu. Cuvintele dumneavoastră intră în coloană și în ce i se spune modelului și nu sunt niciodată obiectul întrebării.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol — ce este modelul</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Instrucțiunea</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lăsați gol și nu i se cere nimic unui model — cuvintele sunt afișate pe măsură ce sosesc, iar singurul lucru plătit este motorul de recunoaștere.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puteți folosi: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Răspuns în</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Cod de limbă</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Câte un nume = valoare pe linie — de exemplu, temperature = 0.7. Acestea au prioritate față de cele ale modelului, doar pentru această instrucțiune.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicare</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>oricare dintre ele</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Doar dacă toate acestea sunt adevărate</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ce</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Care</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Câte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Ștergere condiție</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Adăugare condiție</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Instrucțiune</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Litere mici, cifre și cratime. Aceasta este ce stochează tot restul, așa că nu mai poate fi schimbat din momentul în care o conversație face trimitere la el.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Cod: %1 — fix, deoarece conversațiile fac deja trimitere la el. Numele de mai sus poate fi schimbat.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Ce i se spune modelului</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ce înseamnă</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Trimis cuvânt cu cuvânt, înaintea instrucțiunii. Dacă îl goliți, nu se trimite nimic de acest fel; dacă ștergeți intrarea, se trimite în schimb ce a venit cu programul.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Această propoziție îi este dată modelului împreună cu numele, așa că scrieți ce ar face un răspuns corect, nu cum se numește intrarea.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravitate</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ce primește o apariție când modelul nu spune altfel.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Ștearsă</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>O intrare ștearsă nu mai este oferită și nu mai este dată modelelor. Conversațiile care o au deja continuă să o afișeze.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Această intrare a venit cu programul, iar numele ei este tradus. Dacă schimbați textul aici, devine al dumneavoastră și nu mai urmează limba interfeței.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nume (opțional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresă server</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ascundere setări server</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Setări server</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Utilizator de autentificare</translation>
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
        <translation>Verificarea certificatului</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Debifați doar pentru un server al cărui administrator și-a creat singur certificatul. Conexiunea rămâne criptată, dar oricine se află între dumneavoastră și server s-ar putea da drept el.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Criptarea apelurilor</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Criptează sunetul apelurilor din acest cont (SRTP). Obligatorie refuză un apel pe care serverul nu îl criptează.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy de ieșire</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Reînregistrare, secunde</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tonuri tastatură</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Răspuns automat</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Sună mai întâi, secunde</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Între 1 și %1 secunde. Lăsați întârzierea goală pentru a răspunde imediat, fără să sune. Un apel care sosește când sunteți deja într-unul sună întotdeauna și vă așteaptă.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Arată dacă această linie este ocupată</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Alegeți mai întâi o linie: telefonul întreabă centrala acelei linii despre acest număr, așa că trebuie să știe care este.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Apeluri</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Capturarea altor aplicații</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adăugați un cont</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Efectuați un apel</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Răspundeți la un apel</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Înregistrați un apel</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Activați captura</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturați o conversație</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dați un nume uneia</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Adăugați un motor de recunoaștere</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcrieți o conversație</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Adăugați un model</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Procesați o transcriere</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permiteți sufleorul</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Porniți sufleorul</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Căutați în ce s-a spus</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportați o înregistrare</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportați un rezumat</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Pornire odată cu computerul</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Păstrați-l actualizat</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Trimiteți raportul extins</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Spuneți-ne ce credeți</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Un cont este linia SIP primită de la furnizor sau de la companie: un server, un nume de utilizator și o parolă. Până când nu este înregistrat unul, telefonul nu poate nici efectua, nici primi apeluri, iar toți pașii de mai jos depind de el. Setări, la Conturi.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Un singur apel efectuat confirmă trei lucruri deodată: că acest cont este înregistrat, că microfonul folosit este cel dorit și că cei de la celălalt capăt vă aud.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Un apel primit este oferit pe o cartelă care numește apelantul. Când fereastra nu este în fața dumneavoastră, aceeași ofertă sosește ca notificare cu un buton Răspuns.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>O înregistrare este baza restului acestei liste: este transcrisă, rezumată, etichetată și căutată. Setări, la Înregistrare.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Conversațiile din Zoom, Teams sau dintr-un browser nu sunt apelurile acestui telefon, dar le poate înregistra la fel: ce redă computerul pe un canal, microfonul dumneavoastră pe celălalt. Nimic altceva de pe acea pagină nu are efect până nu este activat acest lucru. Setări, la Captură.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>O conversație capturată este stocată, transcrisă și procesată exact ca un apel al telefonului. Sunetul este mai slab, deoarece este compus din două dispozitive ale sistemului de operare, nu preluat din interiorul unui apel.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>O conversație capturată este clasată după aplicația în care a fost auzită, ceea ce nu spune nimic despre subiectul ei. Numele este ce vor afișa mai târziu lista și căutarea.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Un motor de recunoaștere transformă vorbirea înregistrată în text. Poate rula pe acest computer sau în propria rețea, ceea ce păstrează sunetul acolo unde este, sau poate fi un serviciu extern. Setări, la Transcriere.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transcrierea este ce citește caseta de căutare și ce primește un model de limbaj. Fără ea, o înregistrare poate fi doar redată.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>O singură bifă decide dacă poate fi pornit un sufleor, iar nimic altceva de pe acea pagină nu are efect până nu este bifată. Este o bifă separată pentru că un sufleor trimite ce spune cealaltă parte unui motor de recunoaștere chiar în timp ce vorbește și se taxează la minut. Setări, la Sufleor.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Un sufleor ascultă un apel în timp ce are loc și notează ce se spune, fiecare parte în coloana ei. Acolo unde instrucțiunea îi cere ceva unui model, răspunsul apare lângă cuvinte — iar asta îl face util într-un interviu sau într-o conversație dificilă.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Un model de limbaj citește o transcriere și scrie ce a reieșit din conversație: un rezumat, sarcinile, subiectele abordate și tot ce merită o a doua privire. Setări, la Procesare.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ce scrie un model este păstrat alături de înregistrare și poate fi citit, copiat și exportat. Tot asta face ca o conversație lungă să merite deschisă și după un an.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Caseta de deasupra listei citește transcrierile, pe lângă nume și numere, așa că un cuvânt spus de cineva în martie este suficient pentru a găsi apelul în care a fost spus.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>O conversație poate fi salvată ca fișier audio, pentru a fi trimisă mai departe sau păstrată undeva unde acest telefon nu o gestionează. Copia din listă rămâne unde este, iar regulile de păstrare i se aplică în continuare.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ce a scris un model poate fi salvat ca fișier separat. De obicei, asta se trimite mai departe, nu înregistrarea.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Un telefon care nu rulează nu sună. Pornirea automată îl lansează la autentificare și poate porni fără fereastră, în zona de notificare. Setări, la Pornire.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonul caută o versiune nouă o dată pe zi și anunță când există una. Nu se descarcă și nu se instalează nimic până nu spuneți. Setări, la Despre.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Raportul extins adaugă câte apeluri și capturi a gestionat acest telefon și la ce tip de centrală se înregistrează. Nu conține niciun număr, niciun nume și nimic din ce s-a spus. Ne arată ce sisteme trebuie să sprijinim în continuare. Setări, la Despre.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ce nu merge, ce lipsește și ce v-a încurcat ajunge la cei care fac telefonul. Este drumul cel mai scurt de la o eroare la o remediere.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Apăsați Adăugare în partea de sus a acelei pagini și completați serverul, numele de utilizator și parola. Punctul de lângă linie devine verde după înregistrare; dacă nu, linia afișează ce a răspuns serverul.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Tastați sau lipiți un număr în câmpul din partea de sus a telefonului — formatul internațional complet este cel mai sigur — și apăsați tasta verde. Cartela care înlocuiește tastatura este locul de unde apelul este pus în așteptare, trecut pe fără sonor, transferat și încheiat.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Aici nu este nimic de configurat. Merită setat modul în care telefonul anunță un apel — o notificare, fereastra adusă în față sau niciuna — pe pagina Aspect, la Apeluri primite.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Apăsați Înregistrare pe cartela unui apel în desfășurare. Primul control de pe acea pagină decide ce se întâmplă fără să fiți întrebat — fiecare apel, o întrebare la fiecare sau doar liniile alese — iar restul este ce i se spune celeilalte părți înainte de începerea înregistrării.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Bifați Permitere captură sunet. Dedesubt: dacă o captură pornește singură, câte secunde dinaintea pornirii se păstrează și ce aplicații nu sunt înregistrate niciodată.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Începeți o ședință în altă aplicație. Captura poate porni singură sau poate aștepta Înregistrare de pe bara de sub tastatura de apelare. Bara desenează ambele canale cât timp lucrează, așa că puteți vedea sosirea fiecărei părți.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Deschideți fereastra de înregistrări, găsiți conversația și apăsați Redenumire pe rândul ei. Ce tastați înlocuiește numele aplicației, nu se adaugă lângă el.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Adăugați unul pe acea pagină: tipul, adresa și, pentru un serviciu, o cheie. Testare arată dacă răspunde înainte să vă bazați pe el. Limba vorbită în apeluri este o setare separată de limba interfeței.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Deschideți o conversație în fereastra de înregistrări și apăsați Transcriere sau faceți ca acest lucru să se întâmple cu fiecare înregistrare la sosire. Durează minute, nu secunde, iar bara de deasupra listei arată ce este în desfășurare.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Bifați Permiterea utilizării sufleorului. Dedesubt: ce motor de recunoaștere ascultă, ce model este întrebat și cât poate cheltui fiecare pe lună.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Apăsați Pornire în fereastra sufleorului în timpul unui apel. Rămâne inactiv până când există o conversație, un motor de recunoaștere care poate asculta și o instrucțiune care spune ce să facă cu ce aude, iar fereastra arată care dintre acestea lipsește.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Adăugați un model la fel cum ați adăugat un motor de recunoaștere și stabiliți un plafon pentru cât poate cheltui. Ce i se cere este o instrucțiune, iar instrucțiunile livrate cu acest telefon se află pe aceeași pagină.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Deschideți o conversație care are transcriere, apăsați butonul AI de deasupra ei și alegeți o instrucțiune — sau faceți ca acest lucru să se întâmple la finalizarea fiecărei transcrieri. Răspunsurile apar în aceeași listă cu transcrierea.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tastați în caseta de deasupra listei. Controalele de alături restrâng ce rămâne — după tip, perioadă, categorie și marcaj — și funcționează împreună cu căutarea, nu în locul ei.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Deschideți o conversație și apăsați Salvare copie în player, apoi alegeți unde merge fișierul.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Deschideți răspunsul dorit lângă transcriere și apăsați Salvare ca. Se scrie textul exact așa cum apare pe ecran.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Bifați Pornirea telefonului la autentificare și, dacă trebuie să pornească fără fereastră, și a doua casetă. Nimic altceva nu se schimbă în computer.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Bifa se află la Actualizări, pe pagina Despre, cu versiunea alături și un buton care caută acum.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Cele trei niveluri sunt pe acea pagină, cu lista completă a ce trimite fiecare alături. Se poate schimba oricând, în orice direcție.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formularul este în partea de jos a paginii Despre: un subiect, un mesaj și, dacă doriți un răspuns, o adresă. Versiunea și tipul sistemului sunt trimise odată cu el, iar jurnalul doar dacă îl atașați.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Activare %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 este dezactivat, așa că nimic din acest grup nu se aplică și nimic nu este numărat mai sus. Setări, la Module.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Bifați-l pe pagina Module. Are efect imediat — telefonul nu trebuie repornit — iar pașii pe care îi aduce apar aici.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Accesați site-ul %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n finalizat</numerusform>
            <numerusform>%n finalizate</numerusform>
            <numerusform>%n de finalizate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n rămas</numerusform>
            <numerusform>%n rămase</numerusform>
            <numerusform>%n de rămase</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Totul este configurat. Nimic de aici nu vă așteaptă.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Apăsați o linie pentru a citi la ce folosește și pentru a deschide locul unde se setează.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Accesare</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Rulează</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Așteaptă alt modul</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Depinde de el însuși</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nu a pornit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tot ce face acest telefon este unul dintre acestea. Dezactivarea unuia are efect imediat și lasă pe loc ce a stocat deja.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Fișierul pluginului lipsește</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Apăsați o tastă…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nesetat</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Peste tot</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Altă comandă rapidă folosește această combinație.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Faceți clic pe o comandă rapidă și apăsați combinația; un nou clic — sau apăsarea tastei Esc — o șterge. „Peste tot” rezervă combinația față de restul mediului desktop.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurare valori implicite</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Pornire automată</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Pornirea telefonului la autentificare</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Pornire minimizată, fără fereastră</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Un telefon care pornește odată cu sesiunea primește apeluri din momentul în care vă așezați.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Telefonul continuă să ruleze după închiderea ferestrei</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>O fereastră închisă nu înseamnă un telefon închis: apelurile continuă să sosească, iar pictograma din zona de notificare readuce fereastra. Dezactivați această opțiune și închiderea ferestrei închide programul.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>O fereastră închisă nu înseamnă un telefon închis: apelurile continuă să sosească, iar telefonul așteaptă minimizat în bara de activități. Dezactivați această opțiune și închiderea ferestrei închide programul.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Linkuri de apel</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Acest telefon deschide linkurile tel:, callto: și sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Numerele de telefon din paginile web se deschid cu %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nimic de pe acest computer nu deschide numerele de telefon din paginile web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Deschiderea linkurilor de apel cu acest telefon</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Apelare imediată, fără apăsarea butonului Apelare</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Un număr pe care s-a făcut clic ajunge în tastatura de apelare și așteaptă acolo. Activați această opțiune pentru a-l apela imediat ce sosește.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Meniul de aplicații</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Afișarea telefonului în meniul de aplicații</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Intrarea pornește acest fișier din locul în care se află acum. Dacă îl mutați, telefonul corectează intrarea la următoarea rulare; dacă îl ștergeți, mediul desktop nu îl mai oferă.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Cum să arate telefonul?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Aceleași ferestre în fiecare aranjament — diferă doar locul în care stau.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Se poate schimba oricând în Setări, la Aspect.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Păstrare acesta</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Folosire acesta și repornire</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Două ferestre</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Compact</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>O fereastră</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Bară laterală</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Doar în zona de notificare</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Mai multe ferestre</translation>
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
        <translation>Nicio linie nu este încă înregistrată.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Niciun cont nu este activat, așa că nu există linie de pe care să apelați.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Acest rând nu are un număr de apelat înapoi.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sunt deja atâtea apeluri câte poate susține acest telefon.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Contul de pe care s-ar fi apelat nu mai există.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Trimis întotdeauna</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Trimis și în modul Extins</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nu este trimis niciodată, în niciun mod</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Raportare</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extins</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Ce se raportează</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Acest program ne trimite un mic raport despre el însuși, ca să știm ce versiuni și ce sisteme trebuie să sprijinim în continuare. Iată exact ce înseamnă asta, iar dumneavoastră puteți schimba oricând în Setări, la Despre.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Citiți până la capăt pentru a continua.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Continuare</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Rezumat pe un rând</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Sarcini</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Evaluare</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Subiecte</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nume și numere</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>O întrebare despre apel</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Ceva al dumneavoastră</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Un sufleor în direct</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Un paragraf</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>O listă de sarcini</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Coduri dintr-un dicționar</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Un scor, cu motive</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Criterii evaluate unul câte unul</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Apariții, cu cuvintele și momentul</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Un răspuns, cu temeiul lui</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON cu propria structură</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Limba vorbită</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Limba acestui program</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Mereu aceeași limbă</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Încă nu s-a transcris nimic, așa că nu există pe ce testa acest lucru.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>fără număr</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Generat din cea mai recentă conversație transcrisă: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectare totală</translation>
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
        <translation>Număr sau adresă</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transfer acum</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Întrebare mai întâi</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Sau predați-l unui apel pe care îl aveți deja</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închidere apel</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Transfer %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune din lista de sub telefon.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune cu butonul de la capătul filelor.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune din meniul telefonului din zona de notificare.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nimic nu este deschis. Deschideți o fereastră cu butoanele de pe telefon.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Deschidere secțiune</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Ședință în %1</translation>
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
        <translation>Nu este configurat încă niciun model de limbaj. Adăugați unul în Setări, la Procesare.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Toate instrucțiunile sunt dezactivate. Activați una în Setări, la Procesare.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Nu a putut fi pus în coadă. Procesarea poate fi dezactivată sau baza de date a înregistrărilor nu poate fi scrisă.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>scăzută</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medie</translation>
    </message>
    <message>
        <source>high</source>
        <translation>ridicată</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>răspuns</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>trece</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>picat</translation>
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
        <translation>primit</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>efectuat</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>acest telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>altă aplicație</translation>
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
        <translation>Dacă %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, și </translation>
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
            <numerusform>%n transcriere în desfășurare</numerusform>
            <numerusform>%n transcrieri în desfășurare</numerusform>
            <numerusform>%n de transcrieri în desfășurare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n răspuns în desfășurare</numerusform>
            <numerusform>%n răspunsuri în desfășurare</numerusform>
            <numerusform>%n de răspunsuri în desfășurare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n eșuat</numerusform>
            <numerusform>%n eșuate</numerusform>
            <numerusform>%n de eșuate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Spus</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[lipsesc %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>O singură încăpere, așa că sufleorul aude totul ca fiind cealaltă parte.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Alocația lunară pentru modele s-a epuizat. Cuvintele continuă; sugestiile s-au oprit.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Alocația lunară pentru motoarele de recunoaștere s-a epuizat. Acest sufleor s-a oprit la sfârșitul ultimei replici.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Motorul de recunoaștere nu a început să asculte. Verificați adresa pentru ascultare în direct și modelul în Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Motorul de recunoaștere numit de această instrucțiune nu poate asculta acum: este dezactivat sau nu poate asculta cât timp vorbește cineva. Alegeți altul la instrucțiune, în Setări → Sufleor.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta o conversație în timp ce are loc. Adăugați unul în Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Cealaltă parte trebuie informată mai întâi. Porniți înregistrarea acestei conversații sau schimbați ce spune Setări → Înregistrare despre consimțământ.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>De data aceasta nu a venit nicio sugestie. Cuvintele continuă să sosească.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Conversația respectivă nu mai este în bibliotecă. Alegeți alta.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Fișierul respectiv nu conține sunet pe care acest telefon să-l poată citi. Acceptă mp3 și wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufleorul este dezactivat. Setări → Sufleor.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta cât timp vorbește cineva. Setări → Transcriere.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nu este nimic de rulat. Mergeți la Setări → Sufleor și adăugați un asistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Se așteaptă preluarea apelului.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 ascultă, %2 întreabă</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimat)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Se interoghează…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>A răspuns. Acest motor de recunoaștere nu are modele de ales.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>A răspuns și oferă %n model.</numerusform>
            <numerusform>A răspuns și oferă %n modele.</numerusform>
            <numerusform>A răspuns și oferă %n de modele.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>A răspuns. Nu își listează modelele — tastați numele.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nu a răspuns nimic.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refuzat: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversații %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Când</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direcție</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Semnale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>in</source>
        <translation>primit</translation>
    </message>
    <message>
        <source>out</source>
        <translation>efectuat</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Un cod conține litere mici, cifre și cratime — vanzari, vip, numar-card-citit-cu-voce-tare.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>O altă intrare din această listă folosește deja acest cod.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Faptul lansării aplicației, versiunea și limba interfeței</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versiunea sistemului de operare, setările regionale, țara și fusul orar</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contoare pentru apeluri și conversații capturate</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Producătorul și versiunea centralei conectate, niciodată adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Câți pași din prezentarea generală sunt finalizați și aranjamentul ales</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numerele pe care le-ați format sau de la care ați fost apelat</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Conturi, parole sau orice din portchei</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contacte, conversații, transcrieri sau înregistrări</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nimic din ce ați tastat și nicio dată privată de pe acest computer</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Fiecare instalare își creează un identificator aleatoriu, astfel încât rapoartele aceleiași copii a programului să poată fi recunoscute ca provenind de la una singură. Nu este derivat din nimic legat de dumneavoastră sau de computer și nu numește pe nimeni — dar, fiindcă durează, rapoartele care îl poartă pot fi legate între ele. Asta le face pseudonime, nu anonime, și preferăm să spunem asta decât să le numim anonime și să greșim.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Raportul de bază are ca temei un interes legitim: a ști ce versiuni sunt folosite este ceea ce permite unei remedieri să ajungă la cei care au nevoie de ea. Tot ce adaugă raportul extins este acolo pentru că ați ales acest lucru, și puteți schimba oricând aici. Dezactivarea completă a raportării este o funcție Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Încă nu — notificarea nu a primit răspuns.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Acceptat de %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Niciun server nu l-a acceptat.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Vă mulțumim — mesajul a fost trimis.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Mesajul nu a putut fi trimis acum. Nu s-a pierdut nimic — încercați din nou peste puțin timp.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Sfârșitul jurnalului, aproximativ %1 kB, și ultimul raport de blocare, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Sfârșitul jurnalului, aproximativ %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decide motorul de recunoaștere</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>După o pauză</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Doar când cer eu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nu există niciun substituent {{%1}}. Cei care există sunt listați sub casetă.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (copie)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Dumneavoastră</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>în direct</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere nu este configurat sau cel ales este dezactivat. Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Sunetul acestei conversații nu mai este aici, așa că nu este nimic de trimis.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nu a putut fi pus în coadă. Baza de date a înregistrărilor poate să nu poată fi scrisă.</translation>
    </message>
</context>
</TS>
