<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Gemt — skriv for at erstatte den</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Fortæl et andet system om opkald</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Der sendes en forespørgsel for hver hændelse, du sætter flueben ved nedenfor.</translation>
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
        <translation>Hændelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Forespørgselsskabelon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Denne telefon kender ikke: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruge: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernavn</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerværdi</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Send en testhændelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sender én hændelse for et opkald, der aldrig fandt sted.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styring</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Lad andre programmer på denne computer styre telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>En lille webgrænseflade, der kun svarer denne computer — intet på netværket kan nå den. Uden et token nedenfor må den læse og styre opkald: alt, der kan køre et program her, kan tage din telefon. Med et token kan den også ændre det, der er gemt.</translation>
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
        <translation>Adgang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Åbn API&apos;ets egen side</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarer med en liste over alt, hvad den leverer, på engelsk, med links, du kan følge fra en browser.</translation>
    </message>
</context>
</TS>
