<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ennek a beszélgetésnek a felvétele még tart</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Ennek a beszélgetésnek a hangja már nincs meg</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Még nincs beállított beszédfelismerő. Adjon hozzá egyet a Beállítások Átirat lapján.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (alapértelmezett)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Figyelés…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Erről a beszélgetésről még nem készült átirat. Állítson be egy beszédfelismerőt a beállításokban, majd nyomja meg az Átirat készítése gombot.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>A beszédfelismerő semmit sem hallott ebben a beszélgetésben. Ennek oka többnyire csend, túl rövid hívás vagy rossz nyelv — próbáljon ki egy másik beszédfelismerőt a fenti listából.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>A sor másolása</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>A teljes átirat másolása</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Átirat készítése</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>A beszélgetés átirata most készül</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>A beszélgetés elküldése a beszédfelismerőnek</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Ennek az átiratnak a használata</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Ez legyen az az átirat, amelyet a keresés és az összefoglalók használnak</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Mentés másként…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Az átirat törlése</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Szövegként</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Feliratként (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Feliratként (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Forrás (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Törli ezt az átiratot?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>A beszélgetés és a hangja érintetlen marad. Törlődik, amit a beszédfelismerő készített belőle, és a saját válasza is a fájl mellől.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Az átirat mentése</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Feliratok (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Adatfájlok (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>alapértelmezettként</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Nyomja meg a módosításhoz</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Egy beszélgetésről akkor készül átirat, amikor kéri a felvételek ablakában — vagy magától, ha a Feldolgozás alatt bekapcsolta a feldolgozást. A saját gépén futó beszédfelismerő semmibe sem kerül; a felhőben futó a hang perceiért számít fel díjat.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Beszédfelismerők</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Még semmi sincs beállítva. A saját gépén futó Whisper-kiszolgáló minden beszélgetést házon belül tart; az OpenAI-hoz kulcs és internetkapcsolat kell.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Felvett beszélgetések átiratának elkészítése</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Figyel, miközben a beszélgetés zajlik</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>ki</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Átirat</translation>
    </message>
</context>
</TS>
