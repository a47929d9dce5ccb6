<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tipke</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Tipka bira svoj broj jednim pritiskom. Tipka koja prati svoju liniju prikazuje i žaruljicu: zelenu kad je linija slobodna, žutu dok zvoni, crvenu tijekom razgovora i sivu kad centrala neće reći.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Još nema tipki. Dodajte jednu i pokraj birača pojavit će se ploča.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
</context>
</TS>
