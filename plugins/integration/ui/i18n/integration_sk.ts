<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrácia</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Uložené — píšte pre nahradenie</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooky</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informovať iný systém o hovoroch</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Pre každú udalosť začiarknutú nižšie sa odošle požiadavka.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresa, napríklad </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Udalosti</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Šablóna dopytu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Tento telefón nepozná: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Napríklad: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Môžete použiť: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizácia</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Názov hlavičky</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Hodnota hlavičky</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Odoslať testovaciu udalosť</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Odošle jednu udalosť pre hovor, ktorý sa nikdy neuskutočnil.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokálne ovládanie</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Povoliť iným programom na tomto počítači ovládať telefón</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Malé webové rozhranie, ktoré odpovedá len tomuto počítaču — nič v sieti sa k nemu nedostane. Bez tokenu nižšie smie čítať a ovládať hovory: čokoľvek, čo tu môže spustiť program, môže zdvihnúť váš telefón. S tokenom smie aj meniť uložené údaje.</translation>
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
        <translation>Prístup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvoriť stránku API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odpovie zoznamom všetkého, čo poskytuje, v angličtine, s odkazmi, ktoré sa dajú otvoriť v prehliadači.</translation>
    </message>
</context>
</TS>
