<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Een andere applicatie</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>%1 wordt opgenomen — druk om te stoppen</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Een gesprek in een andere applicatie opnemen</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Deze build kan op dit systeem nog geen andere applicaties opnemen.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Schakel het in bij Instellingen om een gesprek in een andere applicatie op te nemen.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>De telefoon gebruikt de geluidskaart. Vastleggen wacht daarop.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Wachten op een gesprek in een andere applicatie.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Klaar. Druk op Opnemen wanneer een gesprek begint.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Een andere applicatie</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Druk om te hernoemen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dit gesprek opnemen</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Vastleggen · wachten op een gesprek</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Vastleggen · klaar</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Een andere applicatie</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Druk om te hernoemen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dit gesprek opnemen</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Deze opname een naam geven</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Onder deze naam staat de opname in de lijst. Hij kan later worden gewijzigd in het opnamevenster.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>De andere kant</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Vraag het mij</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Deze build kan op dit systeem nog geen andere applicaties opnemen.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Geluid vastleggen toestaan</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Herinner me eraan de anderen over de opname in te lichten</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Wat er gebeurt als er een gesprek wordt gehoord in een andere applicatie. Vragen kost niets: de seconden voordat je antwoordt, zijn al bewaard.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Deze build kan op dit systeem nog niet zien wanneer een gesprek begint. Opnamen die je zelf start, werken gewoon.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Alles wat de computer afspeelt wordt opgenomen, niet alleen het gesprek. Deze telefoon kan geen opname aankondigen in de vergadering van iemand anders, dus dat moet je zelf doen.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Vóór het begin: %n seconde</numerusform>
            <numerusform>Vóór het begin: %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Seconden die van vóór het begin van een opname worden bewaard, zodat er niets verloren gaat terwijl het gesprek wordt opgemerkt.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Beeld in het venster</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Beeld onderaan</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>De bovenste balk beweegt als je spreekt, de onderste als er iets wordt afgespeeld.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Applicaties met een afwijkend antwoord</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Het antwoord voor %1 verwijderen?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 volgt weer de standaard.</translation>
    </message>
</context>
</TS>
