<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Овај разговор се управо транскрибује.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Копирај овај одговор</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Копирај размену са моделом</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Копирај овај ред</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Ради се на томе…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модел није подигао ниједну црвену заставицу у овом разговору.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модел није написао ништа о овом разговору.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сачувај као…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Обрисати ово?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан. Разговор и његов транскрипт се чувају и можете поново да затражите ово. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Питај</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваше питање</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модел одговара на основу овог разговора.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Сачувај одговор</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуалне датотеке (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Аутоматски обрађуј разговоре</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Искључено: ништа се не дешава док то не затражите у прозору са снимцима. Укључено: покрећу се правила испод — она од разговора праве сажетак, категорију и све остало, а да нико ништа не притисне. Модел у облаку наплаћује свако од тога.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Језички модели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Оно што чита транскрипт и пише о њему. Модел на вашем рачунару држи сваки разговор у кући и његов рад ништа не кошта.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>подразумевани</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>искључен</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Упити</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Шта се пита модел. Сваки од ових упита стигао је са програмом и сваки можете да измените — и да вратите.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>измењен</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>искључен</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Помери нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Помери надоле</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Шта се покреће само, овим редоследом. Свако правило се покреће највише једном по разговору.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Потрошња</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Новчано ограничење, месечно</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ограничење токена, месечно</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два ограничења, у две јединице којима се месец може мерити. Кад се било које достигне, правила мирују до почетка новог месеца. Оно што сами затражите никада се не зауставља.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Враћа упите и правила онако како су стигли са програмом. Ваши језички модели остају нетакнути.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
</context>
</TS>
