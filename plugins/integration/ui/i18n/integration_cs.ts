<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrace</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Uloženo — pište pro nahrazení</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooky</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informovat jiný systém o hovorech</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Pro každou událost zaškrtnutou níže se odešle požadavek.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresa, například </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Šablona dotazu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Tento telefon nezná: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Například: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Můžete použít: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Název hlavičky</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Hodnota hlavičky</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Odeslat testovací událost</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Odešle jednu událost pro hovor, který se nikdy neuskutečnil.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Místní ovládání</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Povolit jiným programům na tomto počítači ovládat telefon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Malé webové rozhraní, které odpovídá jen tomuto počítači — nic v síti se k němu nedostane. Bez tokenu níže smí číst a ovládat hovory: cokoli, co tu může spustit program, může zvednout váš telefon. S tokenem smí také měnit uložená data.</translation>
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
        <translation>Přístup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otevřít stránku API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odpoví seznamem všeho, co poskytuje, v angličtině, s odkazy, které lze otevřít v prohlížeči.</translation>
    </message>
</context>
</TS>
