<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušiť stlmenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovať v nahrávaní</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prepojiť…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojiť s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojiť všetky</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Volať z: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Režim Nerušiť je zapnutý — každý prichádzajúci hovor sa odmietne. Kliknutím ho vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušiť: odmietať všetky prichádzajúce hovory</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Vymazať číslo</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Zobraziť posledné hovory</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skryť posledné hovory</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skryť číselník</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Zobraziť číselník</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>O chvíľu sa to skúsi znova.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Tento telefón zatiaľ nie je nastavený. Otvorte Nastavenia a pridajte svoj účet.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Volať z: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nerušiť</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Režim Nerušiť je zapnutý — každý prichádzajúci hovor sa odmietne. Kliknutím ho vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušiť: odmietať všetky prichádzajúce hovory</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Viac</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastavené</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovať v nahrávaní</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušiť stlmenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Zavesiť všetky</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prepojiť…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojiť s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojiť všetky</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skryť klávesnicu</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klávesnica</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nie, keď je hovor podržaný.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Skúšať ďalej</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Prestať skúšať</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Klávesy nič neodosielajú, kým vás protistrana drží.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Počúvanie</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencia</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Nahrať tento hovor?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Tento nie</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prepojené od %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvoní %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prepája sa na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vás drží</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Váš mikrofón je vypnutý.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Prichádzajúci hovor</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Podržať a prijať</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Ukončiť a prijať</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Hovor s %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Zmeškané</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Odmietnuté</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Prichádzajúce</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odchádzajúce</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všetky hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Prichádzajúci</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odchádzajúci</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Zmeškaný</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Bez odpovede</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmietnutý</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Obsadené alebo odmietnuté</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Prijaté inde</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neuskutočnil sa</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Prijatý ústredňou</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Prijatý automaticky</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Včera, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n pokus</numerusform>
            <numerusform>%n pokusy</numerusform>
            <numerusform>%n pokusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — táto linka už neexistuje; hovor odíde cez aktuálnu</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Históriu hovorov nemožno otvoriť, takže nemožno zobraziť nedávne hovory. Telefón funguje normálne.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Zadanému textu nezodpovedajú žiadne hovory.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Zatiaľ žiadne hovory tohto druhu.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Zatiaľ žiadne hovory. Každý hovor, ktorý uskutočníte alebo prijmete, sa zobrazí tu.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Pridať do kontaktov</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Vypočuť si nahrávku</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Odstrániť tento hovor</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Zobraziť staršie hovory</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Odstrániť tento hovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Hovor s %1 zmizne z histórie a nebude sa dať obnoviť. Jeho nahrávka, ak existuje, zostane v knižnici.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Zatiaľ žiadne účty. Pridajte ten, ktorý vám dal poskytovateľ alebo správca.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Používať tento účet</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Kým tento mikrofón znova nepripojíte, používa sa systémový mikrofón.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Povedzte niečo — tento ukazovateľ sa pohne, keď vás mikrofón začuje.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nie počas hovoru</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Kým tieto reproduktory znova nepripojíte, používajú sa systémové reproduktory</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Zvonenie</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoniť vlastným zvukom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Vyberte zvonenie</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvukové súbory (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Rovnaké ako reproduktory</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Zvonenie ide do reproduktorov, kým toto zariadenie znova nepripojíte.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Ďalšie zvuky</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tóny pre obsadené číslo, ukončený hovor a hovor prijatý za vás.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Zmena ktoréhokoľvek z nich sa prejaví okamžite, počas hovoru aj mimo neho.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Späť na systémové zariadenia, zvonenie dodané s telefónom a pôvodné hlasitosti</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Zvukové formáty</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Ponúkajú sa v tomto poradí. Protistrana vyberá z toho, čo ponúknete.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopásmový</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dohodnú sa pri začiatku hovoru, takže zmena platí od ďalšieho hovoru.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Čakajúci hovor</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Čo sa stane, keď niekto volá, zatiaľ čo už telefonujete. Interkomové volanie z vašej ústredne prejde vždy — tak sa do telefónu dostane hovor začatý z panela CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatické vytáčanie</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Keď sa hovor nedarí spojiť, karta ponúkne vytáčať znova, kým sa to nepodarí.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Čakať medzi pokusmi: %n sekundu</numerusform>
            <numerusform>Čakať medzi pokusmi: %n sekundy</numerusform>
            <numerusform>Čakať medzi pokusmi: %n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Vzdať to po: %n minúte</numerusform>
            <numerusform>Vzdať to po: %n minútach</numerusform>
            <numerusform>Vzdať to po: %n minútach</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Záznam hovorov je dôkaz, preto sa z neho nič neodstraňuje, ak to tu nenastavíte.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchovávania</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Vymazať históriu hovorov</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Odstráni naraz všetky hovory bez ohľadu na dobu nastavenú vyššie.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Vymazať históriu hovorov?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Všetky hovory sa odstránia. Nič iné sa nezmení.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zariadenia</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakty a hovory</translation>
    </message>
</context>
</TS>
