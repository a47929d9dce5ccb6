<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tento rozhovor se právě přepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopírovat tuto odpověď</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopírovat komunikaci s modelem</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopírovat tento řádek</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Pracuje se na tom…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tomto rozhovoru nenašel žádné varovné signály.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tomto rozhovoru nic nenapsal.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Smazat toto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Bude smazáno: %1. Rozhovor a jeho přepis zůstanou zachovány a můžete o to požádat znovu. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zeptat se</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše otázka</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpovídá na základě tohoto rozhovoru.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Uložit odpověď</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Zpracovávat rozhovory automaticky</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Vypnuto: nic se neděje, dokud o to nepožádáte v okně nahrávek. Zapnuto: spouštějí se pravidla níže, která bez jakéhokoli zásahu udělají z rozhovoru shrnutí, kategorii a vše ostatní. Model v cloudu si účtuje každou z těchto operací.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jazykové modely</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, co čte přepis a píše o něm. Model na vašem počítači udrží každý rozhovor ve firmě a jeho provoz nic nestojí.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompty</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Na co se modely ptají. Každý z nich byl dodán s programem a každý můžete změnit — i vrátit zpět.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>změněný</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Co se spouští samo, v tomto pořadí. Každé pravidlo se spustí nejvýše jednou na rozhovor.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Útrata</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Finanční limit, měsíčně</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limit tokenů, měsíčně</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva limity, ve dvou jednotkách, ve kterých lze měsíc počítat. Jakmile je dosažen kterýkoli z nich, pravidla se zastaví až do začátku dalšího měsíce. Vaše vlastní požadavky se nezastaví nikdy.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vrátí prompty a pravidla do stavu, v jakém byly dodány s programem. Vaše jazykové modely zůstanou beze změny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
</TS>
