<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SettingsBody</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n change will apply when your calls end.</numerusform>
            <numerusform>%n changes will apply when your calls end.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n change will apply to your next call.</numerusform>
            <numerusform>%n changes will apply to your next call.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n change will apply the next time the app starts.</numerusform>
            <numerusform>%n changes will apply the next time the app starts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n channels</numerusform>
            <numerusform>%1 · %2 kHz · %n channels</numerusform>
        </translation>
    </message>
</context>
</TS>
