<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линије</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Још нема линија.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Снимање почиње када се неко јави на позив, никада раније, па звоњење и бројеви које бирате нису у датотеци.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Сагласност</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>На многим местима — у већем делу Европе и у неколико америчких савезних држава — снимање разговора без обавештавања друге стране противно је закону. Ову одлуку доносите ви.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Подразумевани звучни сигнал</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Изабери…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Врати</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Када ништа није изабрано, телефон пушта кратак звучни сигнал.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Изаберите најаву</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звучне датотеке (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Размак између тонова: %n секунда</numerusform>
            <numerusform>Размак између тонова: %n секунде</numerusform>
            <numerusform>Размак између тонова: %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Задржи обавештење у снимку</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Најава и тон пуштају се особама у позиву. Укључите ово и биће и у датотеци.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференције</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Датотека за сваку особу</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Позив је једна стерео датотека: ви на једном каналу, а сви остали на другом. У конференцији је други канал мешавина, па је додатна датотека по особи оно што транскрипту омогућава да каже ко је шта рекао.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Чување</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Период чувања</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Ограничење простора</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Датотеке по особи</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Праг простора на диску</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Снимак који сте закачили никада не брише ниједно од ових правила, а и даље се рачуна у ограничење. Сат разговора заузима око 30 МБ.</translation>
    </message>
</context>
</TS>
