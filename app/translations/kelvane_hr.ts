<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon se nije mogao pokrenuti.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Sve o tome nalazi se u %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Ukratko</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Zadaci</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvaliteta</translation>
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
        <translation>Spomenuto</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Prijedlozi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostalo</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribiraj ga</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>pitaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj mu oznaku</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stani i ne pokreći više pravila</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nije</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>sadrži</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je najmanje</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je najviše</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>postoji</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ne postoji</translation>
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
        <translation>crvene zastavice</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>smjer</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>račun</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>trajanje u sekundama</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>broj</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>jezik kojim se govori</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>sat u kojem je počeo</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>odakle je došao</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Dolazni poziv · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dolazni poziv</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Javi se</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Čuje se razgovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Uvijek snimaj ovu aplikaciju</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Nazovi</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Na poziv se javljate iz obavijesti, a njime upravljate iz područja obavijesti.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkripcija</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>pitanje modelu</translation>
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
        <translation>slobodna</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>u razgovoru</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija nije registrirana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>pitamo centralu</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nema takav broj</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala ne izvještava o ovoj liniji</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrala ne odgovara</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Veza još nije uspostavljena pa se taj poziv nije mogao uputiti.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nijedna linija s koje biste zvali nije uključena.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ta tipka nema dodijeljen broj.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Otvoreno je onoliko poziva koliko ovaj telefon može podnijeti.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Taj se poziv nije mogao uputiti.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Ne snima se: na disku je ostalo premalo mjesta. Oslobodite prostor ili promijenite ograničenje u postavkama.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Snimanje se nije htjelo pokrenuti.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Povezivanje…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Prekidanje veze…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nije povezano</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Izvan mreže</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Poslužitelj je odbio ovo korisničko ime ili lozinku.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Poslužitelj je odbio ovaj račun. Provjerite lozinku i smije li se račun registrirati odavde.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Poslužitelj ne poznaje ovaj račun.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Poslužitelj nije dostupan. Provjerite adresu, priključak i mrežu.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresa tog poslužitelja nije pronađena. Provjerite je li dobro upisana.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Poslužitelj privremeno nije dostupan.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certifikat poslužitelja nije se mogao provjeriti. Ako ga je administrator poslužitelja sam izradio, isključite „Provjeri certifikat“ u postavkama poslužitelja.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Nešto u ovim postavkama nije valjano.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Lozinka za ovaj račun nije se mogla pročitati iz privjeska ključeva. Otključajte ga i ponovno se povežite.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Poslužitelj je odbio vezu iz nepoznatog razloga.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (i još %n račun)</numerusform>
            <numerusform>%1: %2 (i još %n računa)</numerusform>
            <numerusform>%1: %2 (i još %n računa)</numerusform>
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
        <translation>Pozivanje…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvoni…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dolazni poziv</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Zadržali su vas</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>U konferenciji</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>U razgovoru</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Prespojen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zauzeto</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odbijen</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Odgovoreno na drugom mjestu</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nema odgovora</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Propušteni poziv</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nije dostupan</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Ovdje nema takvog broja</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nije dopušteno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nema zajedničkog audioformata</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Poslužitelj ga nije mogao povezati</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nije bio dostupan</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Nema mikrofona ni zvučnika</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Poziv nije prošao</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Poziv je završen</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 je zauzet. Ponovno ste u razgovoru.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 ne postoji. Ponovno ste u razgovoru.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 se nije javio. Ponovno ste u razgovoru.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Vaš poslužitelj nikad nije javio što se dogodilo s ovim prespajanjem, što je pogreška na njegovoj strani. Poziv je ponovno kod vas, a prespajanje ipak može uspjeti.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Prespajanje nije uspjelo. Ponovno ste u razgovoru.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čeka se linija</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>sljedeći pokušaj za %n sekundu</numerusform>
            <numerusform>sljedeći pokušaj za %n sekunde</numerusform>
            <numerusform>sljedeći pokušaj za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Pokušaj %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Prespoji poziv s: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Pokretanje…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvuk i SIP nisu se mogli pokrenuti pa ovaj telefon ne može upućivati pozive: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Ne ometaj — dolazni pozivi se odbijaju</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>U ovom prozoru nema birača. Modul koji ga iscrtava je isključen.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Više</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Prozori</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Snimanje. Zove %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Snima se %n razgovor</numerusform>
            <numerusform>Snimaju se %n razgovora</numerusform>
            <numerusform>Snima se %n razgovora</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Snimanje: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Hvatanje zvuka: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Zove %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Na čekanju: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>U razgovoru s: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je isključen</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nijedan račun nije postavljen</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nije povezano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linija povezana, %1 nije</numerusform>
            <numerusform>%n linije povezane, %1 nije</numerusform>
            <numerusform>%n linija povezano, %1 nije</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linija povezana</numerusform>
            <numerusform>%n linije povezane</numerusform>
            <numerusform>%n linija povezano</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji s: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spoji sve</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nastavi snimanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauziraj snimanje</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zaustavi hvatanje zvuka: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Pokreni hvatanje zvuka</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Biraj…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Sakrij telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Prikaži telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakti…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Povijest poziva…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Postavke…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Javi se</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prespoji…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdvoji</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon i dalje radi</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Pozivi i dalje stižu. Ova ikona vraća prozor, a u Postavke → Pokretanje to možete isključiti.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Zove %1. Izlazak će odbiti poziv.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>U razgovoru ste s: %1. Izlazak će prekinuti poziv.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Hvata se %1. Izlazak će zaustaviti snimanje.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Izaći iz telefona?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Snima se %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Recite ostalima da snimate. Ovaj telefon to ne može najaviti umjesto vas.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Baza podataka ne može se pročitati</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Počni ispočetka</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Bazu podataka ovog telefona izradila je druga verzija i ova je ne može pročitati. Ne postoji način da se prenese.

Početak ispočetka stvara praznu bazu: svi kontakti i svi pozivi iz povijesti nestaju, i to se ne može poništiti. Sami pozivi nisu pogođeni.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostupna je nova verzija</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Ažuriraj sada</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Preuzmi paket</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Verzija %1 spremna je za instalaciju. Telefon će se ponovno pokrenuti u njoj.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Dostupna je verzija %1. Ovo je izdanje instalirano iz paketa pa se nova instalira na isti način.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Dodati u izbornik?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ovaj je telefon jedna datoteka i radna ga površina neće pokrenuti dvostrukim klikom. Stavka u izborniku aplikacija omogućuje da ga nađete ondje gdje nalazite i ostale programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>To možete kasnije promijeniti u postavkama, pod „Pokretanje“.</translation>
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
        <translation>Putanja je u međuspremniku</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ovog mjeseca ništa nije obrađeno.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Ograničenje je dosegnuto pa pravila miruju do početka novog mjeseca. I dalje možete sami zatražiti obradu.</translation>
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
        <translation>Glavni prozor, postavke, ikone itd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tipke pokraj birača i žaruljice na njima</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Hvatanje zvuka</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Snimanje razgovora koji se odvija u drugoj aplikaciji</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Dijagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP trag, statistika medija i brojači</translation>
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
        <translation>Lokalni API i webhookovi</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Spremište medija</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knjižnica razgovora i koliko se dugo čuvaju</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Upiti i pravila koja ih pokreću</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Šaptač</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Praćenje razgovora u tijeku i predlaganje</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Snimanje poziva i obavještavanje druge strane o tome</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, računi, pozivi, birač i povijest poziva</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna baza podataka</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza podataka koja služi kao lokalno spremište</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Rječnici</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorije, oznake i crvene zastavice — šifre na koje se sve ostalo poziva</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Prepoznavači, red koji ih pokreće i transkripti koje izrađuju</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Sučelje u pregledniku</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Neke značajke u lokalnom pregledniku</translation>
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
        <translation>Vosk (na vašem računalu)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem računalu)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem računalu)</translation>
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
            <numerusform>Ovog mjeseca: %1, u %n zahtjevu.</numerusform>
            <numerusform>Ovog mjeseca: %1, u %n zahtjeva.</numerusform>
            <numerusform>Ovog mjeseca: %1, u %n zahtjeva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ovog mjeseca: %1 tokena, u %n zahtjevu, besplatno.</numerusform>
            <numerusform>Ovog mjeseca: %1 tokena, u %n zahtjeva, besplatno.</numerusform>
            <numerusform>Ovog mjeseca: %1 tokena, u %n zahtjeva, besplatno.</numerusform>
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
        <translation>Kopiraj broj</translation>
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
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Pokretanje</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Prečaci</translation>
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
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Povijest poziva</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Pozivi i upravljanje njima</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Novi poziv</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Završetak poziva</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Promjena stanja poziva</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nije navedeno</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ovo izdanje nema adresu za ažuriranja pa nikad ne provjerava. Izdanja objavljena na web-mjestu imaju je.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Traženje…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Imate najnoviju verziju.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Dostupna je verzija %1. Ništa se ne preuzima dok ne zatražite.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Dostupna je verzija %1. Ovaj je primjerak instaliran iz paketa pa se nova verzija instalira na isti način.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Preuzimanje verzije %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Verzija %1 je spremna. Telefon će se zatvoriti i ponovno pokrenuti.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Nijedan poslužitelj za ažuriranja nije odgovorio.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Još nije provjereno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzija %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Web-mjesto: %1</translation>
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
        <translation>Prepoznaj automatski</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tako lakše biramo najbolji poslužitelj za ažuriranja, a otvara se i put prema jezičnim i govornim uslugama u vašoj zemlji.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ažuriranja</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ovo je računalo na mreži, dakle sami poslužitelji nisu bili dostupni. Možda pomogne ako gore navedete u kojoj je zemlji ovaj telefon: možda postoji neki bliži vama.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Posljednja provjera: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Provjeri ažuriranja</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Preuzmi paket</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instaliraj i ponovno pokreni</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nova je verzija preuzeta. Instalacija ponovno pokreće telefon pa ona čeka na vas: pritisnite gumb iznad kad ništa nije u tijeku.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Što je novo</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatski traži ažuriranja</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Jednom dnevno i ubrzo nakon pokretanja telefona. Od poslužitelja se traži jedna mala datoteka, a ništa se ne preuzima ni instalira bez vašeg odobrenja.</translation>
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
        <translation>Slanje izvješća…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Pošalji telemetriju sada</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ovo izdanje samo ne šalje nikakvo izvješće; izdanja objavljena na web-mjestu šalju. Poruka koju napišete ispod šalje se bez obzira na izdanje.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresa za odgovor</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Oba su polja neobavezna. Bez adrese nema načina da vam se odgovori.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Priloži zapisnik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Slanje…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Izrađeno pomoću</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Svaka se komponenta koristi pod licencom navedenom pokraj nje. Gdje komponenta nudi više licenci, navedena je ona koja je odabrana.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Svaki raspored sadrži iste prozore; razlika je u tome gdje stoje. Telefon se zatvara i ponovno otvara da bi se raspored promijenio.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Primijeni i ponovno pokreni telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne tijekom poziva.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Promijeniti raspored?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponovno pokreni</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon će se zatvoriti i ponovno otvoriti u rasporedu „%1“. Ništa od onoga što ste postavili neće se izgubiti.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Traka stoji uz gornji rub ovog zaslona.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Samo sučelje. Jezik kojim se govori u pozivu zasebna je postavka i stiže s transkriptima.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oboje se primjenjuje odmah, i tijekom poziva i izvan njega.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Sličice na tipkama za poziv. Stvar ukusa: obje debljine su isti crteži, a veličina mijenja koliko su krupno nacrtani, a ne koji se crtež koristi.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kartica poziva</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartica može prikazivati što čuje, u oba smjera.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Dolazni pozivi</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Samo kad telefon već nije pred vama. Melodija zvona i boja ikone dio su telefona, a ne obavijesti, i događaju se bez obzira na ovu postavku.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Nakon poziva</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Završeni poziv odmah nestaje i tipkovnica se odmah vraća.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Završeni poziv ostaje na zaslonu %n sekundu, dovoljno da pročitate kako je završio, a zatim se tipkovnica vraća.</numerusform>
            <numerusform>Završeni poziv ostaje na zaslonu %n sekunde, dovoljno da pročitate kako je završio, a zatim se tipkovnica vraća.</numerusform>
            <numerusform>Završeni poziv ostaje na zaslonu %n sekundi, dovoljno da pročitate kako je završio, a zatim se tipkovnica vraća.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Javi se na poziv</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zadrži ili nastavi</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Utišaj mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Prikaži ili sakrij telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Dovedi telefon u prvi plan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ništa</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Obavijest pokraj područja obavijesti</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasično</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvono</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Meko</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitalno</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Uporno</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 više ne postoji pa telefon zvoni vlastitim zvukom. Odaberite ga ponovno ili odaberite jedan od pet ponuđenih.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je mapa, a ne zvuk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ne može se pročitati — provjerite tko ga smije otvoriti.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nije WAV datoteka. Telefon reproducira WAV; MP3 ili M4A najprije treba pretvoriti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV koji telefon ne može reproducirati. Reproducira 16-bitni WAV ili WAV telefonske kvalitete, mono ili stereo, pri bilo kojoj frekvenciji uzorkovanja.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>U datoteci %1 nema zvuka.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ova radna sesija ne dopušta aplikaciji da zauzme tipku za sebe pa ovo radi samo dok je telefon u fokusu.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Druga aplikacija već koristi ovu kombinaciju. Odaberite drugu.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ova tipkovnica nema takvu tipku.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ova tipkovnica ne može proizvesti tu kombinaciju.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držite i Ctrl, Alt ili Super — samostalnu tipku više ne biste mogli tipkati.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Uvijek</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n godina</numerusform>
            <numerusform>%n godine</numerusform>
            <numerusform>%n godina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mjesec</numerusform>
            <numerusform>%n mjeseca</numerusform>
            <numerusform>%n mjeseci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Javi da je zauzeto</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Neka zvoni drugi poziv</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez ograničenja</translation>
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
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Pitaj za svaki poziv</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Svaki poziv</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Odabrane linije</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Najava</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Ton svakih nekoliko sekundi</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Imam njihov pristanak</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ništa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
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
        <translation>Ispunjene</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Konturne</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dvije razine</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Klizne trake</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Aureola</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stupići</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velika</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Samo pogreške</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Pogreške i upozorenja</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Uobičajeno</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaljno</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Sve, sa SIP porukama</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svijetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kao na ovom računalu</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ako poslužitelj podržava</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ovaj račun treba korisničko ime.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ovaj račun treba adresu poslužitelja.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Priključak je broj od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponovna registracija obavlja se u razmaku od 30 sekundi do 24 sata.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kao SIP INFO poruke</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>U audiotoku (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audiotok</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n promjena primijenit će se kad vaši pozivi završe.</numerusform>
            <numerusform>%n promjene primijenit će se kad vaši pozivi završe.</numerusform>
            <numerusform>%n promjena primijenit će se kad vaši pozivi završe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n promjena primijenit će se na vaš sljedeći poziv.</numerusform>
            <numerusform>%n promjene primijenit će se na vaš sljedeći poziv.</numerusform>
            <numerusform>%n promjena primijenit će se na vaš sljedeći poziv.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n promjena primijenit će se pri sljedećem pokretanju aplikacije.</numerusform>
            <numerusform>%n promjene primijenit će se pri sljedećem pokretanju aplikacije.</numerusform>
            <numerusform>%n promjena primijenit će se pri sljedećem pokretanju aplikacije.</numerusform>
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
            <numerusform>%1 · %2 kHz · %n kanala</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Zadano u sustavu</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nije povezano)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Odlazi kad poziv na njoj završi</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ne koristi se</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nije povezano</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Čuva se u privjesku ključeva ovog računala, nikad u datoteci postavki.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ova radna površina nema privjesak ključeva pa se čuva u šifriranoj datoteci na ovom računalu. Drugo računalo ni druga instalacija ne mogu je pročitati — a privjesak ključeva ipak bi bio sigurniji jer se može zaključati.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Privjesak ključeva vašeg sustava je zaključan pa se ovo ne može spremiti. Otključajte ga i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ono što je ovo računalo spremilo ne može se pročitati: zapisala ga je druga instalacija. Upišite ponovno kako bi se spremilo iznova.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na ovom računalu nema mjesta gdje bi se ovo čuvalo pa se ne može spremiti. Morat ćete ga upisivati svaki put.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Isključiti %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ovi moduli ovise o njemu i isključuju se s njim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ovi moduli nastavljaju raditi, ali bez njega rade manje: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ono što su već spremili ostaje gdje jest. Kad ih ponovno uključite, sve se vraća.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Izbrisati ovu tipku?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tipka i ono što prati bit će izbrisani. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Izbrisati ovo pravilo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisano. Stiglo je s programom i neće se vratiti — ako samo želite da prestane raditi, isključite ga. Razgovori na koje je već djelovalo zadržavaju ono što je učinilo. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisano. Razgovori na koje je već djelovalo zadržavaju ono što je učinilo. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Izbrisati ovaj upit?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan. Stigao je s programom i neće se vratiti — ako samo želite da vam ne smeta, isključite ga. Ono što je već napisao se čuva. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan. Ono što je već napisao se čuva. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Izbrisati ovaj unos?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Razgovori već nose %1 pa se unos skriva umjesto da se odbaci: više se ne nudi niti daje modelima, a razgovori koji ga imaju i dalje ga prikazuju. Uključite „Prikaži izbrisane“ da biste ga ponovno pronašli.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan. Još ništa ne upućuje na njega pa se ništa drugo ne mijenja. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Izbrisati ovaj račun?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan, a njegova lozinka uklonjena odakle god ju je ovaj telefon čuvao. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Očistiti zapisnik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Sve što je dosad zapisano nestaje i ne može se vratiti. Ako zapisnik očistite prije nego što ponovite problem, datoteka će biti čitljiva; ako ga očistite poslije, bacate dokaze.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Početi ispočetka?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Sve kategorije, oznake, crvene zastavice i upute nestaju — i one koje ste sami napisali i one koje ste promijenili — a na njihovo mjesto dolaze one koje su stigle s programom. Ono pod čim su vaši razgovori već razvrstani, označeni i obilježeni ostaje netaknuto, ali šifra koju ste dodali više neće biti na popisima. Vraćanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Svi upiti i sva pravila nestaju — i oni koje ste sami napisali i oni koje ste promijenili — a na njihovo mjesto dolaze oni koji su stigli s programom. Vaši jezični modeli, vaši rječnici i sve što su modeli već napisali ostaju netaknuti. Vraćanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Izbrisati ovaj prepoznavač?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Izbrisati ovaj model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan, a njegov ključ uklonjen odakle god ga je ovaj telefon čuvao. Transkripti koje je izradio se čuvaju. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan, a njegov ključ uklonjen odakle god ga je ovaj telefon čuvao. Ono što je već napisao se čuva. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Ograničenje odgovora</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Ograničenje konteksta</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Istodobni zahtjevi</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Ograničenje prijenosa</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Ograničenje trajanja</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Razmak između replika</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Radna točka</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Traži JSON kao parametar</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Traži kad je koja riječ izgovorena</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Šalji dvije strane zasebno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Traži tko govori</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Piši brojeve znamenkama</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresa za operacije</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Završi repliku nakon</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Spoji kratke replike unutar</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdulja replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Koliko model smije mijenjati formulacije. Nula znači isti odgovor na isti razgovor svaki put, što je potrebno za sažetak koji netko može provjeriti. Ostavite prazno za model koji ne prihvaća ovu vrijednost.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Najviše što model smije napisati u jednom odgovoru. Ostavite prazno za model koji treba sam odlučiti.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Najviše što model smije napisati u jednom odgovoru. Ovaj pružatelj to zahtijeva pa polje ne može ostati prazno.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Koliko ovaj telefon vjeruje da model može pročitati odjednom. Modelu se ništa ne govori: na ovu se veličinu sažima dugačak razgovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Koliko zahtjeva ovaj telefon može istodobno imati u tijeku.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Najveća datoteka koju će ovaj telefon poslati, u bajtovima. Snimka veća od toga odbija se prije prijenosa, a ne poslije.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdulja snimka koju će ovaj telefon poslati, u sekundama. Nula znači da telefon sam procijeni: neki modeli navode vlastito ograničenje, a dulja se snimka šalje u dijelovima.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ovo je vlastita postavka telefona. Prepoznavač koji vraća riječi s govornikom uz svaku, ali bez replika, ostavlja nekome da odluči koliko duga tišina završava repliku, i to je ovaj broj, u milisekundama.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Izraz samog pružatelja za to koliko se truda ulaže. Ostavite prazno da bi se koristilo ono što je postavljeno na računu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Pomoću ovih transkript prati zvuk. Bez njih redak se i dalje može pročitati, ali ništa se ne ističe dok se reproducira.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Poziv snimljen ovdje ima dvije osobe na dva kanala, a razdvajanje kanala prepoznavaču govori tko je što rekao. Isključite ovo za poslužitelj koji tvrdi da to može, a ne može.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Tko je izgovorio koji redak. Gdje dvije strane već stižu kao dva kanala, ovo imenuje osobe unutar jednog od njih.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Iznosi, datumi i telefonski brojevi vraćaju se onako kako se pišu, a ne slovima onako kako su izgovoreni. Isključite ovo kako biste zadržali svaku riječ onako kako je izgovorena.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Samo za IAM token osobnog računa, koji ne pripada nijednoj mapi. API ključ servisnog računa već nosi svoju pa ovo može ostati prazno. Ako je postavljeno, naziv modela bez mape dopunjuje se njome.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Gdje se pita za prepoznavanje koje je predano, sve dok ne završi. Adresa tvrtke Yandex, osim ako vaša instalacija ima drugu.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Nakon ovoliko vremena bez novih riječi šaptač završava repliku: to je jedina granica kod prepoznavača koji sam ne označava nijednu i pričuva kod onoga koji ih označava pa prestane. Prazno koristi kraću zadanu vrijednost šaptača.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Neki prepoznavači jednu rečenicu dijele na nekoliko kratkih replika. Kratka replika čeka ovoliko da vidi pripada li joj sljedeća, i tada se obje prikazuju kao jedna. Prazno prikazuje svaku čim stigne.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Prepoznavač koji sam određuje fraze može spojiti nekoliko minuta sastanka. Nakon ovoliko riječi šaptač završava repliku na sljedećoj stanci. Prazno čeka prepoznavač koliko god treba.</translation>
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
        <translation>%1 ne prihvaća ovo pa se ništa ne šalje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvoslovna oznaka jezika, kao u ISO 639-1. Ostavite prazno i prepoznavač će odlučiti, što je ispravno osim ako su vaši pozivi na jeziku koji stalno pogrešno čuje.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedno ime = vrijednost po retku — na primjer vad_filter = true — prosljeđuje se prepoznavaču onako kako jest. Ostavite prazno, osim ako poslužitelj koji koristite nešto dokumentira.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedno ime = vrijednost po retku — na primjer top_p = 0.9 — prosljeđuje se modelu onako kako jest. Ostavite prazno, osim ako poslužitelj koji koristite nešto dokumentira.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čekanje, minute</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Ostavite prazno i čekanje će se izračunati iz trajanja svake snimke, što bi trebala činiti gotovo svaka instalacija. Postavite ga ako znate da je vaše računalo sporije od toga.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cijena po minuti</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Koliko ovaj prepoznavač naplaćuje minutu zvuka uživo, prema svojem cjeniku. Šaptač prikazuje koliko je sesija stajala i zaustavlja se na mjesečnoj gornjoj granici koju postavite pod „Šaptač“; ako ovdje nema ničega, navodi da je iznos procjena umjesto da ga prikaže.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cijena ulaza, po milijunu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cijena izlaza, po milijunu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Ostavite ovo prazno za model na vašem računalu: njegov rad ništa ne stoji, i to će pisati u troškovima ovog mjeseca. Cijene su cijene pružatelja — prepišite ih iz njegova cjenika.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Prazno se izračunava iz adrese pokraj.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primjer: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Šaptaču je potrebno da ovo bude ispunjeno.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Prazno ne šalje naziv modela. Ovaj pružatelj objavljuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Prazno ne šalje naziv modela.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresa za transkripte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresa za šaptača</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ključ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testiraj</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model za transkripte</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ovaj model odgovara riječima bez vremena: transkript se može pročitati, ali nije podijeljen na retke i ništa se ne ističe dok se reproducira.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model za šaptača</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Koristi kao zadani</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Zadani za transkripte</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Zadani za šaptača</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Omogućeno</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Sakrij napredne postavke</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Napredne postavke</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Oblik određuje što se od modela traži i kako se odgovor prikazuje. Riječi kojima se traži nalaze se u retku „%1“ pod Rječnici → Upute.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Oblik određuje što se od modela traži i kako se odgovor prikazuje. Promijenite ga i isti upit vraća odlomak, popis ili tablicu.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Daje</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Što postaje od odgovora. Sažetak u jednom retku ide u popis razgovora pokraj pozivatelja; kategorija razvrstava razgovor; oznake i crvene zastavice idu u svoje rječnike i u filtre.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Oblik odgovora</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Pošalji i</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Dodaje se nakon riječi samog oblika i rečenice o jeziku, redoslijedom kojim su navedeni. Vlastite upute napišite pod Rječnici → Upute — „odgovaraj kratko“, „nikad ne navodi cijenu“ — i svaki upit na kojem ih označite to će reći.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Prepoznavač</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nijedan prepoznavač ovdje ne može slušati razgovor dok traje. Dodajte jedan pod „Transkripcija“ i pritisnite „Testiraj“ — nijedan ne radi dok nema adresu ili ključ.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kad replika završi</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest prepoznavača kaže gdje replika završava, a četiri ne. Odgovor samog prepoznavača prelazi na stanku gdje je nema i zato ga treba ostaviti uključenim.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Prepoznaj i moju stranu</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga sesija na istom prepoznavaču, po dvostrukoj cijeni. Vaše riječi idu u stupac i u ono što se govori modelu, ali nikad nisu ono o čemu se model pita.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Uloga — što je model</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Upit</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Ostavite prazno i od modela se ništa ne traži — riječi se prikazuju kako stižu, a plaća se samo prepoznavač.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Možete koristiti: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odgovori na</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Oznaka jezika</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Jedno ime = vrijednost po retku — na primjer temperature = 0.7. Ove vrijednosti imaju prednost pred vrijednostima samog modela, samo za ovaj upit.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Udvostruči</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>bilo koji od njih</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Samo ako je sve ovo točno</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Što</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Koji</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Koliko</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Izbriši ovaj uvjet</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj uvjet</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Radnja</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upit</translation>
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
        <translation>Mala slova, znamenke i crtice. To je ono što sve ostalo sprema pa se više ne može slobodno mijenjati čim se neki razgovor pozove na to.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Šifra: %1 — fiksna jer se razgovori već pozivaju na nju. Naziv iznad može se slobodno mijenjati.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Što se govori modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Što ovo znači</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Šalje se doslovno, ispred upita. Ispraznite polje i ništa se od toga ne šalje; izbrišite unos i umjesto toga šalje se ono što je stiglo s programom.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ova se rečenica daje modelu zajedno s nazivom, pa napišite ono što bi odgovor učinilo ispravnim, a ne kako se unos zove.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Ozbiljnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Što pojava dobiva kad model ne kaže drukčije.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Izbrisano</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Izbrisani unos više se ne nudi i više se ne daje modelima. Razgovori koji ga već nose i dalje ga prikazuju.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ovaj je unos stigao s programom i njegov je naziv preveden. Ako ovdje promijenite riječi, one postaju vaše i više ne prate jezik sučelja.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Naziv (neobavezno)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa poslužitelja</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Sakrij postavke poslužitelja</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Postavke poslužitelja</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Korisnik za autentifikaciju</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Prijenos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Priključak</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Provjeri certifikat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Isključite samo za poslužitelj čiji je administrator sam izradio certifikat. Veza ostaje šifrirana, ali svatko između vas i poslužitelja mogao bi se predstaviti kao on.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifriranje poziva</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifrira zvuk poziva na ovom računu (SRTP). „Obavezno“ odbija poziv koji poslužitelj neće šifrirati.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Odlazni proxy</translation>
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
        <translation>Tonovi tipkovnice</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Javljanje</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Automatski se javi</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najprije zvoni, sekunde</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Između 1 i %1 sekundi. Ostavite prazno da se javlja odmah, bez zvonjenja. Poziv koji stigne dok ste već u razgovoru uvijek zvoni i čeka vas.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Natpis</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Prikaži je li ova linija zauzeta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najprije odaberite liniju: telefon pita centralu te linije o ovom broju pa mora znati koju.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Hvatanje zvuka iz drugih aplikacija</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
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
        <translation>Uputite poziv</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Javite se na poziv</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Snimite poziv</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Uključite hvatanje zvuka</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Uhvatite razgovor</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dajte mu naziv</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodajte prepoznavač</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribirajte razgovor</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodajte model</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Obradite transkript</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Dopustite šaptača</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Pokrenite šaptača</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Pretražite izgovoreno</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Izvezite snimku</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Izvezite sažetak</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Pokretanje s računalom</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Održavajte ažurnim</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Šaljite prošireno izvješće</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Recite nam što mislite</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Račun je SIP linija koju vam je dodijelio pružatelj usluge ili tvrtka: poslužitelj, korisničko ime i lozinka. Dok se račun ne registrira, telefon ne može ni upućivati ni primati pozive, a svaki korak ispod čeka na to. Postavke, pod „Računi“.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jedan odlazni poziv potvrđuje tri stvari odjednom: da je račun registriran, da je mikrofon u upotrebi onaj koji ste namjeravali i da vas druga strana čuje.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Dolazni poziv nudi se na kartici koja navodi pozivatelja. Kad prozor nije pred vama, ista ponuda stiže kao obavijest s gumbom „Javi se“.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Snimka je ono na čemu radi ostatak ovog popisa: transkribira se, sažima, označava i pretražuje. Postavke, pod „Snimanje“.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Razgovori u aplikacijama Zoom i Teams ili u pregledniku nisu pozivi ovog telefona, ali ih on svejedno može snimiti: ono što računalo reproducira na jednom kanalu, vaš mikrofon na drugom. Ništa drugo na toj stranici nema učinka dok ovo nije uključeno. Postavke, pod „Hvatanje zvuka“.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Uhvaćeni razgovor sprema se, transkribira i obrađuje jednako kao i vlastiti poziv ovog telefona. Zvuk je slabiji jer se sastavlja iz dvaju uređaja operacijskog sustava umjesto da se uzima iznutra iz poziva.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Uhvaćeni razgovor razvrstava se pod aplikacijom u kojoj se čuo, što ništa ne govori o tome o čemu je bio. Naziv je ono što će kasnije prikazivati popis i pretraživanje.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Prepoznavač pretvara snimljeni govor u tekst. Može raditi na ovom računalu ili u vašoj mreži, što zvuk zadržava gdje jest, ili može biti usluga negdje drugdje. Postavke, pod „Transkripcija“.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkript je ono što čita polje za pretraživanje i što se daje jezičnom modelu. Bez njega se snimka može samo reproducirati.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedna kvačica odlučuje može li se šaptač uopće pokrenuti i ništa drugo na toj stranici nema učinka dok ona nije uključena. Zasebna je jer šaptač šalje ono što druga strana govori prepoznavaču dok se izgovara, a to se naplaćuje po minuti. Postavke, pod „Šaptač“.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Šaptač sluša poziv dok traje i zapisuje što se govori, svaku stranu u svojem stupcu. Gdje upit nešto pita model, odgovor stiže pokraj riječi — zbog toga ga se isplati držati otvorenim tijekom intervjua ili teškog razgovora.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jezični model čita transkript i piše što je iz razgovora proizašlo: sažetak, zadatke, teme koje su obuhvaćene i sve što zaslužuje drugi pogled. Postavke, pod „Obrada“.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ono što model napiše čuva se pokraj snimke i može se čitati, kopirati i izvoziti. Zbog toga se i dug razgovor isplati otvoriti godinu dana kasnije.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Polje iznad popisa pretražuje transkripte, kao i nazive i brojeve, pa je dovoljna riječ koju je netko rekao u ožujku da se pronađe poziv u kojem je izgovorena.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Razgovor se može spremiti kao audiodatoteka, da se proslijedi ili čuva negdje čime ovaj telefon ne upravlja. Primjerak na popisu ostaje gdje jest i pravila čuvanja i dalje vrijede za njega.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ono što je model napisao može se spremiti kao zasebna datoteka. To se obično i šalje dalje, a ne snimka.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon koji ne radi ne zvoni. Automatsko pokretanje pokreće ga kad se prijavite, a može se pokrenuti bez prozora, u području obavijesti. Postavke, pod „Pokretanje“.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon jednom dnevno provjerava postoji li nova verzija i javlja kad je ima. Ništa se ne preuzima ni instalira dok to ne odobrite. Postavke, pod „O programu“.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Prošireno izvješće dodaje koliko je poziva i hvatanja zvuka ovaj telefon obradio i na koju se vrstu centrale registrira. Ne sadrži nijedan broj, ime ni išta izgovoreno. Tako znamo koje sustave treba održavati u radu. Postavke, pod „O programu“.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Što ne radi, što nedostaje i što vam je smetalo stiže do ljudi koji izrađuju telefon. To je najkraći put od pogreške do ispravka.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Pritisnite „Dodaj“ na vrhu te stranice i ispunite poslužitelj, korisničko ime i lozinku. Točka pokraj linije pozeleni kad se registrira; ako se ne registrira, linija prikazuje što je poslužitelj odgovorio.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Upišite ili zalijepite broj u polje na vrhu telefona — najsigurniji je puni međunarodni oblik — i pritisnite zelenu tipku. Kartica koja zamjenjuje tipkovnicu mjesto je gdje se poziv zadržava, utišava, prespaja i završava.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Ovdje nema što postavljati. Vrijedi postaviti kako telefon najavljuje poziv — obaviješću, dovođenjem prozora u prvi plan ili ni jednim ni drugim — na stranici „Izgled“, pod „Dolazni pozivi“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Pritisnite „Snimi“ na kartici poziva u tijeku. Prva kontrola na toj stranici odlučuje što se događa bez pitanja — svaki poziv, pitanje za svaki ili samo linije koje odaberete — a ostatak stranice ono je što se drugoj strani kaže prije početka snimanja.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Označite „Dopusti hvatanje zvuka“. Ispod toga: počinje li hvatanje samo, koliko se sekundi prije početka čuva i koje se aplikacije nikad ne snimaju.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Započnite sastanak u drugoj aplikaciji. Hvatanje zvuka može početi samo ili pričekati „Snimi“ na traci ispod birača. Traka dok radi iscrtava oba kanala pa vidite kako stiže svaka strana.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otvorite prozor sa snimkama, pronađite razgovor i pritisnite „Preimenuj“ u njegovu retku. Ono što upišete zamjenjuje naziv aplikacije, a ne stoji pokraj njega.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodajte ga na toj stranici: vrstu, adresu i, za uslugu, ključ. „Testiraj“ javlja odgovara li prije nego što se oslonite na njega. Jezik kojim se govori u pozivima zasebna je postavka, odvojena od jezika sučelja.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otvorite razgovor u prozoru sa snimkama i pritisnite „Transkribiraj“ ili neka se to radi sa svakom snimkom čim stigne. Traje minutama, a ne sekundama, a traka iznad popisa prikazuje što je u tijeku.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Označite „Dopusti upotrebu šaptača“. Ispod toga: koji prepoznavač sluša, koji se model pita i koliko svaki od njih smije potrošiti mjesečno.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Pritisnite „Pokreni“ u prozoru šaptača dok traje poziv. Prozor je zatamnjen dok ne postoje razgovor, prepoznavač koji može slušati i upit koji kaže što učiniti s onim što čuje, a prozor navodi što od toga nedostaje.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Dodajte model kao što ste dodali prepoznavač i postavite gornju granicu potrošnje. Ono što se od njega traži je upit, a upiti s kojima telefon dolazi nalaze se na istoj stranici.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otvorite razgovor koji ima transkript, pritisnite gumb AI iznad njega i odaberite upit — ili neka se to događa čim svaki transkript završi. Odgovori stoje na istom popisu kao i transkript.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tipkajte u polje iznad popisa. Kontrole pokraj njega sužavaju ono što ostaje — po vrsti, razdoblju, kategoriji i obilježju — i rade zajedno s pretraživanjem, a ne umjesto njega.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otvorite razgovor, u reproduktoru pritisnite „Spremi primjerak“ i odaberite kamo će datoteka ići.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otvorite željeni odgovor pokraj transkripta i pritisnite „Spremi kao“. Zapisuje se tekst točno onakav kakav je na zaslonu.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Označite „Pokreni telefon kad se prijavim“, a i drugo polje ako se treba pokrenuti bez prozora. Ništa drugo na računalu se ne mijenja.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Kvačica je pod „Ažuriranja“ na stranici „O programu“, pokraj verzije i gumba koji odmah provjerava.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tri razine nalaze se na toj stranici, s potpunim popisom onoga što svaka šalje pokraj njih. Može se promijeniti u bilo kojem trenutku, u oba smjera.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Obrazac je pri dnu stranice „O programu“: predmet, poruka i, ako želite odgovor, adresa. Šalju se i verzija i vrsta sustava, a zapisnik samo ako ga priložite.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Uključi: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 je isključen pa ništa u ovoj skupini ne vrijedi i ništa se od toga ne broji gore. Postavke, pod „Moduli“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Označite ga na stranici „Moduli“. Djeluje odmah — telefon se ne mora ponovno pokretati — a koraci koje donosi pojavljuju se ovdje.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Idi na web-mjesto %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n gotov</numerusform>
            <numerusform>%n gotova</numerusform>
            <numerusform>%n gotovih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>još %n</numerusform>
            <numerusform>još %n</numerusform>
            <numerusform>još %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Sve je postavljeno. Ovdje ništa ne čeka na vas.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Pritisnite redak da pročitate čemu služi i otvorite mjesto gdje se postavlja.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Idi onamo</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Radi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključen</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čeka drugi</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Ovisi o samom sebi</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nije se pokrenuo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Sve što ovaj telefon radi jedan je od ovih modula. Isključivanje djeluje odmah, a ono što je modul već spremio ostaje gdje jest.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Datoteka dodatka ne postoji</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tipkovnički prečaci</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pritisnite tipku…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nije postavljeno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Svugdje</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Drugi prečac već koristi ovu kombinaciju.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknite prečac i pritisnite kombinaciju; ponovni klik — ili pritisak na Escape — briše je. „Svugdje“ preuzima kombinaciju od ostatka radne površine.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatsko pokretanje</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Pokreni telefon kad se prijavim</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Pokreni minimizirano, bez prozora</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon koji se pokreće sa sesijom prima pozive od trenutka kad sjednete.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zatvaranje</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Neka telefon radi i kad se prozor zatvori</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zatvoren prozor ne znači da je telefon spustio slušalicu: pozivi i dalje stižu, a ikona u području obavijesti vraća prozor. Isključite ovo i zatvaranje prozora gasi telefon.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zatvoren prozor ne znači da je telefon spustio slušalicu: pozivi i dalje stižu, a telefon čeka minimiziran na programskoj traci. Isključite ovo i zatvaranje prozora gasi telefon.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Poveznice za pozive</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ovaj telefon otvara poveznice tel:, callto: i sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonske brojeve na web-stranicama otvara %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ništa na ovom računalu ne otvara telefonske brojeve na web-stranicama.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otvaraj poveznice za pozive ovim telefonom</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Nazovi odmah, bez pritiska na „Nazovi“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknuti broj stiže u birač i čeka ondje. Uključite ovo kako bi se nazvao čim stigne.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Izbornik aplikacija</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Prikaži telefon u izborniku aplikacija</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Stavka pokreće ovu datoteku s mjesta gdje je sada. Ako je premjestite, telefon će ispraviti stavku pri sljedećem pokretanju; ako je izbrišete, radna površina prestaje je nuditi.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kako bi telefon trebao izgledati?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Isti prozori u svakom rasporedu — razlika je u tome gdje stoje.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ovo se može promijeniti u bilo kojem trenutku u postavkama, pod „Izgled“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Zadrži ovaj</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Koristi ovaj i ponovno pokreni</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Dva prozora</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Sažeto</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Jedan prozor</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Traka uz rub</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Samo u traci</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Više prozora</translation>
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
        <translation>Još nijedna linija nije registrirana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nijedan račun nije uključen pa nema linije s koje biste zvali.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ovaj redak nema broj na koji se može uzvratiti poziv.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Otvoreno je onoliko poziva koliko ovaj telefon može podnijeti.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Račun s kojeg bi se zvalo više ne postoji.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Šalje se uvijek</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Šalje se i u proširenom načinu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Ne šalje se nikad, ni u jednom načinu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Izvještavanje</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Prošireno</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Isključeno</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Što se šalje</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ovaj nam program šalje malo izvješće o sebi kako bismo znali koje verzije i koje sustave treba održavati u radu. Evo što to točno znači, a to možete promijeniti kad god želite u postavkama, pod „O programu“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Pročitajte do kraja kako biste nastavili.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Sažetak u jednom retku</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Zadaci</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Procjena</translation>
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
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Imena i brojevi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Pitanje o pozivu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Nešto vaše</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Šaptač uživo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odlomak</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Popis zadataka</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Šifre iz rječnika</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocjena, s obrazloženjem</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriteriji procijenjeni jedan po jedan</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Pojave, s riječima i trenutkom</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odgovor, s onim na čemu se temelji</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON vašeg oblika</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Što god je izgovoreno</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jezik ovog programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Jedan jezik, uvijek</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Još ništa nije transkribirano pa nema na čemu ovo isprobati.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>nema broja</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Izrađeno od posljednjeg transkribiranog razgovora: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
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
        <translation>Broj ili adresa</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Prespoji odmah</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najprije pitaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ili ga predajte pozivu koji već imate</translation>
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
        <translation>Prespoji poziv s: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Ništa nije otvoreno. Odaberite odjeljak s popisa ispod telefona.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Ništa nije otvoreno. Odaberite odjeljak pomoću gumba na kraju kartica.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Ništa nije otvoreno. Odaberite odjeljak iz izbornika telefona u području obavijesti.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Ništa nije otvoreno. Otvorite prozor pomoću gumba na telefonu.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Otvori odjeljak</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sastanak u: %1</translation>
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
        <translation>Još nije postavljen nijedan jezični model. Dodajte ga u postavkama, pod „Obrada“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Svi su upiti isključeni. Uključite neki u postavkama, pod „Obrada“.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Ovo se nije moglo staviti u red. Obrada je možda isključena ili se u bazu snimaka ne može pisati.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nisko</translation>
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
        <translation>prolazi</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabo</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>pada</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/p</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>dolazni</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odlazni</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ovaj telefon</translation>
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
        <translation>Ako %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, i </translation>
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
            <numerusform>%n transkripcija u tijeku</numerusform>
            <numerusform>%n transkripcije u tijeku</numerusform>
            <numerusform>%n transkripcija u tijeku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odgovor u tijeku</numerusform>
            <numerusform>%n odgovora u tijeku</numerusform>
            <numerusform>%n odgovora u tijeku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n neuspješan</numerusform>
            <numerusform>%n neuspješna</numerusform>
            <numerusform>%n neuspješnih</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Izgovoreno</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[nedostaje %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odgovoreno</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedna prostorija pa šaptač sve čuje kao drugu stranu.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Ovomjesečni iznos za modele je potrošen. Riječi i dalje stižu, a šaptanje je stalo.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Ovomjesečni iznos za prepoznavače je potrošen. Ovaj je šaptač stao na kraju posljednje replike.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Prepoznavač nije počeo slušati. Provjerite njegovu adresu uživo i model pod Postavke → Transkripcija.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Prepoznavač koji ovaj upit navodi sada ne može slušati: isključen je ili ne može slušati dok netko govori. Odaberite drugi u upitu, pod Postavke → Šaptač.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nijedan prepoznavač ovdje ne može slušati razgovor dok traje. Dodajte jedan pod Postavke → Transkripcija.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Drugoj strani najprije treba reći. Počnite snimati ovaj razgovor ili promijenite što Postavke → Snimanje kažu o pristanku.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Ovaj put nije stigao nijedan prijedlog. Riječi i dalje stižu.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tog razgovora više nema u knjižnici. Odaberite drugi.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>U toj datoteci nema zvuka koji ovaj telefon može pročitati. Prihvaća mp3 i wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Šaptanje je isključeno. Postavke → Šaptač.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nijedan prepoznavač ovdje ne može slušati dok netko govori. Postavke → Transkripcija.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nema što pokrenuti. Postavke → Šaptač, pa dodajte pomoćnika.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čeka se da se netko javi na poziv.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 sluša, %2 pita</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (procjena)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Pita se…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odgovorio je. Ovaj prepoznavač nema model za odabir.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odgovorio je i nudi %n model.</numerusform>
            <numerusform>Odgovorio je i nudi %n modela.</numerusform>
            <numerusform>Odgovorio je i nudi %n modela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odgovorio je. Ne navodi svoje modele — upišite naziv.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nitko nije odgovorio.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odbijeno: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Razgovori %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smjer</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Sugovornik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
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
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dolazni</translation>
    </message>
    <message>
        <source>out</source>
        <translation>odlazni</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Šifra sadrži mala slova, znamenke i crtice — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Drugi unos na ovom popisu već koristi tu šifru.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Podatak o pokretanju aplikacije, verzija i jezik sučelja</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Verzija operacijskog sustava, lokalizacija, država i vremenska zona</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Brojači poziva i uhvaćenih razgovora</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Proizvođač i verzija povezane softverske centrale, nikad adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Koliko je koraka pregleda obavljeno i odabrani raspored</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Brojevi koje ste birali ili s kojih ste nazvani</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Računi, lozinke ili bilo što iz privjeska ključeva</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakti, razgovori, transkripti ili snimke</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bilo što što ste upisali i bilo koji privatni podaci na ovom računalu</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Svaka instalacija sama sebi izrađuje jedan nasumični identifikator kako bi se izvješća istog primjerka programa mogla prepoznati kao jedno. On nije izveden ni iz čega što se tiče vas ili vašeg računala i nikoga ne imenuje — ali budući da traje, izvješća koja nosi mogu se međusobno povezati. Zato su ona pseudonimna, a ne anonimna, i radije to kažemo nego da ih nazovemo anonimnima i pogriješimo.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Osnovno izvješće temelji se na legitimnom interesu: znanje o tome koje se verzije koriste omogućuje da ispravak stigne do ljudi kojima je potreban. Sve što prošireno izvješće dodaje tu je zato što ste to odabrali, i to ovdje možete promijeniti u bilo kojem trenutku. Potpuno isključivanje izvještavanja značajka je izdanja Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Još ne — na obavijest još nije odgovoreno.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Prihvatio: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nijedan poslužitelj ga nije prihvatio.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Hvala — vaša je poruka poslana.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Poruka trenutačno nije mogla biti poslana. Ništa nije izgubljeno — pokušajte ponovno malo kasnije.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Kraj zapisnika, oko %1 kB, i posljednje izvješće o rušenju, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Kraj zapisnika, oko %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Prepoznavač odlučuje</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Nakon stanke</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Samo kad zatražim</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nema takvog rezerviranog mjesta kao što je {{%1}}. Ono što postoji navedeno je ispod polja.</translation>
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
        <translation>Svi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>uživo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nijedan prepoznavač nije postavljen ili je odabrani isključen. Postavke → Transkripcija.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvuka ovog razgovora više nema pa nema što poslati.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Ovo se nije moglo staviti u red. U bazu snimaka možda se ne može pisati.</translation>
    </message>
</context>
</TS>
