<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integratie</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Opgeslagen — typ om te vervangen</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Een ander systeem over gesprekken informeren</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Voor elke gebeurtenis die je hieronder aanvinkt, wordt een aanvraag verzonden.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adres, bijvoorbeeld </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Querysjabloon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Deze telefoon kent niet: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Beschikbaar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisatie</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernaam</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerwaarde</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Testgebeurtenis verzenden</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Verzendt één gebeurtenis voor een gesprek dat nooit heeft plaatsgevonden.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokale bediening</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Andere programma&apos;s op deze computer de telefoon laten bedienen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Een kleine webinterface die alleen deze computer antwoordt — niets op het netwerk kan hem bereiken. Zonder token hieronder mag hij lezen en gesprekken bedienen: alles wat hier een programma kan uitvoeren, kan je telefoon opnemen. Met een token kan hij ook wijzigen wat is opgeslagen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>De eigen pagina van de API openen</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Het adres antwoordt met een lijst van alles wat het aanbiedt, in het Engels, met links die je vanuit een browser kunt volgen.</translation>
    </message>
</context>
</TS>
