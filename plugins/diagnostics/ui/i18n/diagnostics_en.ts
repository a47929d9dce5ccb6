<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DiagnosticsBody</name>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n older message dropped to keep this window small.</numerusform>
            <numerusform>%n older messages dropped to keep this window small.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n older call dropped to keep this window small.</numerusform>
            <numerusform>%n older calls dropped to keep this window small.</numerusform>
        </translation>
    </message>
</context>
</TS>
