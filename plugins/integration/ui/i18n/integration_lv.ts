<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrācija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Saglabāts — rakstiet, lai aizstātu</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Tīmekļa āķi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informēt citu sistēmu par zvaniem</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Par katru zemāk atzīmēto notikumu tiek nosūtīts pieprasījums.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adrese, piemēram, </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Notikumi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Vaicājuma veidne</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Šis tālrunis nezina: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Piemēram: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Var izmantot: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizācija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Galvenes nosaukums</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Galvenes vērtība</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Sūtīt testa notikumu</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Nosūta vienu notikumu par zvanu, kas nekad nav noticis.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokālā vadība</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Ļaut citām šī datora programmām vadīt tālruni</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Neliela tīmekļa saskarne, kas atbild tikai šim datoram — nekas tīklā to nevar sasniegt. Bez zemāk norādītas pilnvaras tā var lasīt un vadīt zvanus: jebkas, kas šeit var palaist programmu, var pacelt jūsu tālruni. Ar pilnvaru tā var arī mainīt saglabātos datus.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Pilnvara</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Piekļuve</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Atvērt API lapu</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adrese atbild ar visu tās pakalpojumu sarakstu angļu valodā, ar saitēm, kurām var sekot pārlūkā.</translation>
    </message>
</context>
</TS>
