<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Töötlemine</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Seda vestlust transkribeeritakse praegu.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopeeri see vastus</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopeeri suhtlus mudeliga</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopeeri see rida</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Töötan selle kallal…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Mudel ei leidnud selles vestluses ühtegi ohumärki.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Mudel ei kirjutanud selle vestluse kohta midagi.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvesta kui…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Kas kustutada see?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Vestlus ja selle ärakiri säilivad ning saad seda uuesti küsida. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Küsi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Sinu küsimus</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Mudel vastab selle vestluse põhjal.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salvesta vastus</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstifailid (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Töötlemine</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Töötlemine</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Töötle vestlusi automaatselt</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Väljas: midagi ei juhtu enne, kui sa seda lindistuste aknas palud. Sees: allolevad reeglid käivituvad — just need teevad vestlusest kokkuvõtte, kategooria ja kõik muu, ilma et keegi midagi vajutaks. Pilves töötav mudel võtab igaühe eest tasu.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Keelemudelid</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>See, mis loeb ärakirja ja kirjutab sellest. Sinu enda masinas töötav mudel hoiab iga vestluse majasiseselt ja selle käitamine ei maksa midagi.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>vaikimisi</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>väljas</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Viibad</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Mida mudelitelt küsitakse. Iga viip tuli koos programmiga ja igaüht saad muuta — ja taastada.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>muudetud</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>väljas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reeglid</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Mis käivitub iseenesest, selles järjekorras. Iga reegel käivitub vestluse kohta kõige rohkem korra.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Kulud</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Rahaline piir kuus</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenite piir kuus</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Kaks piiri kahes ühikus, milles kuud saab mõõta. Kui kumbki täitub, peatuvad reeglid kuu lõpuni. Seda, mida ise küsid, ei peatata kunagi.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vaikeväärtused</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Taastab viibad ja reeglid sellisena, nagu need programmiga kaasa tulid. Sinu keelemudelid jäävad puutumata.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
</context>
</TS>
