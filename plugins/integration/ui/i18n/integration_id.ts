<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrasi</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Tersimpan — ketik untuk menggantinya</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Beri tahu sistem lain tentang panggilan</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Permintaan dikirim untuk setiap peristiwa yang Anda centang di bawah.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Alamat, misalnya </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Peristiwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Templat kueri</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Telepon ini tidak mengenal: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Contoh: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Anda dapat memakai: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Otorisasi</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nama header</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Nilai header</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Kirim peristiwa uji</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Mengirim satu peristiwa untuk panggilan yang tidak pernah terjadi.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Kendali lokal</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Izinkan program lain di komputer ini mengendalikan telepon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Antarmuka web kecil yang hanya menjawab komputer ini — tidak ada apa pun di jaringan yang dapat menjangkaunya. Tanpa token di bawah, antarmuka ini dapat membaca dan mengendalikan panggilan: apa pun yang dapat menjalankan program di sini dapat mengangkat telepon Anda. Dengan token, antarmuka ini juga dapat mengubah data yang tersimpan.</translation>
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
        <translation>Akses</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Buka halaman API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Alamat ini menjawab dengan daftar semua yang dilayaninya, dalam bahasa Inggris, dengan tautan yang dapat Anda ikuti dari peramban.</translation>
    </message>
</context>
</TS>
