<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Этот разговор ещё записывается</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звука этого разговора больше нет</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Распознаватель ещё не настроен. Добавьте его в настройках, в разделе «Расшифровка».</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Распознавание…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Этот разговор не расшифрован. Настройте распознаватель в настройках, а затем нажмите «Расшифровать».</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Распознаватель ничего не услышал в этом разговоре. Обычно это тишина, слишком короткий вызов или неверный язык — попробуйте другой распознаватель из списка выше.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Скопировать эту строку</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Скопировать всю расшифровку</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Этот разговор сейчас расшифровывается</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Отправить этот разговор распознавателю</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Использовать эту расшифровку</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Сделать эту расшифровку основной для поиска и сводок</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Удалить эту расшифровку</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Как текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Как субтитры (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Как субтитры (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Исходные данные (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Удалить эту расшифровку?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Разговор и его звук не затрагиваются. Удаляется то, что распознаватель из него сделал, а также его собственный ответ рядом с файлом.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Сохранить расшифровку</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Субтитры (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Файлы данных (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Нажмите, чтобы изменить</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Разговор расшифровывается, когда вы просите об этом в окне записей, — или сам, если вы включили обработку в разделе «Обработка». Распознаватель на вашем компьютере ничего не стоит в работе; облачный берёт плату за каждую минуту звука.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Распознаватели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Пока ничего не настроено. Сервер Whisper на вашем компьютере оставляет все разговоры внутри организации; для OpenAI нужны ключ и подключение к интернету.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Расшифровывает записанные разговоры</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слушает во время разговора</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>выключен</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
</context>
</TS>
