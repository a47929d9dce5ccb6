<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Yazıya dökme</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Bu konuşma hâlâ kaydediliyor</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Bu konuşmanın sesi artık yok</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Henüz bir tanıma motoru kurulmadı. Ayarlar&apos;da, Yazıya dökme bölümünde bir tane ekleyin.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (varsayılan)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Dinleniyor…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Bu konuşma yazıya dökülmedi. Ayarlarda bir tanıma motoru kurun, ardından Yazıya dök&apos;e basın.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Tanıma motoru bu konuşmada hiçbir şey duymadı. Bu genellikle sessizlik, duyulamayacak kadar kısa bir arama veya yanlış dil demektir — yukarıdaki listeden başka bir tanıma motoru deneyin.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Bu satırı kopyala</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Dökümün tamamını kopyala</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Yazıya dök</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Bu konuşma şu anda yazıya dökülüyor</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Bu konuşmayı tanıma motoruna gönder</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Bu dökümü kullan</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Aramanın ve özetlerin kullandığı döküm bu olsun</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Bu dökümü sil</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Metin olarak</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Altyazı olarak (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Altyazı olarak (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Kaynak (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Bu döküm silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Konuşma ve sesi olduğu gibi kalır. Tanıma motorunun ondan çıkardığı gider; dosyanın yanındaki kendi yanıtı da.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Dökümü kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Altyazılar (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Veri dosyaları (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>varsayılan olarak</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Değiştirmek için basın</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Yazıya dökme</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Bir konuşma, kayıtlar penceresinde istediğinizde yazıya dökülür — ya da İşleme altında işlemeyi açtıysanız kendiliğinden. Kendi makinenizdeki bir tanıma motorunu çalıştırmanın maliyeti yoktur; buluttaki biri sesin dakikası başına ücret alır.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Tanıma motorları</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Henüz hiçbir şey kurulmadı. Kendi makinenizdeki bir Whisper sunucusu her konuşmayı kurum içinde tutar; OpenAI bir anahtar ve internet bağlantısı gerektirir.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Kaydedilmiş konuşmaları yazıya döker</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Konuşma sürerken dinler</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>kapalı</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Yazıya dökme</translation>
    </message>
</context>
</TS>
