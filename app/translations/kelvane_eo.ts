<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>La telefono ne povis starti.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>La tuta raporto troviĝas en %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Mallonge</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Agoj</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalito</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorio</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temoj</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Menciitaj</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etikedoj</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alarmsignoj</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduko</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Demando</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestoj</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Alia</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transskribi ĝin</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>demandi modelon</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>aldoni etikedon</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>halti kaj ruli neniun plian regulon</translation>
    </message>
    <message>
        <source>is</source>
        <translation>estas</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ne estas</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>enhavas</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>estas almenaŭ</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>estas maksimume</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>ekzistas unu</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ekzistas neniu</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la kategorio</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>la etikedoj</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>la alarmsignoj</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>la direkto</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>la konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>la daŭro en sekundoj</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>la numero</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>la parolata lingvo</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>la horo, kiam ĝi komenciĝis</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>de kie ĝi venis</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Envena voko · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Envena voko</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifuzi</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respondi</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Konversacio estis aŭdita</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne nun</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Ĉiam registri ĉi tiun aplikaĵon</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Voki</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>La vokon oni respondas per la rubando kaj regas per la sciiga areo.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transskribado</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>demandado al modelo</translation>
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
        <translation>libera</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonoras</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>en voko</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>la linio ne estas registrita</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>demandado al la centralo</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>la centralo ne havas tian numeron</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>la centralo ne raportas pri ĉi tiu linio</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>neniu respondo de la centralo</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ankoraŭ ne konektita, do tiu voko ne povis esti farita.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Neniu linio estas ŝaltita por voki.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Tiu klavo ne havas numeron.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jam aktivas tiom da vokoj, kiom ĉi tiu telefono povas porti.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Tiu voko ne povis esti farita.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Ne registrante: la diskospaco atingis la limon. Liberigu iom, aŭ ŝanĝu la limon en Agordoj.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>La registrado ne volis starti.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Konektita</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Konektante…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Malkonektante…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ne konektita</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterrete</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>La servilo rifuzis ĉi tiun uzantnomon aŭ pasvorton.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>La servilo rifuzis ĉi tiun konton. Kontrolu la pasvorton, kaj ĉu la konto rajtas registriĝi de ĉi tie.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>La servilo ne konas ĉi tiun konton.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Ne eblis atingi la servilon. Kontrolu la adreson, la pordon kaj vian reton.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Ne eblis trovi tiun servilan adreson. Kontrolu ĝin pri tajperaroj.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>La servilo estas provizore neatingebla.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>La atestilo de la servilo ne povis esti kontrolita. Se la administranto de la servilo mem kreis ĝin, malmarku Kontroli la atestilon en la servilaj agordoj.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Io en ĉi tiuj agordoj ne validas.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>La pasvorto de ĉi tiu konto ne povis esti legita el la ŝlosilaro. Malŝlosu ĝin kaj konektu denove.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>La servilo rifuzis la konekton pro nekonata kialo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (kaj %n alia konto)</numerusform>
            <numerusform>%1: %2 (kaj %n aliaj kontoj)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linio %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Vokante…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Sonorante…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Envena voko</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Atendigita</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Ili atendigis vin</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>En konferenco</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>En voko</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transdonita</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Okupata</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifuzita</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Respondita aliloke</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Neniu respondo</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Maltrafita voko</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ne disponebla</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Tia numero ne ekzistas ĉi tie</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ne permesita</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Neniu komuna sonformato</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>La servilo ne povis konekti ĝin</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ne atingebla</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Nek mikrofono nek laŭtparoliloj</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ne trairis</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Voko finiĝis</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 estas okupata. Vi denove estas en la voko.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 ne ekzistas. Vi denove estas en la voko.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 ne respondis. Vi denove estas en la voko.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Via servilo neniam diris, kio okazis al ĉi tiu transdono, kio estas eraro ĉe ĝia flanko. La voko revenis al vi, kaj la transdono eble ankoraŭ sukcesos.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>La transdono ne sukcesis. Vi denove estas en la voko.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>atendante la linion</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nova provo post %n sekundo</numerusform>
            <numerusform>nova provo post %n sekundoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Provo %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transdoni %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startante…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>La sona kaj SIP-sistemo ne volis starti, do ĉi tiu telefono ne povas voki: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Ne ĝeni — envenaj vokoj estas rifuzataj</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Malŝalti</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>En ĉi tiu fenestro ne estas ciferklavaro. La modulo, kiu montras ĝin, estas malŝaltita.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Fenestroj</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Registrante. %1 vokas</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Registrante %n konversacion</numerusform>
            <numerusform>Registrante %n konversaciojn</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Registrante: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Kaptante: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 vokas</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Atendigita: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En voko kun %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>La telefono estas malŝaltita</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Neniu konto estas agordita</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ne konektita: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linio konektita; %1 ne</numerusform>
            <numerusform>%n linioj konektitaj; %1 ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linio konektita</numerusform>
            <numerusform>%n linioj konektitaj</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Kunigi kun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Kunigi ĉiujn</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Daŭrigi registradon</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Paŭzigi registradon</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Ĉesi kapti %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Komenci kapton</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Elekti numeron…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Kaŝi la telefonon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Montri la telefonon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontaktoj…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Vokhistorio…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Agordoj…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Eliri</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Rifuzi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Atendigi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Malsilentigi</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silentigi</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transdoni…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Disigi</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>La telefono daŭre funkcias</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Vokoj ankoraŭ alvenas. La piktogramo ĉi tie revenigas la fenestron, kaj Agordoj → Startigo malŝaltas tion.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 vokas. Eliro rifuzos la vokon.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Vi estas en voko kun %1. Eliro finos ĝin.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>%1 estas kaptata. Eliro ĉesigos la registradon.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ĉu eliri el la telefono?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Registrante %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Diru al la aliaj, ke vi registras. Ĉi tiu telefono ne povas anonci tion anstataŭ vi.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>La datumbazo ne legeblas</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Komenci denove</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>La datumbazo de ĉi tiu telefono estis kreita de alia versio, kaj ĉi tiu ne povas legi ĝin. Ne ekzistas maniero transporti ĝin.

Komenci denove kreas malplenan: ĉiu kontakto kaj ĉiu voko en la historio malaperas, kaj tio ne estas malfarebla. La vokoj mem ne estas tuŝitaj.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Nova versio disponeblas</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Ĝisdatigi nun</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Akiri la pakon</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versio %1 pretas por instalado. La telefono rekomenciĝos en ĝi.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versio %1 disponeblas. Ĉi tiu kopio estas instalita el pako, do la nova instaliĝas same.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Ĉu aldoni al la menuo?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ĉi tiu telefono estas unu dosiero, kaj labortablo ne startigas ĝin per duobla klako. Ero en la aplikaĵa menuo permesas al vi trovi ĝin tie, kie vi trovas viajn aliajn programojn.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Vi povos ŝanĝi tion poste en Agordoj, sub Startigo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>La vojo estas en la tondujo</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Nenio estis traktita ĉi-monate.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 La limo estas atingita, do la reguloj haltis ĝis la monato ŝanĝiĝos. Vi ankoraŭ povas mem peti aferojn.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikaĵo</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Ĉefa fenestro, agordoj, piktogramoj ktp.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Butonoj</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>La butonoj apud la ciferklavaro, kaj iliaj lampoj</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kapto</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Registrado de konversacio okazanta en alia aplikaĵo</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnozo</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>La SIP-spuro, la aŭdvidaj statistikoj kaj la nombriloj</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresaro</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>La adresaro</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integriĝo</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>La loka API kaj la retkroĉiloj</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Aŭdvida konservejo</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>La biblioteko de konversacioj kaj kiom longe ili estas konservataj</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traktado</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Instigoj kaj la reguloj, kiuj lanĉas ilin</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflilo</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Aŭskultado de okazanta konversacio, kaj sugestado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Registrado de vokoj, kaj informado de la alia flanko pri tio</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, kontoj, vokoj, la ciferklavaro kaj la vokhistorio</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Loka datumbazo</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>La datumbazo uzata kiel loka konservejo</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Vortaroj</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorioj, etikedoj kaj alarmsignoj — la kodoj, al kiuj ĉio alia referencas</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Rekoniloj, la vico, kiu pelas ilin, kaj la transskriboj, kiujn ili produktas</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Retumila interfaco</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Kelkaj funkcioj en loka retumilo</translation>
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
        <translation>Vosk (en via propra komputilo)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (en via propra komputilo)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (en via propra komputilo)</translation>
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
            <numerusform>Ĉi-monate: %1, por %n peto.</numerusform>
            <numerusform>Ĉi-monate: %1, por %n petoj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ĉi-monate: %1 ĵetonoj, por %n peto, senpage.</numerusform>
            <numerusform>Ĉi-monate: %1 ĵetonoj, por %n petoj, senpage.</numerusform>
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
        <translation>Kopii la numeron</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Superrigardo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspekto</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startigo</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Ŝparvojoj</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduloj</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Pri</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontaktoj</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Vokhistorio</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Vokoj, kaj ilia regado</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontoj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nova voko</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Fino de voko</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Ŝanĝo de voka stato</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Ne precizigita</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ĉi tiu versio ne havas ĝisdatigan adreson, do ĝi neniam demandas. La versioj publikigitaj en la retejo havas unu.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Serĉante…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Vi havas la plej novan version.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versio %1 disponeblas. Nenio estas elŝutata, ĝis vi petos.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versio %1 disponeblas. Ĉi tiu kopio estis instalita el pako, do la nova instaliĝas same.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Elŝutante version %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versio %1 pretas. La telefono fermiĝos kaj rekomenciĝos.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Neniu ĝisdatiga servilo respondis.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ankoraŭ ne kontrolita.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Retejo: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentaro: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Lando</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detekti aŭtomate</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tio helpas nin elekti la plej bonan ĝisdatigan servilon, kaj malfermas la vojon al lingvaj kaj parolaj servoj gastigataj en via lando.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ĝisdatigoj</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ĉi tiu komputilo estas enreta, do la serviloj mem ne estis atingeblaj. Indiki supre, en kiu lando troviĝas ĉi tiu telefono, eble helpos: eble ekzistas unu pli proksima al vi.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Laste kontrolita %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Serĉi ĝisdatigojn</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Elŝuti</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Akiri la pakon</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instali kaj rekomenci</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>La nova versio estas elŝutita. Instali ĝin rekomencas la telefonon, do ĝi atendas vin: premu la supran butonon, kiam nenio estas okazanta.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kio ŝanĝiĝis</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Serĉi ĝisdatigojn aŭtomate</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Unufoje tage, kaj baldaŭ post la starto de la telefono. Ĝi petas de servilo unu etan dosieron, kaj nenio estas elŝutata aŭ instalata sen via konsento.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Permesilo</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrio</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Sendante raporton…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Sendi telemetrion nun</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ĉi tiu versio sendas neniun propran raporton; la versioj publikigitaj en la retejo ja sendas. Mesaĝo, kiun vi skribas sube, estas sendata kia ajn estas la versio.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinioj</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaĝo</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Via nomo</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adreso por respondo</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambaŭ estas nedevigaj. Sen adreso ne eblas respondi.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Kunsendi la protokolon</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sendante…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sendi</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Farita per</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Ĉiu estas uzata laŭ la permesilo apude. Kie komponanto proponas plurajn, la nomita estas la elektita.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Aranĝo</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Ĉiu aranĝo enhavas la samajn fenestrojn; nur ilia loko diferencas. La telefono fermiĝas kaj remalfermiĝas por ŝanĝi ĝin.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Apliki kaj rekomenci la telefonon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne dum voko.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Ĉu ŝanĝi la aranĝon?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rekomenci</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>La telefono fermiĝos kaj remalfermiĝos en la aranĝo %1. Nenio, kion vi agordis, perdiĝos.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekrano</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>La strio staras laŭ la supra rando de ĉi tiu ekrano.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Nur la interfaco. La lingvo parolata en voko estas aparta agordo, kaj ĝi venas kun la transskriboj.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Etoso</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambaŭ efikas tuj, dum voko same kiel ekster ĝi.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Piktogramoj</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Dikeco</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grandeco</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>La bildetoj sur la vokbutonoj. Afero de gusto: ambaŭ dikecoj estas la samaj desegnaĵoj, kaj la grandeco ŝanĝas, kiom grandaj ili estas desegnitaj, ne kiu desegnaĵo estas uzata.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Vokkarto</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>La karto povas montri, kion ĝi aŭdas, en ambaŭ direktoj.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Envenaj vokoj</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Nur kiam la telefono ne jam estas antaŭ vi. La sonoro kaj la koloro de la piktogramo apartenas al la telefono, ne al sciigo, kaj ili okazas kion ajn diras ĉi tio.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Post voko</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Finita voko malaperas tuj, kaj la ciferklavaro tuj revenas.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Finita voko restas sur la ekrano dum %n sekundo, sufiĉe longe por legi, kiel ĝi finiĝis, kaj poste la ciferklavaro revenas.</numerusform>
            <numerusform>Finita voko restas sur la ekrano dum %n sekundoj, sufiĉe longe por legi, kiel ĝi finiĝis, kaj poste la ciferklavaro revenas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Respondi vokon</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Fini vokon</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Atendigi aŭ daŭrigi</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silentigi la mikrofonon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Montri aŭ kaŝi la telefonon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Alporti la telefonon antaŭen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nenio</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Rubando apud la sciiga areo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasika</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sonorilo</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Milda</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cifereca</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insista</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ne plu ekzistas, do la telefono sonoras per sia propra sono. Elektu ĝin denove, aŭ prenu unu el la kvin.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 estas dosierujo, ne sono.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ne legeblas — kontrolu, kiu rajtas malfermi ĝin.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ne estas WAV-dosiero. La telefono ludas WAV; MP3 aŭ M4A unue devas esti konvertita.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 estas WAV, kiun la telefono ne povas ludi. Ĝi ludas 16-bitan aŭ telefon-kvalitan WAV, unukanalan aŭ stereon, je ajna specimena frekvenco.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 enhavas neniun sonon.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ĉi tiu labortabla seanco ne permesas al aplikaĵo preni klavon de la resto, do ĉi tio funkcias nur dum la telefono havas la fokuson.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Alia aplikaĵo jam uzas ĉi tiun kombinon. Elektu alian.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ĉi tiu klavaro ne havas tian klavon.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tio ne estas kombino, kiun ĉi tiu klavaro povas produkti.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Tenu ankaŭ Ctrl, Alt aŭ Super — klavo sola estas klavo, kiun vi ne plu povus tajpi.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Ĉiam</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n jaro</numerusform>
            <numerusform>%n jaroj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n monato</numerusform>
            <numerusform>%n monatoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n tago</numerusform>
            <numerusform>%n tagoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Respondi “okupata”</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Sonorigi la duan vokon</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Senlime</translation>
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
        <translation>Permane</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Demandi ĉe ĉiu voko</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Ĉiu voko</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Elektitaj linioj</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Anonco</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tono post ĉiuj kelkaj sekundoj</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mi havas ilian konsenton</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Tute nenio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Malalta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Meza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plena</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Konturo</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Du niveloj</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Glitantaj stangoj</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Ondo</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektro</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aŭroro</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Haloo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Vertikaloj</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normala</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Granda</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Nur eraroj</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Eraroj kaj avertoj</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>La kutima</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detala</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Ĉio, kun SIP-mesaĝoj</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hela</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Malhela</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Same kiel ĉi tiu komputilo</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Malŝaltita</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Deviga</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Se la servilo subtenas ĝin</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ĉi tiu konto bezonas uzantnomon.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ĉi tiu konto bezonas servilan adreson.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Pordo estas nombro de 1 ĝis 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Reregistriĝo okazas je intervaloj inter 30 sekundoj kaj 24 horoj.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kiel SIP INFO-mesaĝoj</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>En la sonfluo (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Sonfluo</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n ŝanĝo efektiviĝos, kiam viaj vokoj finiĝos.</numerusform>
            <numerusform>%n ŝanĝoj efektiviĝos, kiam viaj vokoj finiĝos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n ŝanĝo efektiviĝos ĉe via sekva voko.</numerusform>
            <numerusform>%n ŝanĝoj efektiviĝos ĉe via sekva voko.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n ŝanĝo efektiviĝos ĉe la sekva starto de la aplikaĵo.</numerusform>
            <numerusform>%n ŝanĝoj efektiviĝos ĉe la sekva starto de la aplikaĵo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanalo</numerusform>
            <numerusform>%1 · %2 kHz · %n kanaloj</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistema defaŭlto</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ne konektita)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>malplena</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtoj</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Foriros, kiam la voko sur ĝi finiĝos</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ne uzata</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ne konektita</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Ĝi estas konservata en la ŝlosilaro de ĉi tiu komputilo, neniam en agorda dosiero.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ĉi tiu labortablo ne havas ŝlosilaron, do ĝi estas konservata en ĉifrita dosiero en ĉi tiu komputilo. Ĝi ne legeblas de alia maŝino aŭ de alia instalaĵo — tamen ŝlosilaro estus pli sekura, ĉar ŝlosilaro povas esti ŝlosita.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Via sistema ŝlosilaro estas ŝlosita, do ĝi ne povas esti konservita. Malŝlosu ĝin kaj reprovu.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tio, kion ĉi tiu komputilo konservis, ne legeblas: ĝin skribis alia instalaĵo. Tajpu ĝin denove por konservi ĝin freŝe.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>En ĉi tiu komputilo ne ekzistas loko por konservi ĝin, do ĝi ne povas esti konservita. Vi devos tajpi ĝin ĉiufoje.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Ĉu malŝalti %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Malŝalti</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ĉi tiuj bezonas ĝin kaj malŝaltiĝas kun ĝi: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ĉi tiuj daŭre funkcias, sed faras malpli sen ĝi: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Tio, kion ili jam konservis, restas kie ĝi estas. Reŝalti ilin revenigas ĝin.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ĉu forigi ĉi tiun butonon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>La butono kaj tio, kion ĝi observas, estos forigitaj. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ĉu forigi ĉi tiun regulon?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. Ĝi venis kun la programo kaj ne revenos — se vi volas nur, ke ĝi ĉesu, malŝaltu ĝin anstataŭe. Konversacioj, pri kiuj ĝi jam agis, konservas tion, kion ĝi faris. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. Konversacioj, pri kiuj ĝi jam agis, konservas tion, kion ĝi faris. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ĉu forigi ĉi tiun instigon?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. Ĝi venis kun la programo kaj ne revenos — se vi volas nur forigi ĝin el la vojo, malŝaltu ĝin anstataŭe. Tio, kion ĝi jam skribis, estas konservata. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. Tio, kion ĝi jam skribis, estas konservata. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ĉu forigi ĉi tiun eron?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Konversacioj jam portas %1, do ĝi estas kaŝita anstataŭ forĵetita: ĝi ne plu estas proponata nek donata al la modeloj, kaj la konversacioj, kiuj havas ĝin, daŭre montras ĝin. Ŝaltu Montri forigitajn por retrovi ĝin.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. Nenio ankoraŭ referencas al ĝi, do nenio alia ŝanĝiĝas. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ĉu forigi ĉi tiun konton?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 estos forigita, kaj ĝia pasvorto elprenita de kie ajn ĉi tiu telefono konservis ĝin. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Ĉu vakigi la protokolon?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vakigi</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Ĉio ĝis nun notita malaperas, kaj ĝi ne povas esti revenigita. Vakigi ĝin antaŭ ol ripeti problemon faras la dosieron legebla; vakigi ĝin poste forĵetas la pruvojn.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Ĉu komenci denove?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restarigi</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Ĉiu kategorio, etikedo, alarmsigno kaj instrukcio malaperas — kaj tiuj, kiujn vi skribis, kaj tiuj, kiujn vi ŝanĝis — kaj tiuj, kun kiuj la programo venis, anstataŭas ilin. Kiel viaj konversacioj jam estas klasitaj, etikeditaj kaj markitaj restas netuŝita, sed kodo, kiun vi aldonis, ne plu estos en la listoj. Restarigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Ĉiu instigo kaj ĉiu regulo malaperas — kaj tiuj, kiujn vi skribis, kaj tiuj, kiujn vi ŝanĝis — kaj tiuj, kun kiuj la programo venis, anstataŭas ilin. Viaj lingvomodeloj, viaj vortaroj kaj ĉio, kion la modeloj jam skribis, restas netuŝitaj. Restarigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Malfari</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ĉu forigi ĉi tiun rekonilon?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ĉu forigi ĉi tiun modelon?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 estos forigita, kaj ĝia ŝlosilo elprenita de kie ajn ĉi tiu telefono konservis ĝin. Transskriboj, kiujn ĝi faris, estas konservataj. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 estos forigita, kaj ĝia ŝlosilo elprenita de kie ajn ĉi tiu telefono konservis ĝin. Tio, kion ĝi jam skribis, estas konservata. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperaturo</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Respondlimo</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kuntekstolimo</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Samtempaj petoj</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Alŝutlimo</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Daŭrolimo</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Interparola paŭzo</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Funkcia punkto</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Peti JSON kiel parametron</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Demandi, kiam ĉiu vorto estis dirita</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Sendi la du flankojn aparte</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Demandi, kiu parolas</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Skribi nombrojn per ciferoj</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosierujo</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Operacia adreso</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Fini replikon post</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Kunigi mallongajn replikojn ene de</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Plej longa repliko</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kiom la modelo rajtas varii sian vortumon. Nulo estas la sama respondo al la sama konversacio ĉiufoje, kion bezonas resumo, kiun iu eble kontrolos. Lasu ĝin malplena por modelo, kiu ne akceptas tion.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>La plej multe, kion la modelo rajtas skribi en unu respondo. Lasu ĝin malplena por modelo, kiu decidu mem.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>La plej multe, kion la modelo rajtas skribi en unu respondo. Ĉi tiu provizanto postulas ĝin, do ĝi ne povas resti malplena.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kiom ĉi tiu telefono kredas, ke la modelo povas legi samtempe. Nenio estas dirita al ĝi: al tio longa konversacio estas kunfaldita, por ke ĝi enteniĝu.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kiom da petoj ĉi tiu telefono havos samtempe survoje.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>La plej granda dosiero, kiun ĉi tiu telefono sendos, en bajtoj. Registraĵo pli granda estas rifuzata antaŭ la alŝuto, ne post ĝi.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>La plej longa registraĵo, kiun ĉi tiu telefono sendos, en sekundoj. Nulo petas la telefonon kalkuli ĝin: kelkaj modeloj deklaras propran limon, kaj pli longa registraĵo estas sendata popece.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ĉi tiu estas la propra agordo de la telefono. Rekonilo, kiu redonas vortojn kun parolanto ĉe ĉiu sed sen parolvicoj, lasas al iu decidi, kiom longa silento finas unu, kaj ĉi tio estas tiu nombro, en milisekundoj.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>La propra vorto de la provizanto por tio, kiom multe peni. Lasu ĝin malplena por uzi tion, al kio la konto estas agordita.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Per ĉi tiuj la transskribo sekvas la sonon. Sen ili linio ankoraŭ legeblas, sed nenio ekbrilas dum ludado.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Voko registrita ĉi tie havas la du homojn sur du kanaloj, kaj teni ilin apartaj permesas al la rekonilo scii, kiu diris kion. Malŝaltu ĝin por servilo, kiu diras, ke ĝi kapablas tion, sed ne kapablas.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kiu diris kiun linion. Kie la du flankoj jam alvenas kiel du kanaloj, ĉi tio nomas la homojn ene de unu el ili.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumoj, datoj kaj telefonnumeroj revenas, kiel ili estas skribataj, ne literumitaj, kiel ili estis diritaj. Malŝaltu ĝin por konservi ĉiun vorton, kiel ĝi estis prononcita.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Nur por IAM-ĵetono de persona konto, kiu apartenas al neniu dosierujo. La API-ŝlosilo de serva konto jam portas sian propran, do ĉi tio povas resti malplena. Kie ĝi estas agordita, modelnomo sen dosierujo estas kompletigita per ĝi.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kie rekono transdonita estas pridemandata, ĝis ĝi finiĝos. La propra adreso de Yandex, krom se via instalaĵo havas alian.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Post tiom da tempo sen novaj vortoj, la suflilo finas la replikon: la sola limo ekzistanta ĉe rekonilo, kiu markas neniun propran, kaj sekurigo ĉe unu, kiu markas ilin kaj poste ĉesas. Malplena uzas la propran, pli mallongan defaŭlton de la suflilo.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Kelkaj rekoniloj tranĉas unu frazon en plurajn mallongajn replikojn. Mallonga repliko atendas tiom longe por vidi, ĉu la sekva apartenas al ĝi, kaj la du estas montrataj kiel unu. Malplena montras ĉiun, tuj kiam ĝi alvenas.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Rekonilo, kiu mem decidas siajn frazojn, povas kunigi plurajn minutojn de kunsido. Post tiom da vortoj la suflilo finas la replikon ĉe la sekva paŭzo. Malplena atendas la rekonilon, kiom ajn longe tio daŭras.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regiono</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 ne akceptas ĉi tiun, do nenio estas sendata.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dulitera lingvokodo, kiel en ISO 639-1. Lasu ĝin malplena, kaj la rekonilo decidas, kio estas ĝusta, krom se viaj vokoj estas en lingvo, kiun ĝi ofte misaŭdas.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Aldonaĵoj</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Unu nomo = valoro po linio — ekzemple vad_filter = true — transdonata al la rekonilo senŝanĝe. Lasu ĝin malplena, krom se la servilo, kiun vi uzas, dokumentas ion.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Unu nomo = valoro po linio — ekzemple top_p = 0.9 — transdonata al la modelo senŝanĝe. Lasu ĝin malplena, krom se la servilo, kiun vi uzas, dokumentas ion.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Atendo, minutoj</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lasu ĉi tion malplena, kaj la atendo estas kalkulata laŭ la daŭro de ĉiu registraĵo, kion preskaŭ ĉiu instalaĵo devus fari. Agordu ĝin, kie vi scias, ke via propra maŝino estas pli malrapida ol tio.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Prezo po minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kion ĉi tiu rekonilo fakturas por minuto de viva sono, laŭ sia propra prezlisto. La suflilo montras, kiom seanco kostis, kaj haltas ĉe la monata plafono, kiun vi agordis sub Suflilo; se nenio estas ĉi tie, ĝi diras, ke la sumo estas takso, anstataŭ montri ĝin.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Enira prezo, po miliono</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Elira prezo, po miliono</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lasu ĉi tiujn malplenaj por modelo en via propra komputilo: ĝi kostas nenion por funkciigi, kaj la kosto de ĉi tiu monato diros tion. La prezoj estas tiuj de la provizanto — kopiu ilin el ĝia prezlisto.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Se malplena, ĝi estas kalkulata el la apuda adreso.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ekzemple: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflilo bezonas, ke ĉi tio estu plenigita.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Se malplena, neniu modelnomo estas sendata. Ĉi tiu provizanto publikigas %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Se malplena, neniu modelnomo estas sendata.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Speco</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adreso por transskriboj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adreso por la suflilo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ŝlosilo</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelo por transskriboj</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ĉi tiu modelo respondas per la vortoj sen tempoj: la transskribo legeblas, sed ĝi ne estas dividita en liniojn, kaj nenio ekbrilas dum ludado.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelo por la suflilo</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Uzi kiel defaŭlton</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Defaŭlto por transskriboj</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Defaŭlto por la suflilo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ŝaltita</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Kaŝi altnivelajn agordojn</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Altnivelaj agordoj</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>La formo decidas, kion oni petas de la modelo kaj kiel la respondo estas montrata. La vortoj, per kiuj oni petas, estas la vico “%1” sub Vortaroj → Instrukcioj.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>La formo decidas, kion oni petas de la modelo kaj kiel la respondo estas montrata. Ŝanĝu ĝin, kaj la sama instigo revenas kiel alineo, listo aŭ tabelo.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Kio fariĝas el la respondo. Unulinia resumo aperas en la konversacia listo apud la vokinto; kategorio klasas la konversacion; etikedoj kaj alarmsignoj iras en siajn vortarojn kaj en la filtrilojn.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Formo de la respondo</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Sendi ankaŭ</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Aldonataj post la propraj vortoj de la formo kaj la frazo pri la lingvo, en la ordo, en kiu ili estas listigitaj. Skribu viajn proprajn sub Vortaroj → Instrukcioj — “respondu mallonge”, “neniam citu prezon” — kaj ĉiu instigo, ĉe kiu vi markas ĝin, diras ĝin.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Rekonilo</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Neniu rekonilo ĉi tie povas aŭskulti konversacion dum ĝi okazas. Aldonu unu sub Transskribado kaj premu Testi — neniu el ili funkcias, ĝis ĝi havas adreson aŭ ŝlosilon.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kiam repliko finiĝis</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Ses el la rekoniloj diras, kie repliko finiĝas, kaj kvar ne. La propra respondo de la rekonilo uzas paŭzon, kie ĝi ne havas tian, kaj tial ĝi estas tiu, kiun lasi ŝaltita.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rekoni ankaŭ mian flankon</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Dua seanco ĉe la sama rekonilo, je duobla prezo. Viaj vortoj iras en la kolumnon kaj en tion, kio estas dirita al la modelo, kaj neniam estas tio, pri kio ĝi estas demandata.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rolo — kio la modelo estas</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>La instigo</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lasu ĝin malplena, kaj nenio estas petata de modelo — la vortoj estas montrataj, kiel ili alvenas, kaj oni pagas nur por la rekonilo.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vi povas uzi: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Respondi en</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Lingvokodo</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Unu nomo = valoro po linio — ekzemple temperature = 0.7. Ĉi tiuj superas tiujn de la modelo, nur por ĉi tiu instigo.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Antaŭrigardo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duobligi</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>iu ajn el ili</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Nur se ĉiuj ĉi tiuj veras</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kio</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kiel</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kiu</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kiom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoro</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Forigi ĉi tiun kondiĉon</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Aldoni kondiĉon</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Instigo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etikedo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodo</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Minusklaj literoj, ciferoj kaj streketoj. Ĉi tion konservas ĉio alia, do ĝi ne plu estas libere ŝanĝebla tuj kiam konversacio referencas al ĝi.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kodo: %1 — fiksita, ĉar konversacioj jam referencas al ĝi. La supra nomo restas libere ŝanĝebla.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Kio estas dirita al la modelo</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Kion tio signifas</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Sendata laŭvorte, antaŭ la instigo. Malplenigu ĝin, kaj nenio tia estas sendata; forigu la eron, kaj anstataŭe estas sendata tio, kun kio la programo venis.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ĉi tiu frazo estas donata al la modelo kune kun la nomo, do skribu tion, kio igus respondon ĝusta, ne kiel la ero nomiĝas.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Graveco</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Kion ricevas okazo, kiam la modelo ne diras alie.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Forigita</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Forigita ero ne plu estas proponata nek donata al la modeloj. Konversacioj, kiuj jam portas ĝin, daŭre montras ĝin.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ĉi tiu ero venis kun la programo, kaj ĝia nomo estas tradukita. Ŝanĝi la vortojn ĉi tie faras ilin viaj, kaj ili ĉesas sekvi la lingvon de la interfaco.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nomo (nedeviga)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uzantnomo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Pasvorto</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Servila adreso</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Kaŝi servilajn agordojn</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Servilaj agordoj</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Aŭtentiga uzanto</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Pordo</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Kontroli la atestilon</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Malmarku nur por servilo, kies administranto mem kreis ĝian atestilon. La konekto restas ĉifrita, sed iu ajn inter vi kaj la servilo povus ŝajnigi esti ĝi.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Voka ĉifrado</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Ĉifras la sonon de vokoj ĉe ĉi tiu konto (SRTP). Deviga rifuzas vokon, kiun la servilo ne ĉifros.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Elira prokurilo</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrilo</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Reregistriĝo, sekundoj</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Klavartonoj</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Respondado</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Respondi aŭtomate</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Unue sonori, sekundoj</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Inter 1 kaj %1 sekundoj. Lasu la prokraston malplena por respondi tuj, sen sonorado. Voko, kiu alvenas dum vi jam estas en voko, ĉiam sonoras kaj atendas vin.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linio</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikedo</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Montri, ĉu ĉi tiu linio estas okupata</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Unue elektu linion: la telefono demandas la centralon de tiu linio pri ĉi tiu numero, do ĝi devas scii, kiun.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Vokoj</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Kaptado de aliaj aplikaĵoj</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traktado</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registraĵoj</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikaĵo</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinioj</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Aldoni konton</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Fari vokon</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Respondi vokon</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Registri vokon</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ŝalti kaptadon</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Kapti konversacion</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Doni nomon al unu</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Aldoni rekonilon</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transskribi konversacion</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Aldoni modelon</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Trakti transskribon</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permesi sufladon</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Komenci sufladon</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Serĉi en tio, kio estis dirita</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksporti registraĵon</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksporti resumon</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Starti kun la komputilo</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Teni ĝin ĝisdata</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Sendi la etenditan raporton</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Diru al ni, kion vi pensas</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konto estas la SIP-linio, kiun via provizanto aŭ via firmao donis: servilo, uzantnomo kaj pasvorto. Ĝis unu estas registrita, la telefono povas nek fari nek ricevi vokojn, kaj ĉiu paŝo sube dependas de ĝi. Agordoj, sub Kontoj.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Unu elira voko konfirmas tri aferojn samtempe: ke la konto estas registrita, ke la uzata mikrofono estas tiu, kiun vi celis, kaj ke la alia flanko aŭdas vin.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Envena voko estas proponata sur karto, kiu nomas la vokinton. Kiam la fenestro ne estas antaŭ vi, la sama propono alvenas kiel sciigo kun butono Respondi.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Registraĵo estas tio, pri kio laboras la resto de ĉi tiu listo: ĝi estas transskribata, resumata, etikedata kaj serĉata. Agordoj, sub Registrado.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Konversacioj en Zoom, Teams aŭ retumilo ne estas vokoj de ĉi tiu telefono, sed ĝi povas registri ilin tamen: kion la komputilo ludas sur unu kanalo, vian mikrofonon sur la alia. Nenio alia sur tiu paĝo efikas, ĝis ĉi tio estas ŝaltita. Agordoj, sub Kapto.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Kaptita konversacio estas konservata, transskribata kaj traktata ĝuste kiel propra voko de ĉi tiu telefono. La sono estas malpli bona, ĉar ĝi estas kunmetita el du aparatoj de la operaciumo anstataŭ prenita el ene de voko.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Kaptita konversacio estas klasata laŭ la aplikaĵo, en kiu ĝi estis aŭdita, kio diras nenion pri ĝia temo. La nomo estas tio, kion la listo kaj la serĉo poste montras.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Rekonilo transformas registritan parolon en tekston. Ĝi povas funkcii en ĉi tiu komputilo aŭ ene de via propra reto, kio tenas la sonon kie ĝi estas, aŭ ĝi povas esti servo aliloke. Agordoj, sub Transskribado.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>La transskribo estas tio, kion legas la serĉkampo kaj kio estas donata al lingvomodelo. Sen ĝi registraĵo povas nur esti ludata.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Unu marko decidas, ĉu suflilo entute povas esti startigita, kaj nenio alia sur tiu paĝo efikas, ĝis ĝi estas ŝaltita. Ĝi estas aparta marko, ĉar suflilo sendas tion, kion la alia flanko diras, al rekonilo dum ĝi estas parolata, kaj estas fakturata laŭ minutoj. Agordoj, sub Suflilo.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflilo aŭskultas vokon dum ĝi okazas kaj notas tion, kio estas dirita, ĉiu flanko en sia propra kolumno. Kie la instigo demandas ion de modelo, la respondo alvenas apud la vortoj — kio igas ĝin valora dum intervjuo aŭ malfacila konversacio.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Lingvomodelo legas transskribon kaj skribas, kio rezultis el la konversacio: resumon, la farendaĵojn, la traktitajn temojn kaj ĉion, kio meritas duan rigardon. Agordoj, sub Traktado.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Kion modelo skribas, tio estas konservata apud la registraĵo kaj povas esti legata, kopiata kaj eksportata. Ĝi ankaŭ estas tio, kio igas longan konversacion inda je malfermo jaron poste.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>La kampo super la listo legas la transskribojn same kiel la nomojn kaj la numerojn, do vorto, kiun iu diris en marto, sufiĉas por trovi la vokon, en kiu ĝi estis dirita.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Konversacio povas esti konservita kiel sondosiero, por plusendi aŭ por teni ĝin ie, kion ĉi tiu telefono ne administras. La kopio en la listo restas kie ĝi estas, kaj la konservaj reguloj ankoraŭ validas por ĝi.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Kion modelo skribis, tio povas esti konservita kiel aparta dosiero. Kutime ĝuste tio estas plusendata, pli ol la registraĵo.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefono, kiu ne funkcias, ne sonoras. Aŭtomata startigo lanĉas ĝin, kiam vi ensalutas, kaj ĝi povas starti sen fenestro, en la sciiga areo. Agordoj, sub Startigo.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>La telefono serĉas novan version unufoje tage kaj raportas ĝin, kiam ekzistas unu. Nenio estas elŝutata aŭ instalata, ĝis vi diros. Agordoj, sub Pri.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>La etendita raporto aldonas, kiom da vokoj kaj kaptoj ĉi tiu telefono traktis kaj kontraŭ kia centralo ĝi registriĝas. Ĝi enhavas neniun numeron, neniun nomon kaj nenion, kio estis dirita. Ĝi diras al ni, kiujn sistemojn daŭre subteni. Agordoj, sub Pri.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Kio misas, kio mankas kaj kio ĝenis vin atingas la homojn, kiuj konstruas la telefonon. Ĝi estas la plej mallonga vojo de difekto al riparo.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Premu Aldoni supre de tiu paĝo kaj plenigu la servilon, la uzantnomon kaj la pasvorton. La punkto apud la linio verdiĝas, kiam ĝi registriĝis; se ne, la linio montras, kion la servilo respondis.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Tajpu aŭ algluu numeron en la kampon supre de la telefono — plena internacia formo estas la plej sekura — kaj premu la verdan klavon. La karto, kiu anstataŭas la ciferklavaron, estas kie la voko estas atendigata, silentigata, transdonata kaj finata.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Por ĉi tio estas nenio agordenda. Kio indas agordon, estas kiel la telefono anoncas vokon — sciigo, la fenestro alportita antaŭen, aŭ neniu el ambaŭ — sur la paĝo Aspekto, sub Envenaj vokoj.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Premu Registri sur la karto de okazanta voko. La unua regilo sur tiu paĝo decidas, kio okazas sen demando — ĉiu voko, demando ĉe ĉiu, aŭ nur la linioj, kiujn vi elektas — kaj la resto estas tio, kio estas dirita al la alia flanko antaŭ ol registrado komenciĝas.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Marku Permesi sonkaptadon. Sub ĝi: ĉu kapto startas memstare, kiom da sekundoj de antaŭ la komenco estas konservataj, kaj kiuj aplikaĵoj neniam estas registrataj.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Komencu kunsidon en alia aplikaĵo. Kaptado povas komenciĝi memstare, aŭ atendi Registri sur la strio sub la ciferklavaro. La strio desegnas ambaŭ kanalojn dum ĝi laboras, do vi povas vidi ĉiun flankon alveni.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Malfermu la fenestron de registraĵoj, trovu la konversacion kaj premu Alinomi sur ĝia vico. Kion vi tajpas, tio anstataŭas la nomon de la aplikaĵo, ne staras apud ĝi.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Aldonu unu sur tiu paĝo: ĝian specon, ĝian adreson kaj, por servo, ŝlosilon. Testi raportas, ĉu ĝi respondas, antaŭ ol vi fidas ĝin. La lingvo parolata en vokoj estas aparta agordo, aparta de la lingvo de la interfaco.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Malfermu konversacion en la fenestro de registraĵoj kaj premu Transskribi, aŭ lasu tion okazi al ĉiu registraĵo, kiam ĝi alvenas. Ĝi daŭras minutojn, ne sekundojn, kaj la strio super la listo raportas, kio okazas.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Marku Permesi uzi la suflilon. Sub ĝi: kiu rekonilo aŭskultas, kiu modelo estas demandata, kaj kiom ĉiu el ili rajtas elspezi monate.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Premu Komenci en la fenestro de la suflilo dum voko okazas. Ĝi restas malhela, ĝis estas konversacio, rekonilo kapabla aŭskulti kaj instigo, kiu diras, kion fari kun tio, kion ĝi aŭdas, kaj la fenestro diras, kiu el tiuj mankas.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Aldonu modelon same kiel vi aldonis rekonilon, kaj agordu plafonon por tio, kion ĝi rajtas elspezi. Kion oni petas de ĝi, tio estas instigo, kaj la instigoj, kun kiuj ĉi tiu telefono venas, estas sur la sama paĝo.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Malfermu konversacion, kiu havas transskribon, premu la AI-butonon super ĝi kaj elektu instigon — aŭ lasu tion okazi, kiam ĉiu transskribo finiĝas. La respondoj staras en la sama listo kiel la transskribo.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tajpu en la kampon super la listo. La regiloj apude malvastigas tion, kio restas — laŭ speco, laŭ periodo, laŭ kategorio kaj laŭ marko — kaj ili funkcias kune kun la serĉo, ne anstataŭ ĝi.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Malfermu konversacion kaj premu Konservi kopion en la ludilo, poste elektu, kien iru la dosiero.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Malfermu la respondon, kiun vi volas, apud la transskribo kaj premu Konservi kiel. Kio estas skribata, estas la teksto ĝuste kiel ĝi staras sur la ekrano.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Marku Starti la telefonon, kiam mi ensalutas, kaj ankaŭ la duan markobutonon, se ĝi aperu sen fenestro. Nenio alia en la komputilo estas ŝanĝata.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>La marko estas sub Ĝisdatigoj sur la paĝo Pri, kun la versio apude kaj butono, kiu kontrolas nun.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>La tri niveloj estas sur tiu paĝo, kun la plena listo de tio, kion ĉiu sendas, apude. Ĝi povas esti ŝanĝita iam ajn, en ambaŭ direktoj.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>La formularo estas malsupre de la paĝo Pri: temo, mesaĝo kaj, se vi volas respondon, adreso. La versio kaj la speco de sistemo iras kun ĝi, kaj la protokolo nur se vi kunsendas ĝin.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ŝalti %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 estas malŝaltita, do nenio en ĉi tiu grupo validas kaj nenio el ĝi estas kalkulita supre. Agordoj, sub Moduloj.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Marku ĝin sur la paĝo Moduloj. Ĝi efikas tuj — la telefono ne bezonas rekomenciĝi — kaj la paŝoj, kiujn ĝi kunportas, aperas ĉi tie.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentaro</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Iri al la retejo %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Superrigardo</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n farita</numerusform>
            <numerusform>%n faritaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n restas</numerusform>
            <numerusform>%n restas</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Ĉio estas agordita. Nenio ĉi tie atendas vin.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Premu linion por legi, por kio ĝi servas, kaj por malfermi, kie ĝi estas agordata.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Iri tien</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Funkcianta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Malŝaltita</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Atendanta alian</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Dependas de si mem</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ne startis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nekonata</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduloj</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Ĉio, kion ĉi tiu telefono faras, estas unu el ĉi tiuj. Malŝalti unu efikas tuj kaj lasas tion, kion ĝi jam konservis, kie ĝi estas.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>La kromprograma dosiero malaperis</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavaraj ŝparvojoj</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premu klavon…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ne agordita</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Ĉie</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Alia ŝparvojo jam uzas ĉi tiun kombinon.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Alklaku ŝparvojon kaj premu la kombinon; alklaki ĝin denove — aŭ premi Esc — vakigas ĝin. “Ĉie” prenas la kombinon de la resto de la labortablo.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restarigi defaŭltojn</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Aŭtomata startigo</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Starti la telefonon, kiam mi ensalutas</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Starti minimumigite, sen fenestro</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefono, kiu startas kun la seanco, ricevas vokojn ekde la momento, kiam vi sidiĝas.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Teni la telefonon funkcianta, kiam la fenestro estas fermita</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Fermita fenestro ne estas finita telefono: vokoj ankoraŭ alvenas, kaj la piktogramo en la sciiga areo revenigas la fenestron. Malŝaltu ĉi tion, kaj fermi la fenestron eliras.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Fermita fenestro ne estas finita telefono: vokoj ankoraŭ alvenas, kaj la telefono atendas minimumigita en la taskostrio. Malŝaltu ĉi tion, kaj fermi la fenestron eliras.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Vokligiloj</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ĉi tiu telefono malfermas ligilojn tel:, callto: kaj sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonnumeroj en retpaĝoj malfermiĝas per %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nenio en ĉi tiu komputilo malfermas telefonnumerojn en retpaĝoj.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Malfermi vokligilojn per ĉi tiu telefono</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Voki tuj, sen premi Voki</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Alklakita numero alvenas en la ciferklavaron kaj atendas tie. Ŝaltu ĉi tion por voki ĝin tuj kiam ĝi alvenas.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Aplikaĵa menuo</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Montri la telefonon en la aplikaĵa menuo</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>La ero startigas ĉi tiun dosieron de kie ĝi nun estas. Movu ĝin, kaj la telefono korektas la eron la sekvan fojon, kiam vi lanĉos ĝin; forigu ĝin, kaj via labortablo ĉesas proponi ĝin.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kiel aspektu la telefono?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>La samaj fenestroj en ĉiu aranĝo — nur ilia loko diferencas.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Tio povas esti ŝanĝita iam ajn en Agordoj, sub Aspekto.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Teni ĉi tiun</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Uzi ĉi tiun kaj rekomenci</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Du fenestroj</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakta</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Unu fenestro</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Randa strio</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Nur sciiga areo</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Pluraj fenestroj</translation>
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
        <translation>Neniu linio estas ankoraŭ registrita.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Neniu konto estas ŝaltita, do ne estas linio por voki.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ĉi tiu vico ne havas numeron por revoki.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jam aktivas tiom da vokoj, kiom ĉi tiu telefono povas porti.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>La konto, el kiu ĉi tio estus vokinta, ne plu ekzistas.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Ĉiam sendata</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Sendata ankaŭ, en Etendita reĝimo</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Neniam sendata, en iu ajn reĝimo</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Raportado</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Etendita</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Malŝaltita</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Kio estas raportata</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ĉi tiu programo sendas al ni malgrandan raporton pri si mem, por ke ni sciu, kiujn versiojn kaj kiujn sistemojn daŭre subteni. Jen ĝuste kion tio signifas, kaj vi povas ŝanĝi ĝin kiam ajn vi volas en Agordoj, sub Pri.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Legu ĝis la fino por daŭrigi.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Daŭrigi</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Unulinia resumo</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Farendaĵoj</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Taksado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorio</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etikedoj</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alarmsignoj</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temoj</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nomoj kaj numeroj</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduko</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Demando pri la voko</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Io via propra</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Viva suflilo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Alineo</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Listo de farendaĵoj</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kodoj el vortaro</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Poentaro, kun kialoj</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterioj taksataj unu post la alia</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Okazoj, kun la vortoj kaj la momento</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Respondo, kun tio, sur kio ĝi baziĝas</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON laŭ via propra formo</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Kio ajn estis parolata</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>La lingvo de ĉi tiu programo</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Unu lingvo, ĉiam</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Nenio estas ankoraŭ transskribita, do estas nenio, kontraŭ kio provi ĉi tion.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>neniu numero</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Konstruita el la plej lasta transskribita konversacio: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Malfari</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refari</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Alglui</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Elekti ĉion</translation>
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
        <translation>Numero aŭ adreso</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transdoni nun</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Demandi unue</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Aŭ doni ĝin al voko, kiun vi jam havas</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Fini</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Transdoni %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nenio estas malfermita. Elektu sekcion el la listo sub la telefono.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nenio estas malfermita. Elektu sekcion per la butono ĉe la fino de la langetoj.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nenio estas malfermita. Elektu sekcion el la menuo de la telefono en la sciiga areo.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nenio estas malfermita. Malfermu fenestron per la butonoj sur la telefono.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Malfermi sekcion</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Kunsido en %1</translation>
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
        <translation>Neniu lingvomodelo estas ankoraŭ agordita. Aldonu unu en Agordoj, sub Traktado.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Ĉiu instigo estas malŝaltita. Ŝaltu unu en Agordoj, sub Traktado.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Ĉi tio ne povis esti envicigita. Traktado eble estas malŝaltita, aŭ la datumbazo de registraĵoj ne skribeblas.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>malalta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>meza</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respondo</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>sukcesa</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>malforta</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>malsukcesa</translation>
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
        <translation>envena</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>elira</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ĉi tiu telefono</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>alia aplikaĵo</translation>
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
        <translation>Se %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, kaj </translation>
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
            <numerusform>%n transskribo okazanta</numerusform>
            <numerusform>%n transskriboj okazantaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n respondo okazanta</numerusform>
            <numerusform>%n respondoj okazantaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n malsukcesis</numerusform>
            <numerusform>%n malsukcesis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Dirita</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 s mankas]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondita</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Unu ĉambro, do la suflilo aŭdas ĉion el ĝi kiel la alian flankon.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>La monata buĝeto por modeloj estas elĉerpita. La vortoj daŭras; la sugestado ĉesis.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>La monata buĝeto por rekoniloj estas elĉerpita. Ĉi tiu suflilo haltis ĉe la fino de la lasta repliko.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>La rekonilo ne komencis aŭskulti. Kontrolu ĝian vivan adreson kaj ĝian modelon sub Agordoj → Transskribado.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>La rekonilo, kiun ĉi tiu instigo nomas, ne povas aŭskulti nun: ĝi estas malŝaltita, aŭ ĝi ne povas aŭskulti dum iu parolas. Elektu alian ĉe la instigo, sub Agordoj → Suflilo.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Neniu rekonilo ĉi tie povas aŭskulti konversacion dum ĝi okazas. Aldonu unu sub Agordoj → Transskribado.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>La alia flanko unue devas esti informita. Komencu registri ĉi tiun konversacion, aŭ ŝanĝu tion, kion Agordoj → Registrado diras pri konsento.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Ĉi-foje neniu sugesto revenis. La vortoj ankoraŭ alvenas.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tiu konversacio ne plu estas en la biblioteko. Elektu alian.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>En tiu dosiero ne estas sono, kiun ĉi tiu telefono povas legi. Ĝi akceptas mp3 kaj wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflado estas malŝaltita. Agordoj → Suflilo.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Neniu rekonilo ĉi tie povas aŭskulti dum iu parolas. Agordoj → Transskribado.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Estas nenio por ruli. Agordoj → Suflilo, kaj aldonu asistanton.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Atendante, ke la voko estu respondita.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 por aŭskultado, %2 por demandado</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (taksita)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nekonata</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Demandante…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Respondis. Ĉi tiu rekonilo ne havas modelon por elekti.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Respondis, kaj proponas %n modelon.</numerusform>
            <numerusform>Respondis, kaj proponas %n modelojn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Respondis. Ĝi ne listigas siajn modelojn — tajpu la nomon.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nenio respondis.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rifuzita: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Konversacioj %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiam</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direkto</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Kunparolanto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundoj</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorio</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etikedoj</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Markoj</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>in</source>
        <translation>en</translation>
    </message>
    <message>
        <source>out</source>
        <translation>el</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kodo konsistas el minusklaj literoj, ciferoj kaj streketoj — vendoj, vip, kartonumero-laŭtlegita.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Alia ero en ĉi tiu listo jam havas tiun kodon.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Fakto de lanĉo de la aplikaĵo, versio kaj interfaca lingvo</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versio de la operaciumo, lokaĵaro, lando kaj horzono</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Nombriloj de vokoj kaj kaptitaj konversacioj</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Produktanto kaj versio de la konektita centralo, neniam la adreso</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kiom da paŝoj de la superrigardo estas faritaj, kaj la elektita aranĝo</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numeroj, kiujn vi vokis aŭ de kiuj oni vokis vin</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Kontoj, pasvortoj aŭ io ajn el la ŝlosilaro</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontaktoj, konversacioj, transskriboj aŭ registraĵoj</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Io ajn, kion vi tajpis, kaj iuj ajn privataj datumoj en ĉi tiu komputilo</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Ĉiu instalaĵo kreas por si unu hazardan identigilon, por ke raportoj de la sama kopio de la programo estu rekoneblaj kiel unu. Ĝi ne devenas de io ajn pri vi aŭ via komputilo, kaj ĝi nomas neniun — sed ĉar ĝi daŭras, la raportoj, kiujn ĝi portas, povas esti ligitaj unu al la alia. Tio faras ilin pseŭdonimaj, ne anonimaj, kaj ni preferas diri tion ol nomi ilin anonimaj kaj erari.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>La baza raporto havas legitiman intereson kiel sian bazon: scii, kiuj versioj estas uzataj, permesas al riparo atingi la homojn, kiuj bezonas ĝin. Ĉio, kion la etendita raporto aldonas, estas tie, ĉar vi elektis ĝin, kaj vi povas ŝanĝi tion ĉi tie iam ajn. Tute malŝalti raportadon estas funkcio de Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ankoraŭ ne — la avizo ne estis respondita.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Akceptita de %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Neniu gastiganto akceptis ĝin.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Dankon — via mesaĝo estis sendita.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>La mesaĝo ne povis esti sendita ĝuste nun. Nenio perdiĝis — reprovu post iom da tempo.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>La fino de la protokolo, ĉirkaŭ %1 kB, kaj la lasta kraŝraporto, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>La fino de la protokolo, ĉirkaŭ %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>La rekonilo decidas</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Post paŭzo</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Nur kiam mi petas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Defaŭlto</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Ne ekzistas tia lokokupilo kiel {{%1}}. Kio ekzistas, estas sub la kampo.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopio)</translation>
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
        <translation>Ili</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Ĉiuj</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>viva</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Neniu rekonilo estas agordita, aŭ la elektita estas malŝaltita. Agordoj → Transskribado.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>La sono de ĉi tiu konversacio ne plu estas ĉi tie, do estas nenio por sendi.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Ĉi tio ne povis esti envicigita. La datumbazo de registraĵoj eble ne skribeblas.</translation>
    </message>
</context>
</TS>
