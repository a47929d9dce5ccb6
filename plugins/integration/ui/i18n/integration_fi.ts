<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrointi</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Tallennettu — korvaa kirjoittamalla</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookit</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Kerro puheluista toiselle järjestelmälle</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Jokaisesta alla valitsemastasi tapahtumasta lähetetään pyyntö.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Osoite, esimerkiksi </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Menetelmä</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Tapahtumat</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Kyselypohja</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Tämä puhelin ei tunne: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Esimerkiksi: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Voit käyttää: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Valtuutus</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Otsakkeen nimi</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Otsakkeen arvo</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Lähetä testitapahtuma</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Lähettää yhden tapahtuman puhelusta, jota ei koskaan ollut.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Paikallinen ohjaus</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Anna tämän tietokoneen muiden ohjelmien ohjata puhelinta</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Pieni verkkokäyttöliittymä, joka vastaa vain tälle tietokoneelle — mikään verkossa ei tavoita sitä. Ilman alla olevaa tunnussanaa se voi lukea tietoja ja ohjata puheluita: mikä tahansa, joka voi suorittaa ohjelman täällä, voi vastata puhelimeesi. Tunnussanan kanssa se voi myös muuttaa tallennettuja tietoja.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Tunnussana</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Käyttöoikeus</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Avaa API:n oma sivu</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Osoite vastaa luettelolla kaikesta, mitä se tarjoaa, englanniksi, ja linkeillä, joita voi seurata selaimessa.</translation>
    </message>
</context>
</TS>
