<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Lõimimine</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvestatud — asendamiseks kirjuta</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Veebihaagid</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Teavita teist süsteemi kõnedest</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Iga allpool märgitud sündmuse kohta saadetakse päring.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Aadress, näiteks </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Meetod</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sündmused</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Päringumall</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>See telefon ei tea: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Näiteks: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Saad kasutada: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoriseerimine</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Päise nimi</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Päise väärtus</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Saada testsündmus</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Saadab ühe sündmuse kõne kohta, mida kunagi ei toimunud.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Kohalik juhtimine</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Luba selle arvuti teistel programmidel telefoni juhtida</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Väike veebiliides, mis vastab ainult sellele arvutile — miski võrgus ei pääse sellele ligi. Ilma allpool oleva tõendita võib see lugeda ja kõnesid juhtida: kõik, mis suudab siin programmi käivitada, saab sinu telefonile vastata. Tõendiga saab see muuta ka salvestatud andmeid.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Tõend</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Juurdepääs</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Ava API enda leht</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Aadress vastab loendiga kõigest, mida see pakub, inglise keeles ja linkidega, mida saab brauseris järgida.</translation>
    </message>
</context>
</TS>
