<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Изчисти търсенето</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Действия</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n разговор е импортиран.</numerusform>
            <numerusform>%n разговора са импортирани.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n файл не можа да бъде прочетен като запис.</numerusform>
            <numerusform>%n файла не можаха да бъдат прочетени като запис.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Списъкът не можа да бъде запазен.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Записите не могат да бъдат изброени: базата данни не се отвори. Телефонът продължава да записва и файловете са там, където казват настройките.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Нищо не съвпада с това, което търсите.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Още нищо не е записано. Натиснете „Запиши“ по време на обаждане или настройте телефона да записва всяко обаждане в настройките.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Зареждане…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Покажи по-стари разговори</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Импортиране на разговори</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукови файлове (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Запази списъка</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронни таблици (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Запази записа</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звукови файлове (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Изтриване на този запис?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звукът също изчезва. Нищо за разговора не се запазва. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Не е разговор?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Записът изчезва. %1 престава да се записва от сега нататък; „Настройки → Прихващане“ изброява изключените и може да го махне от списъка. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Име на този разговор</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Как се казва този разговор. Пристигнал е с името на файла, от който е внесен.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Как се казва този разговор. Пристигнал е с името на приложението, в което е чут.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показва се до името, което разговорът вече има. Оставете празно, ако не е нужно.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Предишният месец</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Следващият месец</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Сега последният ден. Същият отново е един ден.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Натиснете първия ден, после последния.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 души</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звукът е изтрит</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>записва се</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Откачи</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Закачи</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувай</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Не е разговор</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Изтрий този запис</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Едно обаждане</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Всички обаждания</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящи</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Изходящи</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Прихванати</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортирани</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Закачени</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>По всяко време</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последните 7 дни</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Избери дати…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Всяка категория</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Всеки етикет или сигнал</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Импортиране от файл(ове)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Експортиране в CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Аз</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Събеседник</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>И двете страни</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пусни</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звукът вече не се пази: правило за съхранение го е изтрило.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Този запис не можа да бъде отворен: файлът не е там, където казва библиотеката, или нещо друго го е презаписало.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Този разговор се записва в момента. Може да бъде пуснат, след като записът спре.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Запази копие на този запис · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Затвори този разговор</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Кой глас да се слуша</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Транскрибирай или питай модел…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>отказано след %n опит</numerusform>
            <numerusform>отказано след %n опита</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>отказано</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>слуша</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>изчаква</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрий</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Изчисти неуспешните</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Копирай грешката</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
</context>
</TS>
