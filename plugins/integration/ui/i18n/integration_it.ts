<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrazione</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvato — scrivi per sostituirlo</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informa un altro sistema delle chiamate</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Per ogni evento spuntato qui sotto viene inviata una richiesta.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Indirizzo, per esempio </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Modello della query</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Questo telefono non conosce: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Per esempio: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puoi usare: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valore dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Invia un evento di prova</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Invia un evento per una chiamata mai avvenuta.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Controllo locale</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Consenti ad altri programmi di questo computer di comandare il telefono</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Una piccola interfaccia web che risponde solo a questo computer — nulla sulla rete può raggiungerla. Senza un token qui sotto può leggere e controllare le chiamate: qualsiasi cosa possa eseguire un programma qui può rispondere al tuo telefono. Con un token può anche modificare ciò che è memorizzato.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Apri la pagina dell&apos;API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>L&apos;indirizzo risponde con l&apos;elenco di tutto ciò che offre, in inglese, con link che puoi seguire da un browser.</translation>
    </message>
</context>
</TS>
