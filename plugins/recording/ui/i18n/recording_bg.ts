<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Още няма линии.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Записът започва, когато се отговори на обаждането, и никога преди това, така че звъненето и номерата, които набирате, не са във файла.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Съгласие</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>На много места — в по-голямата част от Европа и в няколко американски щата — записването на разговор, без да се каже на другата страна, е незаконно. Решението е ваше.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Стандартният сигнал</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Избери…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Когато нищо не е избрано, телефонът пуска кратък сигнал.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Изберете съобщението</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звукови файлове (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Интервал на сигнала: %n секунда</numerusform>
            <numerusform>Интервал на сигнала: %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Запазвай уведомлението в записа</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Съобщението и сигналът се пускат на участниците в обаждането. Включете това и те ще са и във файла.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Отделен файл за всеки участник</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Обаждането е един стерео файл: вие на единия канал и всички останали на другия. В конференция вторият канал е смесен, затова допълнителен файл за всеки участник позволява транскрипцията да каже кой какво е казал.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Съхранение</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок на съхранение</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Лимит на хранилището</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Файлове по участници</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Праг на дисковото пространство</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Закачен запис никога не се изтрива от никое от тези правила и все пак се брои към лимита. Един час разговор е около 30 МБ.</translation>
    </message>
</context>
</TS>
