<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pito</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Poista mykistys</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jatka nauhoitusta</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Keskeytä nauhoitus</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Siirrä…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Yhdistä puheluun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Yhdistä kaikki</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Erota</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Soita linjalta %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Älä häiritse on käytössä — kaikki saapuvat puhelut hylätään. Poista käytöstä napsauttamalla.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Älä häiritse: hylkää kaikki saapuvat puhelut</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Tyhjennä numero</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Näytä viimeisimmät puhelut</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Piilota viimeisimmät puhelut</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Piilota numeronäppäimet</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Näytä numeronäppäimet</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Yritetään pian uudelleen.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Puhelinta ei ole vielä määritetty. Avaa Asetukset ja lisää tilisi.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Soita linjalta %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Älä häiritse</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Älä häiritse on käytössä — kaikki saapuvat puhelut hylätään. Poista käytöstä napsauttamalla.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Älä häiritse: hylkää kaikki saapuvat puhelut</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jatka nauhoitusta</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Keskeytä nauhoitus</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Poista mykistys</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pito</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Lopeta kaikki</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Siirrä…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Yhdistä puheluun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Yhdistä kaikki</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Erota</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Piilota näppäimistö</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ei, kun puhelu on pidossa.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Jatka yrittämistä</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Lopeta yrittäminen</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Näppäimet eivät mene perille, kun vastapuoli pitää sinua pidossa.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Kuunnellaan</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Neuvottelu</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Nauhoitetaanko tämä puhelu?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ei tätä</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Siirtäjä: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Soitetaan: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Siirretään: %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>pitää sinua pidossa</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofonisi on pois päältä.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Saapuva puhelu</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Aseta pitoon ja vastaa</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Lopeta ja vastaa</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Puhelussa: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Vastaamattomat</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Hylätyt</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Saapuvat</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Lähtevät</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kaikki puhelut</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Saapuva</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Lähtevä</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Vastaamaton</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Ei vastausta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Hylätty</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Varattu tai hylätty</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Vastattu muualla</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ei mennyt läpi</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Vaihde vastasi</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Vastattu automaattisesti</translation>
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
        <translation>Eilen, %1</translation>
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
            <numerusform>%n yritys</numerusform>
            <numerusform>%n yritystä</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — tätä linjaa ei enää ole; puhelu lähtee nykyiseltä linjalta</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Puheluhistoriaa ei voi avata, joten viimeisimpiä puheluita ei voi näyttää. Puhelin toimii tavalliseen tapaan.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Mikään puhelu ei vastaa kirjoittamaasi.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ei vielä tämänlaisia puheluita.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ei vielä puheluita. Kaikki soittamasi ja vastaanottamasi puhelut näkyvät tässä.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tyhjennä haku</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Lisää yhteystietoihin</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Kuuntele nauhoite</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Poista tämä puhelu</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Näytä aiemmat puhelut</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Poistetaanko tämä puhelu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Puhelu numeroon %1 poistuu historiasta, eikä sitä voi palauttaa. Siitä mahdollisesti tehty nauhoite jää kirjastoon.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Tilit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ei vielä tilejä. Lisää se, jonka palveluntarjoajasi tai ylläpitäjäsi antoi sinulle.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Käytä tätä tiliä</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Järjestelmän mikrofoni on käytössä, kunnes tämä kytketään takaisin.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Sano jotain — tämä liikkuu, kun mikrofoni kuulee sinut.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Kaiuttimet</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testaa</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ei puhelun aikana</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Järjestelmän kaiuttimet ovat käytössä, kunnes nämä kytketään takaisin</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Soittoääni</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Käytä omaa soittoääntä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Valitse soittoääni</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Äänitiedostot (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Sama kuin kaiuttimet</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Soittoääni kuuluu kaiuttimista, kunnes tämä laite kytketään takaisin.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Muut äänet</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Äänimerkit varatulle numerolle, päättyneelle puhelulle ja puolestasi vastatulle puhelulle.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Näiden muutokset tulevat voimaan heti, niin puhelun aikana kuin sen ulkopuolella.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Takaisin järjestelmän omiin laitteisiin, puhelimen mukana tulleeseen soittoääneen ja alkuperäisiin äänenvoimakkuuksiin</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Äänimuodot</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Tarjotaan tässä järjestyksessä. Vastapää valitsee tarjoamistasi.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>laajakaista</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Näistä sovitaan puhelun alkaessa, joten muutos tulee voimaan seuraavasta puhelusta.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Koputus</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Mitä tapahtuu, kun joku soittaa sinun ollessasi jo puhelussa. Oman vaihteesi kuulutuspuhelu tulee aina läpi — niin CTI-paneelista soitettu puhelu tavoittaa tämän puhelimen.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automaattinen uudelleenvalinta</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kun puhelu ei mene läpi, kortti tarjoaa soittamista uudelleen, kunnes se menee.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Yritysten väli: %n sekunti</numerusform>
            <numerusform>Yritysten väli: %n sekuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Luovu yrityksistä %n minuutin jälkeen</numerusform>
            <numerusform>Luovu yrityksistä %n minuutin jälkeen</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Puheluloki on todiste, joten siitä ei poisteta mitään, ellet määritä sitä tässä.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Säilytysaika</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Tyhjennä puheluhistoria</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Poistaa kaikki puhelut kerralla riippumatta yllä olevasta säilytysajasta.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Tyhjennetäänkö puheluhistoria?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Kaikki puhelut poistetaan. Muuhun tämä ei vaikuta.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Tilit</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Puhelut</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Yhteystiedot ja puhelut</translation>
    </message>
</context>
</TS>
