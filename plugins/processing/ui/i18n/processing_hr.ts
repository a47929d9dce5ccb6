<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ovaj se razgovor upravo transkribira.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopiraj ovaj odgovor</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopiraj razmjenu s modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopiraj ovaj redak</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Radi se na tome…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model nije podigao nijednu crvenu zastavicu u ovom razgovoru.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model nije napisao ništa o ovom razgovoru.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spremi kao…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Izbrisati ovo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisan. Razgovor i njegov transkript se čuvaju i ovo možete ponovno zatražiti. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pitaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše pitanje</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odgovara na temelju ovog razgovora.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Spremi odgovor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Automatski obrađuj razgovore</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Isključeno: ništa se ne događa dok to ne zatražite u prozoru sa snimkama. Uključeno: pokreću se pravila ispod — ona od razgovora izrađuju sažetak, kategoriju i sve ostalo, a da nitko ništa ne pritisne. Model u oblaku naplaćuje svako od toga.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jezični modeli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ono što čita transkript i piše o njemu. Model na vašem računalu drži svaki razgovor u kući i njegov rad ništa ne stoji.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>zadani</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Upiti</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Što se pita modele. Svaki od ovih upita stigao je s programom i svaki možete promijeniti — i vratiti.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>promijenjen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Što se pokreće samo, ovim redoslijedom. Svako se pravilo pokreće najviše jednom po razgovoru.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Potrošnja</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Novčano ograničenje, mjesečno</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ograničenje tokena, mjesečno</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva ograničenja, u dvjema jedinicama kojima se mjesec može mjeriti. Kad se bilo koje dosegne, pravila miruju do početka novog mjeseca. Ono što sami zatražite nikad se ne zaustavlja.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vraća upite i pravila onakve kakvi su stigli s programom. Vaši jezični modeli ostaju netaknuti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
</context>
</TS>
