<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Този разговор все още се записва</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звукът на този разговор вече го няма</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Още няма настроен разпознавател. Добавете такъв в настройките, в раздел „Транскрипция“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по подразбиране)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Слуша се…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Този разговор не е транскрибиран. Настройте разпознавател в настройките, после натиснете „Транскрибирай“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Разпознавателят не чу нищо в този разговор. Обикновено това е тишина, твърде кратко обаждане или грешен език — опитайте друг разпознавател от списъка по-горе.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирай този ред</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копирай цялата транскрипция</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрибирай</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Този разговор се транскрибира в момента</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Изпрати този разговор към разпознавателя</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Използвай тази транскрипция</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Направи тази транскрипцията, която използват търсенето и резюметата</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Запази като…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Изтрий тази транскрипция</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Като текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Като субтитри (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Като субтитри (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Изходни данни (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Изтриване на тази транскрипция?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Разговорът и звукът му остават непокътнати. Изчезва това, което разпознавателят е направил от него, както и собственият му отговор до файла.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Запази транскрипцията</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Субтитри (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Файлове с данни (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>по подразбиране</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Натиснете, за да промените</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Разговорът се транскрибира, когато го поискате в прозореца със записи — или сам, ако сте включили обработката в „Обработка“. Разпознавател на вашия компютър не струва нищо; такъв в облака таксува всяка минута звук.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Разпознаватели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Още нищо не е настроено. Whisper сървър на вашия компютър държи всеки разговор в сградата; OpenAI изисква ключ и интернет връзка.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Транскрибира записани разговори</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слуша, докато тече разговор</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>изключен</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипция</translation>
    </message>
</context>
</TS>
