<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Дії</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Імпортовано %n розмову.</numerusform>
            <numerusform>Імпортовано %n розмови.</numerusform>
            <numerusform>Імпортовано %n розмов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n файл не вдалося прочитати як запис.</numerusform>
            <numerusform>%n файли не вдалося прочитати як запис.</numerusform>
            <numerusform>%n файлів не вдалося прочитати як запис.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Не вдалося зберегти список.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Не вдається показати список записів: база даних не відкрилася. Телефон і далі записує, а файли розташовані там, де вказано в налаштуваннях.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Нічого не знайдено.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Поки нічого не записано. Натисніть «Записати» під час дзвінка або ввімкніть запис усіх дзвінків у налаштуваннях.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Показати старіші розмови</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Імпортувати розмови</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукові файли (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Зберегти список</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Таблиці (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Зберегти запис</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звукові файли (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Видалити цей запис?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звук теж буде видалено. Нічого про розмову не збережеться. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Не розмова?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Запис буде видалено. %1 більше не записуватиметься; список винятків є в розділі «Налаштування → Захоплення», там само його можна з нього прибрати. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Назва розмови</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Як називається ця розмова. Спочатку її названо за файлом, з якого імпортовано.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Як називається ця розмова. Спочатку її названо за програмою, у якій вона прозвучала.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показується поруч із наявною назвою розмови. Залиште порожнім, якщо не потрібно.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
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
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Тепер останній день. Той самий день ще раз — один день.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Натисніть перший день, потім останній.</translation>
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
        <translation>Учасників: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звук видалено</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>іде запис</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Не розмова</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Видалити цей запис</translation>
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
        <translation>Один дзвінок</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Усі дзвінки</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Вхідні</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Вихідні</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захоплені</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Імпортовані</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференції</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>За весь час</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Вибрати дати…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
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
        <translation>Будь-яка категорія</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Будь-який тег чи сигнал</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Імпортувати з файлів</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Експортувати в CSV</translation>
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
        <translation>Співрозмовник</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Обидві сторони</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звук більше не зберігається: його видалило правило зберігання.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Не вдалося відкрити запис: файлу немає там, де його очікує бібліотека, або його перезаписано.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ця розмова зараз записується. Її можна буде прослухати після завершення запису.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Зберегти копію запису · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Закрити цю розмову</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Чий голос слухати</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Транскрибувати чи запитати модель…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>припинено після %n спроби</numerusform>
            <numerusform>припинено після %n спроб</numerusform>
            <numerusform>припинено після %n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>припинено</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>прослуховування</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Прибрати помилки</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Скопіювати помилку</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
</context>
</TS>
