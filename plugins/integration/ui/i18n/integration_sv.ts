<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Sparat — skriv för att ersätta det</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informera ett annat system om samtal</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>En förfrågan skickas för varje händelse som du markerar nedan.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adress, till exempel </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Frågemall</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Telefonen känner inte till: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Till exempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan använda: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Auktorisering</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Rubriknamn</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Rubrikvärde</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Skicka en testhändelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Skickar en händelse för ett samtal som aldrig har ägt rum.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styrning</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Låt andra program på den här datorn styra telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Ett litet webbgränssnitt som bara svarar den här datorn — inget i nätverket kan nå det. Utan en token nedan kan det läsa och styra samtal: allt som kan köra ett program här kan lyfta din telefon. Med en token kan det också ändra det som är sparat.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Öppna API:ets egen sida</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarar med en lista över allt den erbjuder, på engelska, med länkar som du kan följa i en webbläsare.</translation>
    </message>
</context>
</TS>
