<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Другое приложение</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Запись: %1 — нажмите, чтобы остановить</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Записать разговор, идущий в другом приложении</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Эта сборка пока не умеет записывать другие приложения в этой системе.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Включите захват в настройках, чтобы записать разговор, идущий в другом приложении.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Звуковую карту использует телефон. Захват ждёт её освобождения.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Ожидание разговора в другом приложении.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Готово. Нажмите «Записать», когда начнётся разговор.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Другое приложение</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Нажмите, чтобы переименовать</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Записать этот разговор</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Захват · ожидание разговора</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Захват · готов</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Другое приложение</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Нажмите, чтобы переименовать</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Записать этот разговор</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Название записи</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Под этим названием запись будет в списке. Его можно изменить позже в окне записей.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Собеседник</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Эта сборка пока не умеет записывать другие приложения в этой системе.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Разрешить захват звука</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Напоминать о том, что нужно предупредить других о записи</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Автоматический запуск</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Что происходит, когда в другом приложении обнаружен разговор. Вопрос ничего не стоит: секунды до вашего ответа уже сохраняются.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Эта сборка пока не умеет замечать начало разговора в этой системе. Записи, которые вы начинаете сами, работают как обычно.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Записывается всё, что воспроизводит компьютер, а не только разговор. Телефон не может объявить о записи на чужой встрече, поэтому сообщить об этом должны вы.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>До начала: %n секунда</numerusform>
            <numerusform>До начала: %n секунды</numerusform>
            <numerusform>До начала: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Сколько секунд до начала записи сохраняется, чтобы ничего не потерялось, пока разговор обнаруживается.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Изображение в окне</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Изображение внизу</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Верхняя полоса движется, когда вы говорите, нижняя — когда что-то воспроизводится.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Приложения с особым ответом</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Удалить ответ для %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 снова будет следовать значению по умолчанию.</translation>
    </message>
</context>
</TS>
