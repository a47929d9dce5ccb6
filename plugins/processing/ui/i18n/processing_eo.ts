<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Traktado</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ĉi tiu konversacio estas transskribata nun.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopii ĉi tiun respondon</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopii la interŝanĝon kun la modelo</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopii ĉi tiun linion</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Laborante pri ĝi…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>La modelo levis neniun alarmsignon en ĉi tiu konversacio.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>La modelo skribis nenion pri ĉi tiu konversacio.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Konservi kiel…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ĉu forigi ĉi tion?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 estos forigita. La konversacio kaj ĝia transskribo estas konservataj, kaj vi povas peti ĝin denove. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demandi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Via demando</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>La modelo respondas surbaze de ĉi tiu konversacio.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Konservi la respondon</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstaj dosieroj (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Traktado</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Traktado</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Trakti konversaciojn aŭtomate</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Malŝaltite, nenio okazas, ĝis vi petas ĝin en la fenestro de registraĵoj. Ŝaltite, la subaj reguloj ruliĝas — kio igas konversacion resumo, kategorio kaj ĉio alia sen ke iu premu ion ajn. Modelo en la nubo fakturas por ĉiu el tiuj.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Lingvomodeloj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Kio legas transskribon kaj skribas pri ĝi. Modelo en via propra komputilo tenas ĉiun konversacion en la domo kaj kostas nenion por funkciigi.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>defaŭlta</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>malŝaltita</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Instigoj</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Kion oni petas de la modeloj. Ĉiu el ĉi tiuj venis kun la programo, kaj ĉiun el ili vi rajtas ŝanĝi — kaj restarigi.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>ŝanĝita</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>malŝaltita</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Movi supren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Movi malsupren</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguloj</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kio ruliĝas memstare, en ĉi tiu ordo. Ĉiu ekfunkcias maksimume unufoje po konversacio.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Elspezoj</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Monlimo, monata</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ĵetonlimo, monata</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Du limoj, en la du unuoj, per kiuj monato povas esti kalkulata. Kiam iu el ili estas atingita, la reguloj haltas ĝis la monato ŝanĝiĝos. Peti ion mem neniam estas haltigata.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaŭltoj</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Remetas la instigojn kaj la regulojn, kiel ili venis kun la programo. Viaj lingvomodeloj restas netuŝitaj.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restarigi defaŭltojn</translation>
    </message>
</context>
</TS>
