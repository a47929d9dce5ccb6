<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suggeritore</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suggeritore</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Non avviare più</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Smetti di ascoltare. Ciò che è stato detto resta sullo schermo.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Inizia ad ascoltare questa chiamata</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Suggeriscimi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Chiudi la battuta</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Chiudi qui la battuta e suggerisci cosa dire</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Chiudi qui la battuta, così la prossima riparte da zero</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Dimentica ciò che è sullo schermo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Scrivi entrambe le colonne in un file, con i relativi orari</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Prova generale…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Prova un assistente su una registrazione invece che su una chiamata</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copia questo</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Segui la più recente</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Smetti di tenere ferma questa</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Qui compare la riga più recente</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ancora niente</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ancora nessun suggerimento</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Cancellare il suggeritore?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Vengono eliminate entrambe le colonne, e con esse la conversazione su cui si sarebbe basato il prossimo suggerimento. Ciò che è già stato archiviato con una registrazione viene conservato. La cancellazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Salva il suggeritore</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Fogli di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Prova generale con un file</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>File audio (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Ancora nessuna conversazione nella libreria</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Un file su questo computer…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suggeritore</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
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
        <source>Stop the recording where it is</source>
        <translation>Ferma la registrazione a questo punto</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Riproduci la registrazione nel suggeritore</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Termina la prova</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Torna ad ascoltare le chiamate</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suggeritore</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Riconoscimento vocale mentre la conversazione è in corso e suggerimenti scritti secondo le tue istruzioni. Entrambi si pagano al minuto.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Consenti l&apos;uso del suggeritore</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>La voce dell&apos;altra parte viene inviata a un motore di riconoscimento mentre parla, il che equivale a registrarla. Se Impostazioni → Registrazione richiede di avvisarla prima, un suggeritore parte solo dopo che è stata avvisata.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Il suggeritore si legge mentre parli, spesso da più lontano rispetto al resto del telefono. Scegli una dimensione che puoi leggere senza avvicinarti allo schermo.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Trascrizione e suggerimenti: %n pixel</numerusform>
            <numerusform>Trascrizione e suggerimenti: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ripeti la riga più recente sopra le colonne</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>La riga più recente resta in vista sopra le colonne, grande abbastanza da leggerla a colpo d&apos;occhio. Trascina il divisore sotto di essa per ingrandirla. Premi una riga per tenerla lì; premi la più recente per tornare a seguire.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>La riga ripetuta: %n pixel</numerusform>
            <numerusform>La riga ripetuta: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Ciascuno ascolta una conversazione mentre avviene e scrive qualcosa nella finestra del suggeritore: le parole come vengono dette, una loro traduzione o un suggerimento su cosa dire dopo. Scegli quali eseguire quando avvii un suggeritore.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>disattivato</translation>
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
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Riporta i prompt e le regole come erano inclusi nel programma. I tuoi modelli linguistici restano intatti.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Separata da ciò che le regole possono spendere sulle conversazioni concluse. Un mese di riepiloghi non deve poter zittire un suggeritore nel mezzo di una conversazione.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Motori di riconoscimento, al mese</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Una volta raggiunto, un suggeritore in funzione si ferma alla fine della battuta in corso — mai a metà parola. Vuoto significa nessun tetto.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modelli, al mese</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Una volta raggiunto, i suggerimenti si fermano e i sottotitoli continuano — il che ha valore di per sé. Vuoto significa nessun tetto.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>I motori di riconoscimento si aggiungono in Trascrizione e i modelli in Elaborazione. Un suggeritore viene proposto quando un motore e un modello sono stati scelti e provati — nessuno dei due funziona finché non ha un indirizzo o una chiave.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s mancanti —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · circa %2 battute</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copia tutti i suggerimenti</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copia tutta la trascrizione</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copia questo suggerimento</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copia questa riga</translation>
    </message>
</context>
</TS>
