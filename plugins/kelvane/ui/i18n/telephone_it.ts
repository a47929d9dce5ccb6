<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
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
        <source>Transfer…</source>
        <translation>Trasferisci…</translation>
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
        <source>Split</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chiama da %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Non disturbare è attivo — tutte le chiamate in arrivo vengono rifiutate. Fai clic per disattivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Non disturbare: rifiuta tutte le chiamate in arrivo</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Cancella il numero</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Mostra le ultime chiamate</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Nascondi le ultime chiamate</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Nascondi il tastierino</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Mostra il tastierino</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Nuovo tentativo tra poco.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Questo telefono non è ancora configurato. Apri le Impostazioni per aggiungere il tuo account.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chiama da %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Non disturbare è attivo — tutte le chiamate in arrivo vengono rifiutate. Fai clic per disattivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Non disturbare: rifiuta tutte le chiamate in arrivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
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
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Riaggancia tutte</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Trasferisci…</translation>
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
        <source>Split</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Nascondi tastierino</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Non mentre la chiamata è in attesa.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continua a provare</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Smetti di provare</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>I tasti non arrivano a nessuno mentre ti tengono in attesa.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Registrare questa chiamata?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Non questa</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Trasferita da %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Squilla %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Trasferimento a %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>ti ha messo in attesa</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Il tuo microfono è disattivato.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Metti in attesa e rispondi</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Chiudi e rispondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In chiamata con %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Rifiutate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Persa</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Occupato o rifiutata</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Risposta da un altro interno</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Risposta dal centralino</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Risposta automaticamente</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — questa linea non esiste più; la chiamata parte da quella attuale</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Impossibile aprire la cronologia chiamate, quindi le chiamate recenti non possono essere mostrate. Il telefono funziona normalmente.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nessuna chiamata corrisponde a ciò che hai scritto.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ancora nessuna chiamata di questo tipo.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ancora nessuna chiamata. Ogni chiamata che fai o ricevi verrà elencata qui.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ascolta la registrazione</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Elimina questa chiamata</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Mostra le chiamate precedenti</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Eliminare questa chiamata?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>La chiamata a %1 esce dalla cronologia e non può essere recuperata. La sua registrazione, se c&apos;è, resta nella libreria.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ancora nessun account. Aggiungi quello che ti ha fornito il tuo operatore o amministratore.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Usa questo account</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Viene usato il microfono di sistema finché questo non viene ricollegato.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Di&apos; qualcosa — questo si muove quando il microfono ti sente.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Non durante una chiamata</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Vengono usati gli altoparlanti di sistema finché questi non vengono ricollegati</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Squilla con un suono personalizzato</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Scegli una suoneria</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Come gli altoparlanti</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>La suoneria va agli altoparlanti finché questo dispositivo non viene ricollegato.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Altri suoni</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>I toni per un numero occupato, una chiamata terminata e una chiamata a cui è stato risposto per te.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Qualsiasi modifica ha effetto subito, durante una chiamata come fuori.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Torna ai dispositivi di sistema, alla suoneria originale del telefono e ai volumi iniziali</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formati audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Proposti in questo ordine. L&apos;altro capo sceglie tra quelli che proponi.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>banda larga</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Vengono concordati all&apos;inizio di una chiamata, quindi una modifica vale dalla chiamata successiva.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Avviso di chiamata</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Cosa succede quando qualcuno chiama mentre sei già in chiamata. Una chiamata interfonica dal tuo centralino passa sempre — è così che una chiamata avviata da un pannello CTI raggiunge questo telefono.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Richiamata automatica</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Quando una chiamata non va a buon fine, la scheda propone di continuare a comporre finché non riesce.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Attesa tra i tentativi: %n secondo</numerusform>
            <numerusform>Attesa tra i tentativi: %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Rinuncia dopo: %n minuto</numerusform>
            <numerusform>Rinuncia dopo: %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un registro chiamate fa da prova, quindi non ne viene eliminato nulla a meno che tu non lo chieda qui.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Periodo di conservazione</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Cancella la cronologia chiamate</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Elimina tutte le chiamate in una volta, qualunque sia il periodo indicato sopra.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Cancellare la cronologia chiamate?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Tutte le chiamate vengono eliminate. Nient&apos;altro ne risente.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contatti e chiamate</translation>
    </message>
</context>
</TS>
