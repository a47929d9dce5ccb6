<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefonen kunne ikke starte.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Alle detaljene står i %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Kort fortalt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Emner</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Nevnt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flagg</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Oversettelse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Forslag</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkriber den</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>spør en modell</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>sett en etikett på den</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stopp, og kjør ingen flere regler</translation>
    </message>
    <message>
        <source>is</source>
        <translation>er</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>er ikke</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>inneholder</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>er minst</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>er høyst</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>det finnes en</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>det finnes ingen</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorien</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>etikettene</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>de røde flaggene</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>retningen</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>kontoen</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>lengden i sekunder</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>nummeret</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>språket som snakkes</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>timen den startet</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>hvor den kom fra</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Innkommende anrop · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Innkommende anrop</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>En samtale ble hørt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Ta alltid opp dette programmet</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Ring</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Anropet besvares fra banneret og styres fra ikonet i varslingsområdet.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkriberer</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>spør en modell</translation>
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
        <translation>ledig</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>ringer</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>i samtale</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linjen er ikke registrert</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>spør sentralen</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>sentralen har ikke dette nummeret</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>sentralen vil ikke oppgi denne linjen</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>ikke noe svar fra sentralen</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ikke tilkoblet ennå, så anropet kunne ikke foretas.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ingen linje er slått på å ringe fra.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Den tasten har ikke noe nummer.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Det er allerede så mange anrop som denne telefonen kan håndtere.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Anropet kunne ikke foretas.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Tar ikke opp: disken er nede på grensen for ledig plass. Frigjør litt, eller endre grensen i Innstillinger.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Opptaket ville ikke starte.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Kobler til…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Kobler fra…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveren avviste dette brukernavnet eller dette passordet.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Serveren avviste denne kontoen. Sjekk passordet, og om kontoen har lov til å registrere seg herfra.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveren kjenner ikke denne kontoen.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Fikk ikke kontakt med serveren. Sjekk adressen, porten og nettverket ditt.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Fant ikke den serveradressen. Sjekk den for skrivefeil.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveren er midlertidig utilgjengelig.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Serverens sertifikat kunne ikke bekreftes. Hvis serverens administrator har laget det selv, fjerner du haken ved Bekreft sertifikatet under Serverinnstillinger.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Noe i disse innstillingene er ugyldig.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Passordet for denne kontoen kunne ikke leses fra nøkkelringen. Lås den opp, og koble til på nytt.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveren avviste tilkoblingen av ukjent årsak.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (og %n annen konto)</numerusform>
            <numerusform>%1: %2 (og %n andre kontoer)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linje %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Ringer opp…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Ringer…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Innkommende anrop</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>På vent</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>De har deg på vent</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>I konferanse</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>I samtale</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Overført</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Opptatt</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Avvist</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Besvart et annet sted</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ikke svar</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Tapt anrop</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgjengelig</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nummeret finnes ikke her</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ikke tillatt</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ikke noe felles lydformat</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveren kunne ikke koble det opp</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Kunne ikke nås</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Ingen mikrofon eller høyttalere</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gikk ikke gjennom</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Anropet er avsluttet</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 er opptatt. Du er tilbake i samtalen.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 finnes ikke. Du er tilbake i samtalen.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 svarte ikke. Du er tilbake i samtalen.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Serveren din sa aldri hva som skjedde med denne overføringen, og det er en feil hos den. Anropet er tilbake hos deg, og overføringen kan fortsatt gå gjennom.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Overføringen gikk ikke gjennom. Du er tilbake i samtalen.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>venter på linjen</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>neste forsøk om %n sekund</numerusform>
            <numerusform>neste forsøk om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Forsøk %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Overfør %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starter…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Lyd- og SIP-stakken ville ikke starte, så denne telefonen kan ikke ringe: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Ikke forstyrr – innkommende anrop avvises</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Det er ikke noe tastefelt i dette vinduet. Modulen som tegner det, er slått av.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Tar opp. %1 ringer</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Tar opp %n samtale</numerusform>
            <numerusform>Tar opp %n samtaler</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Tar opp: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Fanger: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ringer</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>På vent: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtale med %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonen er slått av</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Ingen konto er satt opp</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ikke tilkoblet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linje tilkoblet; %1 er ikke</numerusform>
            <numerusform>%n linjer tilkoblet; %1 er ikke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linje tilkoblet</numerusform>
            <numerusform>%n linjer tilkoblet</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå sammen med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå sammen alle</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Gjenoppta opptak</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sett opptak på pause</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Slutt å fange %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Start lydfangst</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Et annet program</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Ring…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skjul telefonen</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Vis telefonen</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakter…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Anropslogg…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Innstillinger…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sett på vent</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på lyd</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Overfør…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonen kjører fortsatt</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Anrop kommer fortsatt inn. Ikonet her henter vinduet tilbake, og Innstillinger → Oppstart slår dette av.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 ringer. Hvis du avslutter, avvises anropet.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Du er i samtale med %1. Hvis du avslutter, legges det på.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>%1 blir fanget. Hvis du avslutter, stopper opptaket.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Avslutte telefonen?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Tar opp %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Si fra til de andre at du tar opp. Denne telefonen kan ikke kunngjøre det for deg.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Databasen kan ikke leses</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Telefonens database ble laget av en annen versjon, og denne kan ikke lese den. Det finnes ingen måte å overføre den på.

Å starte på nytt lager en tom: alle kontakter og alle anrop i loggen forsvinner, og det kan ikke angres. Selve anropene påvirkes ikke.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny versjon er tilgjengelig</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Oppdater nå</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hent pakken</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versjon %1 er klar til å installeres. Telefonen starter på nytt i den.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versjon %1 er tilgjengelig. Denne utgaven er installert fra en pakke, så den nye installeres på samme måte.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Legge til i menyen?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Denne telefonen er én fil, og et skrivebord starter den ikke med dobbeltklikk. En oppføring i programmenyen er det som lar deg finne den der du finner de andre programmene dine.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Du kan endre dette senere i Innstillinger, under Oppstart.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Banen er kopiert til utklippstavlen</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ingenting er behandlet denne måneden.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Grensen er nådd, så reglene har stoppet til måneden er omme. Du kan fortsatt be om ting selv.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hovedvindu, innstillinger, ikoner osv.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Knappene ved siden av tastefeltet, og lampene på dem</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Lydfangst</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Opptak av en samtale i et annet program</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-sporet, mediestatistikken og tellerne</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresseboken</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrasjon</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Det lokale API-et og webhooker</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medielager</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteket med samtaler, og hvor lenge de beholdes</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompter og reglene som utløser dem</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Lytter til en pågående samtale og kommer med forslag</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Opptak av anrop, og beskjed til den andre parten om det</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, kontoer, anrop, tastefeltet og anropsloggen</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokal database</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databasen som brukes som lokal lagring</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Ordlister</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorier, etiketter og røde flagg – kodene alt annet viser til</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Talegjenkjennere, køen som driver dem, og transkripsjonene de lager</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Nettlesergrensesnitt</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Noen funksjoner i en lokal nettleser</translation>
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
        <translation>Vosk (på din egen maskin)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (på din egen maskin)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (på din egen maskin)</translation>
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
            <numerusform>Denne måneden: %1, over %n forespørsel.</numerusform>
            <numerusform>Denne måneden: %1, over %n forespørsler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Denne måneden: %1 tokens, over %n forespørsel, uten kostnad.</numerusform>
            <numerusform>Denne måneden: %1 tokens, over %n forespørsler, uten kostnad.</numerusform>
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
        <translation>Kopier nummeret</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Oversikt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Oppstart</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Snarveier</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Anropslogg</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Anrop, og styring av dem</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Et nytt anrop</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Et anrop som avsluttes</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Et anrop som endrer tilstand</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Ikke angitt</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Denne utgaven har ingen oppdateringsadresse, så den spør aldri. Utgavene som publiseres på nettstedet, har en.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Ser etter…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Du har den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versjon %1 er tilgjengelig. Ingenting lastes ned før du ber om det.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versjon %1 er tilgjengelig. Denne kopien ble installert fra en pakke, så den nye installeres på samme måte.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Laster ned versjon %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versjon %1 er klar. Telefonen lukkes og starter på nytt.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ingen oppdateringsserver svarte.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ikke sjekket ennå.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Nettsted: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentasjon: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Finn automatisk</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Dette hjelper oss å velge den beste oppdateringsserveren, og åpner for språk- og taletjenester som driftes i ditt land.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Denne datamaskinen er på nett, så det var selve serverne som ikke kunne nås. Det kan hjelpe å oppgi ovenfor hvilket land telefonen er i: det kan finnes en nærmere deg.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Sist sjekket %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hent pakken</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installer og start på nytt</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Den nye versjonen er lastet ned. Installasjonen starter telefonen på nytt, så den venter på deg: trykk på knappen ovenfor når ingenting pågår.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Hva som er endret</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Se etter oppdateringer automatisk</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Én gang om dagen, og kort etter at telefonen starter. Den ber en server om én liten fil, og ingenting lastes ned eller installeres uten at du sier det.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisens</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Sender en rapport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Send telemetri nå</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Denne utgaven sender ingen rapport av seg selv; utgavene på nettstedet gjør det. En melding du skriver nedenfor, sendes uansett utgave.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Navnet ditt</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresse for svar</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Begge er valgfrie. Uten en adresse kan vi ikke svare.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Legg ved loggen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sender…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Bygget med</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Hver av dem brukes under lisensen ved siden av. Der en komponent tilbyr flere, er den som er nevnt, den som er valgt.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Hvert oppsett har de samme vinduene; forskjellen er hvor de står. Telefonen lukkes og åpnes igjen for å bytte.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Bruk og start telefonen på nytt</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ikke mens et anrop pågår.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Endre oppsettet?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonen lukkes og åpnes igjen med oppsettet %1. Ingenting du har stilt inn, går tapt.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Linjen står langs toppen av denne skjermen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Bare grensesnittet. Hvilket språk som snakkes i et anrop, er en egen innstilling, og den hører til transkripsjonene.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Begge trer i kraft med en gang, både i et anrop og utenfor.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Strektykkelse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Bildene på anropsknappene. En smakssak: begge strektykkelsene er de samme tegningene, og størrelsen endrer hvor store de tegnes, ikke hvilken tegning som brukes.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Anropskort</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortet kan vise hva det hører, i begge retninger.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Innkommende anrop</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Bare når telefonen ikke allerede er foran deg. Ringetonen og fargen på ikonet hører til telefonen, ikke til et varsel, og de skjer uansett hva som står her.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Etter et anrop</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Et avsluttet anrop forsvinner med en gang, og tastaturet kommer straks tilbake.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Et avsluttet anrop blir stående på skjermen i %n sekund, lenge nok til å lese hvordan det endte, og så kommer tastaturet tilbake.</numerusform>
            <numerusform>Et avsluttet anrop blir stående på skjermen i %n sekunder, lenge nok til å lese hvordan det endte, og så kommer tastaturet tilbake.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Svar på et anrop</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Sett på vent eller gjenoppta</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Demp mikrofonen</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Vis eller skjul telefonen</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Hent telefonen fram</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ingenting</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Et banner ved varslingsområdet</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Myk</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insisterende</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 finnes ikke lenger, så telefonen ringer med sin egen lyd. Velg den på nytt, eller velg en av de fem.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 er en mappe, ikke en lyd.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 kan ikke leses – sjekk hvem som har lov til å åpne den.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 er ikke en WAV-fil. Telefonen spiller av WAV; en MP3 eller M4A må konverteres først.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 er en WAV telefonen ikke kan spille av. Den spiller av 16-biters WAV eller WAV i telefonkvalitet, mono eller stereo, med hvilken som helst samplingsfrekvens.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 inneholder ingen lyd.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Denne skrivebordsøkten lar ikke et program ta en tast fra resten av den, så dette virker bare mens telefonen har fokus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Et annet program bruker allerede denne kombinasjonen. Velg en annen.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Dette tastaturet har ingen slik tast.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Det er ikke en kombinasjon dette tastaturet kan lage.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hold også inne Ctrl, Alt eller Super – en tast alene er en tast du ikke lenger kan skrive med.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n år</numerusform>
            <numerusform>%n år</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n måned</numerusform>
            <numerusform>%n måneder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dager</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Svar opptatt</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>La det andre anropet ringe</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Ingen grense</translation>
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
        <translation>Manuelt</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Spør ved hvert anrop</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Hvert anrop</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valgte linjer</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>En kunngjøring</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>En tone med noen sekunders mellomrom</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Jeg har samtykke fra dem</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ingenting i det hele tatt</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fylt</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>To nivåer</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Glidende stolper</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Bølge</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Nordlys</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Glorie</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stolper</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Bare feil</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Feil og advarsler</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Det vanlige</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaljert</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Alt, med SIP-meldinger</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Samme som denne datamaskinen</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Av</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Påkrevd</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Hvis serveren støtter det</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Denne kontoen trenger et brukernavn.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Denne kontoen trenger en serveradresse.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>En port er et tall fra 1 til 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ny registrering skjer med mellom 30 sekunder og 24 timers mellomrom.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Som SIP INFO-meldinger</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>I lydstrømmen (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Lydstrøm</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n endring trer i kraft når anropene dine er avsluttet.</numerusform>
            <numerusform>%n endringer trer i kraft når anropene dine er avsluttet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n endring gjelder fra ditt neste anrop.</numerusform>
            <numerusform>%n endringer gjelder fra ditt neste anrop.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n endring trer i kraft neste gang appen starter.</numerusform>
            <numerusform>%n endringer trer i kraft neste gang appen starter.</numerusform>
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
            <numerusform>%1 · %2 kHz · %n kanaler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ikke tilkoblet)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Forsvinner når anropet på den avsluttes</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ikke i bruk</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Det oppbevares i nøkkelringen på denne datamaskinen, aldri i en innstillingsfil.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Dette skrivebordet har ingen nøkkelring, så det oppbevares i en kryptert fil på denne datamaskinen. Den kan ikke leses av en annen maskin eller en annen installasjon – men en nøkkelring ville likevel vært tryggere, fordi en nøkkelring kan låses.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systemets nøkkelring er låst, så det kan ikke lagres. Lås den opp, og prøv igjen.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Det denne datamaskinen har oppbevart, kan ikke leses: det ble skrevet av en annen installasjon. Skriv det inn på nytt for å lagre det på nytt.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Det finnes ikke noe sted på denne datamaskinen å oppbevare det, så det kan ikke lagres. Du må skrive det inn hver gang.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Slå av %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Disse trenger den og slås av sammen med den: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Disse fortsetter å kjøre og gjør mindre uten den: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Det de allerede har lagret, blir der det er. Slår du dem på igjen, kommer det tilbake.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Slette denne knappen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Knappen og det den overvåker, slettes. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Slette denne regelen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 slettes. Den fulgte med programmet og kommer ikke tilbake – hvis du bare vil at den skal stoppe, slår du den av i stedet. Samtaler den allerede har virket på, beholder det den gjorde. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 slettes. Samtaler den allerede har virket på, beholder det den gjorde. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Slette denne prompten?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes. Den fulgte med programmet og kommer ikke tilbake – hvis du bare vil ha den ut av veien, slår du den av i stedet. Det den allerede har skrevet, beholdes. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes. Det den allerede har skrevet, beholdes. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Slette denne oppføringen?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Samtaler har allerede %1, så oppføringen skjules i stedet for å kastes: den tilbys ikke lenger og gis ikke lenger til modellene, og samtalene som har den, fortsetter å vise den. Slå på Vis slettede for å finne den igjen.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 slettes. Ingenting viser til den ennå, så ingenting annet endres. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Slette denne kontoen?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 slettes, og passordet fjernes fra der telefonen oppbevarte det. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Tømme loggen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Alt som er skrevet ned så langt, forsvinner og kan ikke hentes tilbake. Å tømme den før du gjenskaper et problem er det som gjør filen lesbar; å tømme den etterpå kaster bevisene.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Starte på nytt?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Alle kategorier, etiketter, røde flagg og instruksjoner forsvinner – både de du skrev selv og de du endret – og de som fulgte med programmet, tar plassen deres. Hva samtalene dine allerede er arkivert under, merket med og flagget for, blir ikke rørt, men en kode du hadde lagt til, står ikke lenger i listene. Gjenoppretting kan ikke angres.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Alle prompter og alle regler forsvinner – både de du skrev selv og de du endret – og de som fulgte med programmet, tar plassen deres. Språkmodellene dine, ordlistene dine og alt modellene allerede har skrevet, får være i fred. Gjenoppretting kan ikke angres.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Angre det</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Slette denne talegjenkjenneren?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Slette denne modellen?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 slettes, og nøkkelen fjernes fra der telefonen oppbevarte den. Transkripsjoner den har laget, beholdes. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes, og nøkkelen fjernes fra der telefonen oppbevarte den. Det den allerede har skrevet, beholdes. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Svargrense</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kontekstgrense</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Samtidige forespørsler</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Opplastingsgrense</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Lengdegrense</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Turpause</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Driftspunkt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Be om JSON som parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Spør når hvert ord ble sagt</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Send de to sidene hver for seg</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Spør hvem som snakker</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Skriv tall med sifre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresse for operasjoner</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Avslutt et svar etter</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Slå sammen korte svar innenfor</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Lengste svar</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Hvor mye modellen kan variere ordlyden. Null gir samme svar på samme samtale hver gang, og det er det et sammendrag som noen kanskje kontrollerer, trenger. La feltet stå tomt for en modell som ikke tar imot en verdi.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Det meste modellen kan skrive i ett svar. La feltet stå tomt for en modell som skal bestemme selv.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Det meste modellen kan skrive i ett svar. Denne leverandøren krever det, så feltet kan ikke stå tomt.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Hvor mye denne telefonen tror modellen kan lese på én gang. Modellen får ikke vite noe: dette er det en lang samtale brettes sammen til.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Hvor mange forespørsler denne telefonen har underveis samtidig.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Den største filen denne telefonen sender, i byte. Et opptak som er større, avvises før opplastingen, ikke etter.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Det lengste opptaket denne telefonen sender, i sekunder. Null ber telefonen finne det ut selv: noen modeller oppgir en egen grense, og et lengre opptak sendes i deler.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Denne verdien er telefonens egen. En talegjenkjenner som returnerer ord med en taler på hvert, men uten turer, overlater til noen å avgjøre hvor lang stillhet som avslutter en tur – og det er dette tallet, i millisekunder.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Leverandørens eget ord for hvor grundig det skal arbeides. La feltet stå tomt for å bruke det kontoen er stilt inn på.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Med disse følger transkripsjonen lyden. Uten dem kan en linje fortsatt leses, men ingenting lyser opp under avspilling.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Et anrop som er tatt opp her, har de to personene på to kanaler, og å holde dem atskilt er det som forteller talegjenkjenneren hvem som sa hva. Slå det av for en server som sier at den kan dette, men ikke kan.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Hvem som sa hvilken linje. Der de to sidene allerede kommer som to kanaler, er det dette som navngir personene innenfor én av dem.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Beløp, datoer og telefonnumre kommer tilbake slik de skrives, i stedet for skrevet ut slik de ble sagt. Slå det av for å beholde hvert ord slik det ble uttalt.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Bare for et IAM-token for en personlig konto, som ikke hører til noen mappe. API-nøkkelen til en tjenestekonto har allerede sin egen, så dette kan stå tomt. Der det er fylt ut, fullføres et modellnavn uten mappe med det.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Hvor en overlevert gjenkjenning spørres om til den er ferdig. Yandex&apos; egen adresse, med mindre installasjonen din har en annen.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Etter så lang tid uten nye ord avslutter suffløren svaret: den eneste grensen hos en talegjenkjenner som ikke markerer noen selv, og en sikring hos en som markerer dem og så stopper. Tomt bruker sufflørens egen, kortere standard.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Noen talegjenkjennere deler én setning opp i flere korte svar. Et kort svar venter så lenge for å se om det neste hører med, og de to vises som ett. Tomt viser hvert svar så snart det kommer.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>En talegjenkjenner som avgrenser setningene selv, kan slå sammen flere minutter av et møte. Etter så mange ord avslutter suffløren svaret ved neste pause. Tomt venter på talegjenkjenneren, uansett hvor lang tid det tar.</translation>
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
        <translation>%1 tar ikke imot denne, så ingenting sendes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>En språkkode på to bokstaver, som i ISO 639-1. La feltet stå tomt, så bestemmer talegjenkjenneren, og det er riktig med mindre samtalene dine er på et språk den stadig hører feil.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ett navn = verdi per linje – for eksempel vad_filter = true – sendt uendret til talegjenkjenneren. La feltet stå tomt med mindre serveren du bruker, dokumenterer noe.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ett navn = verdi per linje – for eksempel top_p = 0.9 – sendt uendret til modellen. La feltet stå tomt med mindre serveren du bruker, dokumenterer noe.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Ventetid, minutter</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>La dette stå tomt, så beregnes ventetiden ut fra lengden på hvert opptak, og det er det nesten alle installasjoner bør gjøre. Fyll det ut der du vet at din egen maskin er tregere enn det.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Pris per minutt</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Hva denne talegjenkjenneren tar for ett minutt direkte lyd, ifølge sin egen prisliste. Suffløren viser hva en økt har kostet, og stopper ved det månedlige taket du setter under Sufflør; står det ingenting her, sier den at beløpet er et anslag i stedet for å vise et.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Pris inn, per million</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Pris ut, per million</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>La disse stå tomme for en modell på din egen maskin: den koster ingenting å kjøre, og det vil månedens kostnad også si. Prisene er leverandørens egne – kopier dem fra prislisten deres.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tomt utledes fra adressen ved siden av.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>En sufflør trenger at dette er fylt ut.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tomt sender ikke noe modellnavn. Denne leverandøren publiserer %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tomt sender ikke noe modellnavn.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresse for transkripsjoner</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresse for suffløren</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nøkkel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modell for transkripsjoner</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Denne modellen svarer med ordene, men uten tider: transkripsjonen kan leses, men den er ikke delt inn i linjer, og ingenting lyser opp under avspilling.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modell for suffløren</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Bruk som standard</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Standard for transkripsjoner</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Standard for suffløren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skjul avanserte innstillinger</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Avanserte innstillinger</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Formen avgjør hva modellen blir bedt om, og hvordan svaret vises. Ordene den blir spurt med, står i raden «%1» under Ordlister → Instruksjoner.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Formen avgjør hva modellen blir bedt om, og hvordan svaret vises. Endre den, og den samme prompten kommer tilbake som et avsnitt, en liste eller en tabell.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Gir</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Hva svaret blir til. Et sammendrag på én linje står i samtalelisten ved siden av den som ringer; en kategori arkiverer samtalen; etiketter og røde flagg havner i ordlistene sine og i filtrene.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Svarform</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Send også</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Legges til etter formens egne ord og setningen om språket, i den rekkefølgen de står i. Skriv dine egne under Ordlister → Instruksjoner – «svar kort», «nevn aldri en pris» – og hver prompt du krysser den av på, sier det.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Talegjenkjenner</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ingen talegjenkjenner her kan lytte mens en samtale pågår. Legg til en under Transkribering, og trykk på Test – ingen av dem virker før de har en adresse eller en nøkkel.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Når et svar er slutt</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seks av talegjenkjennerne sier hvor et svar slutter, og fire gjør det ikke. Talegjenkjennerens eget svar faller tilbake på en pause der den ikke har noe, og derfor er det den man skal la stå på.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Gjenkjenn min side også</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>En økt til hos den samme talegjenkjenneren, til dobbel pris. Ordene dine havner i kolonnen og i det modellen får vite, men er aldri det den blir spurt om.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rolle – hva modellen er</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompten</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>La den stå tom, så blir ingen modell spurt – ordene vises etter hvert som de kommer, og det eneste det betales for, er talegjenkjenneren.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruke: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Svar på</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Språkkode</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ett navn = verdi per linje – for eksempel temperature = 0.7. Disse går foran modellens egne, bare for denne prompten.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>hvilken som helst</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Bare hvis alle disse stemmer</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Hva</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Hvordan</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Hvilken</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Hvor mange</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Slett denne betingelsen</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Legg til en betingelse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Små bokstaver, sifre og bindestreker. Det er dette alt annet lagrer, så den kan ikke lenger endres fritt i det øyeblikket en samtale viser til den.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kode: %1 – låst, fordi samtaler allerede viser til den. Navnet ovenfor kan endres fritt.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Hva modellen får vite</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Hva dette betyr</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Sendes ordrett, foran prompten. Tøm den, og ingenting av det slaget sendes; slett oppføringen, og det som fulgte med programmet, sendes i stedet.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Denne setningen gis til modellen sammen med navnet, så skriv det som ville gjøre et svar riktig, heller enn hva oppføringen heter.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Alvorlighetsgrad</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Hva en forekomst får når modellen ikke sier noe annet.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>En slettet oppføring tilbys ikke lenger og gis ikke lenger til modellene. Samtaler som allerede har den, fortsetter å vise den.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Denne oppføringen fulgte med programmet, og navnet oversettes. Endrer du ordene her, blir de dine, og de følger ikke lenger grensesnittets språk.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Navn (valgfritt)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skjul serverinnstillinger</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverinnstillinger</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentiseringsbruker</translation>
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
        <translation>Bekreft sertifikatet</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Fjern haken bare for en server der administratoren har laget sertifikatet selv. Tilkoblingen forblir kryptert, men hvem som helst mellom deg og serveren kan utgi seg for å være den.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Anropskryptering</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Krypterer lyden i anrop på denne kontoen (SRTP). Påkrevd avviser et anrop serveren ikke vil kryptere.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Utgående proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Registrer på nytt, sekunder</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tastetoner</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Svar automatisk</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Ring først, sekunder</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Mellom 1 og %1 sekunder. La forsinkelsen stå tom for å svare med en gang, uten ringing. Et anrop som kommer mens du allerede er i en samtale, ringer alltid og venter på deg.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Vis om denne linjen er opptatt</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Velg en linje først: telefonen spør sentralen til den linjen om dette nummeret, så den må vite hvilken det er.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Anrop</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Lydfangst fra andre programmer</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Legg til en konto</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Ring noen</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Svar på et anrop</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ta opp et anrop</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Slå på lydfangst</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Fang en samtale</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Gi en et navn</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Legg til en talegjenkjenner</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkriber en samtale</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Legg til en modell</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Behandle en transkripsjon</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Tillat sufflering</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Start sufflering</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Søk i det som ble sagt</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksporter et opptak</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksporter et sammendrag</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Start sammen med datamaskinen</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Hold den oppdatert</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Send den utvidede rapporten</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Si hva du synes</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>En konto er SIP-linjen leverandøren eller bedriften din har utstedt: en server, et brukernavn og et passord. Før en er registrert, kan telefonen verken ringe eller ta imot anrop, og hvert trinn nedenfor venter på det. Innstillinger, under Kontoer.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Ett utgående anrop bekrefter tre ting på én gang: at kontoen er registrert, at mikrofonen som brukes, er den du mente, og at den andre siden hører deg.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Et innkommende anrop tilbys på et kort som navngir den som ringer. Når vinduet ikke er foran deg, kommer det samme tilbudet som et varsel med en Svar-knapp.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Et opptak er det resten av denne listen arbeider med: det transkriberes, oppsummeres, merkes og gjennomsøkes. Innstillinger, under Opptak.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Samtaler i Zoom, Teams eller en nettleser er ikke anrop fra denne telefonen, men den kan likevel ta dem opp: det datamaskinen spiller av, på den ene kanalen, mikrofonen din på den andre. Ingenting annet på den siden har noen virkning før dette er slått på. Innstillinger, under Lydfangst.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>En fanget samtale lagres, transkriberes og behandles akkurat som et av telefonens egne anrop. Lyden er dårligere, fordi den settes sammen fra to av operativsystemets enheter i stedet for å hentes fra innsiden av et anrop.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>En fanget samtale arkiveres under programmet den ble hørt i, og det sier ingenting om hva den handlet om. Navnet er det listen og søket viser senere.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>En talegjenkjenner gjør innspilt tale om til tekst. Den kan kjøre på denne maskinen eller i ditt eget nettverk, og da blir lyden der den er, eller den kan være en tjeneste et annet sted. Innstillinger, under Transkribering.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkripsjonen er det søkefeltet leser, og det en språkmodell får. Uten den kan et opptak bare spilles av.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Én hake avgjør om en sufflør i det hele tatt kan startes, og ingenting annet på den siden har noen virkning før den er satt. Det er en egen hake fordi en sufflør sender det den andre parten sier, til en talegjenkjenner mens det blir sagt, og det koster per minutt. Innstillinger, under Sufflør.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>En sufflør lytter til et anrop mens det pågår og skriver ned det som blir sagt, hver side i sin egen kolonne. Der prompten spør en modell om noe, kommer svaret ved siden av ordene – og det er det som gjør den verdt å ha åpen under et jobbintervju eller en vanskelig samtale.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>En språkmodell leser en transkripsjon og skriver hva som kom ut av samtalen: et sammendrag, oppgavene, emnene den dekket og alt som fortjener en ekstra titt. Innstillinger, under Behandling.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Det en modell skriver, oppbevares ved siden av opptaket og kan leses, kopieres og eksporteres. Det er også det som gjør en lang samtale verdt å åpne et år senere.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Feltet over listen leser transkripsjonene i tillegg til navnene og numrene, så et ord noen sa i mars, er nok til å finne anropet det ble sagt i.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>En samtale kan lagres som en lydfil, for å sendes videre eller oppbevares et sted denne telefonen ikke styrer. Kopien i listen blir der den er, og oppbevaringsreglene gjelder fortsatt for den.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Det en modell skrev, kan lagres som en egen fil. Det er vanligvis det som faktisk sendes videre, heller enn opptaket.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>En telefon som ikke kjører, ringer ikke. Autostart starter den når du logger på, og den kan starte uten vindu, i varslingsområdet. Innstillinger, under Oppstart.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonen ser etter en ny versjon én gang om dagen og sier fra når det finnes en. Ingenting lastes ned eller installeres før du sier det. Innstillinger, under Om.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Den utvidede rapporten legger til hvor mange anrop og lydfangster denne telefonen har håndtert, og hvilken type sentral den registrerer seg mot. Den inneholder ikke noe nummer, ikke noe navn og ingenting av det som ble sagt. Den forteller oss hvilke systemer vi skal fortsette å støtte. Innstillinger, under Om.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Det som er galt, det som mangler, og det som sto i veien for deg, når fram til dem som lager telefonen. Det er den korteste veien fra en feil til en retting.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Trykk på Legg til øverst på den siden, og fyll inn serveren, brukernavnet og passordet. Prikken ved linjen blir grønn når den er registrert; der den ikke blir det, viser linjen hva serveren svarte.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Skriv eller lim inn et nummer i feltet øverst på telefonen – fullt internasjonalt format er tryggest – og trykk på den grønne tasten. Kortet som erstatter tastaturet, er der anropet settes på vent, dempes, overføres og avsluttes.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Her er det ingenting å sette opp. Det som er verdt å stille inn, er hvordan telefonen varsler et anrop – et varsel, vinduet hentet fram, eller ingen av delene – på siden Utseende, under Innkommende anrop.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Trykk på Ta opp på kortet til et pågående anrop. Den første innstillingen på den siden avgjør hva som skjer uten at noen spør – hvert anrop, et spørsmål ved hvert anrop, eller bare linjene du velger – og resten avgjør hva den andre siden får vite før et opptak starter.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Kryss av for Tillat lydfangst. Under den: om en lydfangst starter av seg selv, hvor mange sekunder fra før starten som beholdes, og hvilke programmer som aldri tas opp.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Start et møte i et annet program. Lydfangsten kan begynne av seg selv eller vente på Ta opp på stripen under tastefeltet. Stripen tegner begge kanalene mens den arbeider, så du kan se at hver side kommer inn.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Åpne opptaksvinduet, finn samtalen, og trykk på Gi nytt navn i raden dens. Det du skriver, erstatter programmets navn i stedet for å stå ved siden av det.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Legg til en på den siden: typen, adressen og, for en tjeneste, en nøkkel. Test viser om den svarer før du stoler på den. Språket som snakkes i anrop, er en egen innstilling, atskilt fra språket i grensesnittet.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Åpne en samtale i opptaksvinduet, og trykk på Transkriber, eller la det skje med hvert opptak når det kommer. Det tar minutter heller enn sekunder, og stripen over listen viser hva som pågår.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Kryss av for Tillat bruk av suffløren. Under den: hvilken talegjenkjenner som lytter, hvilken modell som spørres, og hva hver av dem kan bruke i måneden.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Trykk på Start i sufflørvinduet mens et anrop pågår. Det er mørkt til det finnes en samtale, en talegjenkjenner som kan lytte, og en prompt som sier hva som skal gjøres med det den hører, og vinduet sier hva av dette som mangler.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Legg til en modell på samme måte som du la til en talegjenkjenner, og sett et tak for hva den kan bruke. Det den blir spurt om, er en prompt, og promptene som følger med telefonen, står på samme side.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Åpne en samtale som har en transkripsjon, trykk på KI-knappen over den, og velg en prompt – eller la det skje etter hvert som hver transkripsjon blir ferdig. Svarene står i samme liste som transkripsjonen.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Skriv i feltet over listen. Filtrene ved siden av snevrer inn det som er igjen – etter type, periode, kategori og merke – og de virker sammen med søket, ikke i stedet for det.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Åpne en samtale, trykk på Lagre en kopi i avspilleren, og velg hvor filen skal.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Åpne svaret du vil ha, ved siden av transkripsjonen, og trykk på Lagre som. Det som skrives ut, er teksten nøyaktig slik den står på skjermen.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Kryss av for Start telefonen når jeg logger på, og for den andre boksen også hvis den skal starte uten vindu. Ingenting annet ved datamaskinen endres.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Haken står under Oppdateringer på siden Om, med versjonen ved siden av og en knapp som ser etter nå.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>De tre nivåene står på den siden, med hele listen over hva hvert av dem sender, ved siden av. Det kan endres når som helst, i begge retninger.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Skjemaet står nederst på siden Om: et emne, en melding og, hvis du vil ha svar, en adresse. Versjonen og systemtypen sendes med, og loggen bare hvis du legger den ved.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Slå på %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 er slått av, så ingenting i denne gruppen gjelder, og ingenting av det telles med ovenfor. Innstillinger, under Moduler.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Kryss av for den på siden Moduler. Det trer i kraft med en gang – telefonen trenger ikke startes på nytt – og trinnene den tar med seg, dukker opp her.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentasjon</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Gå til nettstedet %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversikt</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n fullført</numerusform>
            <numerusform>%n fullført</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n gjenstår</numerusform>
            <numerusform>%n gjenstår</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Alt er satt opp. Ingenting her venter på deg.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Trykk på en linje for å lese hva den er til, og for å åpne der den stilles inn.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Gå dit</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Venter på en annen</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Avhenger av seg selv</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Startet ikke</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Alt denne telefonen gjør, er en av disse. Å slå en av trer i kraft med en gang og lar det den allerede har lagret, bli der det er.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Programtilleggsfilen mangler</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Hurtigtaster</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Trykk på en tast…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ikke angitt</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Overalt</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>En annen hurtigtast bruker allerede denne kombinasjonen.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klikk på en hurtigtast, og trykk på kombinasjonen; klikker du igjen – eller trykker på Esc – fjernes den. «Overalt» tar kombinasjonen fra resten av skrivebordet.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standarder</translation>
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
        <translation>Start telefonen når jeg logger på</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Start minimert, uten vindu</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>En telefon som starter med økten, tar imot anrop fra det øyeblikket du setter deg ned.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Lukking</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>La telefonen kjøre når vinduet lukkes</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Et lukket vindu er ikke en telefon som er lagt på: anrop kommer fortsatt inn, og ikonet i varslingsområdet henter vinduet tilbake. Slå av dette, så avslutter lukking av vinduet programmet.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Et lukket vindu er ikke en telefon som er lagt på: anrop kommer fortsatt inn, og telefonen venter minimert på oppgavelinjen. Slå av dette, så avslutter lukking av vinduet programmet.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Anropslenker</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Denne telefonen åpner tel:-, callto:- og sip:-lenker.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonnumre på nettsider åpnes med %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ingenting på denne datamaskinen åpner telefonnumre på nettsider.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Åpne anropslenker med denne telefonen</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ring med en gang, uten å trykke på Ring</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Et nummer du klikker på, havner i tastefeltet og venter der. Slå på dette for å ringe det med en gang det kommer.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Programmeny</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Vis telefonen i programmenyen</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Oppføringen starter denne filen der den ligger nå. Flytt den, og telefonen retter oppføringen neste gang du kjører den; slett den, og skrivebordet slutter å tilby den.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Hvordan skal telefonen se ut?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>De samme vinduene i hvert oppsett – forskjellen er hvor de står.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Dette kan endres når som helst i Innstillinger, under Utseende.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Behold dette</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Bruk dette, og start på nytt</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>To vinduer</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Ett vindu</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Kantlinje</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Bare varslingsområdet</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Flere vinduer</translation>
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
        <translation>Ingen linje er registrert ennå.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ingen konto er slått på, så det finnes ingen linje å ringe fra.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Denne raden har ikke noe nummer å ringe tilbake til.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Det er allerede så mange anrop som denne telefonen kan håndtere.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Kontoen dette ville blitt ringt fra, finnes ikke lenger.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Sendes alltid</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Sendes også, i utvidet modus</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Sendes aldri, i noen modus</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Rapportering</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Utvidet</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grunnleggende</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Hva som rapporteres</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Dette programmet sender oss en liten rapport om seg selv, slik at vi vet hvilke versjoner og hvilke systemer vi skal fortsette å støtte. Her står nøyaktig hva det betyr, og du kan endre det når du vil i Innstillinger, under Om.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Les til slutten for å fortsette.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Sammendrag på én linje</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flagg</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Emner</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Navn og numre</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Oversettelse</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Et spørsmål om anropet</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Noe eget</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>En direkte sufflør</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Et avsnitt</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>En liste over oppgaver</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koder fra en ordliste</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>En poengsum, med begrunnelse</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterier vurdert ett for ett</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Forekomster, med ordene og tidspunktet</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Et svar, med det det bygger på</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON i egen form</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Det som ble snakket</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Språket til dette programmet</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Alltid ett språk</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Ingenting er transkribert ennå, så det er ingenting å prøve dette på.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>ikke noe nummer</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Bygget fra den sist transkriberte samtalen: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Merk alt</translation>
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
        <translation>Nummer eller adresse</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Overfør nå</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Spør først</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Eller gi det til et anrop du allerede har</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Overfør %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Ingenting er åpent. Velg en del fra listen under telefonen.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Ingenting er åpent. Velg en del med knappen på slutten av fanene.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Ingenting er åpent. Velg en del fra telefonens meny i varslingsområdet.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Ingenting er åpent. Åpne et vindu med knappene på telefonen.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Åpne en del</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Møte i %1</translation>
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
        <translation>Ingen språkmodell er satt opp ennå. Legg til en i Innstillinger, under Behandling.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Alle prompter er slått av. Slå på en i Innstillinger, under Behandling.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Dette kunne ikke settes i kø. Behandling kan være slått av, eller opptaksdatabasen kan ikke skrives til.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>lav</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>middels</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høy</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>svar</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestått</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>svak</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ikke bestått</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>i.a.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>innkommende</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>utgående</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>denne telefonen</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>et annet program</translation>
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
        <translation>Hvis %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>og </translation>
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
            <numerusform>%n transkribering pågår</numerusform>
            <numerusform>%n transkriberinger pågår</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n svar pågår</numerusform>
            <numerusform>%n svar pågår</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislyktes</numerusform>
            <numerusform>%n mislyktes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Sagt</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 s mangler]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Besvart</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ett rom, så suffløren hører alt som den andre parten.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Månedens budsjett for modeller er brukt opp. Ordene fortsetter; forslagene har stoppet.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Månedens budsjett for talegjenkjennere er brukt opp. Denne suffløren stoppet ved slutten av det siste svaret.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Talegjenkjenneren begynte ikke å lytte. Sjekk direkteadressen og modellen dens under Innstillinger → Transkribering.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Talegjenkjenneren denne prompten nevner, kan ikke lytte nå: den er slått av, eller den kan ikke lytte mens noen snakker. Velg en annen på prompten, under Innstillinger → Sufflør.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ingen talegjenkjenner her kan lytte mens en samtale pågår. Legg til en under Innstillinger → Transkribering.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Den andre parten må få beskjed først. Start opptak av denne samtalen, eller endre det Innstillinger → Opptak sier om samtykke.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Det kom ikke noe forslag tilbake denne gangen. Ordene kommer fortsatt inn.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Den samtalen er ikke i biblioteket lenger. Velg en annen.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Det finnes ingen lyd i den filen som denne telefonen kan lese. Den tar mp3 og wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufflering er slått av. Innstillinger → Sufflør.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ingen talegjenkjenner her kan lytte mens noen snakker. Innstillinger → Transkribering.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Det er ingenting å kjøre. Innstillinger → Sufflør, og legg til en assistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Venter på at anropet blir besvart.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Lytting %1, spørsmål %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (anslått)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Spør…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Svarte. Denne talegjenkjenneren har ingen modell å velge.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Svarte, og tilbyr %n modell.</numerusform>
            <numerusform>Svarte, og tilbyr %n modeller.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Svarte. Den lister ikke opp modellene sine – skriv inn navnet.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Ingenting svarte.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Avvist: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Samtaler %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Når</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagg</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>in</source>
        <translation>inn</translation>
    </message>
    <message>
        <source>out</source>
        <translation>ut</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>En kode består av små bokstaver, sifre og bindestreker – salg, vip, kortnummer-lest-opp.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>En annen oppføring i denne listen har allerede den koden.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>At programmet er startet, versjon og grensesnittspråk</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operativsystemets versjon, nasjonal innstilling, land og tidssone</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Tellere for anrop og fangede samtaler</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Leverandør og versjon av den tilkoblede sentralen, aldri adressen</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Hvor mange trinn i oversikten som er fullført, og det valgte oppsettet</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numre du har ringt eller blitt ringt fra</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Kontoer, passord eller noe fra nøkkelringen</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakter, samtaler, transkripsjoner eller opptak</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Alt du har skrevet, og alle private data på denne datamaskinen</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Hver installasjon lager én tilfeldig identifikator til seg selv, slik at rapporter fra samme kopi av programmet kan gjenkjennes som én. Den er ikke utledet fra noe om deg eller datamaskinen din, og den navngir ingen – men fordi den varer, kan rapportene den følger med, kobles til hverandre. Det gjør dem pseudonyme snarere enn anonyme, og det sier vi heller enn å kalle dem anonyme og ta feil.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Den grunnleggende rapporten har berettiget interesse som grunnlag: å vite hvilke versjoner som er i bruk, er det som lar en retting nå fram til dem som trenger den. Alt den utvidede rapporten legger til, er der fordi du har valgt det, og du kan endre det her når som helst. Å slå av rapportering helt er en funksjon i Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ikke ennå – meldingen er ikke besvart.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Mottatt av %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ingen vert tok imot den.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Takk – meldingen din er sendt.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Meldingen kunne ikke sendes akkurat nå. Ingenting har gått tapt – prøv igjen om en liten stund.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Slutten av loggen, ca. %1 kB, og den siste krasjrapporten, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Slutten av loggen, ca. %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Talegjenkjenneren bestemmer</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Etter en pause</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Bare når jeg ber om det</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Det finnes ingen plassholder som heter {{%1}}. De som finnes, står under feltet.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (en kopi)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Dem</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>direkte</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ingen talegjenkjenner er satt opp, eller den valgte er slått av. Innstillinger → Transkribering.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Lyden fra denne samtalen er ikke her lenger, så det er ingenting å sende.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Dette kunne ikke settes i kø. Opptaksdatabasen kan kanskje ikke skrives til.</translation>
    </message>
</context>
</TS>
