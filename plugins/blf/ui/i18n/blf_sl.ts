<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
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
        <translation>Tipka z enim pritiskom pokliče svojo številko. Tipka, ki spremlja svojo linijo, prikazuje tudi lučko: zeleno, ko je linija prosta, oranžno, ko zvoni, rdečo med pogovorom in sivo, ko centrala ne pove.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Tipk še ni. Dodajte eno in ob številčnici se prikaže plošča.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
</context>
</TS>
