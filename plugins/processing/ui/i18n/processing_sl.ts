<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ta pogovor se prav zdaj prepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1 …</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopiraj ta odgovor</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopiraj izmenjavo z modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopiraj to vrstico</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Delo poteka …</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tem pogovoru ni dvignil nobene rdeče zastavice.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tem pogovoru ni napisal ničesar.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Shrani kot …</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Izbrisati to?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan. Pogovor in njegov prepis se ohranita in to lahko znova zahtevate. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vprašaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše vprašanje</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odgovori na podlagi tega pogovora.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Shrani odgovor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Besedilne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Samodejno obdeluj pogovore</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Izklopljeno: nič se ne zgodi, dokler tega ne zahtevate v oknu s posnetki. Vklopljeno: izvajajo se spodnja pravila — ta iz pogovora naredijo povzetek, kategorijo in vse drugo, ne da bi kdo kar koli pritisnil. Model v oblaku zaračuna vsako od tega.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jezikovni modeli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Tisto, kar bere prepis in piše o njem. Model na vašem računalniku obdrži vsak pogovor v hiši in njegovo delovanje nič ne stane.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>privzeto</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>izklopljen</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Kaj se vpraša modele. Vsak od teh pozivov je prišel s programom in vsakega lahko spremenite — in vrnete.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>spremenjen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izklopljen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kaj se izvaja samo od sebe, v tem vrstnem redu. Vsako pravilo se sproži največ enkrat na pogovor.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Poraba</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Denarna omejitev, mesečno</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Omejitev žetonov, mesečno</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dve omejitvi, v dveh enotah, v katerih se lahko meri mesec. Ko je dosežena katera koli, pravila mirujejo do začetka novega meseca. Kar zahtevate sami, se nikoli ne ustavi.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Pozive in pravila vrne v stanje, v katerem so prišla s programom. Vaši jezikovni modeli ostanejo nedotaknjeni.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzeto</translation>
    </message>
</context>
</TS>
