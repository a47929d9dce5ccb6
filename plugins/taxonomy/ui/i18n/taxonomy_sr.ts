<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>високо</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>обрисано</translation>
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
        <translation>Под чим се разговор може завести, чиме означити или за шта обележити заставицом. Ови спискови су оно што се приказује моделима и између чега морају да бирају, па је одговор увек нешто што касније можете да претражите.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Прикажи обрисане</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорије</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>О чему је разговор био; бира се једна по разговору.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Ознаке које све могу да важе за исти разговор.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Црвене заставице</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ствари које заслужују нечију пажњу. Свака пронађена чува се са речима у којима је пронађена.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Упутства</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Шта се додаје сваком упиту о облику одговора и језику на коме треба писати. Написана су на језику на коме је програм био када су речници попуњени и не мењају се када га промените — „Почни испочетка“ их поново исписује.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Враћа сваки речник онако како је стигао са програмом. Оно под чим су ваши разговори већ заведени остаје нетакнуто.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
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
