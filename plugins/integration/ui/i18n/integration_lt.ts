<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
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
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Išsaugota — rašykite, kad pakeistumėte</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Žiniatinklio kabliukai</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Pranešti kitai sistemai apie skambučius</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Už kiekvieną toliau pažymėtą įvykį siunčiama užklausa.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresas, pavyzdžiui, </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Įvykiai</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Užklausos šablonas</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Šis telefonas nežino: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Pavyzdžiui: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Galima naudoti: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizacija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Antraštės pavadinimas</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Antraštės reikšmė</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Siųsti bandomąjį įvykį</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Išsiunčia vieną įvykį apie niekada neįvykusį skambutį.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Vietinis valdymas</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Leisti kitoms šio kompiuterio programoms valdyti telefoną</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Nedidelė žiniatinklio sąsaja, atsakanti tik šiam kompiuteriui — niekas tinkle jos nepasiekia. Be toliau nurodyto prieigos rakto ji gali skaityti ir valdyti skambučius: bet kas, kas čia gali paleisti programą, gali atsiliepti jūsų telefonu. Su prieigos raktu ji gali keisti ir saugomus duomenis.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Prieigos raktas</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Prieiga</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Atidaryti API puslapį</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresas atsako visų savo teikiamų dalykų sąrašu anglų kalba su nuorodomis, kuriomis galima eiti naršyklėje.</translation>
    </message>
</context>
</TS>
