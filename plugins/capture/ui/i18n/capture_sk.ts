<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Zachytávanie</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Iná aplikácia</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Nahráva sa %1 — stlačením zastavíte</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Nahrať rozhovor prebiehajúci v inej aplikácii</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Táto zostava zatiaľ v tomto systéme nevie nahrávať iné aplikácie.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Zapnite to v Nastaveniach, ak chcete nahrať rozhovor prebiehajúci v inej aplikácii.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefón používa zvukovú kartu. Zachytávanie na ňu čaká.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Čaká sa na rozhovor v inej aplikácii.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Pripravené. Keď rozhovor začne, stlačte Nahrávať.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávanie</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Iná aplikácia</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Stlačením premenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nahrať tento rozhovor</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Zachytávanie · čaká na rozhovor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Zachytávanie · pripravené</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Iná aplikácia</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Stlačením premenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nahrať tento rozhovor</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Pomenujte túto nahrávku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod týmto názvom sa nahrávka zobrazí v zozname. Neskôr ho možno zmeniť v okne nahrávok.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druhá strana</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Opýtať sa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávanie</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Táto zostava zatiaľ v tomto systéme nevie nahrávať iné aplikácie.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Povoliť zachytávanie zvuku</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Pripomínať, aby som ostatných informoval o nahrávaní</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatické spustenie</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Čo sa stane, keď sa v inej aplikácii zachytí rozhovor. Otázkou nič nestratíte: sekundy pred vašou odpoveďou sa už uchovávajú.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Táto zostava zatiaľ v tomto systéme nerozpozná začiatok rozhovoru. Nahrávanie spustené ručne funguje normálne.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Nahráva sa všetko, čo počítač prehráva, nielen rozhovor. Tento telefón nemôže ohlásiť nahrávanie do cudzieho stretnutia, takže to musíte oznámiť vy.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Pred začiatkom: %n sekunda</numerusform>
            <numerusform>Pred začiatkom: %n sekundy</numerusform>
            <numerusform>Pred začiatkom: %n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundy uchované pred začiatkom nahrávania, aby sa nič nestratilo, kým si telefón rozhovor všimne.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Vizualizácia v okne</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Vizualizácia dole</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Horný pruh sa pohybuje, keď hovoríte, dolný, keď sa niečo prehráva.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikácie s inou odpoveďou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Odstrániť odpoveď pre %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 sa bude opäť riadiť predvoleným nastavením.</translation>
    </message>
</context>
</TS>
