<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Aún no hay líneas.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>La grabación empieza cuando se contesta la llamada, nunca antes, así que ni el tono de llamada ni los números que marcas quedan en el archivo.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consentimiento</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>En muchos lugares (la mayor parte de Europa y varios estados de EE. UU.) grabar una conversación sin avisar a la otra parte es ilegal. La decisión es tuya.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>El aviso sonoro incluido</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Si no se elige nada, el teléfono reproduce un breve aviso sonoro.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Elegir el anuncio</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervalo del tono: %n segundo</numerusform>
            <numerusform>Intervalo del tono: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Incluir el aviso en la grabación</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>El anuncio y el tono se reproducen para las personas de la llamada. Si activas esto, también quedan en el archivo.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferencias</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Un archivo por persona</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Una llamada es un archivo estéreo: tú en un canal y todos los demás en el otro. En una conferencia, el segundo canal es una mezcla, así que un archivo extra por persona es lo que permite que una transcripción diga quién dijo qué.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservación</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Periodo de conservación</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Límite de almacenamiento</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Archivos por persona</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Umbral de espacio en disco</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Una grabación que hayas fijado nunca se elimina por ninguno de estos, y sigue contando para el límite. Una hora de conversación ocupa unos 30 MB.</translation>
    </message>
</context>
</TS>
