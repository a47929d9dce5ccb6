<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integráció</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Elmentve — gépeljen a cseréhez</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookok</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Más rendszer értesítése a hívásokról</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Minden alább bejelölt eseménynél egy kérés kerül elküldésre.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Cím, például </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metódus</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Események</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Lekérdezéssablon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ezt a telefon nem ismeri: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Például: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Használható: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Fejléc neve</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Fejléc értéke</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Tesztesemény küldése</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Egy eseményt küld egy soha meg nem történt hívásról.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Helyi vezérlés</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>A számítógép más programjai vezérelhetik a telefont</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Egy kis webes felület, amely csak ennek a számítógépnek válaszol — a hálózatról semmi sem érheti el. Alább megadott token nélkül olvashat és vezérelheti a hívásokat: bármi, ami itt programot tud futtatni, felveheti a telefonját. Tokennel a tárolt adatokat is módosíthatja.</translation>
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
        <translation>Hozzáférés</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Az API saját oldalának megnyitása</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>A cím válaszként felsorolja mindazt, amit kiszolgál, angolul, böngészőből követhető hivatkozásokkal.</translation>
    </message>
</context>
</TS>
