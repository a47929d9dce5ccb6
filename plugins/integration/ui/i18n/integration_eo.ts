<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integriĝo</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Alglui</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Elekti ĉion</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Konservita — tajpu por anstataŭigi ĝin</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Retkroĉiloj</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informi alian sistemon pri vokoj</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Peto estas sendata por ĉiu evento, kiun vi markas sube.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adreso, ekzemple </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventoj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Ŝablono de la demando</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ĉi tiu telefono ne konas: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ekzemple: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vi povas uzi: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Rajtigo</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nomo de la kaplinio</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valoro de la kaplinio</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Sendi testan eventon</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sendas unu eventon por voko, kiu neniam okazis.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Loka regado</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Lasi aliajn programojn en ĉi tiu komputilo regi la telefonon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Malgranda reta interfaco, kiu respondas nur al ĉi tiu komputilo — nenio en la reto povas atingi ĝin. Sen ĵetono sube, ĝi rajtas legi kaj regi vokojn: io ajn, kio povas ruli programon ĉi tie, povas respondi vian telefonon. Kun ĵetono, ĝi ankaŭ povas ŝanĝi tion, kio estas konservita.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Pordo</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Ĵetono</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Aliro</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Malfermi la propran paĝon de la API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>La adreso respondas per listo de ĉio, kion ĝi servas, en la angla, kun ligiloj, kiujn vi povas sekvi el retumilo.</translation>
    </message>
</context>
</TS>
