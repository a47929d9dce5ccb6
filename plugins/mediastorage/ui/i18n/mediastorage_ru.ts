<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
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
            <numerusform>Импортирован %n разговор.</numerusform>
            <numerusform>Импортировано %n разговора.</numerusform>
            <numerusform>Импортировано %n разговоров.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n файл не удалось прочитать как запись.</numerusform>
            <numerusform>%n файла не удалось прочитать как запись.</numerusform>
            <numerusform>%n файлов не удалось прочитать как запись.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Не удалось сохранить список.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Не удаётся показать список записей: база данных не открылась. Телефон продолжает записывать, а файлы находятся там, где указано в настройках.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Пока ничего не записано. Нажмите «Записать» во время вызова или включите запись всех вызовов в настройках.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Показать более старые разговоры</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Импортировать разговоры</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звуковые файлы (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Сохранить список</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Таблицы (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Сохранить запись</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звуковые файлы (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звук тоже будет удалён. Ничего о разговоре не сохранится. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Не разговор?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Запись будет удалена. %1 больше не будет записываться; список исключений находится в разделе «Настройки → Захват», там же его можно из него убрать. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Название разговора</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Как называется этот разговор. Изначально он назван по файлу, из которого импортирован.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Как называется этот разговор. Изначально он назван по приложению, в котором прозвучал.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показывается рядом с уже имеющимся названием разговора. Оставьте пустым, если не нужно.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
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
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Теперь последний день. Тот же день ещё раз — один день.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Нажмите первый день, затем последний.</translation>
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
        <translation>Участников: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звук удалён</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>идёт запись</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Не разговор</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Удалить эту запись</translation>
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
        <translation>Один вызов</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Все вызовы</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Исходящие</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захваченные</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортированные</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Выбрать даты…</translation>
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
        <translation>Любая категория</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Любой тег или сигнал</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Импортировать из файлов</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспортировать в CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Собеседник</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Обе стороны</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звук больше не хранится: его удалило правило хранения.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Не удалось открыть запись: файла нет там, где его ожидает библиотека, или он был перезаписан.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Этот разговор сейчас записывается. Его можно будет прослушать после окончания записи.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Сохранить копию записи · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Закрыть этот разговор</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Чей голос слушать</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Расшифровать или спросить модель…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>прекращено после %n попытки</numerusform>
            <numerusform>прекращено после %n попыток</numerusform>
            <numerusform>прекращено после %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>прекращено</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>прослушивание</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Убрать ошибки</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Скопировать ошибку</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
</TS>
