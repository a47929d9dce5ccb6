<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Main</name>
    <message>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
