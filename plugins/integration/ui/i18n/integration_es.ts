<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Guardado: escribe para sustituirlo</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informar a otro sistema sobre las llamadas</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Se envía una solicitud por cada evento que marques abajo.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Dirección, por ejemplo </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Plantilla de consulta</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Este teléfono no conoce: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puedes usar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nombre de la cabecera</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor de la cabecera</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Enviar un evento de prueba</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envía un evento de una llamada que nunca existió.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Control local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permitir que otros programas de este equipo controlen el teléfono</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Una pequeña interfaz web que solo responde a este equipo: nada de la red puede alcanzarla. Sin un token abajo, puede leer y controlar llamadas: cualquier cosa que pueda ejecutar un programa aquí puede descolgar tu teléfono. Con un token, también puede cambiar lo que está guardado.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Abrir la página de la propia API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>La dirección responde con una lista de todo lo que ofrece, en inglés, con enlaces que puedes seguir desde un navegador.</translation>
    </message>
</context>
</TS>
