<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Shranjeno — tipkajte, da ga zamenjate</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Spletni kaveljčki</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obveščaj drug sistem o klicih</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za vsak dogodek, ki ga označite spodaj, se pošlje zahteva.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Naslov, na primer </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Dogodki</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Predloga poizvedbe</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ta telefon ne pozna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Uporabite lahko: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Pooblastilo</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Ime glave</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Vrednost glave</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Pošlji preizkusni dogodek</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Pošlje en dogodek za klic, ki se nikoli ni zgodil.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dovoli drugim programom v tem računalniku, da upravljajo telefon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Majhen spletni vmesnik, ki odgovarja samo temu računalniku — nič v omrežju ga ne more doseči. Brez spodnjega žetona lahko bere in upravlja klice: karkoli lahko tukaj zažene program, lahko dvigne vašo slušalko. Z žetonom lahko tudi spreminja, kar je shranjeno.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Žeton</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostop</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Odpri lastno stran API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Naslov odgovori s seznamom vsega, kar ponuja, v angleščini, s povezavami, ki jim lahko sledite v brskalniku.</translation>
    </message>
</context>
</TS>
