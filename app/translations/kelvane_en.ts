<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (and %n other account)</numerusform>
            <numerusform>%1: %2 (and %n other accounts)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>next try in %n second</numerusform>
            <numerusform>next try in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Recording %n conversation</numerusform>
            <numerusform>Recording %n conversations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n line connected; %1 is not</numerusform>
            <numerusform>%n lines connected; %1 is not</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n line connected</numerusform>
            <numerusform>%n lines connected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>This month: %1, over %n request.</numerusform>
            <numerusform>This month: %1, over %n requests.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>This month: %1 tokens, over %n request, at no charge.</numerusform>
            <numerusform>This month: %1 tokens, over %n requests, at no charge.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>A finished call stays on screen for %n second, long enough to read how it ended, and then the keypad comes back.</numerusform>
            <numerusform>A finished call stays on screen for %n seconds, long enough to read how it ended, and then the keypad comes back.</numerusform>
        </translation>
    </message>
</context>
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
<context>
    <name>SettingsDashboard</name>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n done</numerusform>
            <numerusform>%n done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n to go</numerusform>
            <numerusform>%n to go</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::JobsViewModel</name>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcription under way</numerusform>
            <numerusform>%n transcriptions under way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n answer under way</numerusform>
            <numerusform>%n answers under way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Answered, and offers %n model.</numerusform>
            <numerusform>Answered, and offers %n models.</numerusform>
        </translation>
    </message>
</context>
</TS>
