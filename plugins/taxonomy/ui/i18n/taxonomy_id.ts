<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>tinggi</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>dihapus</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kamus</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Kategori, label, atau tanda yang dapat diberikan pada percakapan. Daftar inilah yang diperlihatkan kepada model dan menjadi pilihan wajibnya, jadi jawaban selalu berupa sesuatu yang dapat Anda cari nanti.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Tampilkan yang dihapus</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Pokok percakapan; satu dipilih untuk setiap percakapan.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Label yang semuanya dapat berlaku untuk percakapan yang sama.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Tanda bahaya</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Hal-hal yang patut mendapat perhatian seseorang. Setiap temuan disimpan bersama kata-kata tempat hal itu ditemukan.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruksi</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Yang ditambahkan ke setiap prompt tentang bentuk jawaban dan bahasa penulisannya. Ditulis dalam bahasa program saat kamus diisi, dan tidak diubah ketika Anda menggantinya — Mulai dari awal-lah yang menulis ulang instruksi ini.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Mengembalikan setiap kamus seperti bawaan program. Pengelompokan percakapan Anda yang sudah ada tidak diubah.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kamus</translation>
    </message>
</context>
</TS>
