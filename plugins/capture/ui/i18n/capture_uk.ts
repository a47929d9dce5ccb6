<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Захоплення</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Інша програма</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Запис: %1 — натисніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Записати розмову, що відбувається в іншій програмі</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ця збірка поки не вміє записувати інші програми в цій системі.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Увімкніть захоплення в налаштуваннях, щоб записати розмову, що відбувається в іншій програмі.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Звукову карту використовує телефон. Захоплення чекає, доки вона звільниться.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Очікування розмови в іншій програмі.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Готово. Натисніть «Записати», коли почнеться розмова.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захоплення</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Інша програма</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Натисніть, щоб перейменувати</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Записати цю розмову</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Захоплення · очікування розмови</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Захоплення · готово</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Інша програма</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Натисніть, щоб перейменувати</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Записати цю розмову</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Назва запису</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Під цією назвою запис буде в списку. Її можна змінити пізніше у вікні записів.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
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
        <translation>Співрозмовник</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Питати</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захоплення</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ця збірка поки не вміє записувати інші програми в цій системі.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Дозволити захоплення звуку</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Нагадувати, що треба попередити інших про запис</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Автоматичний початок</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Що відбувається, коли в іншій програмі виявлено розмову. Запитання нічого не коштує: секунди до вашої відповіді вже зберігаються.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ця збірка поки не вміє помічати початок розмови в цій системі. Записи, які ви починаєте самі, працюють як зазвичай.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Записується все, що відтворює комп’ютер, а не лише розмова. Телефон не може оголосити про запис на чужій зустрічі, тож повідомити про це маєте ви.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>До початку: %n секунда</numerusform>
            <numerusform>До початку: %n секунди</numerusform>
            <numerusform>До початку: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Скільки секунд до початку запису зберігається, щоб нічого не загубилося, поки розмову виявляють.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Зображення у вікні</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Зображення внизу</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Верхня смуга рухається, коли ви говорите, нижня — коли щось відтворюється.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Програми з окремою відповіддю</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Видалити відповідь для %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 знову дотримуватиметься значення за замовчуванням.</translation>
    </message>
</context>
</TS>
