<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Mygtukas vienu paspaudimu surenka savo numerį. Mygtukas, stebintis savo liniją, taip pat rodo indikatorių: žalią, kai linija laisva, geltoną, kol skamba, raudoną pokalbio metu ir pilką, kai stotis nepraneša.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Mygtukų dar nėra. Pridėkite vieną, ir šalia rinkiklio atsiras skydelis.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
</context>
</TS>
