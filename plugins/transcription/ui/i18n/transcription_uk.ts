<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипція</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ця розмова ще записується</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звуку цієї розмови більше немає</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Розпізнавач ще не налаштовано. Додайте його в налаштуваннях, у розділі «Транскрибування».</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (за замовчуванням)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Розпізнавання…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Цю розмову не транскрибовано. Налаштуйте розпізнавач у налаштуваннях, а потім натисніть «Транскрибувати».</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Розпізнавач нічого не почув у цій розмові. Зазвичай це тиша, надто короткий дзвінок чи неправильна мова — спробуйте інший розпізнавач зі списку вище.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Скопіювати цей рядок</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Скопіювати всю транскрипцію</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрибувати</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ця розмова зараз транскрибується</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Надіслати цю розмову розпізнавачу</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Використовувати цю транскрипцію</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Зробити цю транскрипцію основною для пошуку й підсумків</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Видалити цю транскрипцію</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Як текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Як субтитри (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Як субтитри (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Вихідні дані (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Видалити цю транскрипцію?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Розмова та її звук не зачіпаються. Видаляється те, що розпізнавач із неї зробив, а також його власна відповідь поруч із файлом.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Зберегти транскрипцію</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Субтитри (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Файли даних (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>за замовчуванням</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Натисніть, щоб змінити</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрибування</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Розмову транскрибують, коли ви просите про це у вікні записів, — або автоматично, якщо ви ввімкнули обробку в розділі «Обробка». Розпізнавач на вашому комп’ютері нічого не коштує в роботі; хмарний бере плату за кожну хвилину звуку.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Розпізнавачі</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Поки нічого не налаштовано. Сервер Whisper на вашому комп’ютері лишає всі розмови всередині організації; для OpenAI потрібні ключ і підключення до інтернету.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Транскрибує записані розмови</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слухає під час розмови</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>вимкнено</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрибування</translation>
    </message>
</context>
</TS>
