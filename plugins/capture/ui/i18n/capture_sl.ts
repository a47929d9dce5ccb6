<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Snemanje: %1 — pritisnite za ustavitev</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Posnemite pogovor, ki poteka v drugi aplikaciji</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ta izdaja v tem sistemu še ne more snemati drugih aplikacij.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Vklopite to v nastavitvah, da posnamete pogovor, ki poteka v drugi aplikaciji.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon uporablja zvočno kartico. Zajem čaka nanjo.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Čakanje na pogovor v drugi aplikaciji.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Pripravljeno. Ko se pogovor začne, pritisnite »Snemaj«.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite za preimenovanje</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ustavi snemanje</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Posnemi ta pogovor</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Zajem · čakanje na pogovor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Zajem · pripravljeno</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite za preimenovanje</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ustavi snemanje</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Posnemi ta pogovor</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Poimenujte ta posnetek</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod tem imenom je posnetek na seznamu. Pozneje ga lahko spremenite v oknu s posnetki.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druga stran</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikoli</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vedno</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Vprašaj me</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ta izdaja v tem sistemu še ne more snemati drugih aplikacij.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Dovoli zajem zvoka</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Opomni me, naj druge obvestim o snemanju</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Samodejni začetek</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Kaj se zgodi, ko je v drugi aplikaciji zaznan pogovor. Vprašanje ne izgubi ničesar: sekunde, preden odgovorite, so že shranjene.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ta izdaja v tem sistemu še ne more zaznati začetka pogovora. Snemanja, ki jih začnete sami, delujejo kot običajno.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Posname se vse, kar predvaja računalnik, ne le pogovor. Ta telefon ne more napovedati snemanja v tujem sestanku, zato je to vaša naloga.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Pred začetkom: %n sekunda</numerusform>
            <numerusform>Pred začetkom: %n sekundi</numerusform>
            <numerusform>Pred začetkom: %n sekunde</numerusform>
            <numerusform>Pred začetkom: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunde, ohranjene iz časa pred začetkom snemanja, da se nič ne izgubi, medtem ko se pogovor zaznava.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Slika v oknu</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Slika na dnu</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Preizkus</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Zgornji stolpec se premika, ko govorite, spodnji, ko se kaj predvaja.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikacije z drugačnim odgovorom</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Izbrisati odgovor za %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 bo spet sledila privzeti nastavitvi.</translation>
    </message>
</context>
</TS>
