<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
