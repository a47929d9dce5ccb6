<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Registrazione di %1 — premi per fermare</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Registra una conversazione che si svolge in un&apos;altra applicazione</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Questa build non può ancora registrare altre applicazioni su questo sistema.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Attivala nelle Impostazioni per registrare una conversazione che si svolge in un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Il telefono sta usando la scheda audio. L&apos;acquisizione la aspetta.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>In attesa di una conversazione in un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Pronto. Premi Registra quando inizia una conversazione.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premi per rinominare</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi la registrazione</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Registra questa conversazione</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Acquisizione · in attesa di una conversazione</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Acquisizione · pronta</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premi per rinominare</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi la registrazione</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Registra questa conversazione</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Dai un nome a questa registrazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>È il nome con cui la registrazione compare nell&apos;elenco. Potrai cambiarlo in seguito nella finestra delle registrazioni.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>L&apos;altra parte</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Chiedimelo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Questa build non può ancora registrare altre applicazioni su questo sistema.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Consenti l&apos;acquisizione audio</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Ricordami di avvisare gli altri della registrazione</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Cosa succede quando viene rilevata una conversazione in un&apos;altra applicazione. Chiedere non fa perdere nulla: i secondi prima della tua risposta sono già conservati.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Questa build non riesce ancora a rilevare l&apos;inizio di una conversazione su questo sistema. Le registrazioni che avvii tu funzionano normalmente.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Viene registrato tutto ciò che il computer riproduce, non solo la conversazione. Questo telefono non può annunciare una registrazione nella riunione di qualcun altro, quindi dirlo spetta a te.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Prima dell&apos;inizio: %n secondo</numerusform>
            <numerusform>Prima dell&apos;inizio: %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Secondi conservati prima dell&apos;inizio di una registrazione, così che nulla vada perso mentre la conversazione viene rilevata.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Immagine nella finestra</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Immagine in basso</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Prova</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La barra superiore si muove quando parli, quella inferiore quando viene riprodotto qualcosa.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Applicazioni con una risposta diversa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Eliminare la risposta per %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 seguirà di nuovo l&apos;impostazione predefinita.</translation>
    </message>
</context>
</TS>
