<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Овај разговор се још снима</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звука овог разговора више нема</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Још ниједан препознавач није подешен. Додајте га у подешавањима, под „Транскрипција“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (подразумевани)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Слушање…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Овај разговор није транскрибован. Подесите препознавач у подешавањима, па притисните „Транскрибуј“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Препознавач у овом разговору није чуо ништа. Обично је у питању тишина, прекратак позив или погрешан језик — покушајте са другим препознавачем са списка изнад.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирај овај ред</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копирај цео транскрипт</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрибуј</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Овај разговор се управо транскрибује</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Пошаљи овај разговор препознавачу</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Користи ову транскрипцију</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Нека ово буде транскрипција коју користе претрага и сажеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сачувај као…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Обриши ову транскрипцију</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Као текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Као титлови (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Као титлови (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Извор (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Обрисати ову транскрипцију?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Разговор и његов звук остају нетакнути. Нестаје оно што је препознавач направио од њега, а са тим и његов сопствени одговор поред датотеке.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Сачувај транскрипт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуалне датотеке (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Титлови (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Датотеке података (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>подразумевано</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Притисните да промените</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Разговор се транскрибује када то затражите у прозору са снимцима — или сам, ако сте укључили обраду под „Обрада“. Препознавач на вашем рачунару ништа не кошта; онај у облаку наплаћује по минуту звука.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Препознавачи</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Још ништа није подешено. Whisper сервер на вашем рачунару држи сваки разговор у кући; OpenAI захтева кључ и интернет-везу.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Транскрибује снимљене разговоре</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слуша док разговор траје</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>искључен</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
</context>
</TS>
