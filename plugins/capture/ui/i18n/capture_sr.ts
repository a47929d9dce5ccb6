<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Друга апликација</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Снима се %1 — притисните да зауставите</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Снимите разговор који се одвија у другој апликацији</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ово издање још не може да снима друге апликације на овом систему.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Укључите ово у подешавањима да бисте снимили разговор који се одвија у другој апликацији.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Телефон користи звучну картицу. Захват чека на њу.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Чека се разговор у другој апликацији.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Спремно. Притисните „Сними“ када разговор почне.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Друга апликација</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Притисните да преименујете</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Заустави снимање</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Сними овај разговор</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Захват · чека се разговор</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Захват · спремно</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Друга апликација</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Притисните да преименујете</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Заустави снимање</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Сними овај разговор</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Дајте назив овом снимку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Под овим називом се снимак води на списку. Може се касније променити у прозору са снимцима.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Друга страна</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никад</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Увек</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Питај ме</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ово издање још не може да снима друге апликације на овом систему.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Дозволи захват звука</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Подсети ме да обавестим остале о снимању</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Аутоматско покретање</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Шта се дешава када се у другој апликацији чује разговор. Питање ништа не губи: секунде пре него што одговорите већ су сачуване.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ово издање на овом систему још не може да примети почетак разговора. Снимања која сами покренете раде уобичајено.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Снима се све што рачунар пушта, не само разговор. Овај телефон не може да најави снимање у туђем састанку, па је на вама да то кажете.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Пре почетка: %n секунда</numerusform>
            <numerusform>Пре почетка: %n секунде</numerusform>
            <numerusform>Пре почетка: %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Секунде које се чувају од пре почетка снимања, како се ништа не би изгубило док се разговор примећује.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Слика у прозору</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Слика у подножју</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Провера</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Горња трака се помера када говорите, а доња када нешто свира.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Апликације са другачијим одговором</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Обрисати одговор за %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 ће поново следити подразумевано подешавање.</translation>
    </message>
</context>
</TS>
