<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Ljudfångst</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Spelar in %1 — tryck för att stoppa</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Spela in ett samtal som pågår i ett annat program</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Den här versionen kan ännu inte spela in andra program på det här systemet.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Slå på det i Inställningar för att spela in ett samtal som pågår i ett annat program.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonen använder ljudkortet. Ljudfångsten väntar på den.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Väntar på ett samtal i ett annat program.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Klar. Tryck på Spela in när ett samtal börjar.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ljudfångst</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryck för att byta namn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelningen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Spela in det här samtalet</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Ljudfångst · väntar på ett samtal</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Ljudfångst · klar</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryck för att byta namn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelningen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Spela in det här samtalet</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Namnge inspelningen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Det är under detta som inspelningen listas. Det kan ändras senare i fönstret med inspelningar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Den andra sidan</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Fråga mig</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ljudfångst</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Den här versionen kan ännu inte spela in andra program på det här systemet.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tillåt ljudfångst</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Påminn mig om att informera de andra om inspelningen</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Vad som händer när ett samtal hörs i ett annat program. Att fråga kostar inget: sekunderna innan du svarar är redan sparade.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Den här versionen kan ännu inte se när ett samtal börjar på det här systemet. Inspelningar som du startar själv fungerar som vanligt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Allt som datorn spelar upp spelas in, inte bara samtalet. Telefonen kan inte meddela en inspelning i någon annans möte, så det är upp till dig att säga det.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Före starten: %n sekund</numerusform>
            <numerusform>Före starten: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunder som sparas från före en inspelning startar, så att inget går förlorat medan samtalet upptäcks.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bild i fönstret</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bild längst ned</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Den övre stapeln rör sig när du talar, den nedre när något spelas upp.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Program som svarar annorlunda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ta bort svaret för %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 följer standardinställningen igen.</translation>
    </message>
</context>
</TS>
