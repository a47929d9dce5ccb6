<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Лінії</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Ліній поки немає.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Запис починається, коли на дзвінок відповіли, і ніколи раніше, тому гудки й набрані вами цифри до файлу не потрапляють.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Згода</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>У багатьох місцях — у більшій частині Європи та в низці американських штатів — запис розмови без повідомлення співрозмовника заборонено законом. Рішення за вами.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Стандартний сигнал</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Якщо нічого не вибрано, телефон відтворює короткий сигнал.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Виберіть оголошення</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звукові файли (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Інтервал сигналу: %n секунда</numerusform>
            <numerusform>Інтервал сигналу: %n секунди</numerusform>
            <numerusform>Інтервал сигналу: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Зберігати повідомлення в записі</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Оголошення й сигнал відтворюються учасникам дзвінка. Якщо ввімкнути цей параметр, вони потраплять і до файлу.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференції</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Окремий файл для кожного учасника</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Дзвінок — це один стереофайл: ви на одному каналі, усі інші — на другому. У конференції другий канал — це суміш, тому саме додатковий файл на кожного учасника дає транскрипції змогу вказати, хто що сказав.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Зберігання</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Термін зберігання</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Ліміт сховища</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Файли учасників</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Поріг вільного місця</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Закріплений запис ніколи не видаляється жодним із цих правил, але враховується в ліміті. Година розмови — це близько 30 МБ.</translation>
    </message>
</context>
</TS>
