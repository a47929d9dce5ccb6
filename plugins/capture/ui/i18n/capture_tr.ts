<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Başka bir uygulama</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Kayıt: %1 — durdurmak için basın</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Başka bir uygulamada süren bir konuşmayı kaydet</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Bu derleme bu sistemde henüz diğer uygulamaları kaydedemiyor.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Başka bir uygulamada süren bir konuşmayı kaydetmek için bunu Ayarlar&apos;da açın.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon ses kartını kullanıyor. Yakalama bunu bekliyor.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Başka bir uygulamada konuşma bekleniyor.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Hazır. Bir konuşma başladığında Kayda al&apos;a basın.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Başka bir uygulama</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Yeniden adlandırmak için basın</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Bu konuşmayı kaydet</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Yakalama · konuşma bekleniyor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Yakalama · hazır</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Başka bir uygulama</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Yeniden adlandırmak için basın</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Bu konuşmayı kaydet</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Bu kayda ad verin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Kayıt listede bu adla görünür. Daha sonra kayıtlar penceresinde değiştirilebilir.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Bana sor</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Bu derleme bu sistemde henüz diğer uygulamaları kaydedemiyor.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Ses yakalamaya izin ver</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Diğerlerine kaydı bildirmemi hatırlat</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Otomatik başlatma</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Başka bir uygulamada bir konuşma duyulduğunda ne olacağı. Sormak hiçbir şey kaybettirmez: siz yanıtlamadan önceki saniyeler zaten saklanır.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Bu derleme bu sistemde bir konuşmanın başladığını henüz göremiyor. Kendiniz başlattığınız kayıtlar her zamanki gibi çalışır.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Yalnızca konuşma değil, bilgisayarın çaldığı her şey kaydedilir. Bu telefon başkasının toplantısına kayıt anonsu yapamaz, bu yüzden bunu söylemek size düşer.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Başlangıçtan önce: %n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Konuşma fark edilirken hiçbir şey kaybolmasın diye kayıt başlamadan önceki saniyeler saklanır.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Pencerede resim</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Altta resim</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Siz konuştuğunuzda üstteki çubuk, bir şey çaldığında alttaki çubuk hareket eder.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Farklı yanıt veren uygulamalar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>%1 için yanıt silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 yeniden varsayılanı izleyecek.</translation>
    </message>
</context>
</TS>
