<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
