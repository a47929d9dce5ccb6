<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n conversazione importata.</numerusform>
            <numerusform>%n conversazioni importate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n file non è stato letto come registrazione.</numerusform>
            <numerusform>%n file non sono stati letti come registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Non è stato possibile salvare l&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Impossibile elencare le registrazioni: il database non si è aperto. Il telefono continua a registrare, e i file sono dove indicano le impostazioni.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nulla corrisponde a ciò che cerchi.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Non è stato ancora registrato nulla. Premi Registra durante una chiamata, oppure imposta il telefono per registrare ogni chiamata nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Recupero…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Mostra le conversazioni meno recenti</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importa conversazioni</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>File audio (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Salva l&apos;elenco</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Fogli di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salva la registrazione</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>File audio (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Eliminare questa registrazione?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Viene eliminato anche l&apos;audio. Della conversazione non resta nulla. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Non è una conversazione?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>La registrazione viene eliminata. %1 non verrà più registrata d&apos;ora in poi; Impostazioni → Acquisizione elenca ciò che è escluso e permette di toglierlo dall&apos;elenco. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Dai un nome a questa conversazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Il nome di questa conversazione. È arrivata con il nome del file da cui è stata importata.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Il nome di questa conversazione. È arrivata con il nome dell&apos;applicazione in cui è stata sentita.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Mostrato accanto al nome che questa conversazione ha già. Lascia vuoto per non mostrare nulla.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Ora l&apos;ultimo giorno. Lo stesso giorno di nuovo indica un giorno solo.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Premi il primo giorno, poi l&apos;ultimo.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 persone</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio eliminato</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>registrazione in corso</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Non conservarla più</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Conserva questa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Non è una conversazione</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Elimina questa registrazione</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Una chiamata</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Acquisite</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importate</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservate</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferenze</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualsiasi data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Scegli le date…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Qualsiasi categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Qualsiasi etichetta o segnale</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Contrassegno</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Loro</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>L&apos;audio non è più conservato: l&apos;ha eliminato una regola di conservazione.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Impossibile aprire questa registrazione: il file non è dove la libreria dice che sia, oppure qualcos&apos;altro l&apos;ha sovrascritto.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Questa conversazione è in fase di registrazione. Si potrà riprodurre quando la registrazione si ferma.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Salva una copia di questa registrazione · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Chiudi questa conversazione</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Quale voce ascoltare</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Trascrivi o chiedi a un modello…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>rinuncia dopo %n tentativo</numerusform>
            <numerusform>rinuncia dopo %n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>rinuncia</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>ascolto</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Cancella gli errori</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Copia l&apos;errore</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
</TS>
