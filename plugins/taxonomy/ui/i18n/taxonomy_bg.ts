<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>висока</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>изтрит</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Под какво може да се класира разговор, с какво да се етикетира или за какво да се маркира. Тези списъци се показват на моделите и те трябва да избират от тях, така че отговорът винаги е нещо, което можете да потърсите по-късно.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Показване на изтритите</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>За какво е бил разговорът; за всеки разговор се избира една.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Етикети, които може всички да са верни за един и същ разговор.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожни сигнали</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Неща, които заслужават нечие внимание. Всяко открито се пази заедно с думите, в които е открито.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Какво се добавя към всеки промпт за формата на отговора и езика, на който да бъде написан. Написани са на езика, на който е била програмата, когато речниците са попълнени, и не се променят, когато го смените — „Започни отначало“ е това, което ги пренаписва.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Стандартни</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Връща всеки речник такъв, какъвто е дошъл с програмата. Към какво вече са отнесени разговорите ви, остава непокътнато.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
</context>
</TS>
