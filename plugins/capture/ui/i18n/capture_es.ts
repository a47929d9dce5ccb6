<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Grabando %1: pulsa para detener</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Grabar una conversación que tiene lugar en otra aplicación</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta compilación aún no puede grabar otras aplicaciones en este sistema.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Actívalo en Ajustes para grabar una conversación que tiene lugar en otra aplicación.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>El teléfono está usando la tarjeta de sonido. La captura espera a que termine.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Esperando una conversación en otra aplicación.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Listo. Pulsa Grabar cuando empiece una conversación.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pulsa para renombrar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Grabar esta conversación</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Captura · esperando una conversación</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Captura · lista</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pulsa para renombrar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Grabar esta conversación</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Pon nombre a esta grabación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Es el nombre con el que aparece la grabación en la lista. Se puede cambiar después en la ventana de grabaciones.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>El otro lado</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Preguntarme</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta compilación aún no puede grabar otras aplicaciones en este sistema.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permitir la captura de sonido</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Recordarme que avise a los demás de la grabación</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Qué ocurre cuando se detecta una conversación en otra aplicación. Preguntar no hace perder nada: los segundos anteriores a tu respuesta ya se conservan.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Esta compilación aún no puede detectar el inicio de una conversación en este sistema. Las grabaciones que inicies tú funcionan como siempre.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Se graba todo lo que reproduce el equipo, no solo la conversación. Este teléfono no puede anunciar una grabación en la reunión de otra persona, así que decirlo te corresponde a ti.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Antes del inicio: %n segundo</numerusform>
            <numerusform>Antes del inicio: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Segundos anteriores al inicio de una grabación que se conservan, para no perder nada mientras se detecta la conversación.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Imagen en la ventana</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Imagen en la parte inferior</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La barra superior se mueve cuando hablas; la inferior, cuando algo suena.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplicaciones con otra respuesta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>¿Eliminar la respuesta para %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 volverá a seguir el comportamiento predeterminado.</translation>
    </message>
</context>
</TS>
