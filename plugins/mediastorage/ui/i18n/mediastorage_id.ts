<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Tindakan</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n percakapan diimpor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n berkas tidak dapat dibaca sebagai rekaman.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Daftar tidak dapat disimpan.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Rekaman tidak dapat ditampilkan: basis data tidak dapat dibuka. Telepon tetap merekam, dan berkasnya berada di tempat yang disebutkan pengaturan.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Tidak ada yang cocok dengan yang Anda cari.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Belum ada yang direkam. Tekan Rekam saat panggilan, atau atur telepon agar merekam setiap panggilan di Pengaturan.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Mengambil…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Tampilkan percakapan yang lebih lama</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Impor percakapan</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Berkas suara (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Simpan daftar</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Lembar kerja (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Simpan rekaman</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Berkas suara (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Hapus rekaman ini?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Audionya juga ikut hilang. Tidak ada yang disimpan tentang percakapan ini. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Bukan percakapan?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Rekamannya dihapus. %1 tidak akan direkam lagi mulai sekarang; Pengaturan → Penangkapan mencantumkan yang dikecualikan dan dapat mengeluarkannya dari daftar. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Beri nama percakapan ini</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Nama percakapan ini. Percakapan ini datang dengan nama berkas asal impornya.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Nama percakapan ini. Percakapan ini datang dengan nama aplikasi tempat percakapan itu terdengar.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Ditampilkan di samping nama yang sudah dimiliki percakapan ini. Biarkan kosong jika tidak perlu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Sekarang hari terakhir. Hari yang sama lagi berarti satu hari saja.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Tekan hari pertama, lalu hari terakhir.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 orang</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio dihapus</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>merekam</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Berhenti menyimpannya</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Simpan yang ini</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Bukan percakapan</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Hapus rekaman ini</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Satu panggilan</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Semua panggilan</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Ditangkap</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Diimpor</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Disimpan</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kapan saja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Kemarin</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 hari terakhir</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Pilih tanggal…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Semua kategori</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Semua tag atau tanda</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Tanda</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Impor dari berkas</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Ekspor ke CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Saya</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Mereka</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Keduanya</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Audionya tidak lagi disimpan: aturan penyimpanan telah menghapusnya.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Rekaman ini tidak dapat dibuka: berkasnya tidak berada di tempat yang disebutkan pustaka, atau sesuatu telah menimpanya.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Percakapan ini sedang direkam. Percakapan dapat diputar setelah perekaman berhenti.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Simpan salinan rekaman ini · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Tutup percakapan ini</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Kecepatan pemutaran</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Suara yang didengarkan</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transkripsikan atau tanya model…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>menyerah setelah %n percobaan</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>menyerah</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>mendengarkan</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>menunggu</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Bersihkan kegagalan</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Salin galat</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
</context>
</TS>
