<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SettingsCapture</name>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Before the start: %n second</numerusform>
            <numerusform>Before the start: %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
