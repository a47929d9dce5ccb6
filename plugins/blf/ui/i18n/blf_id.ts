<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tombol</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Tombol memanggil nomornya dengan satu tekanan. Tombol yang memantau salurannya juga menampilkan lampu: hijau saat saluran bebas, kuning saat berdering, merah saat panggilan berlangsung, dan abu-abu saat sentral tidak memberi tahu.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Belum ada tombol. Tambahkan satu, dan panel akan muncul di samping papan panggil.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Naikkan</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Turunkan</translation>
    </message>
</context>
</TS>
