<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ĉi tiu konversacio ankoraŭ estas registrata</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>La sono de ĉi tiu konversacio ne plu estas ĉi tie</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Neniu rekonilo estas ankoraŭ agordita. Aldonu unu en Agordoj, sub Transskribado.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (defaŭlta)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Aŭskultante ĝin…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Ĉi tiu konversacio ne estis transskribita. Agordu rekonilon en la agordoj, poste premu Transskribi.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>La rekonilo aŭdis nenion en ĉi tiu konversacio. Kutime tio estas silento, voko tro mallonga por aŭdi, aŭ la malĝusta lingvo — provu alian rekonilon el la supra listo.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopii ĉi tiun linion</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopii la tutan transskribon</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribi</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ĉi tiu konversacio estas transskribata nun</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Sendi ĉi tiun konversacion al la rekonilo</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Uzi ĉi tiun transskribon</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Igi ĉi tiun la transskribo, kiun uzas la serĉado kaj la resumoj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Konservi kiel…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Forigi ĉi tiun transskribon</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kiel teksto</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kiel subtekstoj (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kiel subtekstoj (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Fonto (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Ĉu forigi ĉi tiun transskribon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>La konversacio kaj ĝia sono restas netuŝitaj. Kion la rekonilo faris el ĝi malaperas, kaj ankaŭ ĝia propra respondo apud la dosiero.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Konservi la transskribon</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstaj dosieroj (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtekstoj (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datumdosieroj (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>defaŭlte</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Premu por ŝanĝi</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Konversacio estas transskribata, kiam vi petas ĝin en la fenestro de registraĵoj — aŭ memstare, se vi ŝaltis traktadon sub Traktado. Rekonilo en via propra komputilo kostas nenion por funkciigi; unu en la nubo fakturas po minuto de sono.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Rekoniloj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Nenio estas ankoraŭ agordita. Whisper-servilo en via propra komputilo tenas ĉiun konversacion en la domo; OpenAI bezonas ŝlosilon kaj interretan konekton.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transskribas registritajn konversaciojn</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Aŭskultas, dum konversacio okazas</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>malŝaltita</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
</context>
</TS>
