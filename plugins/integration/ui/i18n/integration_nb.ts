<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrasjon</translation>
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
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Lagret – skriv for å erstatte</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooker</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Fortell et annet system om anrop</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Det sendes en forespørsel for hver hendelse du krysser av for nedenfor.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresse, for eksempel </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Hendelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Spørringsmal</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Denne telefonen kjenner ikke: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruke: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernavn</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerverdi</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Send en testhendelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sender én hendelse for et anrop som aldri fant sted.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styring</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>La andre programmer på denne datamaskinen styre telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Et lite nettgrensesnitt som bare svarer denne datamaskinen – ingenting på nettverket kan nå det. Uten et token nedenfor kan det lese og styre anrop: alt som kan kjøre et program her, kan ta telefonen din. Med et token kan det også endre det som er lagret.</translation>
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
        <translation>Tilgang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Åpne API-ets egen side</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarer med en liste over alt den tilbyr, på engelsk, med lenker du kan følge fra en nettleser.</translation>
    </message>
</context>
</TS>
