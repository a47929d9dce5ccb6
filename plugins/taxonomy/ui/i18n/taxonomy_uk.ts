<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>висока</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>видалено</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Довідники</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>До чого можна віднести розмову, якими мітками позначити й про що подати сигнал. Ці списки показуються моделям, і моделі мусять вибирати з них, тож відповідь завжди можна буде згодом знайти.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Показувати видалені</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Про що була розмова; для кожної розмови вибирається одна.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Мітки, що можуть одночасно стосуватися однієї розмови.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тривожні сигнали</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Те, на що варто звернути увагу. Кожен знайдений випадок зберігається разом зі словами, у яких його знайдено.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Що додається до кожного промпту про форму відповіді й мову, якою її писати. Написані тією мовою, якою була програма, коли заповнювалися довідники, і не змінюються під час зміни мови — переписує їх кнопка «Почати заново».</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Повертає всі довідники до початкового вигляду, у якому вони постачалися з програмою. Те, до чого вже віднесено ваші розмови, не змінюється.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Довідники</translation>
    </message>
</context>
</TS>
