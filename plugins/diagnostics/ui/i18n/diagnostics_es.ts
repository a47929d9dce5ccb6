<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>marcando</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>llamando</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>sonando</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>finalizada</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Aún no se ha negociado ningún códec</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · cifrado</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · envía carga útil %2, recibe %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 en total)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registros aceptados</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registros rechazados</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Llamadas recibidas</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Llamadas realizadas</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Llamadas contestadas</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Llamadas perdidas</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Llamadas rechazadas</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Llamadas fallidas</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Solicitudes a este teléfono</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Solicitudes rechazadas</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks entregados</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks fallidos</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks descartados</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>No hay llamadas en este momento.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nada coincide con lo que has escrito.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Aún no hay nada. Esta ventana empieza vacía cada vez que se abre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Las llamadas se conservan hasta que se cierra esta ventana.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de %1 por %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>a %1 por %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copiar el mensaje</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Se ha descartado %n mensaje antiguo para mantener esta ventana pequeña.</numerusform>
            <numerusform>Se han descartado %n mensajes antiguos para mantener esta ventana pequeña.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Se ha descartado %n llamada antigua para mantener esta ventana pequeña.</numerusform>
            <numerusform>Se han descartado %n llamadas antiguas para mantener esta ventana pequeña.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Aún no hay audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>El audio se ha detenido; estas son sus últimas cifras.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Enviados: %1 paquetes, %2, %3 perdidos</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Recibidos: %1 paquetes, %2, %3 perdidos, %4 descartados</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Fluctuación %1 · ida y vuelta %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>La cifra de pérdidas de lo enviado es la que informa el otro extremo, no la nuestra.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totales desde el inicio</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>La ruta está en el portapapeles</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Abrir el diagnóstico</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Cada mensaje SIP que este teléfono envía o recibe, en el momento en que ocurre, con las estadísticas de audio de las llamadas en curso. Solo recopila mientras está abierto y no guarda nada al cerrarse.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detalle del registro</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Tiene efecto al momento, incluso en una llamada que ya está en curso, que es justo la que quieres registrar. El nivel más detallado anota cada mensaje SIP; es grande, y las contraseñas se eliminan antes de escribir nada, así que el archivo se puede enviar con seguridad en una solicitud de asistencia.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Enviar una copia al registro del sistema</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Para equipos cuyos registros se recopilan de forma centralizada. El archivo de abajo se escribe en cualquier caso, y es el que hay que adjuntar a una solicitud de asistencia.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Para leerlo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Vacía el registro justo antes de reproducir un problema. No se puede deshacer.</translation>
    </message>
</context>
</TS>
