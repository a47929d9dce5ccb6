<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
