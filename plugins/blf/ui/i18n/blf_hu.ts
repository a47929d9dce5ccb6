<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Gombok</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Gombok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Egy gomb egyetlen nyomásra tárcsázza a számát. A vonalát figyelő gombon jelzőfény is van: zöld, ha a vonal szabad, sárga, amíg cseng, piros hívás közben, és szürke, ha az alközpont nem adja meg az állapotot.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Még nincsenek gombok. Adjon hozzá egyet, és megjelenik egy panel a tárcsázó mellett.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mozgatás fel</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mozgatás le</translation>
    </message>
</context>
</TS>
