<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Non è stato possibile avviare il telefono.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Il resoconto completo si trova in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>In breve</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Menzionati</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Segnali d&apos;allarme</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>trascrivila</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>chiedi a un modello</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>applica un&apos;etichetta</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>fermati e non eseguire altre regole</translation>
    </message>
    <message>
        <source>is</source>
        <translation>è</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>non è</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>è almeno</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>è al massimo</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>ce n&apos;è uno</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>non ce n&apos;è nessuno</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la categoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>le etichette</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>i segnali d&apos;allarme</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>la direzione</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>l&apos;account</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>la durata in secondi</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>il numero</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>la lingua parlata</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>l&apos;ora di inizio</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>la provenienza</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Chiamata in arrivo · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>È stata rilevata una conversazione</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Registra sempre questa applicazione</translation>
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
        <translation>Chiama</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Si risponde alla chiamata dal banner e la si gestisce dall&apos;area di notifica.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>trascrizione</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>richiesta a un modello</translation>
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
        <translation>libero</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>squilla</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>in chiamata</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>la linea non è registrata</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>interrogazione del centralino</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>il centralino non conosce questo numero</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>il centralino non comunica lo stato di questa linea</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>nessuna risposta dal centralino</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Non ancora connesso, quindi non è stato possibile effettuare la chiamata.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nessuna linea è attiva per chiamare.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Questo tasto non ha un numero.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sono già attive tutte le chiamate che questo telefono può gestire.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Non è stato possibile effettuare la chiamata.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Registrazione non avviata: lo spazio su disco ha raggiunto la soglia. Libera spazio o cambia il limite nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Non è stato possibile avviare la registrazione.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnessione…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Il server ha rifiutato questo nome utente o questa password.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Il server ha rifiutato questo account. Controlla la password e verifica che l&apos;account possa registrarsi da qui.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Il server non conosce questo account.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Impossibile raggiungere il server. Controlla l&apos;indirizzo, la porta e la rete.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Indirizzo del server non trovato. Controlla che non ci siano errori di battitura.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Il server è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Non è stato possibile verificare il certificato del server. Se l&apos;amministratore del server l&apos;ha creato da sé, togli la spunta a Verifica il certificato nelle impostazioni del server.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Una di queste impostazioni non è valida.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Non è stato possibile leggere la password di questo account dal portachiavi. Sbloccalo e connettiti di nuovo.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Il server ha rifiutato la connessione per un motivo sconosciuto.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (e %n altro account)</numerusform>
            <numerusform>%1: %2 (e altri %n account)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linea %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Squilla…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Messo in attesa</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In conferenza</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Trasferita</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Risposta da un altro interno</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Numero inesistente</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nessun formato audio in comune</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Il server non è riuscito a inoltrarla</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Non raggiungibile</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Né microfono né altoparlanti</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chiamata terminata</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 è occupato. Sei di nuovo in chiamata.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 non esiste. Sei di nuovo in chiamata.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 non ha risposto. Sei di nuovo in chiamata.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Il tuo server non ha mai comunicato l&apos;esito di questo trasferimento: è un errore da parte sua. La chiamata è tornata a te, e il trasferimento potrebbe ancora andare a buon fine.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Il trasferimento non è riuscito. Sei di nuovo in chiamata.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>in attesa della linea</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nuovo tentativo tra %n secondo</numerusform>
            <numerusform>nuovo tentativo tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Tentativo %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Trasferisci %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Il motore audio e SIP non si è avviato, quindi questo telefono non può effettuare chiamate: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Non disturbare — le chiamate in arrivo vengono rifiutate</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>In questa finestra non c&apos;è il tastierino. Il modulo che lo mostra è disattivato.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Registrazione. %1 sta chiamando</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Registrazione di %n conversazione</numerusform>
            <numerusform>Registrazione di %n conversazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Registrazione: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Acquisizione: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 sta chiamando</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>In attesa: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In chiamata con %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Il telefono è spento</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nessun account configurato</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Non connesso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linea connessa; %1 no</numerusform>
            <numerusform>%n linee connesse; %1 no</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linea connessa</numerusform>
            <numerusform>%n linee connesse</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unisci con %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unisci tutte</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Riprendi la registrazione</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sospendi la registrazione</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Interrompi l&apos;acquisizione di %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Avvia l&apos;acquisizione</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Componi…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Nascondi il telefono</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Mostra il telefono</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contatti…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Cronologia chiamate…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva il microfono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva il microfono</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Trasferisci…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Il telefono è ancora in esecuzione</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Le chiamate continuano ad arrivare. L&apos;icona qui riapre la finestra, e Impostazioni → Avvio disattiva questo comportamento.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 sta chiamando. Uscendo la chiamata verrà rifiutata.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Sei in chiamata con %1. Uscendo la chiamata verrà chiusa.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>È in corso l&apos;acquisizione di %1. Uscendo la registrazione verrà interrotta.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Uscire dal telefono?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Registrazione di %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Avvisa gli altri che stai registrando. Questo telefono non può annunciarlo al posto tuo.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Impossibile leggere il database</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ricomincia da capo</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Il database di questo telefono è stato creato da un&apos;altra versione e questa non è in grado di leggerlo. Non c&apos;è modo di recuperarlo.

Ricominciando da capo se ne crea uno vuoto: tutti i contatti e tutte le chiamate della cronologia vengono eliminati, e l&apos;operazione non può essere annullata. Le chiamate in sé non ne risentono.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Scarica il pacchetto</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>La versione %1 è pronta per l&apos;installazione. Il telefono si riavvierà con la nuova versione.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>È disponibile la versione %1. Questa copia è installata da un pacchetto, quindi la nuova si installa allo stesso modo.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Aggiungere al menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Questo telefono è un singolo file, e un ambiente desktop non lo avvia con un doppio clic. Una voce nel menu delle applicazioni ti permette di trovarlo dove trovi gli altri programmi.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Puoi cambiare questa scelta più tardi nelle Impostazioni, in Avvio.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Il percorso è stato copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Questo mese non è stato elaborato nulla.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Il limite è stato raggiunto, quindi le regole sono ferme fino al mese prossimo. Puoi comunque fare richieste manualmente.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Finestra principale, impostazioni, icone ecc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>I tasti accanto al tastierino e le loro spie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Registrazione di una conversazione che si svolge in un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>La traccia SIP, le statistiche multimediali e i contatori</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>La rubrica degli indirizzi</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrazione</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>L&apos;API locale e i webhook</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Archivio multimediale</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>La libreria delle conversazioni e per quanto tempo vengono conservate</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>I prompt e le regole che li attivano</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suggeritore</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ascolto di una conversazione in corso e suggerimenti</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Registrazione delle chiamate e avviso all&apos;interlocutore</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, account, chiamate, tastierino e cronologia chiamate</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Database locale</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Il database usato come archivio locale</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorie, etichette e segnali d&apos;allarme — i codici a cui fa riferimento tutto il resto</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>I motori di riconoscimento, la coda che li gestisce e le trascrizioni che producono</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfaccia browser</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Alcune funzioni in un browser locale</translation>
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
        <translation>Vosk (sul tuo computer)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (sul tuo computer)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (sul tuo computer)</translation>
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
            <numerusform>Questo mese: %1, su %n richiesta.</numerusform>
            <numerusform>Questo mese: %1, su %n richieste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Questo mese: %1 token, su %n richiesta, senza costi.</numerusform>
            <numerusform>Questo mese: %1 token, su %n richieste, senza costi.</numerusform>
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
        <translation>Copia il numero</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Chiamate e relativo controllo</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Una nuova chiamata</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>La fine di una chiamata</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Un cambio di stato di una chiamata</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Non specificato</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Questa build non ha un indirizzo per gli aggiornamenti, quindi non li cerca mai. Le build pubblicate sul sito web ne hanno uno.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Hai la versione più recente.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>È disponibile la versione %1. Non viene scaricato nulla finché non lo chiedi.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>È disponibile la versione %1. Questa copia è stata installata da un pacchetto, quindi la nuova si installa allo stesso modo.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Download della versione %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>La versione %1 è pronta. Il telefono si chiuderà e si riavvierà.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Nessun server di aggiornamento ha risposto.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Non ancora controllato.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentazione: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ci aiuta a scegliere il server di aggiornamento migliore e dà accesso ai servizi linguistici e vocali ospitati nel tuo paese.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Questo computer è online, quindi sono i server stessi a non essere raggiungibili. Indicare qui sopra in quale paese si trova questo telefono può aiutare: potrebbe essercene uno più vicino.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Scarica il pacchetto</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>La nuova versione è stata scaricata. L&apos;installazione riavvia il telefono, quindi aspetta te: premi il pulsante qui sopra quando non c&apos;è nulla in corso.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Una volta al giorno e poco dopo l&apos;avvio del telefono. Chiede un piccolo file a un server; nulla viene scaricato o installato senza il tuo consenso.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Invio di un rapporto…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Invia ora la telemetria</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Questa build non invia alcun rapporto di sua iniziativa; le build pubblicate sul sito web sì. Un messaggio che scrivi qui sotto viene inviato con qualsiasi build.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Indirizzo per la risposta</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Entrambi sono facoltativi. Senza un indirizzo non è possibile risponderti.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Allega il log</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Ciascuno è usato secondo la licenza indicata accanto. Se un componente ne offre più d&apos;una, quella indicata è quella adottata.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Ogni disposizione contiene le stesse finestre; cambia solo la loro posizione. Per cambiarla il telefono si chiude e si riapre.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Applica e riavvia il telefono</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Non durante una chiamata.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Cambiare la disposizione?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Il telefono si chiuderà e si riaprirà con la disposizione %1. Nessuna impostazione andrà persa.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>La barra si trova lungo il bordo superiore di questo schermo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Solo l&apos;interfaccia. La lingua parlata in una chiamata è un&apos;impostazione separata e viene indicata con le trascrizioni.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Entrambi hanno effetto subito, durante una chiamata come fuori.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Le immagini sui pulsanti di chiamata. Una questione di gusto: i due spessori sono gli stessi disegni, e la dimensione cambia quanto sono grandi, non quale disegno viene usato.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Scheda della chiamata</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>La scheda può mostrare ciò che sente, in entrambe le direzioni.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Chiamate in arrivo</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Solo quando il telefono non è già davanti a te. La suoneria e il colore dell&apos;icona appartengono al telefono, non a una notifica, e avvengono comunque, qualunque cosa dica questa impostazione.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Dopo una chiamata</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Una chiamata terminata scompare subito e il tastierino torna immediatamente.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Una chiamata terminata resta sullo schermo per %n secondo, il tempo di leggere come si è conclusa, poi torna il tastierino.</numerusform>
            <numerusform>Una chiamata terminata resta sullo schermo per %n secondi, il tempo di leggere come si è conclusa, poi torna il tastierino.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Rispondi a una chiamata</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Metti in attesa o riprendi</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Disattiva il microfono</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Mostra o nascondi il telefono</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Porta il telefono in primo piano</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Un banner vicino all&apos;area di notifica</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campanello</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Delicata</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 non esiste più, quindi il telefono squilla con il proprio suono. Sceglilo di nuovo o scegline uno dei cinque.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 è una cartella, non un suono.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 non può essere letto — controlla chi ha il permesso di aprirlo.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 non è un file WAV. Il telefono riproduce file WAV; un MP3 o un M4A va prima convertito.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 è un WAV che il telefono non può riprodurre. Riproduce WAV a 16 bit o di qualità telefonica, mono o stereo, a qualsiasi frequenza di campionamento.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 non contiene alcun suono.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Questa sessione desktop non consente a un&apos;applicazione di riservarsi un tasto rispetto al resto del sistema, quindi funziona solo quando il telefono ha il focus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Un&apos;altra applicazione usa già questa combinazione. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Questa tastiera non ha questo tasto.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Questa tastiera non può produrre questa combinazione.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Tieni premuto anche Ctrl, Alt o Super — un tasto da solo è un tasto che non potresti più digitare.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Rispondi occupato</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Fai squillare la seconda chiamata</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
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
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Chiedi a ogni chiamata</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Ogni chiamata</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Linee selezionate</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Un annuncio</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Un segnale acustico ogni pochi secondi</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Ho il loro consenso</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Niente di niente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Due livelli</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Barre scorrevoli</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Alone</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errori e avvisi</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Dettagliato</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tutto, con i messaggi SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Come questo computer</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatoria</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Se il server la supporta</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Questo account richiede un nome utente.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Questo account richiede l&apos;indirizzo di un server.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Una porta è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>La nuova registrazione avviene a intervalli compresi tra 30 secondi e 24 ore.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Come messaggi SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Nel flusso audio (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Flusso audio</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n modifica verrà applicata al termine delle chiamate.</numerusform>
            <numerusform>%n modifiche verranno applicate al termine delle chiamate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n modifica verrà applicata alla prossima chiamata.</numerusform>
            <numerusform>%n modifiche verranno applicate alla prossima chiamata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n modifica verrà applicata al prossimo avvio dell&apos;app.</numerusform>
            <numerusform>%n modifiche verranno applicate al prossimo avvio dell&apos;app.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canale</numerusform>
            <numerusform>%1 · %2 kHz · %n canali</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connesso)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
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
        <translation>Viene rimossa al termine della chiamata in corso</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Viene conservata nel portachiavi di questo computer, mai in un file di impostazioni.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Questo desktop non offre un portachiavi, quindi viene conservata in un file cifrato su questo computer. Non può essere letta da un&apos;altra macchina né da un&apos;altra installazione — ma un portachiavi sarebbe comunque più sicuro, perché può essere bloccato.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Il portachiavi di sistema è bloccato, quindi non è possibile salvare. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ciò che questo computer ha conservato non è leggibile: è stato scritto da un&apos;altra installazione. Digitalo di nuovo per salvarlo da capo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Su questo computer non c&apos;è un posto dove conservarla, quindi non può essere salvata. Dovrai digitarla ogni volta.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Disattivare %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Questi ne dipendono e si disattivano con esso: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Questi continuano a funzionare, ma con meno funzioni: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ciò che hanno già memorizzato resta dov&apos;è. Riattivandoli torna disponibile.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Eliminare questo tasto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Il tasto e ciò che controlla verranno eliminati. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Eliminare questa regola?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminata. Era inclusa nel programma e non tornerà — se vuoi solo che smetta di agire, disattivala. Le conversazioni su cui ha già agito conservano ciò che ha fatto. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminata. Le conversazioni su cui ha già agito conservano ciò che ha fatto. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Eliminare questo prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato. Era incluso nel programma e non tornerà — se vuoi solo toglierlo di mezzo, disattivalo. Ciò che ha già scritto viene conservato. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato. Ciò che ha già scritto viene conservato. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Eliminare questa voce?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Alcune conversazioni riportano già %1, quindi la voce viene nascosta anziché eliminata: non viene più proposta né passata ai modelli, e le conversazioni che la riportano continuano a mostrarla. Attiva Mostra eliminate per ritrovarla.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminata. Nulla vi fa ancora riferimento, quindi non cambia nient&apos;altro. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Eliminare questo account?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato e la sua password rimossa dal luogo in cui questo telefono la conservava. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Cancellare il log?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tutto ciò che è stato scritto finora viene eliminato e non può essere recuperato. Cancellarlo prima di riprodurre un problema rende il file leggibile; cancellarlo dopo significa buttare via le prove.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Ricominciare da capo?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Tutte le categorie, le etichette, i segnali d&apos;allarme e le istruzioni vengono eliminati — sia quelli scritti da te sia quelli modificati — e sostituiti da quelli inclusi nel programma. Le classificazioni, le etichette e i segnali già assegnati alle tue conversazioni restano intatti, ma un codice che avevi aggiunto non sarà più negli elenchi. Il ripristino non può essere annullato.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Tutti i prompt e tutte le regole vengono eliminati — sia quelli scritti da te sia quelli modificati — e sostituiti da quelli inclusi nel programma. I modelli linguistici, i dizionari e tutto ciò che i modelli hanno già scritto restano intatti. Il ripristino non può essere annullato.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Eliminare questo motore di riconoscimento?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Eliminare questo modello?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato e la sua chiave rimossa dal luogo in cui questo telefono la conservava. Le trascrizioni che ha prodotto vengono conservate. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato e la sua chiave rimossa dal luogo in cui questo telefono la conservava. Ciò che ha già scritto viene conservato. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limite della risposta</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limite del contesto</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Richieste simultanee</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limite di caricamento</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limite di durata</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pausa tra turni</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Punto operativo</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Richiedi JSON come parametro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Chiedi quando è stata detta ogni parola</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Invia i due lati separatamente</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Chiedi chi sta parlando</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Scrivi i numeri in cifre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Indirizzo delle operazioni</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Termina una battuta dopo</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Unisci le battute brevi entro</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Battuta più lunga</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Quanto il modello può variare le parole. Zero dà la stessa risposta alla stessa conversazione ogni volta, che è ciò che serve per un riepilogo che qualcuno potrebbe verificare. Lascia vuoto per un modello che non accetta questo valore.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Il massimo che il modello può scrivere in una risposta. Lascia vuoto per un modello che deve decidere da sé.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Il massimo che il modello può scrivere in una risposta. Questo fornitore lo richiede, quindi non può restare vuoto.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Quanto questo telefono ritiene che il modello possa leggere in una volta. Al modello non viene comunicato nulla: è la misura a cui viene ridotta una conversazione lunga per farla rientrare.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Quante richieste questo telefono può avere in corso contemporaneamente.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Il file più grande che questo telefono invierà, in byte. Una registrazione che lo supera viene rifiutata prima del caricamento, non dopo.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>La registrazione più lunga che questo telefono invierà, in secondi. Zero chiede al telefono di calcolarla: alcuni modelli dichiarano un proprio limite, e una registrazione più lunga viene inviata a pezzi.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Questa è un&apos;impostazione del telefono. Un motore di riconoscimento che restituisce parole ciascuna con il proprio parlante ma senza turni lascia a qualcuno il compito di decidere quanto silenzio chiude un turno: questo è quel valore, in millisecondi.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Il termine del fornitore per quanto impegnarsi. Lascia vuoto per usare l&apos;impostazione dell&apos;account.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Grazie a questi la trascrizione segue l&apos;audio. Senza, una riga resta leggibile, ma nulla si evidenzia durante la riproduzione.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Una chiamata registrata qui ha le due persone su due canali, e tenerle separate permette al motore di riconoscimento di sapere chi ha detto cosa. Disattivalo per un server che dice di saperlo fare ma non ci riesce.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Chi ha detto quale riga. Quando i due lati arrivano già su due canali, è ciò che distingue le persone all&apos;interno di uno di essi.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Importi, date e numeri di telefono tornano scritti come si scrivono, non espressi a parole come sono stati detti. Disattivalo per mantenere ogni parola come è stata pronunciata.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Solo per un token IAM di un account personale, che non appartiene a nessuna cartella. La chiave API di un account di servizio porta già la propria, quindi questo campo può restare vuoto. Se è impostato, un nome di modello senza cartella viene completato con essa.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>L&apos;indirizzo a cui si chiede lo stato di un riconoscimento consegnato finché non è terminato. L&apos;indirizzo di Yandex, a meno che la tua installazione non ne abbia un altro.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Dopo questo tempo senza nuove parole, il suggeritore chiude la battuta: è l&apos;unico confine possibile con un motore che non ne segna di propri, e una rete di sicurezza con uno che li segna e poi si ferma. Vuoto usa il valore predefinito del suggeritore, più breve.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Alcuni motori di riconoscimento dividono una frase in più battute brevi. Una battuta breve attende questo tempo per vedere se la successiva fa parte di essa, e le due vengono mostrate come una sola. Vuoto mostra ciascuna appena arriva.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Un motore di riconoscimento che decide da sé le frasi può unire diversi minuti di una riunione. Oltre questo numero di parole, il suggeritore chiude la battuta alla pausa successiva. Vuoto attende il motore per tutto il tempo necessario.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 non accetta questo valore, quindi non viene inviato nulla.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Un codice di lingua di due lettere, come in ISO 639-1. Lascia vuoto e decide il motore di riconoscimento, il che va bene a meno che le tue chiamate non siano in una lingua che continua a fraintendere.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Un nome = valore per riga — per esempio vad_filter = true — passato così com&apos;è al motore di riconoscimento. Lascia vuoto a meno che il server che usi non documenti qualcosa.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Un nome = valore per riga — per esempio top_p = 0.9 — passato così com&apos;è al modello. Lascia vuoto a meno che il server che usi non documenti qualcosa.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Attesa, minuti</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lascia vuoto e l&apos;attesa viene calcolata dalla durata di ogni registrazione, come dovrebbe fare quasi ogni installazione. Impostala se sai che il tuo computer è più lento di così.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Prezzo al minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Quanto questo motore di riconoscimento fa pagare un minuto di audio dal vivo, secondo il suo listino. Il suggeritore mostra quanto è costata una sessione e si ferma al tetto mensile impostato in Suggeritore; senza un valore qui, indica che la cifra è una stima invece di mostrarne una.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Prezzo in ingresso, per milione</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Prezzo in uscita, per milione</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lascia vuoti questi campi per un modello sul tuo computer: non costa nulla farlo funzionare, e il costo del mese lo indicherà. I prezzi sono quelli del fornitore — copiali dal suo listino.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Se vuoto, viene ricavato dall&apos;indirizzo accanto.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Per esempio: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Un suggeritore ha bisogno che questo campo sia compilato.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Se vuoto, non viene inviato alcun nome di modello. Questo fornitore pubblica %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Se vuoto, non viene inviato alcun nome di modello.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Indirizzo per le trascrizioni</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Indirizzo per il suggeritore</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modello per le trascrizioni</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Questo modello risponde con le parole ma senza tempi: la trascrizione si può leggere, ma non è divisa in righe e nulla si evidenzia durante la riproduzione.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modello per il suggeritore</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Usa come predefinito</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Predefinito per le trascrizioni</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Predefinito per il suggeritore</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Nascondi le impostazioni avanzate</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>La forma decide che cosa viene chiesto al modello e come viene presentata la risposta. Le parole con cui viene chiesto sono la riga «%1» in Dizionari → Istruzioni.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>La forma decide che cosa viene chiesto al modello e come viene presentata la risposta. Cambiala e lo stesso prompt restituisce un paragrafo, un elenco o una tabella.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produce</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Che cosa diventa la risposta. Un riepilogo di una riga va nell&apos;elenco delle conversazioni accanto a chi ha chiamato; una categoria classifica la conversazione; etichette e segnali d&apos;allarme finiscono nei rispettivi dizionari e nei filtri.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma della risposta</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Invia anche</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Aggiunte dopo le parole proprie della forma e la frase sulla lingua, nell&apos;ordine in cui sono elencate. Scrivi le tue in Dizionari → Istruzioni — «rispondi brevemente», «non citare mai un prezzo» — e ogni prompt in cui le spunti le riporta.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Motore di riconoscimento</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nessun motore di riconoscimento può ascoltare una conversazione mentre avviene. Aggiungine uno in Trascrizione e premi Prova — nessuno funziona finché non ha un indirizzo o una chiave.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Quando una battuta è finita</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sei dei motori di riconoscimento indicano dove finisce una battuta e quattro no. La risposta del motore ricorre a una pausa dove non ne indica, ed è per questo che conviene lasciarla attiva.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Riconosci anche la mia voce</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Una seconda sessione sullo stesso motore di riconoscimento, al doppio del prezzo. Le tue parole finiscono nella colonna e in ciò che viene detto al modello, ma non sono mai l&apos;oggetto della domanda.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Ruolo — che cosa è il modello</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Il prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lascia vuoto e al modello non viene chiesto nulla — le parole vengono mostrate man mano che arrivano, e si paga solo il motore di riconoscimento.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puoi usare: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Rispondi in</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Codice della lingua</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Un nome = valore per riga — per esempio temperature = 0.7. Questi valori prevalgono su quelli del modello, solo per questo prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>una qualsiasi</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Solo se tutte queste condizioni sono vere</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Come</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Quale</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Quanti</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Elimina questa condizione</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Aggiungi una condizione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Lettere minuscole, cifre e trattini. È ciò che viene memorizzato ovunque, quindi non si può più cambiare dal momento in cui una conversazione vi fa riferimento.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Codice: %1 — bloccato, perché alcune conversazioni vi fanno già riferimento. Il nome qui sopra si può cambiare liberamente.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Cosa viene detto al modello</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Significato</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Inviato parola per parola, prima del prompt. Svuotalo e non viene inviato nulla del genere; elimina la voce e viene inviato invece il testo incluso nel programma.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Questa frase viene data al modello insieme al nome: scrivi ciò che renderebbe giusta una risposta, non come si chiama la voce.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Il valore assegnato a un&apos;occorrenza quando il modello non indica altrimenti.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminata</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Una voce eliminata non viene più proposta né passata ai modelli. Le conversazioni che la riportano già continuano a mostrarla.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Questa voce è inclusa nel programma e il suo nome è tradotto. Modificando il testo qui diventa tuo e smette di seguire la lingua dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (facoltativo)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Nascondi le impostazioni del server</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Impostazioni del server</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Utente di autenticazione</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Verifica il certificato</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Togli la spunta solo per un server il cui amministratore ha creato da sé il certificato. La connessione resta cifrata, ma chiunque si trovi tra te e il server potrebbe spacciarsi per esso.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Cifratura delle chiamate</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Cifra l&apos;audio delle chiamate di questo account (SRTP). Obbligatoria rifiuta una chiamata che il server non vuole cifrare.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy in uscita</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Nuova registrazione, secondi</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Toni della tastiera</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Rispondi automaticamente</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Squilla prima, secondi</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Tra 1 e %1 secondi. Lascia vuoto il ritardo per rispondere subito, senza squillo. Una chiamata che arriva mentre sei già in linea squilla sempre e ti aspetta.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Mostra se questa linea è occupata</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Scegli prima una linea: il telefono chiede di questo numero al centralino di quella linea, quindi deve sapere quale.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Acquisizione da altre applicazioni</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Aggiungi un account</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Effettua una chiamata</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Rispondi a una chiamata</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Registra una chiamata</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Attiva l&apos;acquisizione</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Acquisisci una conversazione</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dagli un nome</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Aggiungi un motore di riconoscimento</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Trascrivi una conversazione</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Aggiungi un modello</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Elabora una trascrizione</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Consenti il suggeritore</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Avvia il suggeritore</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Cerca in ciò che è stato detto</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Esporta una registrazione</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Esporta un riepilogo</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Avvia con il computer</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Tienilo aggiornato</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Invia il rapporto esteso</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Dicci cosa ne pensi</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Un account è la linea SIP fornita dal tuo operatore o dalla tua azienda: un server, un nome utente e una password. Finché non ce n&apos;è uno registrato il telefono non può né fare né ricevere chiamate, e tutti i passaggi qui sotto dipendono da questo. Impostazioni, in Account.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Una chiamata in uscita conferma tre cose insieme: che l&apos;account è registrato, che il microfono in uso è quello giusto e che dall&apos;altra parte ti sentono.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Una chiamata in arrivo viene proposta su una scheda che indica chi chiama. Quando la finestra non è davanti a te, la stessa proposta arriva come notifica con un pulsante Rispondi.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Una registrazione è ciò su cui lavora il resto di questo elenco: viene trascritta, riassunta, etichettata e resa ricercabile. Impostazioni, in Registrazione.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Le conversazioni su Zoom, Teams o in un browser non sono chiamate di questo telefono, ma può registrarle lo stesso: ciò che il computer riproduce su un canale, il tuo microfono sull&apos;altro. Nient&apos;altro in quella pagina ha effetto finché questa opzione non è attiva. Impostazioni, in Acquisizione.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Una conversazione acquisita viene archiviata, trascritta ed elaborata esattamente come una chiamata di questo telefono. L&apos;audio è peggiore, perché è composto da due dispositivi del sistema operativo anziché preso dall&apos;interno di una chiamata.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Una conversazione acquisita viene archiviata con il nome dell&apos;applicazione in cui è stata sentita, che non dice nulla del suo argomento. Il nome è ciò che l&apos;elenco e la ricerca mostreranno in seguito.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Un motore di riconoscimento trasforma il parlato registrato in testo. Può funzionare su questo computer o nella tua rete, così l&apos;audio resta dov&apos;è, oppure essere un servizio esterno. Impostazioni, in Trascrizione.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>La trascrizione è ciò che legge la casella di ricerca e ciò che viene dato a un modello linguistico. Senza, una registrazione può solo essere ascoltata.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Una sola spunta decide se un suggeritore può essere avviato, e nient&apos;altro in quella pagina ha effetto finché non è attiva. È una spunta a sé perché un suggeritore invia a un motore di riconoscimento ciò che dice l&apos;altra persona mentre lo dice, e si paga al minuto. Impostazioni, in Suggeritore.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Un suggeritore ascolta una chiamata mentre avviene e scrive ciò che viene detto, ciascun lato nella propria colonna. Quando il prompt chiede qualcosa a un modello, la risposta arriva accanto alle parole — ed è questo che lo rende utile durante un colloquio o una conversazione difficile.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Un modello linguistico legge una trascrizione e scrive che cosa è emerso dalla conversazione: un riepilogo, le azioni da svolgere, gli argomenti trattati e tutto ciò che merita un secondo sguardo. Impostazioni, in Elaborazione.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ciò che scrive un modello viene conservato accanto alla registrazione e si può leggere, copiare ed esportare. È anche ciò che rende utile riaprire una lunga conversazione un anno dopo.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>La casella sopra l&apos;elenco cerca nelle trascrizioni oltre che nei nomi e nei numeri, quindi basta una parola detta a marzo per trovare la chiamata in cui è stata pronunciata.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Una conversazione può essere salvata come file audio, per inoltrarla o conservarla in un posto che questo telefono non gestisce. La copia nell&apos;elenco resta dov&apos;è e le regole di conservazione continuano ad applicarsi.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ciò che ha scritto un modello può essere salvato in un file a sé. Di solito è questo che si inoltra, più che la registrazione.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Un telefono che non è in esecuzione non squilla. L&apos;avvio automatico lo apre quando accedi, e può partire senza finestra, nell&apos;area di notifica. Impostazioni, in Avvio.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Il telefono cerca una nuova versione una volta al giorno e la segnala quando c&apos;è. Nulla viene scaricato o installato finché non lo decidi tu. Impostazioni, in Informazioni.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Il rapporto esteso aggiunge quante chiamate e acquisizioni ha gestito questo telefono e a quale tipo di centralino si registra. Non contiene numeri, nomi né nulla di ciò che è stato detto. Ci dice quali sistemi continuare a supportare. Impostazioni, in Informazioni.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ciò che non va, ciò che manca e ciò che ti ha ostacolato arriva a chi sviluppa il telefono. È la via più breve da un difetto alla sua correzione.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Premi Aggiungi in cima a quella pagina e inserisci server, nome utente e password. Il punto accanto alla linea diventa verde una volta registrata; in caso contrario, la linea riporta la risposta del server.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Digita o incolla un numero nel campo in cima al telefono — il formato internazionale completo è il più sicuro — e premi il tasto verde. La scheda che sostituisce il tastierino è dove si mette in attesa, si disattiva il microfono, si trasferisce e si chiude la chiamata.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Qui non c&apos;è nulla da configurare. Ciò che vale la pena impostare è come il telefono annuncia una chiamata — una notifica, la finestra portata in primo piano o nessuna delle due — nella pagina Aspetto, in Chiamate in arrivo.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Premi Registra sulla scheda di una chiamata in corso. Il primo controllo di quella pagina decide cosa succede senza che ti venga chiesto — ogni chiamata, una domanda a ciascuna o solo le linee che scegli — e il resto riguarda ciò che viene detto all&apos;altra parte prima che inizi una registrazione.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Spunta Consenti l&apos;acquisizione audio. Sotto: se un&apos;acquisizione parte da sola, quanti secondi prima dell&apos;inizio vengono conservati e quali applicazioni non vengono mai registrate.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Avvia una riunione in un&apos;altra applicazione. L&apos;acquisizione può iniziare da sola o attendere Registra sulla barra sotto il tastierino. La barra mostra entrambi i canali mentre lavora, così puoi vedere arrivare ciascun lato.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Apri la finestra delle registrazioni, trova la conversazione e premi Rinomina sulla sua riga. Ciò che scrivi sostituisce il nome dell&apos;applicazione, non si aggiunge a esso.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Aggiungine uno in quella pagina: il tipo, l&apos;indirizzo e, per un servizio, una chiave. Prova indica se risponde prima che tu ci faccia affidamento. La lingua parlata nelle chiamate è un&apos;impostazione a sé, separata dalla lingua dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Apri una conversazione nella finestra delle registrazioni e premi Trascrivi, oppure fallo fare per ogni registrazione appena arriva. Richiede minuti anziché secondi, e la barra sopra l&apos;elenco indica cosa è in corso.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Spunta Consenti l&apos;uso del suggeritore. Sotto: quale motore di riconoscimento ascolta, quale modello viene interrogato e quanto ciascuno può spendere in un mese.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Premi Avvia nella finestra del suggeritore durante una chiamata. Resta spenta finché non ci sono una conversazione, un motore di riconoscimento in grado di ascoltare e un prompt che dice cosa fare di ciò che sente, e la finestra indica quale di questi manca.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Aggiungi un modello come hai aggiunto un motore di riconoscimento e imposta un tetto a quanto può spendere. Ciò che gli viene chiesto è un prompt, e i prompt inclusi in questo telefono sono nella stessa pagina.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Apri una conversazione che ha una trascrizione, premi il pulsante IA sopra di essa e scegli un prompt — oppure fallo avvenire al termine di ogni trascrizione. Le risposte compaiono nello stesso elenco della trascrizione.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Scrivi nella casella sopra l&apos;elenco. I controlli accanto restringono ciò che resta — per tipo, periodo, categoria e contrassegno — e funzionano insieme alla ricerca, non al suo posto.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Apri una conversazione e premi Salva una copia nel lettore, poi scegli dove salvare il file.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Apri la risposta che ti interessa accanto alla trascrizione e premi Salva come. Viene scritto il testo esattamente come appare sullo schermo.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Spunta Avvia il telefono all&apos;accesso, e anche la seconda casella se deve partire senza finestra. Nient&apos;altro del computer viene modificato.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>La spunta si trova in Aggiornamenti nella pagina Informazioni, con la versione accanto e un pulsante che controlla subito.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>I tre livelli sono in quella pagina, con accanto l&apos;elenco completo di ciò che ciascuno invia. Si può cambiare in qualsiasi momento, in entrambe le direzioni.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Il modulo si trova in fondo alla pagina Informazioni: un oggetto, un messaggio e, se vuoi una risposta, un indirizzo. Vengono inviati anche la versione e il tipo di sistema, e il log solo se lo alleghi.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 è disattivato, quindi nulla in questo gruppo si applica e niente viene contato qui sopra. Impostazioni, in Moduli.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Spuntalo nella pagina Moduli. Ha effetto subito — non serve riavviare il telefono — e i passaggi che porta con sé compaiono qui.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Vai al sito %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n completato</numerusform>
            <numerusform>%n completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n da fare</numerusform>
            <numerusform>%n da fare</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>È tutto configurato. Qui non c&apos;è nulla che aspetta te.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Premi una riga per leggere a cosa serve e aprire il punto in cui si imposta.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Vai</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>In attesa di un altro</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Dipende da se stesso</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Non avviato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tutto ciò che fa questo telefono passa per uno di questi. Disattivarne uno ha effetto subito e lascia dov&apos;è ciò che ha già memorizzato.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Il file del plugin non c&apos;è più</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Ovunque</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Questa combinazione è già usata da un&apos;altra scorciatoia.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Fai clic su una scorciatoia e premi la combinazione; un altro clic — o Esc — la cancella. «Ovunque» riserva la combinazione rispetto al resto del desktop.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Avvia il telefono all&apos;accesso</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Avvia ridotto a icona, senza finestra</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Un telefono che parte con la sessione riceve chiamate dal momento in cui ti siedi.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Chiusura</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Lascia il telefono in esecuzione quando la finestra viene chiusa</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Una finestra chiusa non è un telefono riagganciato: le chiamate continuano ad arrivare, e l&apos;icona nell&apos;area di notifica riapre la finestra. Disattiva questa opzione e chiudere la finestra chiude il telefono.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Una finestra chiusa non è un telefono riagganciato: le chiamate continuano ad arrivare, e il telefono resta ridotto a icona nella barra delle applicazioni. Disattiva questa opzione e chiudere la finestra chiude il telefono.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Link di chiamata</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Questo telefono apre i link tel:, callto: e sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>I numeri di telefono nelle pagine web si aprono con %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Su questo computer nulla apre i numeri di telefono nelle pagine web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Apri i link di chiamata con questo telefono</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Chiama subito, senza premere Chiama</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Un numero cliccato arriva nel tastierino e aspetta lì. Attiva questa opzione per chiamarlo appena arriva.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu delle applicazioni</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Mostra il telefono nel menu delle applicazioni</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>La voce avvia questo file dalla posizione in cui si trova ora. Spostalo e il telefono correggerà la voce al prossimo avvio; eliminalo e il desktop smetterà di proporlo.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Che aspetto deve avere il telefono?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Le stesse finestre in ogni disposizione — cambia solo la loro posizione.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Puoi cambiarlo in qualsiasi momento nelle Impostazioni, in Aspetto.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Mantieni questa</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Usa questa e riavvia</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Due finestre</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Compatta</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Una finestra</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Solo area di notifica</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Più finestre</translation>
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
        <translation>Nessuna linea è ancora registrata.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nessun account è attivo, quindi non c&apos;è una linea da cui chiamare.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Questa riga non ha un numero da richiamare.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sono già attive tutte le chiamate che questo telefono può gestire.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>L&apos;account da cui sarebbe partita questa chiamata non esiste più.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Inviato sempre</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Inviato anche, in modalità Estesa</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Mai inviato, in nessuna modalità</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Estesa</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Di base</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Cosa viene segnalato</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Questo programma ci invia un piccolo rapporto su se stesso, così sappiamo quali versioni e quali sistemi continuare a supportare. Ecco esattamente cosa significa; puoi cambiarlo quando vuoi nelle Impostazioni, in Informazioni.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Leggi fino in fondo per continuare.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Riepilogo di una riga</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Azioni da svolgere</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Segnali d&apos;allarme</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nomi e numeri</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Una domanda sulla chiamata</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Qualcosa di tuo</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Un suggeritore dal vivo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Un paragrafo</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Un elenco di cose da fare</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Codici da un dizionario</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Un punteggio, con le motivazioni</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Criteri valutati uno per uno</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Occorrenze, con le parole e il momento</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Una risposta, con ciò su cui si basa</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON con una struttura tua</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>La lingua parlata</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>La lingua di questo programma</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Sempre la stessa lingua</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Non è stato ancora trascritto nulla, quindi non c&apos;è niente su cui provarlo.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>nessun numero</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Creato dall&apos;ultima conversazione trascritta: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Numero o indirizzo</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Trasferisci ora</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Chiedi prima</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Oppure passala a una chiamata già in corso</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Trasferisci %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Non c&apos;è nulla di aperto. Scegli una sezione dall&apos;elenco sotto il telefono.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Non c&apos;è nulla di aperto. Scegli una sezione dal pulsante in fondo alle schede.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Non c&apos;è nulla di aperto. Scegli una sezione dal menu del telefono nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Non c&apos;è nulla di aperto. Apri una finestra dai pulsanti del telefono.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Apri una sezione</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Riunione in %1</translation>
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
        <translation>Non è ancora configurato nessun modello linguistico. Aggiungine uno nelle Impostazioni, in Elaborazione.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Tutti i prompt sono disattivati. Attivane uno nelle Impostazioni, in Elaborazione.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Non è stato possibile mettere in coda la richiesta. L&apos;elaborazione potrebbe essere disattivata, oppure il database delle registrazioni non è scrivibile.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>risposta</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>in arrivo</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>in uscita</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>questo telefono</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>un&apos;altra applicazione</translation>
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
        <translation>, e </translation>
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
            <numerusform>%n trascrizione in corso</numerusform>
            <numerusform>%n trascrizioni in corso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n risposta in corso</numerusform>
            <numerusform>%n risposte in corso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscita</numerusform>
            <numerusform>%n non riuscite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Detto</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 s mancanti]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Risposto</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Una sola stanza, quindi il suggeritore la sente tutta come se fosse l&apos;interlocutore.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Il budget mensile per i modelli è esaurito. Le parole continuano ad arrivare; i suggerimenti si sono fermati.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Il budget mensile per i motori di riconoscimento è esaurito. Questo suggeritore si è fermato alla fine dell&apos;ultima battuta.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Il motore di riconoscimento non ha iniziato ad ascoltare. Controlla il suo indirizzo dal vivo e il modello in Impostazioni → Trascrizione.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Il motore di riconoscimento indicato da questo prompt non può ascoltare ora: è disattivato, oppure non sa ascoltare mentre qualcuno parla. Scegline un altro nel prompt, in Impostazioni → Suggeritore.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nessun motore di riconoscimento può ascoltare una conversazione mentre avviene. Aggiungine uno in Impostazioni → Trascrizione.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>L&apos;altra parte deve essere avvisata prima. Avvia la registrazione di questa conversazione, oppure cambia ciò che Impostazioni → Registrazione prevede sul consenso.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Questa volta non è arrivato nessun suggerimento. Le parole continuano ad arrivare.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Quella conversazione non è più nella libreria. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>In quel file non c&apos;è audio che questo telefono sappia leggere. Accetta mp3 e wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Il suggeritore è disattivato. Impostazioni → Suggeritore.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nessun motore di riconoscimento può ascoltare mentre qualcuno parla. Impostazioni → Trascrizione.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Non c&apos;è nulla da avviare. Impostazioni → Suggeritore, e aggiungi un assistente.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>In attesa che si risponda alla chiamata.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 di ascolto, %2 di richieste</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (stima)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Richiesta in corso…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Ha risposto. Questo motore di riconoscimento non ha modelli da scegliere.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Ha risposto e offre %n modello.</numerusform>
            <numerusform>Ha risposto e offre %n modelli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Ha risposto. Non elenca i suoi modelli — scrivi il nome.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nessuna risposta.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutato: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversazioni %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutore</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>in</source>
        <translation>entrata</translation>
    </message>
    <message>
        <source>out</source>
        <translation>uscita</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Un codice è fatto di lettere minuscole, cifre e trattini — vendite, vip, numero-carta-letto-ad-alta-voce.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Un&apos;altra voce di questo elenco usa già quel codice.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Avvio dell&apos;applicazione, versione e lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versione del sistema operativo, impostazioni locali, paese e fuso orario</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contatori delle chiamate e delle conversazioni acquisite</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Produttore e versione del centralino connesso, mai l&apos;indirizzo</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Quanti passaggi della panoramica sono completati, e la disposizione scelta</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numeri che hai composto o da cui sei stato chiamato</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Account, password o qualsiasi cosa dal portachiavi</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contatti, conversazioni, trascrizioni o registrazioni</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Qualsiasi cosa tu abbia digitato, e qualsiasi dato privato su questo computer</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Ogni installazione crea per sé un identificatore casuale, così che i rapporti della stessa copia del programma possano essere riconosciuti come tali. Non deriva da nulla che riguardi te o il tuo computer e non identifica nessuno — ma poiché dura nel tempo, i rapporti che lo contengono possono essere collegati tra loro. Questo li rende pseudonimi e non anonimi, e preferiamo dirlo piuttosto che chiamarli anonimi sbagliando.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Il rapporto di base si fonda su un interesse legittimo: sapere quali versioni sono in uso è ciò che permette a una correzione di raggiungere chi ne ha bisogno. Tutto ciò che aggiunge il rapporto esteso c&apos;è perché l&apos;hai scelto tu, e puoi cambiarlo qui in qualsiasi momento. Disattivare del tutto la segnalazione è una funzione di Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Non ancora — l&apos;avviso non ha ancora ricevuto risposta.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Accettato da %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nessun server l&apos;ha accettato.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Grazie — il tuo messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Non è stato possibile inviare il messaggio in questo momento. Non è andato perso nulla — riprova tra poco.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>La parte finale del log, circa %1 kB, e l&apos;ultimo rapporto di arresto anomalo, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>La parte finale del log, circa %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decide il motore di riconoscimento</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Dopo una pausa</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Solo quando lo chiedo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Non esiste un segnaposto {{%1}}. Quelli disponibili sono indicati sotto la casella.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (copia)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Loro</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>dal vivo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nessun motore di riconoscimento è configurato, oppure quello scelto è disattivato. Impostazioni → Trascrizione.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>L&apos;audio di questa conversazione non c&apos;è più, quindi non c&apos;è nulla da inviare.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Non è stato possibile mettere in coda la richiesta. Il database delle registrazioni potrebbe non essere scrivibile.</translation>
    </message>
</context>
</TS>
