<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n conversation imported.</numerusform>
            <numerusform>%n conversations imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n file could not be read as a recording.</numerusform>
            <numerusform>%n files could not be read as a recording.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>gave up after %n attempt</numerusform>
            <numerusform>gave up after %n attempts</numerusform>
        </translation>
    </message>
</context>
</TS>
