<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Този разговор се транскрибира в момента.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Копирай този отговор</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Копирай обмена с модела</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Копирай този ред</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Работи се…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Моделът не откри тревожни сигнали в този разговор.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Моделът не написа нищо за този разговор.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Запази като…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Изтриване на това?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрито. Разговорът и транскрипцията му се запазват и можете да го поискате отново. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Попитай</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Вашият въпрос</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Моделът отговаря въз основа на този разговор.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Запази отговора</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Автоматична обработка на разговорите</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Изключено — нищо не става, докато не го поискате в прозореца със записи. Включено — правилата по-долу се изпълняват и тъкмо те превръщат разговора в резюме, категория и всичко останало, без никой да натиска нищо. Модел в облака таксува всяко от тези действия.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Езикови модели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Това, което чете транскрипцията и пише за нея. Модел на вашия компютър държи всеки разговор в сградата и работата му не струва нищо.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>по подразбиране</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>изключен</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Промптове</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Какво се пита моделите. Всеки от тях е дошъл с програмата и всеки можете да промените — и да върнете.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>променен</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>изключен</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Какво се изпълнява само, в този ред. Всяко се задейства най-много веднъж на разговор.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Разходи</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Паричен лимит, месечно</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Лимит на токени, месечно</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два лимита, в двете неща, в които може да се брои един месец. Когато бъде достигнат който и да е от тях, правилата спират до началото на следващия месец. Вашите собствени запитвания никога не се спират.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Стандартни</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Връща промптовете и правилата такива, каквито са дошли с програмата. Езиковите ви модели остават непокътнати.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
</context>
</TS>
