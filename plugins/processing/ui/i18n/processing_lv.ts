<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Šī saruna pašlaik tiek atšifrēta.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopēt šo atbildi</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopēt saraksti ar modeli</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopēt šo rindu</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Strādā pie tā…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelis šajā sarunā nekonstatēja sarkanos karodziņus.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelis par šo sarunu neko neuzrakstīja.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Saglabāt kā…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Dzēst šo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts. Saruna un tās atšifrējums tiek saglabāti, un to var pieprasīt vēlreiz. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Jautāt</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Jūsu jautājums</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelis atbild, balstoties uz šo sarunu.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Saglabāt atbildi</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Teksta faili (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Apstrādāt sarunas automātiski</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Ja izslēgts, nekas nenotiek, kamēr to nepieprasāt ierakstu logā. Ja ieslēgts, darbojas tālāk norādītās kārtulas — tās pārvērš sarunu kopsavilkumā, kategorijā un visā pārējā, nevienam neko nespiežot. Modelis mākonī ņem maksu par katru no tiem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Valodas modeļi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Tas, kas lasa atšifrējumu un raksta par to. Modelis jūsu datorā patur katru sarunu uzņēmuma iekšienē, un tā darbināšana neko nemaksā.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>noklusējums</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>izslēgts</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Uzvednes</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ko jautā modeļiem. Katra no tām ir piegādāta kopā ar programmu, un katru varat mainīt — un atjaunot.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>mainīta</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izslēgta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kārtulas</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kas darbojas automātiski, šādā secībā. Katra izpildās ne vairāk kā vienu reizi katrai sarunai.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Tēriņi</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Naudas limits mēnesī</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenu limits mēnesī</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Divi limiti divās vienībās, kādās var skaitīt mēnesi. Kad sasniegts kāds no tiem, kārtulas apstājas līdz mēneša beigām. Tas, ko pieprasāt paši, nekad netiek apturēts.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Noklusējumi</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Atjauno uzvednes un kārtulas tādas, kādas tās bija piegādātas kopā ar programmu. Jūsu valodas modeļi netiek skarti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
</TS>
