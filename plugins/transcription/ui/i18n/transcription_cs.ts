<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Tento rozhovor se stále nahrává</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Zvuk tohoto rozhovoru už tu není</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Zatím není nastaven žádný rozpoznávač. Přidejte ho v Nastavení, v části Přepis.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (výchozí)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Poslouchá se…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Tento rozhovor nebyl přepsán. Nastavte rozpoznávač v nastavení a pak stiskněte Přepsat.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Rozpoznávač v tomto rozhovoru nic neslyšel. Obvykle jde o ticho, příliš krátký hovor nebo nesprávný jazyk — zkuste jiný rozpoznávač ze seznamu výše.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovat tento řádek</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopírovat celý přepis</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Tento rozhovor se právě přepisuje</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Odeslat tento rozhovor rozpoznávači</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Použít tento přepis</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Nastavit tento přepis jako ten, který používá vyhledávání a shrnutí</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Smazat tento přepis</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Jako text</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Jako titulky (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Jako titulky (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Zdroj (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Smazat tento přepis?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Rozhovor a jeho zvuk zůstanou nedotčeny. Zmizí to, co z něj rozpoznávač vytvořil, i jeho vlastní odpověď uložená vedle souboru.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Uložit přepis</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Titulky (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datové soubory (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Stisknutím změníte</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Rozhovor se přepíše, když o to požádáte v okně nahrávek — nebo sám, pokud jste v části Zpracování zapnuli zpracování. Rozpoznávač na vašem počítači nic nestojí; služba v cloudu si účtuje každou minutu zvuku.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Rozpoznávače</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Zatím není nic nastaveno. Server Whisper na vašem počítači udrží každý rozhovor ve firmě; OpenAI vyžaduje klíč a připojení k internetu.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Přepisuje nahrané rozhovory</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Poslouchá průběžně během rozhovoru</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>vypnutý</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
</context>
</TS>
