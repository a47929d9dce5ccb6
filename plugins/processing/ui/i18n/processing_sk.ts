<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tento rozhovor sa práve prepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopírovať túto odpoveď</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopírovať komunikáciu s modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopírovať tento riadok</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Pracuje sa na tom…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tomto rozhovore nenašiel žiadne varovné signály.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tomto rozhovore nič nenapísal.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložiť ako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Odstrániť toto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Odstráni sa: %1. Rozhovor a jeho prepis zostanú zachované a môžete o to požiadať znova. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Opýtať sa</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaša otázka</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpovedá na základe tohto rozhovoru.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Uložiť odpoveď</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové súbory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Spracúvať rozhovory automaticky</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Vypnuté: nič sa nedeje, kým o to nepožiadate v okne nahrávok. Zapnuté: spúšťajú sa pravidlá nižšie, ktoré bez akéhokoľvek zásahu urobia z rozhovoru zhrnutie, kategóriu a všetko ostatné. Model v cloude si účtuje každú z týchto operácií.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jazykové modely</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, čo číta prepis a píše o ňom. Model na vašom počítači udrží každý rozhovor vo firme a jeho prevádzka nič nestojí.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>predvolený</translation>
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
        <translation>Na čo sa modely pýtajú. Každý z nich bol dodaný s programom a každý môžete zmeniť — aj vrátiť späť.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>zmenený</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidlá</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Čo sa spúšťa samo, v tomto poradí. Každé pravidlo sa spustí najviac raz na rozhovor.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Výdavky</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Finančný limit, mesačne</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limit tokenov, mesačne</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva limity, v dvoch jednotkách, v ktorých sa dá mesiac počítať. Keď sa dosiahne ktorýkoľvek z nich, pravidlá sa zastavia až do začiatku ďalšieho mesiaca. Vaše vlastné požiadavky sa nezastavia nikdy.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vráti prompty a pravidlá do stavu, v akom boli dodané s programom. Vaše jazykové modely zostanú bez zmeny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
</context>
</TS>
