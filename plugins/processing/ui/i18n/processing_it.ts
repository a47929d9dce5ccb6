<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Questa conversazione è in fase di trascrizione.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Copia questa risposta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Copia lo scambio con il modello</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Copia questa riga</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>In lavorazione…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Il modello non ha rilevato segnali d&apos;allarme in questa conversazione.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Il modello non ha scritto nulla su questa conversazione.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Eliminare questo elemento?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 verrà eliminato. La conversazione e la sua trascrizione vengono conservate, e potrai richiederlo di nuovo. L&apos;eliminazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>La tua domanda</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Il modello risponde in base a questa conversazione.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salva la risposta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Elabora le conversazioni automaticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Se disattivato, non succede nulla finché non lo chiedi nella finestra delle registrazioni. Se attivo, le regole qui sotto vengono eseguite — ed è questo che trasforma una conversazione in un riepilogo, una categoria e tutto il resto senza che nessuno prema nulla. Un modello nel cloud fa pagare ciascuna di queste operazioni.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelli linguistici</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ciò che legge una trascrizione e scrive su di essa. Un modello sul tuo computer tiene ogni conversazione in casa e non costa nulla farlo funzionare.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ciò che viene chiesto ai modelli. Ognuno di questi è incluso nel programma e ognuno puoi modificarlo — e ripristinarlo.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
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
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ciò che viene eseguito da solo, in questo ordine. Ciascuna si attiva al massimo una volta per conversazione.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limite di spesa mensile</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limite di token mensile</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Due limiti, nelle due unità con cui si può misurare un mese. Quando uno dei due viene raggiunto, le regole si fermano fino al mese successivo. Le richieste fatte da te non vengono mai bloccate.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Riporta i prompt e le regole come erano inclusi nel programma. I tuoi modelli linguistici restano intatti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
</TS>
