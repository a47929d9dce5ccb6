<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefonen kunde inte starta.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Allt finns i %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>I korthet</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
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
        <translation>Ämnen</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Omnämnt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Röda flaggor</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Översättning</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Förslag</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribera det</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>fråga en modell</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>sätt en tagg på det</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stoppa, och kör inga fler regler</translation>
    </message>
    <message>
        <source>is</source>
        <translation>är</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>är inte</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>innehåller</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>är minst</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>är högst</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>det finns en</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>det finns ingen</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorin</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>taggarna</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>de röda flaggorna</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>riktningen</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>kontot</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>längden i sekunder</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numret</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>språket som talas</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>timmen då det började</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>varifrån det kom</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Inkommande samtal · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkommande samtal</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvisa</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svara</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Ett samtal hördes</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Spela alltid in det här programmet</translation>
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
        <translation>Samtalet besvaras från banderollen och styrs från systemfältet.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkriberar</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>frågar en modell</translation>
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
        <translation>i samtal</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linjen är inte registrerad</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>frågar växeln</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>växeln har inget sådant nummer</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>växeln rapporterar inte den här linjen</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>inget svar från växeln</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Inte ansluten än, så samtalet kunde inte ringas.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ingen linje är påslagen att ringa från.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Den knappen har inget nummer.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Telefonen har redan så många samtal igång som den klarar.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Samtalet kunde inte ringas.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Spelar inte in: diskutrymmet har nått gränsen. Frigör utrymme eller ändra gränsen i Inställningar.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Inspelningen ville inte starta.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Kopplar från…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Servern avvisade användarnamnet eller lösenordet.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Servern avvisade kontot. Kontrollera lösenordet, och om kontot får registrera sig härifrån.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Servern känner inte till kontot.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Det gick inte att nå servern. Kontrollera adressen, porten och nätverket.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Det gick inte att hitta serveradressen. Kontrollera att den är rättstavad.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Servern är tillfälligt otillgänglig.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Serverns certifikat kunde inte verifieras. Om serverns administratör har skapat det själv avmarkerar du Verifiera certifikatet under Serverinställningar.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Något i de här inställningarna är ogiltigt.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Lösenordet för kontot kunde inte läsas från nyckelringen. Lås upp den och anslut igen.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Servern avvisade anslutningen av okänd anledning.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (och %n konto till)</numerusform>
            <numerusform>%1: %2 (och %n konton till)</numerusform>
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
        <translation>Ringer upp…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Ringer…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkommande samtal</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Parkerat</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Parkerat av dem</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>I konferens</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>I samtal</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Kopplat vidare</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Upptaget</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Avvisat</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Besvarat på annat håll</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Inget svar</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Missat samtal</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Numret finns inte här</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Inte tillåtet</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Inget gemensamt ljudformat</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Servern kunde inte koppla fram det</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Gick inte att nå</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Ingen mikrofon eller högtalare</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gick inte fram</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Samtalet avslutat</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 är upptagen. Du är tillbaka i samtalet.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 finns inte. Du är tillbaka i samtalet.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 svarade inte. Du är tillbaka i samtalet.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Servern berättade aldrig vad som hände med kopplingen, vilket är ett fel i dess ände. Samtalet är tillbaka hos dig, och kopplingen kan fortfarande gå igenom.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Kopplingen gick inte igenom. Du är tillbaka i samtalet.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>väntar på linjen</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nästa försök om %n sekund</numerusform>
            <numerusform>nästa försök om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Försök %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Koppla %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startar…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Ljud- och SIP-stacken ville inte starta, så telefonen kan inte ringa samtal: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Stör ej — inkommande samtal avvisas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Det finns ingen knappsats i det här fönstret. Modulen som ritar den är avstängd.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Spelar in. %1 ringer</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Spelar in %n samtal</numerusform>
            <numerusform>Spelar in %n samtal</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Spelar in: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Fångar: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ringer</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Parkerat: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtal med %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonen är avstängd</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Inget konto är konfigurerat</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Inte ansluten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linje ansluten; %1 är det inte</numerusform>
            <numerusform>%n linjer anslutna; %1 är det inte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linje ansluten</numerusform>
            <numerusform>%n linjer anslutna</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå ihop med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå ihop alla</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Återuppta inspelningen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausa inspelningen</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Sluta fånga %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Starta ljudfångst</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Ring upp…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Dölj telefonen</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Visa telefonen</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakter…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Samtalshistorik…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svara</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Avvisa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Parkera</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mikrofon av</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Koppla vidare…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lägg på</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonen körs fortfarande</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Samtal kommer fortfarande in. Ikonen här tar tillbaka fönstret, och Inställningar → Start stänger av det här.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 ringer. Om du avslutar avvisas samtalet.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Du är i samtal med %1. Om du avslutar läggs samtalet på.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>%1 fångas. Om du avslutar stoppas inspelningen.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Avsluta telefonen?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Spelar in %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Berätta för de andra att du spelar in. Telefonen kan inte meddela det åt dig.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Databasen kan inte läsas</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Telefonens databas skapades av en annan version och den här kan inte läsa den. Det finns inget sätt att föra över den.

Om du börjar om skapas en tom databas: alla kontakter och alla samtal i historiken försvinner, och det går inte att ångra. Själva samtalen påverkas inte.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version finns</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hämta paketet</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Version %1 är klar att installeras. Telefonen startar om med den.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Version %1 finns. Den här versionen är installerad från ett paket, så den nya installeras på samma sätt.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Lägga till i menyn?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Telefonen är en enda fil, och skrivbordet startar den inte med ett dubbelklick. En post i programmenyn gör att du hittar den där du hittar dina andra program.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Du kan ändra det senare i Inställningar, under Start.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Sökvägen finns i urklipp</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Inget har bearbetats den här månaden.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Gränsen är nådd, så reglerna har stoppats tills månaden är slut. Du kan fortfarande be om saker själv.</translation>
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
        <translation>Huvudfönster, inställningar, ikoner osv.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Knapparna bredvid knappsatsen och lamporna på dem</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ljudfångst</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Inspelning av ett samtal som pågår i ett annat program</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-spårningen, mediestatistiken och räknarna</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adressboken</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Det lokala API:et och webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medielagring</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Samtalsbiblioteket och hur länge samtalen sparas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Promptar och reglerna som kör dem</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufflör</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Lyssnar på ett pågående samtal och ger förslag</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Spelar in samtal och meddelar motparten om det</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konton, samtal, knappsatsen och samtalshistoriken</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokal databas</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databasen som används som lokal lagring</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Ordlistor</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorier, taggar och röda flaggor — koderna som allt annat pekar på</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Taligenkännare, kön som driver dem och transkriptionerna de skapar</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Webbgränssnitt</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Vissa funktioner i en lokal webbläsare</translation>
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
        <translation>Vosk (på din egen dator)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (på din egen dator)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (på din egen dator)</translation>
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
            <numerusform>Den här månaden: %1, för %n begäran.</numerusform>
            <numerusform>Den här månaden: %1, för %n begäranden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Den här månaden: %1 token, för %n begäran, utan kostnad.</numerusform>
            <numerusform>Den här månaden: %1 token, för %n begäranden, utan kostnad.</numerusform>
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
        <translation>Kopiera numret</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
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
        <translation>Samtalshistorik</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Samtal och samtalsstyrning</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konton</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Ett nytt samtal</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Ett samtal avslutas</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Ett samtal ändrar läge</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Inte angivet</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Den här versionen har ingen uppdateringsadress, så den frågar aldrig. Versionerna som publiceras på webbplatsen har en.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Du har den senaste versionen.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Version %1 finns. Inget laddas ned förrän du ber om det.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Version %1 finns. Den här kopian installerades från ett paket, så den nya installeras på samma sätt.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Laddar ned version %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Version %1 är klar. Telefonen stängs och startar igen.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ingen uppdateringsserver svarade.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Inte kontrollerat än.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Webbplats: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentation: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Identifiera automatiskt</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Det hjälper oss att välja den bästa uppdateringsservern och ger tillgång till språk- och taltjänster i ditt land.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Datorn är ansluten till internet, så det var servrarna själva som inte gick att nå. Om du anger ovan i vilket land telefonen finns kan det hjälpa: det kan finnas en server närmare dig.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Senast kontrollerat %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hämta paketet</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installera och starta om</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Den nya versionen är nedladdad. Installationen startar om telefonen, så den väntar på dig: tryck på knappen ovan när inget pågår.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Vad som är nytt</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>En gång om dagen, och strax efter att telefonen startat. Den hämtar en liten fil från en server, och inget laddas ned eller installeras utan att du säger till.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Skickar en rapport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Skicka telemetri nu</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Den här versionen skickar inga egna rapporter; versionerna som publiceras på webbplatsen gör det. Ett meddelande som du skriver nedan skickas oavsett version.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adress för svar</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Båda är frivilliga. Utan en adress går det inte att svara.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Bifoga loggen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Skickar…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Byggd med</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Var och en används under licensen bredvid den. Där en komponent erbjuder flera är det den angivna som gäller.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Alla arrangemang innehåller samma fönster; det som skiljer är var de står. Telefonen stängs och öppnas igen för att byta.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Verkställ och starta om telefonen</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Inte under ett pågående samtal.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Byta layout?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonen stängs och öppnas igen i arrangemanget %1. Inget du har ställt in går förlorat.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Listen ligger längs den här skärmens överkant.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Endast gränssnittet. Vilket språk som talas i ett samtal är en separat inställning, och det hör till transkriptionerna.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Båda gäller direkt, både under ett samtal och utanför.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Bilderna på samtalsknapparna. En smaksak: båda tjocklekarna är samma teckningar, och storleken ändrar hur stora de ritas, inte vilken teckning som används.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Samtalskort</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortet kan visa vad det hör, i båda riktningarna.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Inkommande samtal</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Bara när telefonen inte redan ligger framför dig. Ringsignalen och ikonens färg hör till telefonen, inte till aviseringen, och de sker oavsett vad som står här.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Efter ett samtal</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Ett avslutat samtal försvinner direkt och knappsatsen kommer tillbaka med en gång.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Ett avslutat samtal står kvar på skärmen i %n sekund, så att du hinner läsa hur det slutade, och sedan kommer knappsatsen tillbaka.</numerusform>
            <numerusform>Ett avslutat samtal står kvar på skärmen i %n sekunder, så att du hinner läsa hur det slutade, och sedan kommer knappsatsen tillbaka.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Svara på ett samtal</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lägg på</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Parkera eller återuppta</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Stäng av mikrofonen</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Visa eller dölj telefonen</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Ta fram telefonen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ingenting</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>En banderoll vid meddelandefältet</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Mjuk</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Enträgen</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 finns inte längre, så telefonen ringer med sitt eget ljud. Välj filen igen, eller välj ett av de fem.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 är en mapp och inte ett ljud.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 kan inte läsas — kontrollera vem som får öppna den.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 är inte en WAV-fil. Telefonen spelar upp WAV; en MP3 eller M4A måste konverteras först.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 är en WAV-fil som telefonen inte kan spela upp. Den spelar 16-bitars WAV eller WAV i telefonkvalitet, mono eller stereo, med valfri samplingsfrekvens.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 innehåller inget ljud.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Den här skrivbordssessionen låter inte ett program ta en tangent från resten av skrivbordet, så det här fungerar bara när telefonen har fokus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Ett annat program använder redan den här kombinationen. Välj en annan.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Tangentbordet har ingen sådan tangent.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Det är inte en kombination som tangentbordet kan skapa.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Håll också ned Ctrl, Alt eller Super — en ensam tangent är en tangent du inte längre kan skriva med.</translation>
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
            <numerusform>%n månad</numerusform>
            <numerusform>%n månader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Svara upptaget</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Ring för det andra samtalet</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Ingen gräns</translation>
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
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Fråga vid varje samtal</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Varje samtal</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valda linjer</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Ett meddelande</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>En ton med några sekunders mellanrum</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Jag har deras samtycke</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ingenting alls</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fylld</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Två nivåer</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Glidande staplar</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Våg</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Norrsken</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Staplar</translation>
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
        <translation>Endast fel</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fel och varningar</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Det vanliga</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaljerat</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Allt, med SIP-meddelanden</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Samma som datorn</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Av</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Om servern stöder det</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Kontot behöver ett användarnamn.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Kontot behöver en serveradress.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>En port är ett tal från 1 till 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Omregistrering sker med mellan 30 sekunder och 24 timmars mellanrum.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Som SIP INFO-meddelanden</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>I ljudströmmen (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Ljudström</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n ändring gäller när dina samtal är slut.</numerusform>
            <numerusform>%n ändringar gäller när dina samtal är slut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n ändring gäller från ditt nästa samtal.</numerusform>
            <numerusform>%n ändringar gäller från ditt nästa samtal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n ändring gäller nästa gång programmet startar.</numerusform>
            <numerusform>%n ändringar gäller nästa gång programmet startar.</numerusform>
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
        <translation>%1 (inte ansluten)</translation>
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
        <translation>Försvinner när samtalet på den avslutas</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Används inte</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Det förvaras i datorns nyckelring, aldrig i en inställningsfil.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Skrivbordet har ingen nyckelring, så det förvaras i en krypterad fil på datorn. Den kan inte läsas av en annan dator eller en annan installation — men en nyckelring vore ändå säkrare, eftersom en nyckelring kan låsas.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systemets nyckelring är låst, så det kan inte sparas. Lås upp den och försök igen.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Det som datorn har sparat kan inte läsas: det skrevs av en annan installation. Skriv in det igen för att spara det på nytt.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Det finns ingenstans på datorn att förvara det, så det kan inte sparas. Du får skriva in det varje gång.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Stänga av %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>De här behöver den och stängs av med den: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>De här fortsätter att köras men gör mindre utan den: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Det som de redan har sparat ligger kvar. Slår du på dem igen kommer det tillbaka.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ta bort den här knappen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Knappen och det den bevakar tas bort. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ta bort den här regeln?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Den följde med programmet och kommer inte tillbaka — om du bara vill att den ska sluta verka, stäng av den i stället. Samtal som den redan har påverkat behåller det den gjorde. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Samtal som den redan har påverkat behåller det den gjorde. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ta bort den här prompten?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Den följde med programmet och kommer inte tillbaka — om du bara vill få den ur vägen, stäng av den i stället. Det den redan har skrivit behålls. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Det den redan har skrivit behålls. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ta bort den här posten?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Samtal har redan %1, så den döljs i stället för att kastas: den erbjuds inte längre och ges inte längre till modellerna, och samtalen som har den fortsätter att visa den. Slå på Visa borttagna för att hitta den igen.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Inget hänvisar till den än, så inget annat ändras. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ta bort det här kontot?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 tas bort och dess lösenord tas bort från där telefonen förvarade det. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Rensa loggen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Allt som har skrivits hittills försvinner och kan inte återställas. Att rensa innan du återskapar ett problem gör filen läsbar; att rensa efteråt kastar bevisen.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Börja om?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Alla kategorier, taggar, röda flaggor och instruktioner försvinner — både de du skrev och de du ändrade — och de som följde med programmet tar deras plats. Det som dina samtal redan är sorterade under, taggade med och flaggade för påverkas inte, men en kod som du hade lagt till finns inte längre i listorna. Det går inte att ångra återställningen.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Alla promptar och alla regler försvinner — både de du skrev och de du ändrade — och de som följde med programmet tar deras plats. Dina språkmodeller, dina ordlistor och allt som modellerna redan har skrivit lämnas orört. Det går inte att ångra återställningen.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ta bort den här taligenkännaren?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ta bort den här modellen?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 tas bort och dess nyckel tas bort från där telefonen förvarade den. Transkriptioner som den har gjort behålls. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tas bort och dess nyckel tas bort från där telefonen förvarade den. Det den redan har skrivit behålls. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>Svarsgräns</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kontextgräns</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Samtidiga förfrågningar</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Uppladdningsgräns</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Längdgräns</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Paus vid talarbyte</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Driftpunkt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Be om JSON som parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Fråga när varje ord sades</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Skicka de två sidorna separat</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Fråga vem som talar</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Skriv tal med siffror</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adress för operationer</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Avsluta ett svar efter</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Slå ihop korta svar inom</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Längsta svar</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Hur mycket modellen får variera sina formuleringar. Noll ger samma svar på samma samtal varje gång, vilket är vad en sammanfattning som någon kan granska behöver. Lämna tomt för en modell som inte tar emot värdet.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Det mesta modellen får skriva i ett svar. Lämna tomt för en modell som ska avgöra det själv.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Det mesta modellen får skriva i ett svar. Leverantören kräver det, så det kan inte lämnas tomt.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Hur mycket telefonen tror att modellen kan läsa på en gång. Inget av detta skickas till den: det är vad ett långt samtal kortas ned till för att få plats.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Hur många förfrågningar telefonen har igång samtidigt.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Den största fil telefonen skickar, i byte. En inspelning som är större avvisas före uppladdningen i stället för efter.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Den längsta inspelning telefonen skickar, i sekunder. Noll låter telefonen räkna ut det själv: vissa modeller anger en egen gräns, och en längre inspelning skickas i delar.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Den här hör till telefonen själv. En taligenkännare som lämnar tillbaka ord med en talare på varje men inga turer lämnar åt någon att avgöra hur lång tystnad som avslutar en tur, och det här är det värdet, i millisekunder.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Leverantörens eget ord för hur hårt den ska arbeta. Lämna tomt för att använda det som kontot är inställt på.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Transkriptionen följer ljudet med hjälp av dessa. Utan dem kan en rad fortfarande läsas, men inget markeras medan ljudet spelas upp.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Ett samtal som spelas in här har de två personerna på två kanaler, och att hålla isär dem är vad som talar om för taligenkännaren vem som sa vad. Stäng av det för en server som påstår att den klarar det men inte gör det.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Vem som sa vilken rad. Där de två sidorna redan kommer som två kanaler är det här vad som namnger personerna inom en av dem.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Belopp, datum och telefonnummer kommer tillbaka som de skrivs i stället för utskrivna som de uttalades. Stäng av det för att behålla varje ord som det sades.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Bara för en IAM-token från ett personligt konto, som inte hör till någon mapp. Ett tjänstkontos API-nyckel har redan sin egen, så det här kan lämnas tomt. Där det är angivet kompletteras ett modellnamn utan mapp med den.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Där en igenkänning som har lämnats över efterfrågas tills den är klar. Yandex egen adress, om inte din driftsättning har en annan.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Efter så här lång tid utan nya ord avslutar sufflören svaret: den enda gränsen som finns för en taligenkännare som inte markerar några egna, och en reserv för en som markerar dem och sedan slutar. Tomt använder sufflörens eget kortare standardvärde.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Vissa taligenkännare delar en mening i flera korta svar. Ett kort svar väntar så här länge för att se om nästa hör ihop med det, och de två visas som ett. Tomt visar vart och ett när det kommer.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>En taligenkännare som själv avgör sina fraser kan slå ihop flera minuter av ett möte. Efter så här många ord avslutar sufflören svaret vid nästa paus. Tomt väntar på taligenkännaren hur länge det än tar.</translation>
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
        <translation>%1 tar inte emot den här, så inget skickas.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>En språkkod med två bokstäver, enligt ISO 639-1. Lämna tomt så avgör taligenkännaren, vilket är rätt om inte dina samtal är på ett språk som den ofta hör fel.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ett namn = värde per rad — till exempel vad_filter = true — som skickas till taligenkännaren som det är. Lämna tomt om inte servern du använder dokumenterar något.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ett namn = värde per rad — till exempel top_p = 0.9 — som skickas till modellen som det är. Lämna tomt om inte servern du använder dokumenterar något.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Väntetid, minuter</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lämna tomt så räknas väntetiden ut från längden på varje inspelning, vilket nästan alla installationer bör göra. Ange ett värde om du vet att din egen dator är långsammare än så.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Pris per minut</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Vad taligenkännaren tar betalt för en minut liveljud, enligt dess egen prislista. Sufflören visar vad en session har kostat och stoppar vid det månadstak som du anger under Sufflör; utan något värde här anger den att siffran är en uppskattning i stället för att visa en.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Pris in, per miljon</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Pris ut, per miljon</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lämna tomt för en modell på din egen dator: den kostar inget att köra, och månadens kostnad säger det. Priserna är leverantörens egna — kopiera dem från dess prislista.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tomt räknas ut från adressen bredvid.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Till exempel: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>En sufflör behöver det här ifyllt.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tomt skickar inget modellnamn. Leverantören publicerar %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tomt skickar inget modellnamn.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adress för transkriptioner</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adress för sufflören</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nyckel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modell för transkriptioner</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Modellen svarar med orden men utan tider: transkriptionen kan läsas, men den är inte uppdelad i rader och inget markeras medan ljudet spelas upp.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modell för sufflören</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Använd som standard</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Standard för transkriptioner</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Standard för sufflören</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Dölj avancerade inställningar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Formen avgör vad modellen ombeds om och hur svaret visas. Orden den ombeds med finns på raden ”%1” under Ordlistor → Instruktioner.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Formen avgör vad modellen ombeds om och hur svaret visas. Ändra den så kommer samma prompt tillbaka som ett stycke, en lista eller en tabell.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Ger</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Vad svaret blir. En sammanfattning på en rad hamnar i samtalslistan bredvid den som ringde; en kategori sorterar samtalet; taggar och röda flaggor hamnar i sina ordlistor och i filtren.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Svarsform</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Skicka också</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Läggs till efter formens egna ord och meningen om språket, i den ordning de står. Skriv egna under Ordlistor → Instruktioner — ”svara kort”, ”nämn aldrig ett pris” — så säger varje prompt som du bockar för den det.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Taligenkännare</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ingen taligenkännare här kan lyssna medan ett samtal pågår. Lägg till en under Transkription och tryck på Testa — ingen av dem fungerar förrän den har en adress eller en nyckel.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>När ett svar har avslutats</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sex av taligenkännarna anger var ett svar slutar och fyra gör det inte. Taligenkännarens eget besked faller tillbaka på en paus där det saknas, och därför är det den som ska vara påslagen.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Känn igen min sida också</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>En andra session med samma taligenkännare, till dubbla priset. Dina ord hamnar i kolumnen och i det modellen får veta, men det är aldrig dem den tillfrågas om.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Roll — vad modellen är</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompten</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lämna tomt så tillfrågas ingen modell — orden visas när de kommer, och det enda som kostar är taligenkännaren.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan använda: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Svara på</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Språkkod</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ett namn = värde per rad — till exempel temperature = 0.7. De här går före modellens egna, bara för den här prompten.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>någon av dem</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Bara om alla de här stämmer</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Vad</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Hur</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Vilken</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Hur många</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Ta bort det här villkoret</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Lägg till ett villkor</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tagg</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Gemener, siffror och bindestreck. Det är det här som allt annat sparar, så det går inte längre att ändra fritt så snart ett samtal hänvisar till det.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kod: %1 — låst, eftersom samtal redan hänvisar till den. Namnet ovan kan ändras fritt.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Vad modellen får veta</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Vad det här betyder</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Skickas ordagrant, före prompten. Töm det så skickas inget sådant; ta bort posten så skickas det som följde med programmet i stället.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Meningen ges till modellen tillsammans med namnet, så skriv det som skulle göra ett svar rätt, inte vad posten heter.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Allvarlighetsgrad</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Vad en förekomst får när modellen inte säger något annat.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>En borttagen post erbjuds inte längre och ges inte längre till modellerna. Samtal som redan har den fortsätter att visa den.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Posten följde med programmet och dess namn är översatt. Om du ändrar orden här blir de dina, och de slutar följa gränssnittets språk.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Namn (valfritt)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradress</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Dölj serverinställningar</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverinställningar</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentiseringsanvändare</translation>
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
        <translation>Verifiera certifikatet</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Avmarkera bara för en server vars administratör har skapat certifikatet själv. Anslutningen förblir krypterad, men vem som helst mellan dig och servern skulle kunna utge sig för att vara den.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Samtalskryptering</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Krypterar ljudet i samtal på det här kontot (SRTP). Krävs avvisar ett samtal som servern inte krypterar.</translation>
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
        <translation>Omregistrering, sekunder</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Knappsatstoner</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Svara automatiskt</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Ring först, sekunder</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Mellan 1 och %1 sekunder. Lämna fördröjningen tom för att svara direkt, utan signal. Ett samtal som kommer medan du redan är i ett samtal ringer alltid och väntar på dig.</translation>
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
        <translation>Visa om linjen är upptagen</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Välj en linje först: telefonen frågar linjens växel om numret, så den måste veta vilken.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Samtal</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Ljudfångst från andra program</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Inspelningar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lägg till ett konto</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Ring ett samtal</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Svara på ett samtal</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Spela in ett samtal</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Slå på ljudfångst</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Fånga ett samtal</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Ge det ett namn</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Lägg till en taligenkännare</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribera ett samtal</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Lägg till en modell</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Bearbeta en transkription</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Tillåt sufflering</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Börja sufflera</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Sök i det som sades</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportera en inspelning</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportera en sammanfattning</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Starta med datorn</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Håll den uppdaterad</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Skicka den utökade rapporten</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Berätta vad du tycker</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Ett konto är den SIP-linje som din operatör eller ditt företag har gett dig: en server, ett användarnamn och ett lösenord. Tills ett konto är registrerat kan telefonen varken ringa eller ta emot samtal, och alla steg nedan väntar på det. Inställningar, under Konton.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Ett utgående samtal bekräftar tre saker på en gång: att kontot är registrerat, att mikrofonen som används är den du avsåg och att den andra sidan hör dig.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Ett inkommande samtal visas på ett kort som namnger den som ringer. När fönstret inte ligger framför dig kommer samma erbjudande som en avisering med en Svara-knapp.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>En inspelning är det som resten av listan arbetar med: den transkriberas, sammanfattas, taggas och söks i. Inställningar, under Inspelning.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Samtal i Zoom, Teams eller en webbläsare är inte telefonens samtal, men den kan spela in dem ändå: det datorn spelar upp på en kanal, din mikrofon på den andra. Inget annat på den sidan har någon effekt förrän det här är påslaget. Inställningar, under Ljudfångst.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Ett fångat samtal sparas, transkriberas och bearbetas precis som telefonens egna samtal. Ljudet är sämre, eftersom det sätts ihop från två av operativsystemets enheter i stället för att tas inifrån ett samtal.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Ett fångat samtal sorteras under programmet det hördes i, vilket inte säger något om vad det handlade om. Namnet är det som listan och sökningen visar senare.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>En taligenkännare gör om inspelat tal till text. Den kan köras på den här datorn eller i ditt eget nätverk, vilket håller ljudet där det är, eller vara en tjänst någon annanstans. Inställningar, under Transkription.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkriptionen är det som sökrutan läser och det som en språkmodell får. Utan den kan en inspelning bara spelas upp.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>En bock avgör om en sufflör kan startas över huvud taget, och inget annat på den sidan har någon effekt förrän den är påslagen. Den har en egen bock eftersom en sufflör skickar det motparten säger till en taligenkännare medan det sägs, och det debiteras per minut. Inställningar, under Sufflör.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>En sufflör lyssnar på ett samtal medan det pågår och skriver ned vad som sägs, varje sida i sin egen kolumn. Där prompten frågar en modell något kommer svaret bredvid orden — vilket är det som gör den värd att ha öppen under en intervju eller ett svårt samtal.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>En språkmodell läser en transkription och skriver vad samtalet ledde till: en sammanfattning, åtgärdspunkterna, ämnena som togs upp och allt som är värt en extra titt. Inställningar, under Bearbetning.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Det en modell skriver sparas bredvid inspelningen och kan läsas, kopieras och exporteras. Det är också det som gör ett långt samtal värt att öppna ett år senare.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Rutan ovanför listan läser transkriptionerna såväl som namnen och numren, så ett ord som någon sa i mars räcker för att hitta samtalet det sades i.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Ett samtal kan sparas som en ljudfil, för att skickas vidare eller förvaras någonstans som telefonen inte hanterar. Kopian i listan ligger kvar, och lagringsreglerna gäller fortfarande för den.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Det en modell skrev kan sparas som en egen fil. Det är oftast det som faktiskt skickas vidare, snarare än inspelningen.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>En telefon som inte körs ringer inte. Autostart startar den när du loggar in, och den kan starta utan fönster, i meddelandefältet. Inställningar, under Start.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonen söker efter en ny version en gång om dagen och meddelar när det finns en. Inget laddas ned eller installeras förrän du säger till. Inställningar, under Om.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Den utökade rapporten lägger till hur många samtal och ljudfångster telefonen har hanterat och vilken sorts växel den registrerar sig mot. Den innehåller inga nummer, inga namn och inget som sades. Den talar om för oss vilka system vi ska se till att fortsätta stödja. Inställningar, under Om.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Vad som är fel, vad som saknas och vad som var i vägen når dem som bygger telefonen. Det är den kortaste vägen från ett fel till en lösning.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Tryck på Lägg till överst på den sidan och fyll i servern, användarnamnet och lösenordet. Punkten bredvid linjen blir grön när den har registrerats; annars visar linjen vad servern svarade.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Skriv eller klistra in ett nummer i fältet överst i telefonen — fullständigt internationellt format är säkrast — och tryck på den gröna knappen. Kortet som ersätter knappsatsen är där samtalet parkeras, tystas, kopplas vidare och avslutas.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Det finns inget att ställa in för det här. Det som är värt att ställa in är hur telefonen meddelar ett samtal — en avisering, fönstret som tas fram, eller ingetdera — på sidan Utseende, under Inkommande samtal.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Tryck på Spela in på kortet för ett pågående samtal. Den första kontrollen på den sidan avgör vad som händer utan att du tillfrågas — varje samtal, en fråga vid varje samtal eller bara de linjer du väljer — och resten av sidan gäller vad den andra sidan får höra innan en inspelning börjar.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Markera Tillåt ljudfångst. Under den: om en ljudfångst startar av sig själv, hur många sekunder från före starten som sparas och vilka program som aldrig spelas in.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Starta ett möte i ett annat program. Ljudfångsten kan börja av sig själv eller vänta på Spela in på listen under knappsatsen. Listen ritar båda kanalerna medan den arbetar, så att du ser att varje sida kommer fram.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Öppna fönstret med inspelningar, hitta samtalet och tryck på Byt namn på dess rad. Det du skriver ersätter programmets namn i stället för att stå bredvid det.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Lägg till en på den sidan: dess typ, dess adress och, för en tjänst, en nyckel. Testa visar om den svarar innan du förlitar dig på den. Språket som talas i samtal är en egen inställning, skild från gränssnittets språk.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Öppna ett samtal i fönstret med inspelningar och tryck på Transkribera, eller låt det göras för varje inspelning när den kommer. Det tar minuter snarare än sekunder, och listen ovanför listan visar vad som pågår.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Markera Tillåt att sufflören används. Under den: vilken taligenkännare som lyssnar, vilken modell som tillfrågas och vad var och en av dem får kosta under en månad.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Tryck på Starta i sufflörens fönster medan ett samtal pågår. Det är släckt tills det finns ett samtal, en taligenkännare som kan lyssna och en prompt som säger vad den ska göra med det den hör, och fönstret visar vilket av dem som saknas.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Lägg till en modell på samma sätt som du lade till en taligenkännare, och sätt ett tak för vad den får kosta. Det den tillfrågas om är en prompt, och promptarna som följer med telefonen finns på samma sida.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Öppna ett samtal som har en transkription, tryck på AI-knappen ovanför den och välj en prompt — eller låt det ske när varje transkription är klar. Svaren står i samma lista som transkriptionen.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Skriv i rutan ovanför listan. Kontrollerna bredvid begränsar det som återstår — efter typ, period, kategori och markering — och de fungerar tillsammans med sökningen i stället för att ersätta den.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Öppna ett samtal och tryck på Spara en kopia i spelaren, och välj sedan var filen ska hamna.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Öppna svaret du vill ha bredvid transkriptionen och tryck på Spara som. Det som skrivs ut är texten precis som den står på skärmen.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Markera Starta telefonen när jag loggar in, och även den andra rutan om den ska starta utan fönster. Inget annat på datorn ändras.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Bocken finns under Uppdateringar på sidan Om, med versionen bredvid och en knapp som söker direkt.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>De tre nivåerna finns på den sidan, med hela listan över vad var och en skickar bredvid. Det kan ändras när som helst, åt båda hållen.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formuläret finns längst ned på sidan Om: ett ämne, ett meddelande och, om du vill ha svar, en adress. Versionen och systemtypen följer med, och loggen bara om du bifogar den.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Slå på %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 är avstängd, så inget i den här gruppen gäller och inget av det räknas ovan. Inställningar, under Moduler.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Markera den på sidan Moduler. Det gäller direkt — telefonen behöver inte startas om — och stegen den för med sig visas här.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Gå till webbplatsen %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n klart</numerusform>
            <numerusform>%n klara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n kvar</numerusform>
            <numerusform>%n kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Allt är konfigurerat. Inget här väntar på dig.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Tryck på en rad för att läsa vad den är till för och öppna stället där den ställs in.</translation>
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
        <translation>Körs</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Väntar på en annan</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Beror på sig själv</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Startade inte</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Allt telefonen gör är någon av dessa. Att stänga av en gäller direkt och lämnar det den redan har sparat kvar.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Tilläggsfilen saknas</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tryck på en tangent…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Inte angivet</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Överallt</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Ett annat kortkommando använder den här kombinationen.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klicka på ett kortkommando och tryck på kombinationen; klickar du på det igen — eller trycker på Esc — rensas det. ”Överallt” tar kombinationen från resten av skrivbordet.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standardvärden</translation>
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
        <translation>Starta telefonen när jag loggar in</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Starta minimerad, utan fönster</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>En telefon som startar med sessionen tar emot samtal från det ögonblick du sätter dig.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Stänga</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Låt telefonen köras när fönstret stängs</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Ett stängt fönster är inte en pålagd telefon: samtal kommer fortfarande in, och ikonen i meddelandefältet tar tillbaka fönstret. Stäng av det här så avslutas programmet när fönstret stängs.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Ett stängt fönster är inte en pålagd telefon: samtal kommer fortfarande in, och telefonen väntar minimerad i aktivitetsfältet. Stäng av det här så avslutas programmet när fönstret stängs.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Samtalslänkar</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Telefonen öppnar tel:-, callto:- och sip:-länkar.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonnummer på webbsidor öppnas med %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Inget på den här datorn öppnar telefonnummer på webbsidor.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Öppna samtalslänkar med den här telefonen</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ring direkt, utan att trycka på Ring</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Ett klickat nummer hamnar i knappsatsen och väntar där. Slå på det här för att ringa det så snart det kommer.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Programmeny</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Visa telefonen i programmenyn</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Posten startar filen från där den ligger nu. Flyttar du den rättar telefonen posten nästa gång du kör den; tar du bort den slutar skrivbordet att erbjuda den.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Hur ska telefonen se ut?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Samma fönster i alla arrangemang — det som skiljer är var de står.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Det kan ändras när som helst i Inställningar, under Utseende.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Behåll det här</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Använd det här och starta om</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Två fönster</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Ett fönster</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Kantlist</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Bara systemfält</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Flera fönster</translation>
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
        <translation>Ingen linje är registrerad än.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Inget konto är påslaget, så det finns ingen linje att ringa från.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Raden har inget nummer att ringa tillbaka till.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Telefonen har redan så många samtal igång som den klarar.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Kontot som det här skulle ha ringts från finns inte längre.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Skickas alltid</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Skickas också, i utökat läge</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Skickas aldrig, i något läge</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Rapportering</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Utökad</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundläggande</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Avstängd</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Vad som rapporteras</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Programmet skickar en liten rapport om sig självt till oss, så att vi vet vilka versioner och vilka system vi ska se till att fortsätta stödja. Här står exakt vad det innebär, och du kan ändra det när du vill i Inställningar, under Om.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Läs till slutet för att fortsätta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Sammanfattning på en rad</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Åtgärdspunkter</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Bedömning</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Röda flaggor</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Ämnen</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Namn och nummer</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Översättning</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>En fråga om samtalet</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Något eget</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>En livesufflör</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Ett stycke</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>En att göra-lista</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koder från en ordlista</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ett betyg, med motivering</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterier bedömda ett i taget</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Förekomster, med orden och tidpunkten</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Ett svar, med vad det bygger på</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON med egen struktur</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Det som talades</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Programmets språk</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Alltid ett och samma språk</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Inget har transkriberats än, så det finns inget att testa mot.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>inget nummer</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Byggd på det senast transkriberade samtalet: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera allt</translation>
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
        <translation>Nummer eller adress</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Koppla nu</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Fråga först</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Eller lämna över det till ett samtal du redan har</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lägg på</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Koppla %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Inget är öppet. Välj ett avsnitt i listan under telefonen.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Inget är öppet. Välj ett avsnitt med knappen i slutet av flikarna.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Inget är öppet. Välj ett avsnitt i telefonens meny i meddelandefältet.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Inget är öppet. Öppna ett fönster med knapparna på telefonen.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Öppna ett avsnitt</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Möte i %1</translation>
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
        <translation>Ingen språkmodell är konfigurerad än. Lägg till en i Inställningar, under Bearbetning.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Alla promptar är avstängda. Slå på en i Inställningar, under Bearbetning.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Det gick inte att köa. Bearbetning kan vara avstängd, eller så går det inte att skriva till inspelningsdatabasen.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>svar</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>godkänt</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>svagt</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>underkänt</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>e.t.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>inkommande</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>utgående</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>den här telefonen</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>ett annat program</translation>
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
        <translation>Om %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, och </translation>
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
            <numerusform>%n transkription pågår</numerusform>
            <numerusform>%n transkriptioner pågår</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n svar på väg</numerusform>
            <numerusform>%n svar på väg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n misslyckades</numerusform>
            <numerusform>%n misslyckades</numerusform>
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
        <translation>[%1 s saknas]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Besvarat</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ett rum, så sufflören hör allt som motparten.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Månadens utrymme för modeller är förbrukat. Orden fortsätter; suffleringen har stoppats.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Månadens utrymme för taligenkännare är förbrukat. Sufflören stoppades i slutet av det senaste svaret.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Taligenkännaren började inte lyssna. Kontrollera dess liveadress och modell under Inställningar → Transkription.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Taligenkännaren som prompten anger kan inte lyssna nu: den är avstängd, eller så kan den inte lyssna medan någon talar. Välj en annan för prompten under Inställningar → Sufflör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ingen taligenkännare här kan lyssna medan ett samtal pågår. Lägg till en under Inställningar → Transkription.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Motparten måste informeras först. Börja spela in samtalet, eller ändra vad Inställningar → Inspelning säger om samtycke.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Inget förslag kom tillbaka den här gången. Orden fortsätter att komma.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Samtalet finns inte längre i biblioteket. Välj ett annat.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Det finns inget ljud i filen som telefonen kan läsa. Den tar emot mp3 och wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufflering är avstängd. Inställningar → Sufflör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ingen taligenkännare här kan lyssna medan någon talar. Inställningar → Transkription.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Det finns inget att köra. Inställningar → Sufflör, och lägg till en assistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Väntar på att samtalet ska besvaras.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 lyssning, %2 frågor</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (uppskattat)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Frågar…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Svarade. Den här taligenkännaren har ingen modell att välja.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Svarade och erbjuder %n modell.</numerusform>
            <numerusform>Svarade och erbjuder %n modeller.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Svarade. Den listar inte sina modeller — skriv namnet.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Inget svar.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Avvisades: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Samtal %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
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
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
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
        <translation>En kod består av gemener, siffror och bindestreck — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>En annan post i listan svarar redan på den koden.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Att programmet startats, version och gränssnittsspråk</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operativsystemets version, språkinställning, land och tidszon</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Antal samtal och fångade samtal</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Den anslutna växelns tillverkare och version, aldrig adressen</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Hur många steg i översikten som är klara, och vald layout</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Nummer som du ringt eller blivit uppringd från</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Konton, lösenord eller något från nyckelringen</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakter, samtal, transkriptioner eller inspelningar</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Något som du har skrivit, och privata data på den här datorn</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Varje installation skapar en slumpmässig identifierare åt sig själv, så att rapporter från samma kopia av programmet kan kännas igen som en. Den härleds inte från något om dig eller din dator, och den pekar inte ut någon — men eftersom den består kan rapporterna den följer med kopplas till varandra. Det gör dem pseudonyma snarare än anonyma, och vi säger hellre det än kallar dem anonyma och har fel.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Den grundläggande rapporten har ett berättigat intresse som grund: att veta vilka versioner som används är det som gör att en rättelse når dem som behöver den. Allt som den utökade rapporten lägger till finns där för att du valde det, och du kan ändra det här när som helst. Att stänga av rapporteringen helt är en funktion i Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Inte än — meddelandet har inte besvarats.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Mottaget av %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ingen värd tog emot den.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Tack — ditt meddelande har skickats.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Meddelandet kunde inte skickas just nu. Inget har gått förlorat — försök igen om en stund.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Slutet av loggen, cirka %1 kB, och den senaste kraschrapporten, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Slutet av loggen, cirka %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Taligenkännaren avgör</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Efter en paus</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Bara när jag ber om det</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Det finns ingen platshållare som heter {{%1}}. De som finns står under rutan.</translation>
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
        <translation>Du</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ingen taligenkännare är konfigurerad, eller så är den valda avstängd. Inställningar → Transkription.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Ljudet för det här samtalet finns inte längre kvar, så det finns inget att skicka.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Det gick inte att köa. Det kanske inte går att skriva till inspelningsdatabasen.</translation>
    </message>
</context>
</TS>
