<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>A beszélgetés átirata most készül.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>A válasz másolása</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>A modellel folytatott adatcsere másolása</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>A sor másolása</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Folyamatban…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>A modell nem talált figyelmeztető jelet ebben a beszélgetésben.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>A modell semmit sem írt erről a beszélgetésről.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Mentés másként…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Törli ezt?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 törlődik. A beszélgetés és az átirata megmarad, és újra kérheti. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Az Ön kérdése</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>A modell ebből a beszélgetésből válaszol.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>A válasz mentése</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Beszélgetések automatikus feldolgozása</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Kikapcsolva semmi sem történik, amíg nem kéri a felvételek ablakában. Bekapcsolva az alábbi szabályok futnak — ezek alakítják a beszélgetést összefoglalóvá, kategóriává és minden mássá anélkül, hogy bárkinek bármit meg kellene nyomnia. A felhőben futó modell mindegyikért díjat számít fel.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Nyelvi modellek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ami elolvassa az átiratot, és ír róla. A saját gépén futó modell minden beszélgetést házon belül tart, és a futtatása semmibe sem kerül.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>ki</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Promptok</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Amit a modellektől kérdez a program. Mindegyik a programmal érkezett, és mindegyiket szabadon módosíthatja — és vissza is állíthatja.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>módosítva</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>ki</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mozgatás fel</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mozgatás le</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Szabályok</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ami magától fut, ebben a sorrendben. Mindegyik beszélgetésenként legfeljebb egyszer fut le.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Költségek</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Havi pénzügyi korlát</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Havi tokenkorlát</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Két korlát, abban a két mértékegységben, amelyben egy hónap mérhető. Ha bármelyiket eléri, a szabályok a hónap végéig leállnak. Amit saját maga kér, az sosem áll le.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértelmezések</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Visszaállítja a promptokat és a szabályokat a programmal érkezett állapotba. A nyelvi modelljei érintetlenek maradnak.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
</TS>
