<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Esta conversación aún se está grabando</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>El sonido de esta conversación ya no está</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Aún no hay ningún reconocedor configurado. Añade uno en Ajustes, en Transcripción.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Escuchándola…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Esta conversación no se ha transcrito. Configura un reconocedor en los ajustes y pulsa Transcribir.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>El reconocedor no ha oído nada en esta conversación. Suele deberse a silencio, a una llamada demasiado corta o a un idioma equivocado; prueba otro reconocedor de la lista de arriba.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta línea</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiar toda la transcripción</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Esta conversación se está transcribiendo ahora</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Enviar esta conversación al reconocedor</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Usar esta transcripción</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Hacer que esta sea la transcripción que usan la búsqueda y los resúmenes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Eliminar esta transcripción</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Como texto</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Como subtítulos (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Como subtítulos (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Original (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>¿Eliminar esta transcripción?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>La conversación y su sonido no se tocan. Se elimina lo que el reconocedor sacó de ella, y también su respuesta original guardada junto al archivo.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Guardar la transcripción</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtítulos (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Archivos de datos (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>de forma predeterminada</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Pulsa para cambiar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Una conversación se transcribe cuando lo pides en la ventana de grabaciones, o sola si has activado el procesamiento en Procesamiento. Un reconocedor en tu propio equipo no cuesta nada; uno en la nube cobra por minuto de audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Reconocedores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Aún no hay nada configurado. Un servidor Whisper en tu propio equipo mantiene todas las conversaciones en casa; OpenAI necesita una clave y conexión a internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transcribe conversaciones grabadas</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Escucha mientras transcurre una conversación</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
</context>
</TS>
