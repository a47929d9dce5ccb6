<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Nupud</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Nupud</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Nupp valib oma numbri ühe vajutusega. Oma liini jälgival nupul on ka tuli: roheline, kui liin on vaba, kollane helisemise ajal, punane kõne ajal ja hall, kui keskjaam olekut ei ütle.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Nuppe veel pole. Lisa üks ja numbrivalija kõrvale ilmub paneel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
</context>
</TS>
