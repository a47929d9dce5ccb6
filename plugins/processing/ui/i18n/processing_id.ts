<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Percakapan ini sedang ditranskripsikan.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Salin jawaban ini</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Salin pertukaran dengan model</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Salin baris ini</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Sedang dikerjakan…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model tidak menemukan tanda bahaya dalam percakapan ini.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model tidak menulis apa pun tentang percakapan ini.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Simpan sebagai…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Hapus ini?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Percakapan dan transkripnya tetap disimpan, dan Anda dapat memintanya lagi. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Tanya</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Pertanyaan Anda</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model menjawab berdasarkan percakapan ini.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Simpan jawaban</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Berkas teks (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Proses percakapan secara otomatis</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Jika mati, tidak ada yang terjadi sampai Anda memintanya di jendela rekaman. Jika aktif, aturan di bawah dijalankan — itulah yang mengubah percakapan menjadi ringkasan, kategori, dan lainnya tanpa ada yang menekan apa pun. Model di cloud menagih biaya untuk masing-masing.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Model bahasa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Yang membaca transkrip dan menulis tentangnya. Model di komputer Anda sendiri menjaga setiap percakapan tetap di dalam gedung dan tidak berbiaya untuk dijalankan.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>bawaan</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>mati</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Yang ditanyakan ke model. Setiap prompt ini bawaan program dan setiap prompt boleh Anda ubah — dan kembalikan.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>diubah</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>mati</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Naikkan</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Turunkan</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Aturan</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Yang berjalan sendiri, dalam urutan ini. Setiap aturan berjalan paling banyak sekali per percakapan.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Pengeluaran</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Batas biaya, bulanan</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Batas token, bulanan</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dua batas, dalam dua satuan yang dapat dipakai untuk menghitung sebulan. Jika salah satunya tercapai, aturan berhenti sampai bulan berganti. Permintaan yang Anda buat sendiri tidak pernah dihentikan.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Mengembalikan prompt dan aturan seperti bawaan program. Model bahasa Anda tidak diubah.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
</context>
</TS>
