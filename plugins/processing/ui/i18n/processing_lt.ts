<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Šis pokalbis dabar transkribuojamas.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopijuoti šį atsakymą</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopijuoti apsikeitimą su modeliu</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopijuoti šią eilutę</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Dirbama…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelis šiame pokalbyje nerado raudonų vėliavėlių.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelis apie šį pokalbį nieko neparašė.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Išsaugoti kaip…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ištrinti tai?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bus ištrinta. Pokalbis ir jo nuorašas išlieka, ir galėsite to paprašyti dar kartą. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Klausti</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Jūsų klausimas</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelis atsako remdamasis šiuo pokalbiu.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Išsaugoti atsakymą</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstiniai failai (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Apdoroti pokalbius automatiškai</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Išjungus nieko nevyksta, kol to nepaprašote įrašų lange. Įjungus veikia toliau nurodytos taisyklės — jos paverčia pokalbį santrauka, kategorija ir visa kita niekam nieko nespaudžiant. Debesijos modelis ima mokestį už kiekvieną iš jų.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Kalbos modeliai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Tai, kas skaito nuorašą ir apie jį rašo. Modelis jūsų kompiuteryje laiko kiekvieną pokalbį organizacijos viduje, o jo naudojimas nieko nekainuoja.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>numatytasis</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Raginimai</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ko klausiama modelių. Kiekvienas iš jų pateiktas kartu su programa, ir kiekvieną galite keisti — ir atkurti.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>pakeistas</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Taisyklės</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kas vykdoma savaime, šia tvarka. Kiekviena suveikia ne daugiau kaip kartą per pokalbį.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Išlaidos</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Pinigų riba per mėnesį</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Žetonų riba per mėnesį</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dvi ribos dviem vienetais, kuriais galima skaičiuoti mėnesį. Pasiekus bet kurią, taisyklės sustoja iki mėnesio pabaigos. Tai, ko prašote patys, niekada nestabdoma.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Grąžina raginimus ir taisykles tokius, kokie buvo pateikti su programa. Jūsų kalbos modeliai nekeičiami.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
</TS>
