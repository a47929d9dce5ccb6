<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tasteri</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tasteri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Taster bira svoj broj jednim pritiskom. Taster koji prati svoju liniju prikazuje i lampicu: zelenu kada je linija slobodna, žutu dok zvoni, crvenu tokom razgovora i sivu kada centrala neće da kaže.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Još nema tastera. Dodajte jedan i pored birača će se pojaviti panel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomeri nadole</translation>
    </message>
</context>
</TS>
