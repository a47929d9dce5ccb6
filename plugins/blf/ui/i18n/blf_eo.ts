<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Butonoj</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Butonoj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Butono vokas sian numeron per unu premo. Butono, kiu observas sian linion, ankaŭ montras lampon: verda, kiam la linio estas libera, sukcena dum ĝi sonoras, ruĝa dum voko, kaj griza, kiam la centralo ne raportas.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Ankoraŭ neniuj butonoj. Aldonu unu, kaj panelo aperos apud la ciferklavaro.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Movi supren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Movi malsupren</translation>
    </message>
</context>
</TS>
