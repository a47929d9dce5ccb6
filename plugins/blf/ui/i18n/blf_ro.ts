<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Butoane</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Butoane</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Un buton formează numărul său cu o singură apăsare. Un buton care urmărește linia sa arată și un indicator luminos: verde când linia este liberă, galben-portocaliu cât timp sună, roșu în timpul unui apel și gri când centrala nu raportează.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Încă nu există butoane. Adăugați unul și apare un panou lângă tastatura de apelare.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mutare în jos</translation>
    </message>
</context>
</TS>
