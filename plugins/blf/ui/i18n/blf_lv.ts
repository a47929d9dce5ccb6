<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Poga ar vienu nospiešanu izsauc savu numuru. Poga, kas uzrauga savu līniju, rāda arī indikatoru: zaļu, kad līnija ir brīva, dzeltenu, kamēr zvana, sarkanu sarunas laikā un pelēku, kad centrāle neziņo.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Pogu vēl nav. Pievienojiet kādu, un blakus numura sastādīšanas panelim parādīsies panelis.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
</context>
</TS>
