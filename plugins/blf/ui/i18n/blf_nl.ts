<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Toetsen</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Een toets kiest zijn nummer met één druk. Een toets die zijn lijn bewaakt, toont ook een lampje: groen als de lijn vrij is, oranje terwijl hij overgaat, rood tijdens een gesprek en grijs als de centrale het niet wil zeggen.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Nog geen toetsen. Voeg er een toe, dan verschijnt er een paneel naast de kiezer.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
</context>
</TS>
