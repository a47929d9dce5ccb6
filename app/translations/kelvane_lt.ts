<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefono nepavyko paleisti.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Visa informacija yra čia: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Trumpai</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kokybė</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temos</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Paminėta</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Raudonos vėliavėlės</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertimas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Klausimas</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Pasiūlymai</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribuoti</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>paklausti modelio</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pridėti žymą</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>sustoti ir nevykdyti kitų taisyklių</translation>
    </message>
    <message>
        <source>is</source>
        <translation>yra</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>apima</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>yra bent</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>yra ne daugiau kaip</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>yra</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>žymos</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>raudonos vėliavėlės</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>kryptis</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>paskyra</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>trukmė sekundėmis</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numeris</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>kalbėta kalba</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>pradžios valanda</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>šaltinis</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Įeinantis skambutis · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Įeinantis skambutis</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atsiliepti</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Girdimas pokalbis</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne dabar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Visada įrašyti šią programą</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Į skambutį atsiliepiama pranešime, o jis valdomas iš pranešimų srities.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkribuojama</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>klausiama modelio</translation>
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
        <translation>laisva</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>skamba</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>kalbama</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija neužregistruota</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>klausiama stoties</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>stotyje nėra tokio numerio</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>stotis nepraneša šios linijos būsenos</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>stotis neatsako</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ryšio dar nėra, todėl skambinti nepavyko.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nėra įjungtos linijos, iš kurios būtų galima skambinti.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Šiam mygtukui nepriskirtas numeris.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jau vyksta tiek skambučių, kiek šis telefonas gali aptarnauti.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Skambinti nepavyko.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Neįrašoma: diske liko tiek laisvos vietos, kiek leidžia riba. Atlaisvinkite vietos arba pakeiskite ribą nustatymuose.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Įrašymo pradėti nepavyko.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Atsijungiama…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungus</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveris atmetė šį naudotojo vardą arba slaptažodį.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Serveris atmetė šią paskyrą. Patikrinkite slaptažodį ir ar paskyrai leidžiama registruotis iš čia.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveris nežino šios paskyros.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Nepavyko pasiekti serverio. Patikrinkite adresą, prievadą ir tinklą.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Nepavyko rasti šio serverio adreso. Patikrinkite, ar nėra rašybos klaidų.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveris laikinai nepasiekiamas.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Nepavyko patikrinti serverio sertifikato. Jei jį sukūrė pats serverio administratorius, serverio nustatymuose panaikinkite žymėjimą „Tikrinti sertifikatą“.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Kažkas šiuose nustatymuose netinkama.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Nepavyko nuskaityti šios paskyros slaptažodžio iš raktinės. Atrakinkite ją ir prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveris atmetė ryšį dėl nežinomos priežasties.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (ir dar %n paskyra)</numerusform>
            <numerusform>%1: %2 (ir dar %n paskyros)</numerusform>
            <numerusform>%1: %2 (ir dar %n paskyrų)</numerusform>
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
        <translation>Skambinama…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Skamba…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Įeinantis skambutis</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Sulaikytas</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Sulaikė kitas</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferencijoje</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Kalbama</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Peradresuotas</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Užimta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Atmestas</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Atsiliepta kitur</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Neatsiliepė</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Praleistas skambutis</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nepasiekiamas</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Čia tokio numerio nėra</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Neleidžiama</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nėra bendro garso formato</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveriui nepavyko sujungti</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nepavyko pasiekti</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Nėra mikrofono ar garsiakalbių</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nepavyko</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Skambutis baigtas</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 užimta. Grįžote į pokalbį.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numerio %1 nėra. Grįžote į pokalbį.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neatsiliepė. Grįžote į pokalbį.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Jūsų serveris taip ir nepranešė, kas nutiko šiam peradresavimui, – tai jo pusės klaida. Skambutis grįžo pas jus, o peradresavimas dar gali įvykti.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Peradresuoti nepavyko. Grįžote į pokalbį.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>laukiama linijos</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>kitas bandymas po %n sekundės</numerusform>
            <numerusform>kitas bandymas po %n sekundžių</numerusform>
            <numerusform>kitas bandymas po %n sekundžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Bandymas %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Peradresuoti: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Paleidžiama…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Garso ir SIP dėklas nepasileido, todėl šis telefonas negali skambinti: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Netrukdyti — įeinantys skambučiai atmetami</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Šiame lange nėra rinkiklio. Jį rodantis modulis išjungtas.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Daugiau</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Langai</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Įrašoma. Skambina %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Įrašomas %n pokalbis</numerusform>
            <numerusform>Įrašomi %n pokalbiai</numerusform>
            <numerusform>Įrašoma %n pokalbių</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Įrašoma: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Fiksuojama: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Skambina %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Sulaikyta: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Pokalbis su %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonas išjungtas</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nenustatyta jokia paskyra</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Neprisijungta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>Prijungta %n linija; %1 – ne</numerusform>
            <numerusform>Prijungtos %n linijos; %1 – ne</numerusform>
            <numerusform>Prijungta %n linijų; %1 – ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>Prijungta %n linija</numerusform>
            <numerusform>Prijungtos %n linijos</numerusform>
            <numerusform>Prijungta %n linijų</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Sujungti su %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Sujungti visus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tęsti įrašymą</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pristabdyti įrašymą</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Baigti fiksavimą: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Pradėti fiksavimą</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Kita programa</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Skambinti…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Slėpti telefoną</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Rodyti telefoną</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontaktai…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Skambučių istorija…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nustatymai…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atsiliepti</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sulaikyti</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Įjungti garsą</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Nutildyti</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Peradresuoti…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Atskirti</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonas vis dar veikia</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Skambučiai vis tiek gaunami. Ši piktograma vėl atveria langą, o skiltyje Nustatymai → Paleidimas tai galima išjungti.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Skambina %1. Išėjus skambutis bus atmestas.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Kalbatės su %1. Išėjus pokalbis bus baigtas.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Fiksuojama: %1. Išėjus įrašymas bus sustabdytas.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Išeiti iš telefono?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Įrašoma: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Praneškite kitiems, kad įrašote. Šis telefonas negali to paskelbti už jus.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Nepavyksta nuskaityti duomenų bazės</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Pradėti iš naujo</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šio telefono duomenų bazę sukūrė kita versija, ir ši versija jos negali nuskaityti. Duomenų perkelti neįmanoma.

Pradėjus iš naujo sukuriama tuščia duomenų bazė: ištrinami visi kontaktai ir visi skambučiai istorijoje, ir to atšaukti negalima. Patiems skambučiams tai neturi įtakos.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yra nauja versija</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atnaujinti dabar</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Atsisiųsti paketą</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versija %1 paruošta įdiegti. Telefonas bus paleistas iš naujo su nauja versija.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Yra versija %1. Ši versija įdiegta iš paketo, todėl naujoji diegiama tuo pačiu būdu.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Pridėti į meniu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Šis telefonas yra vienas failas, ir darbalaukis jo nepaleidžia dukart spustelėjus. Įrašas programų meniu leidžia jį rasti ten, kur randate kitas programas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Tai galėsite pakeisti vėliau nustatymų skiltyje Paleidimas.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Kelias nukopijuotas į iškarpinę</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Šį mėnesį nieko neapdorota.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Riba pasiekta, todėl taisyklės sustabdytos iki mėnesio pabaigos. Vis tiek galite patys paprašyti apdoroti.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Pagrindinis langas, nustatymai, piktogramos ir kt.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Mygtukai šalia rinkiklio ir jų indikatoriai</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Kitoje programoje vykstančio pokalbio įrašymas</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP sekimas, medijos statistika ir skaitikliai</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalogas</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresų knyga</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Vietinė API ir žiniatinklio kabliukai (webhooks)</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medijos saugykla</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Pokalbių biblioteka ir kiek laiko jie saugomi</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Raginimai ir juos paleidžiančios taisyklės</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufleris</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Vykstančio pokalbio klausymas ir pasiūlymai</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Įrašymas</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Skambučių įrašymas ir pranešimas apie tai kitai šaliai</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefonas</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, paskyros, skambučiai, rinkiklis ir skambučių istorija</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Vietinė duomenų bazė</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Duomenų bazė, naudojama kaip vietinė saugykla</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorijos, žymos ir raudonos vėliavėlės — kodai, į kuriuos nurodo visa kita</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Atpažintuvai, juos valdanti eilė ir jų kuriami nuorašai</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Naršyklės sąsaja</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Kai kurios funkcijos vietinėje naršyklėje</translation>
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
        <translation>Vosk (jūsų kompiuteryje)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (jūsų kompiuteryje)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (jūsų kompiuteryje)</translation>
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
            <numerusform>Šį mėnesį: %1 per %n užklausą.</numerusform>
            <numerusform>Šį mėnesį: %1 per %n užklausas.</numerusform>
            <numerusform>Šį mėnesį: %1 per %n užklausų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Šį mėnesį: žetonų – %1 per %n užklausą, nemokamai.</numerusform>
            <numerusform>Šį mėnesį: žetonų – %1 per %n užklausas, nemokamai.</numerusform>
            <numerusform>Šį mėnesį: žetonų – %1 per %n užklausų, nemokamai.</numerusform>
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
        <translation>Kopijuoti numerį</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Išvaizda</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klavišai</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduliai</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontaktai</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Skambučių istorija</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Skambučiai ir jų valdymas</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Paskyros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Naujas skambutis</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Skambučio pabaiga</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Skambučio būsenos pasikeitimas</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Nenurodyta</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Šis leidimas neturi naujinimų adreso, todėl niekada netikrina. Svetainėje skelbiami leidimai jį turi.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Ieškoma…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Turite naujausią versiją.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Yra versija %1. Niekas neatsiunčiama, kol nepaprašysite.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Yra versija %1. Ši kopija įdiegta iš paketo, todėl naujoji diegiama tuo pačiu būdu.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Atsisiunčiama versija %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versija %1 paruošta. Telefonas užsidarys ir vėl pasileis.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Joks naujinimų serveris neatsakė.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Dar netikrinta.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Svetainė: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Šalis</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Nustatyti automatiškai</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tai padeda mums parinkti geriausią naujinimų serverį ir atveria kelią į jūsų šalyje talpinamas kalbos ir šnekos paslaugas.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Naujinimai</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Šis kompiuteris prisijungęs prie interneto, vadinasi, nepavyko pasiekti pačių serverių. Gali padėti, jei aukščiau nurodysite, kurioje šalyje yra šis telefonas: galbūt arčiau jūsų yra kitas serveris.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Paskutinį kartą tikrinta %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Atsisiųsti paketą</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Įdiegti ir paleisti iš naujo</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nauja versija atsisiųsta. Įdiegus telefonas paleidžiamas iš naujo, todėl ji laukia jūsų: paspauskite aukščiau esantį mygtuką, kai niekas nevyksta.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kas pasikeitė</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatiškai tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Kartą per dieną ir netrukus po telefono paleidimo. Jis paprašo serverio vieno nedidelio failo, o be jūsų sutikimo niekas neatsiunčiama ir neįdiegiama.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencija</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Siunčiama ataskaita…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Siųsti telemetriją dabar</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Šis leidimas nesiunčia savo ataskaitos; svetainėje skelbiami leidimai siunčia. Žemiau parašytas pranešimas išsiunčiamas bet kuriuo atveju.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresas atsakymui</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Abu laukai neprivalomi. Be adreso atsakyti neįmanoma.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Pridėti žurnalą</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Siunčiama…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Sukurta naudojant</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Kiekvienas naudojamas pagal šalia nurodytą licenciją. Jei komponentas siūlo kelias, pasirinkta nurodytoji.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Išdėstymas</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Kiekviename išdėstyme yra tie patys langai; skiriasi tik jų vieta. Norint jį pakeisti, telefonas užsidaro ir vėl atsidaro.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Taikyti ir paleisti telefoną iš naujo</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne skambučio metu.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Pakeisti išdėstymą?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Paleisti iš naujo</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonas užsidarys ir vėl atsidarys išdėstymu „%1“. Jokie jūsų nustatymai neprarandami.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Juosta yra šio ekrano viršuje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Tik sąsajai. Skambučio metu kalbama kalba yra atskiras nustatymas, jis pateikiamas kartu su nuorašais.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Abu įsigalioja iškart — ir skambučio metu, ir be jo.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Piktogramos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Storis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Paveikslėliai ant skambučio mygtukų. Skonio reikalas: abu storiai yra tie patys piešiniai, o dydis keičia, kokie dideli jie piešiami, o ne tai, kuris piešinys naudojamas.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Skambučio kortelė</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortelė gali rodyti, ką girdi, abiem kryptimis.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Įeinantys skambučiai</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tik tada, kai telefonas dar nėra prieš jus. Skambėjimo tonas ir piktogramos spalva priklauso telefonui, o ne pranešimui, ir veikia nepriklausomai nuo šio nustatymo.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po skambučio</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Pasibaigęs skambutis iškart dingsta, ir iškart grįžta klaviatūra.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Pasibaigęs skambutis lieka ekrane %n sekundę – pakankamai ilgai, kad perskaitytumėte, kaip jis baigėsi, – tada grįžta klaviatūra.</numerusform>
            <numerusform>Pasibaigęs skambutis lieka ekrane %n sekundes – pakankamai ilgai, kad perskaitytumėte, kaip jis baigėsi, – tada grįžta klaviatūra.</numerusform>
            <numerusform>Pasibaigęs skambutis lieka ekrane %n sekundžių – pakankamai ilgai, kad perskaitytumėte, kaip jis baigėsi, – tada grįžta klaviatūra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atsiliepti į skambutį</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti skambutį</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Sulaikyti arba tęsti</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Nutildyti mikrofoną</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Rodyti arba slėpti telefoną</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Iškelti telefoną į priekį</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nieko</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Pranešimas prie pranešimų srities</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasikinis</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Varpelis</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Švelnus</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Skaitmeninis</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Primygtinis</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 nebėra, todėl telefonas skamba savo garsu. Pasirinkite jį dar kartą arba vieną iš penkių.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 yra aplankas, o ne garso failas.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Nepavyksta nuskaityti %1 — patikrinkite, kam leidžiama jį atidaryti.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nėra WAV failas. Telefonas groja WAV; MP3 ar M4A pirmiausia reikia konvertuoti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 yra WAV failas, kurio telefonas negali groti. Jis groja 16 bitų arba telefoninės kokybės WAV, mono ar stereo, bet kokiu diskretizavimo dažniu.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 neturi garso.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ši darbalaukio sesija neleidžia programai perimti klavišo iš likusios sistemos, todėl tai veikia tik tada, kai telefonas yra aktyvus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Šį derinį jau naudoja kita programa. Pasirinkite kitą.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Šioje klaviatūroje tokio klavišo nėra.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ši klaviatūra tokio derinio sukurti negali.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Kartu laikykite nuspaudę Ctrl, Alt arba Super — vienas klavišas yra klavišas, kurio nebegalėsite rašyti.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Visada</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n metai</numerusform>
            <numerusform>%n metai</numerusform>
            <numerusform>%n metų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mėnuo</numerusform>
            <numerusform>%n mėnesiai</numerusform>
            <numerusform>%n mėnesių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Atsakyti „užimta“</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Leisti skambėti antram skambučiui</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Be ribos</translation>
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
        <translation>Rankiniu būdu</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Klausti kiekvieno skambučio metu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Kiekvienas skambutis</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Pasirinktos linijos</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Pranešimas balsu</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Signalas kas kelias sekundes</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Turiu jų sutikimą</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Visiškai nieko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Žema</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidutinė</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Aukšta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Užpildytos</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontūrinės</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Du lygiai</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Slenkančios juostos</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Banga</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektras</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Pašvaistė</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Aureolė</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stulpeliai</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Didelis</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tik klaidos</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Klaidos ir įspėjimai</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Išsamus</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Viskas, įskaitant SIP pranešimus</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Šviesi</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamsi</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kaip šiame kompiuteryje</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Išjungtas</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Privalomas</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jei serveris palaiko</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Šiai paskyrai reikia naudotojo vardo.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Šiai paskyrai reikia serverio adreso.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Prievadas yra skaičius nuo 1 iki 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Pakartotinė registracija vyksta kas 30 sekundžių–24 valandas.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kaip SIP INFO pranešimai</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Garso sraute (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Garso srautas</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n pakeitimas įsigalios, kai baigsis jūsų skambučiai.</numerusform>
            <numerusform>%n pakeitimai įsigalios, kai baigsis jūsų skambučiai.</numerusform>
            <numerusform>%n pakeitimų įsigalios, kai baigsis jūsų skambučiai.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n pakeitimas įsigalios kito skambučio metu.</numerusform>
            <numerusform>%n pakeitimai įsigalios kito skambučio metu.</numerusform>
            <numerusform>%n pakeitimų įsigalios kito skambučio metu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n pakeitimas įsigalios kitą kartą paleidus programą.</numerusform>
            <numerusform>%n pakeitimai įsigalios kitą kartą paleidus programą.</numerusform>
            <numerusform>%n pakeitimų įsigalios kitą kartą paleidus programą.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanalas</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalai</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalų</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemos numatytasis</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neprijungta)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tuščia</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 baitai</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Išeina, kai baigiasi joje vykstantis skambutis</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nenaudojama</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Jis saugomas šio kompiuterio raktinėje, niekada ne nustatymų faile.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Šis darbalaukis neturi raktinės, todėl jis saugomas šifruotame faile šiame kompiuteryje. Jo negali nuskaityti kitas kompiuteris ar kita įdiegtis — vis dėlto raktinė būtų saugesnė, nes raktinę galima užrakinti.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Jūsų sistemos raktinė užrakinta, todėl įrašyti negalima. Atrakinkite ją ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, ką išsaugojo šis kompiuteris, nuskaityti nepavyksta: tai įrašė kita įdiegtis. Įveskite dar kartą, kad būtų išsaugota iš naujo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Šiame kompiuteryje nėra kur to laikyti, todėl išsaugoti negalima. Teks įvesti kiekvieną kartą.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Išjungti modulį %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Šiems jo reikia, ir jie išsijungs kartu: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Šie toliau veiks, bet be jo galės mažiau: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Tai, ką jie jau išsaugojo, lieka savo vietoje. Vėl juos įjungus, tai sugrįžta.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ištrinti šį mygtuką?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Mygtukas ir tai, ką jis stebi, bus ištrinti. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ištrinti šią taisyklę?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Taisyklė %1 bus ištrinta. Ji buvo pateikta kartu su programa ir nebesugrįš — jei norite tik ją sustabdyti, verčiau išjunkite. Pokalbiai, kuriems ji jau pritaikyta, išlaiko tai, ką ji padarė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Taisyklė %1 bus ištrinta. Pokalbiai, kuriems ji jau pritaikyta, išlaiko tai, ką ji padarė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ištrinti šį raginimą?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Raginimas %1 bus ištrintas. Jis buvo pateiktas kartu su programa ir nebesugrįš — jei norite tik, kad jis netrukdytų, verčiau išjunkite. Tai, ką jis jau parašė, išlieka. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Raginimas %1 bus ištrintas. Tai, ką jis jau parašė, išlieka. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ištrinti šį įrašą?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Pokalbiams jau priskirta %1, todėl įrašas slepiamas, o ne išmetamas: jis nebesiūlomas ir nebeperduodamas modeliams, o jį turintys pokalbiai ir toliau jį rodo. Įjunkite „Rodyti ištrintus“, kad vėl jį rastumėte.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas. Į jį dar niekas nenurodo, todėl niekas kita nesikeičia. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ištrinti šią paskyrą?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Paskyra %1 bus ištrinta, o jos slaptažodis pašalintas iš ten, kur šis telefonas jį laikė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Išvalyti žurnalą?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Viskas, kas iki šiol užrašyta, dings, ir to nebus galima atkurti. Išvalius prieš atkartojant problemą, failas tampa aiškus; išvalius po to, išmetami įrodymai.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Pradėti iš naujo?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Visos kategorijos, žymos, raudonos vėliavėlės ir instrukcijos pašalinamos — ir jūsų parašytos, ir pakeistos — o jų vietą užima pateiktosios su programa. Tai, kaip jūsų pokalbiai jau suskirstyti, pažymėti žymomis ir vėliavėlėmis, nekeičiama, tačiau jūsų pridėtas kodas nebebus sąrašuose. Atkūrimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Visi raginimai ir taisyklės pašalinami — ir jūsų parašyti, ir pakeisti — o jų vietą užima pateiktieji su programa. Jūsų kalbos modeliai, žodynai ir viskas, ką modeliai jau parašė, nekeičiama. Atkūrimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ištrinti šį atpažintuvą?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ištrinti šį modelį?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Atpažintuvas %1 bus ištrintas, o jo raktas pašalintas iš ten, kur šis telefonas jį laikė. Jo sukurti nuorašai išlieka. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Modelis %1 bus ištrintas, o jo raktas pašalintas iš ten, kur šis telefonas jį laikė. Tai, ką jis jau parašė, išlieka. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Atsakymo riba</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksto riba</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Užklausų vienu metu</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Įkėlimo riba</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Trukmės riba</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Tarpas tarp replikų</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Veikimo taškas</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Prašyti JSON kaip parametro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Prašyti kiekvieno žodžio laiko</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Siųsti abi puses atskirai</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Prašyti nustatyti kalbėtoją</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Skaičius rašyti skaitmenimis</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Operacijų adresas</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Baigti atsakymą po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Sujungti trumpus atsakymus per</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Ilgiausias atsakymas</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kiek modelis gali keisti formuluotes. Nulis reiškia tą patį atsakymą į tą patį pokalbį kiekvieną kartą – to ir reikia santraukai, kurią kas nors gali tikrinti. Palikite tuščią modeliui, kuris šios reikšmės nepriima.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Daugiausia, ką modelis gali parašyti viename atsakyme. Palikite tuščią modeliui, kuris turi spręsti pats.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Daugiausia, ką modelis gali parašyti viename atsakyme. Šis paslaugų teikėjas to reikalauja, todėl palikti tuščio negalima.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kiek, šio telefono manymu, modelis gali perskaityti vienu metu. Modeliui nieko nepranešama: iki tokio dydžio sutraukiamas ilgas pokalbis.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kiek užklausų šis telefonas vykdys vienu metu.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Didžiausias failas, kurį šis telefonas išsiųs, baitais. Viršijantis įrašas atmetamas prieš įkėlimą, o ne po jo.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Ilgiausias įrašas, kurį šis telefonas išsiųs, sekundėmis. Nulis reiškia, kad telefonas tai apskaičiuoja pats: kai kurie modeliai nurodo savo ribą, o ilgesnis įrašas siunčiamas dalimis.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Tai paties telefono nustatymas. Atpažintuvas, kuris grąžina žodžius su kalbėtoju prie kiekvieno, bet be replikų, palieka kam nors nuspręsti, kokia ilga tyla užbaigia repliką, – ir tai yra tas skaičius, milisekundėmis.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Paties paslaugų teikėjo terminas tam, kaip stengtis. Palikite tuščią, kad būtų naudojamas paskyros nustatymas.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Su jais nuorašas seka garsą. Be jų eilutę vis tiek galima perskaityti, bet grojant niekas nepažymima.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Čia įrašytame skambutyje du žmonės yra dviejuose kanaluose, o jų atskyrimas leidžia atpažintuvui žinoti, kas ką pasakė. Išjunkite serveriui, kuris teigia tai galintis, bet negali.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kas pasakė kurią eilutę. Jei abi pusės jau ateina kaip du kanalai, tai įvardija žmones viename iš jų.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumos, datos ir telefono numeriai grąžinami taip, kaip rašomi, o ne išrašyti žodžiais, kaip buvo pasakyti. Išjunkite, kad kiekvienas žodis liktų toks, koks buvo ištartas.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tik asmeninės paskyros IAM prieigos raktui, kuris nepriklauso jokiam aplankui. Paslaugos paskyros API raktas jau turi savo aplanką, todėl šį lauką galima palikti tuščią. Nurodžius, modelio pavadinimas be aplanko papildomas juo.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adresas, kuriuo klausiama apie perduoto atpažinimo būseną, kol jis baigiamas. Paties Yandex adresas, nebent jūsų diegimas turi kitą.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Jei tiek laiko nėra naujų žodžių, sufleris baigia atsakymą: tai vienintelė riba atpažintuvui, kuris pats ribų nežymi, ir atsarginė apsauga tam, kuris jas žymi, o paskui sustoja. Tuščias reiškia trumpesnę paties suflerio numatytąją reikšmę.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Kai kurie atpažintuvai vieną sakinį suskaido į kelis trumpus atsakymus. Trumpas atsakymas tiek laukia, ar kitas priklauso jam, ir abu rodomi kaip vienas. Tuščias rodo kiekvieną vos gavus.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Atpažintuvas, kuris pats nustato frazes, gali sulieti kelias susitikimo minutes. Po tiek žodžių sufleris baigia atsakymą ties kita pauze. Tuščias laukia atpažintuvo, kiek reikia.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regionas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 šios reikšmės nepriima, todėl niekas nesiunčiama.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dviejų raidžių kalbos kodas pagal ISO 639-1. Palikus tuščią, nusprendžia atpažintuvas, ir tai teisinga, nebent jūsų skambučiai vyksta kalba, kurią jis nuolat išgirsta klaidingai.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildomi parametrai</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje — pavyzdžiui, vad_filter = true — perduodama atpažintuvui tiesiogiai. Palikite tuščią, nebent naudojamo serverio dokumentacijoje kas nors nurodyta.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje — pavyzdžiui, top_p = 0.9 — perduodama modeliui tiesiogiai. Palikite tuščią, nebent naudojamo serverio dokumentacijoje kas nors nurodyta.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Laukimas, minutės</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Palikite tuščią, ir laukimo laikas bus apskaičiuotas pagal kiekvieno įrašo trukmę – taip turėtų būti beveik kiekvienoje įdiegtyje. Nustatykite, jei žinote, kad jūsų kompiuteris lėtesnis.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Minutės kaina</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kiek šis atpažintuvas ima už tiesioginio garso minutę pagal savo kainoraštį. Sufleris rodo, kiek kainavo sesija, ir sustoja ties mėnesio riba, kurią nustatote skiltyje Sufleris; jei čia nieko nėra, jis nurodo, kad suma yra apytikslė, užuot ją rodęs.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Įvesties kaina už milijoną</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Išvesties kaina už milijoną</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Palikite tuščius modeliui jūsų kompiuteryje: jo naudojimas nieko nekainuoja, ir mėnesio išlaidos tai parodys. Kainos yra paties paslaugų teikėjo — nukopijuokite jas iš jo kainoraščio.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Jei tuščia, nustatoma pagal šalia esantį adresą.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Pavyzdžiui: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Sufleriui šį lauką reikia užpildyti.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Jei tuščia, modelio pavadinimas nesiunčiamas. Šis tiekėjas skelbia: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Jei tuščia, modelio pavadinimas nesiunčiamas.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresas nuorašams</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresas sufleriui</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Raktas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Išbandyti</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelis nuorašams</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Šis modelis atsako žodžiais be laiko žymų: nuorašą galima perskaityti, bet jis nesuskirstytas eilutėmis ir grojant niekas nepažymima.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelis sufleriui</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Naudoti kaip numatytąjį</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Numatytasis nuorašams</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Numatytasis sufleriui</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Slėpti išplėstinius nustatymus</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Išplėstiniai nustatymai</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma lemia, ko prašoma modelio ir kaip atvaizduojamas atsakymas. Žodžiai, kuriais prašoma, yra eilutė „%1“ skiltyje Žodynai → Instrukcijos.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma lemia, ko prašoma modelio ir kaip atvaizduojamas atsakymas. Ją pakeitus, tas pats raginimas grįžta kaip pastraipa, sąrašas ar lentelė.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Kuo tampa atsakymas. Vienos eilutės santrauka rodoma pokalbių sąraše šalia skambintojo; kategorija priskiria pokalbį; žymos ir raudonos vėliavėlės patenka į savo žodynus ir filtrus.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Atsakymo forma</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Taip pat siųsti</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Pridedama po formos teksto ir sakinio apie kalbą, ta tvarka, kuria išvardyta. Savas instrukcijas rašykite skiltyje Žodynai → Instrukcijos — „atsakyk trumpai“, „niekada nenurodyk kainos“ — ir kiekvienas raginimas, kuriam jas pažymėsite, jas pasakys.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Atpažintuvas</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis vykstant pokalbiui. Pridėkite vieną skiltyje Transkribavimas ir paspauskite Išbandyti — nė vienas neveikia, kol neturi adreso ar rakto.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kai atsakymas baigėsi</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šeši atpažintuvai nurodo, kur baigiasi atsakymas, keturi – ne. Paties atpažintuvo atsakymo parinktis naudoja pauzę, kai jis pats ribos nenurodo, todėl būtent ją reikia palikti įjungtą.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Atpažinti ir mano pusę</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Antra sesija tame pačiame atpažintuve, už dvigubą kainą. Jūsų žodžiai patenka į stulpelį ir į tai, kas pasakoma modeliui, bet niekada nėra tai, ko modelio klausiama.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vaidmuo — kas yra modelis</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Raginimas</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Palikite tuščią, ir modelio nieko neprašoma — žodžiai rodomi vos gauti, o mokama tik už atpažintuvą.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Galima naudoti: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Atsakymo kalba</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kalbos kodas</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje — pavyzdžiui, temperature = 0.7. Jos turi pirmenybę prieš modelio nustatymus tik šiam raginimui.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dubliuoti</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>bet kuris iš jų</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tik jei visos šios sąlygos teisingos</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kaip</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kuris</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kiek</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Reikšmė</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Ištrinti šią sąlygą</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Pridėti sąlygą</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Raginimas</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Žyma</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodas</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Mažosios raidės, skaitmenys ir brūkšneliai. Būtent tai saugo visa kita, todėl jo nebegalima laisvai keisti, kai tik į jį nurodo koks nors pokalbis.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kodas: %1 — nekeičiamas, nes į jį jau nurodo pokalbiai. Aukščiau esantį pavadinimą galima laisvai keisti.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Kas pasakoma modeliui</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ką tai reiškia</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Siunčiama pažodžiui prieš raginimą. Ištuštinus nieko panašaus nesiunčiama; ištrynus įrašą, vietoj jo siunčiamas programos pateiktas tekstas.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Šis sakinys pateikiamas modeliui kartu su pavadinimu, todėl rašykite, kas padarytų atsakymą teisingą, o ne kaip įrašas vadinasi.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Svarba</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ką gauna atvejis, kai modelis nenurodo kitaip.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Ištrintas</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Ištrintas įrašas nebesiūlomas ir nebeperduodamas modeliams. Pokalbiai, kurie jį jau turi, ir toliau jį rodo.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Šis įrašas pateiktas kartu su programa, o jo pavadinimas išverstas. Pakeitus žodžius čia, jie tampa jūsų ir nebeseka sąsajos kalbos.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Pavadinimas (neprivaloma)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serverio adresas</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Slėpti serverio nustatymus</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverio nustatymai</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentifikavimo naudotojas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transportas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Tikrinti sertifikatą</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Panaikinkite žymėjimą tik serveriui, kurio sertifikatą administratorius sukūrė pats. Ryšys lieka šifruotas, bet bet kas tarp jūsų ir serverio galėtų apsimesti juo.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Skambučių šifravimas</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruoja šios paskyros skambučių garsą (SRTP). Nustačius „Privalomas“, atmetamas skambutis, kurio serveris nešifruos.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Išeinančių srautų įgaliotasis serveris</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registratorius</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Pakartotinė registracija, sekundės</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Klaviatūros tonai</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atsiliepimas</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atsiliepti automatiškai</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Pirma skambėti, sekundės</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Nuo 1 iki %1 sekundžių. Palikite delsą tuščią, kad būtų atsiliepiama iškart, neskambant. Skambutis, gautas, kai jau kalbate, visada skamba ir laukia jūsų.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiketė</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Rodyti, ar ši linija užimta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Pirmiausia pasirinkite liniją: telefonas klausia tos linijos stoties apie šį numerį, todėl turi žinoti, kurios.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Skambučiai</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Kitų programų fiksavimas</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pridėkite paskyrą</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Paskambinkite</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atsiliepkite į skambutį</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Įrašykite skambutį</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Įjunkite fiksavimą</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Užfiksuokite pokalbį</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Suteikite pavadinimą</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Pridėkite atpažintuvą</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribuokite pokalbį</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Pridėkite modelį</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Apdorokite nuorašą</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Leiskite suflerį</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Paleiskite suflerį</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Ieškokite pasakytame</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportuokite įrašą</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportuokite santrauką</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Paleiskite kartu su kompiuteriu</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Atnaujinkite</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Siųskite išplėstinę ataskaitą</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Pasakykite, ką manote</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Paskyra yra SIP linija, kurią suteikė jūsų paslaugų teikėjas ar įmonė: serveris, naudotojo vardas ir slaptažodis. Kol ji neužregistruota, telefonas negali nei skambinti, nei priimti skambučių, o visi toliau nurodyti žingsniai nuo jos priklauso. Nustatymai, skiltis Paskyros.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Vienas išeinantis skambutis patvirtina tris dalykus iškart: kad paskyra užregistruota, kad naudojamas mikrofonas yra tas, kurio norėjote, ir kad kita pusė jus girdi.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Įeinantis skambutis pateikiamas kortelėje su skambintojo vardu. Kai langas nėra prieš jus, tas pats skambutis ateina kaip pranešimas su mygtuku Atsiliepti.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Įrašas yra tai, su kuo dirba likusi šio sąrašo dalis: jis transkribuojamas, apibendrinamas, pažymimas žymomis ir jame ieškoma. Nustatymai, skiltis Įrašymas.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Pokalbiai per Zoom, Teams ar naršyklėje nėra šio telefono skambučiai, bet jis vis tiek gali juos įrašyti: tai, ką kompiuteris groja, viename kanale, jūsų mikrofoną – kitame. Niekas kita tame puslapyje neveikia, kol tai neįjungta. Nustatymai, skiltis Fiksavimas.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Užfiksuotas pokalbis saugomas, transkribuojamas ir apdorojamas lygiai taip pat kaip paties telefono skambutis. Garsas prastesnis, nes jis sudedamas iš dviejų operacinės sistemos įrenginių, o ne paimamas iš skambučio vidaus.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Užfiksuotas pokalbis pavadinamas pagal programą, kurioje jis buvo girdimas, o tai nieko nepasako apie jo turinį. Pavadinimą vėliau rodo sąrašas ir paieška.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Atpažintuvas paverčia įrašytą kalbą tekstu. Jis gali veikti šiame kompiuteryje ar jūsų tinkle – tada garsas lieka ten, kur yra, – arba būti paslauga kitur. Nustatymai, skiltis Transkribavimas.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Nuorašą skaito paieškos laukas, ir jis pateikiamas kalbos modeliui. Be jo įrašą galima tik groti.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Vienas žymimasis langelis lemia, ar suflerį apskritai galima paleisti, ir niekas kita tame puslapyje neveikia, kol jis neįjungtas. Tai atskiras langelis, nes sufleris siunčia tai, ką sako kita šalis, atpažintuvui kalbėjimo metu, o mokama už minutes. Nustatymai, skiltis Sufleris.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Sufleris klausosi skambučio jo metu ir užrašo, kas sakoma, kiekvieną pusę savo stulpelyje. Kai raginimas ko nors klausia modelio, atsakymas pasirodo šalia žodžių — todėl verta jį laikyti atvertą per pokalbį dėl darbo ar sunkų pokalbį.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Kalbos modelis perskaito nuorašą ir parašo, kuo baigėsi pokalbis: santrauką, veiksmus, aptartas temas ir viską, į ką verta atkreipti dėmesį. Nustatymai, skiltis Apdorojimas.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Tai, ką parašo modelis, saugoma šalia įrašo, ir tai galima skaityti, kopijuoti ir eksportuoti. Būtent dėl to ilgą pokalbį verta atidaryti ir po metų.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Laukas virš sąrašo ieško nuorašuose, taip pat varduose ir numeriuose, todėl užtenka žodžio, kurį kas nors pasakė kovą, kad rastumėte skambutį, kuriame jis buvo pasakytas.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Pokalbį galima išsaugoti kaip garso failą, kad persiųstumėte ar laikytumėte vietoje, kurios šis telefonas netvarko. Kopija sąraše lieka savo vietoje, ir jai toliau taikomos saugojimo taisyklės.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Tai, ką parašė modelis, galima išsaugoti atskirame faile. Dažniausiai būtent tai ir persiunčiama, o ne įrašas.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Neveikiantis telefonas neskamba. Automatinis paleidimas jį paleidžia jums prisijungus, ir jis gali pasileisti be lango, pranešimų srityje. Nustatymai, skiltis Paleidimas.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonas kartą per dieną tikrina, ar yra nauja versija, ir praneša, kai ji yra. Niekas neatsiunčiama ir neįdiegiama, kol nenurodysite. Nustatymai, skiltis Apie.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Išplėstinė ataskaita prideda, kiek skambučių ir fiksavimų šis telefonas apdorojo ir kokio tipo stotyje jis registruojasi. Joje nėra jokio numerio, vardo ar to, kas buvo pasakyta. Iš jos sužinome, kurias sistemas toliau palaikyti. Nustatymai, skiltis Apie.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Tai, kas neveikia, ko trūksta ir kas jums trukdė, pasiekia telefoną kuriančius žmones. Tai trumpiausias kelias nuo klaidos iki pataisymo.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>To puslapio viršuje paspauskite Pridėti ir įveskite serverį, naudotojo vardą ir slaptažodį. Taškas šalia linijos tampa žalias, kai ji užsiregistruoja; jei ne, linijoje rodomas serverio atsakymas.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Įveskite arba įklijuokite numerį į lauką telefono viršuje — saugiausia pilnu tarptautiniu formatu — ir paspauskite žalią mygtuką. Kortelė, kuri pakeičia klaviatūrą, yra vieta, kur skambutis sulaikomas, nutildomas, peradresuojamas ir baigiamas.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Čia nieko nereikia nustatyti. Verta nustatyti, kaip telefonas praneša apie skambutį — pranešimu, iškeliant langą į priekį ar niekaip — puslapyje Išvaizda, skiltyje Įeinantys skambučiai.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Vykstančio skambučio kortelėje paspauskite Įrašyti. Pirmasis to puslapio nustatymas lemia, kas vyksta neklausiant — kiekvienas skambutis, klausimas kiekvieną kartą ar tik jūsų pasirinktos linijos, — o likusieji – kas pranešama kitai pusei prieš pradedant įrašyti.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Pažymėkite „Leisti garso fiksavimą“. Po juo: ar fiksavimas pradedamas savaime, kiek sekundžių prieš pradžią išsaugoma ir kurios programos niekada neįrašomos.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Pradėkite susitikimą kitoje programoje. Fiksavimas gali prasidėti savaime arba laukti, kol paspausite Įrašyti juostoje po rinkikliu. Veikdama juosta piešia abu kanalus, todėl matote, kad ateina kiekviena pusė.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Atidarykite įrašų langą, suraskite pokalbį ir jo eilutėje paspauskite Pervadinti. Tai, ką įvesite, pakeis programos pavadinimą, o ne bus pridėta šalia.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Pridėkite jį tame puslapyje: tipą, adresą ir, paslaugai, raktą. Išbandymas parodo, ar jis atsako, dar prieš jums juo pasikliaujant. Skambučiuose kalbama kalba yra atskiras nustatymas, nesusijęs su sąsajos kalba.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Atidarykite pokalbį įrašų lange ir paspauskite Transkribuoti arba nustatykite, kad tai būtų daroma kiekvienam įrašui vos jį gavus. Tai trunka minutes, ne sekundes, o juosta virš sąrašo rodo, kas vyksta.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Pažymėkite „Leisti naudoti suflerį“. Po juo: kuris atpažintuvas klausosi, kurio modelio klausiama ir kiek kiekvienas gali išleisti per mėnesį.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Skambučio metu suflerio lange paspauskite Pradėti. Jis tamsus, kol nėra pokalbio, atpažintuvo, galinčio klausytis, ir raginimo, nurodančio, ką daryti su tuo, ką girdi, — langas parodo, ko iš to trūksta.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Pridėkite modelį taip pat, kaip pridėjote atpažintuvą, ir nustatykite jo išlaidų ribą. Tai, ko klausiama modelio, yra raginimas, o su šiuo telefonu pateikti raginimai yra tame pačiame puslapyje.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Atidarykite pokalbį su nuorašu, paspauskite virš jo esantį mygtuką AI ir pasirinkite raginimą — arba nustatykite, kad tai vyktų vos baigus kiekvieną nuorašą. Atsakymai pateikiami tame pačiame sąraše kaip ir nuorašas.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Rašykite į lauką virš sąrašo. Šalia esantys valdikliai susiaurina likusius — pagal tipą, laikotarpį, kategoriją ir žymą — ir veikia kartu su paieška, o ne vietoj jos.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Atidarykite pokalbį, grotuve paspauskite Išsaugoti kopiją ir pasirinkite, kur išsaugoti failą.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Atidarykite norimą atsakymą šalia nuorašo ir paspauskite Išsaugoti kaip. Išsaugomas tekstas tiksliai toks, koks jis ekrane.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Pažymėkite „Paleisti telefoną, kai prisijungiu“, o jei jis turi pasileisti be lango, pažymėkite ir antrą langelį. Niekas kita kompiuteryje nekeičiama.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Žymimasis langelis yra puslapio Apie skiltyje Naujinimai, šalia – versija ir mygtukas, kuris patikrina dabar.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trys lygiai yra tame puslapyje, šalia – visas sąrašas, ką kiekvienas siunčia. Tai galima keisti bet kada, bet kuria kryptimi.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Forma yra puslapio Apie apačioje: tema, pranešimas ir, jei norite atsakymo, adresas. Kartu siunčiama versija ir sistemos tipas, o žurnalas – tik jei jį pridedate.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Įjungti modulį %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modulis %1 išjungtas, todėl niekas šioje grupėje negalioja ir niekas neįskaičiuojama aukščiau. Nustatymai, skiltis Moduliai.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Pažymėkite jį puslapyje Moduliai. Tai įsigalioja iškart — telefono paleisti iš naujo nereikia — o jo pridedami žingsniai atsiranda čia.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Eiti į svetainę %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>Atliktas %n</numerusform>
            <numerusform>Atlikti %n</numerusform>
            <numerusform>Atlikta %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>Liko %n</numerusform>
            <numerusform>Liko %n</numerusform>
            <numerusform>Liko %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Viskas nustatyta. Čia niekas jūsų nelaukia.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Paspauskite eilutę, kad perskaitytumėte, kam ji skirta, ir atvertumėte vietą, kur tai nustatoma.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Eiti ten</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Veikia</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungtas</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Laukia kito</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Priklauso nuo savęs</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nepasileido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduliai</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Viskas, ką daro šis telefonas, yra vienas iš jų. Išjungimas įsigalioja iškart ir palieka tai, kas jau išsaugota, savo vietoje.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Papildinio failo nebėra</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Spartieji klavišai</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Paspauskite klavišą…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenustatyta</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Visur</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Šis derinys jau priskirtas kitam sparčiajam klavišui.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Spustelėkite spartųjį klavišą ir paspauskite derinį; spustelėjus dar kartą — arba paspaudus Esc — jis išvalomas. „Visur“ perima derinį iš likusio darbalaukio.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatinis paleidimas</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Paleisti telefoną, kai prisijungiu</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Paleisti sumažintą, be lango</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Kartu su sesija pasileidžiantis telefonas priima skambučius nuo tos akimirkos, kai atsisėdate.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Uždarymas</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Palikti telefoną veikiantį, kai langas uždaromas</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Uždarytas langas nėra padėtas ragelis: skambučiai vis tiek gaunami, o piktograma pranešimų srityje vėl atveria langą. Tai išjungus, uždarius langą programa baigia darbą.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Uždarytas langas nėra padėtas ragelis: skambučiai vis tiek gaunami, o telefonas laukia sumažintas užduočių juostoje. Tai išjungus, uždarius langą programa baigia darbą.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Skambinimo nuorodos</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Šis telefonas atveria tel:, callto: ir sip: nuorodas.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefono numerius tinklalapiuose atveria %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Niekas šiame kompiuteryje neatveria telefono numerių tinklalapiuose.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Atverti skambinimo nuorodas šiuo telefonu</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Skambinti iškart, nespaudžiant Skambinti</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Spustelėtas numeris patenka į rinkiklį ir ten laukia. Įjunkite, kad juo būtų skambinama vos jam patekus.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Programų meniu</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Rodyti telefoną programų meniu</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Įrašas paleidžia šį failą iš dabartinės jo vietos. Jį perkėlus, telefonas kitą kartą paleistas pataisys įrašą; jį ištrynus, darbalaukis nebesiūlys įrašo.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kaip turėtų atrodyti telefonas?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Tie patys langai kiekviename išdėstyme — skiriasi tik jų vieta.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Tai galima bet kada pakeisti nustatymų skiltyje Išvaizda.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Palikti šį</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Naudoti šį ir paleisti iš naujo</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Du langai</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompaktiškas</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Vienas langas</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Krašto juosta</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Tik piktograma</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Keli langai</translation>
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
        <translation>Dar neužregistruota nė viena linija.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nė viena paskyra neįjungta, todėl nėra linijos, iš kurios skambinti.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Šioje eilutėje nėra numerio, kuriuo perskambinti.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Jau vyksta tiek skambučių, kiek šis telefonas gali aptarnauti.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Paskyros, iš kurios būtų skambinta, nebėra.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Siunčiama visada</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Taip pat siunčiama išplėstiniu režimu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Niekada nesiunčiama, jokiu režimu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Ataskaitos</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Išplėstinis</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungtas</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Kas pranešama</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Ši programa siunčia mums nedidelę ataskaitą apie save, kad žinotume, kurias versijas ir sistemas toliau palaikyti. Štai ką tiksliai tai reiškia; tai galite bet kada pakeisti nustatymų skiltyje Apie.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Perskaitykite iki galo, kad galėtumėte tęsti.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Vienos eilutės santrauka</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Įvertinimas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Raudonos vėliavėlės</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temos</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Vardai ir numeriai</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertimas</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Klausimas apie skambutį</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Kažkas savo</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Tiesioginis sufleris</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Pastraipa</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Darbų sąrašas</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kodai iš žodyno</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Įvertinimas su priežastimis</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterijai, vertinami po vieną</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Atvejai su žodžiais ir momentu</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Atsakymas su pagrindimu</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Jūsų struktūros JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Kokia kalbėta</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Šios programos kalba</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Visada viena kalba</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Dar niekas netranskribuota, todėl nėra kuo to išbandyti.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>nėra numerio</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Sudaryta iš naujausio transkribuoto pokalbio: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Žymėti viską</translation>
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
        <translation>Numeris arba adresas</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Peradresuoti dabar</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Pirma paklausti</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Arba perduokite jį jau turimam skambučiui</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Peradresuoti: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Niekas neatidaryta. Pasirinkite skiltį sąraše po telefonu.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Niekas neatidaryta. Pasirinkite skiltį mygtuku kortelių pabaigoje.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Niekas neatidaryta. Pasirinkite skiltį telefono meniu pranešimų srityje.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Niekas neatidaryta. Atidarykite langą telefono mygtukais.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Atidaryti skiltį</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Susitikimas: %1</translation>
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
        <translation>Kalbos modelis dar nenustatytas. Pridėkite jį nustatymų skiltyje Apdorojimas.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Visi raginimai išjungti. Įjunkite kurį nors nustatymų skiltyje Apdorojimas.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Nepavyko įtraukti į eilę. Galbūt apdorojimas išjungtas arba į įrašų duomenų bazę negalima rašyti.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>žema</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidutinė</translation>
    </message>
    <message>
        <source>high</source>
        <translation>aukšta</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>atsakymas</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>atitinka</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>silpnai</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatitinka</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>įeinantis</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>išeinantis</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>šis telefonas</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>kita programa</translation>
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
        <translation>Jei %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, ir </translation>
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
            <numerusform>Vyksta %n transkribavimas</numerusform>
            <numerusform>Vyksta %n transkribavimai</numerusform>
            <numerusform>Vyksta %n transkribavimų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Rengiamas %n atsakymas</numerusform>
            <numerusform>Rengiami %n atsakymai</numerusform>
            <numerusform>Rengiama %n atsakymų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>Nepavyko: %n</numerusform>
            <numerusform>Nepavyko: %n</numerusform>
            <numerusform>Nepavyko: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Pasakyta</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[trūksta %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Atsakyta</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Viena patalpa, todėl sufleris viską girdi kaip kitą šalį.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Šio mėnesio modelių limitas išnaudotas. Žodžiai toliau gaunami; pasiūlymai sustabdyti.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Šio mėnesio atpažintuvų limitas išnaudotas. Šis sufleris sustojo paskutinio atsakymo pabaigoje.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Atpažintuvas nepradėjo klausytis. Patikrinkite jo tiesioginį adresą ir modelį skiltyje Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Šio raginimo nurodytas atpažintuvas dabar negali klausytis: jis išjungtas arba negali klausytis, kai kas nors kalba. Pasirinkite kitą raginime, skiltyje Nustatymai → Sufleris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis vykstant pokalbiui. Pridėkite vieną skiltyje Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Pirmiausia reikia informuoti kitą šalį. Pradėkite įrašyti šį pokalbį arba pakeiskite, ką apie sutikimą nustato Nustatymai → Įrašymas.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Šį kartą pasiūlymo negauta. Žodžiai vis dar gaunami.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Šio pokalbio bibliotekoje nebėra. Pasirinkite kitą.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Šiame faile nėra garso, kurį šis telefonas galėtų nuskaityti. Jis priima mp3 ir wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufleris išjungtas. Nustatymai → Sufleris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis, kai kas nors kalba. Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nėra ką paleisti. Nustatymai → Sufleris, ir pridėkite asistentą.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Laukiama, kol bus atsiliepta į skambutį.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 klausymas, %2 klausimai</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (apytiksliai)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Klausiama…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Atsakė. Šis atpažintuvas neturi pasirenkamų modelių.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Atsakė ir siūlo %n modelį.</numerusform>
            <numerusform>Atsakė ir siūlo %n modelius.</numerusform>
            <numerusform>Atsakė ir siūlo %n modelių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Atsakė. Jis nepateikia savo modelių sąrašo — įveskite pavadinimą.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Niekas neatsakė.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Atsisakyta: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Pokalbiai %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kryptis</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Šalis</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Paskyra</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundės</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vėliavėlės</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>in</source>
        <translation>įein.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>išein.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kodą sudaro mažosios raidės, skaitmenys ir brūkšneliai — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Kitas šio sąrašo įrašas jau turi tokį kodą.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Programos paleidimo faktas, versija ir sąsajos kalba</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operacinės sistemos versija, lokalė, šalis ir laiko juosta</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Skambučių ir užfiksuotų pokalbių skaitikliai</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Prijungtos stoties gamintojas ir versija, niekada ne adresas</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kiek apžvalgos žingsnių atlikta ir pasirinktas išdėstymas</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numeriai, kuriais skambinote arba iš kurių jums skambino</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Paskyros, slaptažodžiai ar kas nors iš raktinės</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontaktai, pokalbiai, nuorašai ar įrašai</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Viskas, ką įvedėte, ir bet kokie privatūs duomenys šiame kompiuteryje</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Kiekviena įdiegtis susikuria vieną atsitiktinį identifikatorių, kad tos pačios programos kopijos ataskaitas būtų galima atpažinti kaip vienos kopijos. Jis nėra išvestas iš nieko, kas susiję su jumis ar jūsų kompiuteriu, ir nieko neįvardija — tačiau kadangi jis išlieka, jį turinčias ataskaitas galima susieti tarpusavyje. Todėl jos yra pseudoniminės, o ne anoniminės, ir mes verčiau tai pasakome, nei vadintume jas anoniminėmis ir klystume.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Pagrindinės ataskaitos teisinis pagrindas yra teisėtas interesas: žinant, kurios versijos naudojamos, pataisymas gali pasiekti tuos, kuriems jo reikia. Viskas, ką prideda išplėstinė ataskaita, yra ten todėl, kad taip pasirinkote, ir tai galite bet kada pakeisti čia. Visiškas ataskaitų išjungimas yra Orvanel funkcija.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Dar ne — į pranešimą neatsakyta.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Priėmė: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Joks serveris jos nepriėmė.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Ačiū — jūsų pranešimas išsiųstas.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Šiuo metu pranešimo išsiųsti nepavyko. Niekas neprarasta — bandykite dar kartą po kurio laiko.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Žurnalo pabaiga, apie %1 kB, ir paskutinė strigties ataskaita, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Žurnalo pabaiga, apie %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Sprendžia atpažintuvas</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauzės</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tik kai paprašau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Tokio vietos rezervavimo ženklo {{%1}} nėra. Esami nurodyti po lauku.</translation>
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
        <translation>Kita pusė</translation>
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
        <translation>tiesiogiai</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nenustatytas joks atpažintuvas arba pasirinktasis išjungtas. Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Šio pokalbio garso nebėra, todėl nėra ką siųsti.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nepavyko įtraukti į eilę. Galbūt į įrašų duomenų bazę negalima rašyti.</translation>
    </message>
</context>
</TS>
