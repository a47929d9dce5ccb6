<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tyhjennä haku</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Toiminnot</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n keskustelu tuotiin.</numerusform>
            <numerusform>%n keskustelua tuotiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n tiedostoa ei voitu lukea nauhoitteena.</numerusform>
            <numerusform>%n tiedostoa ei voitu lukea nauhoitteina.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Luetteloa ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nauhoitteita ei voi luetella: tietokanta ei avautunut. Puhelin nauhoittaa edelleen, ja tiedostot ovat asetusten mukaisessa paikassa.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Mikään ei vastaa hakuasi.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Mitään ei ole vielä nauhoitettu. Paina Nauhoita puhelun aikana tai aseta puhelin nauhoittamaan kaikki puhelut Asetuksissa.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Näytä vanhemmat keskustelut</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Tuo keskusteluja</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Äänitiedostot (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Tallenna luettelo</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Laskentataulukot (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Tallenna nauhoite</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Äänitiedostot (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Poistetaanko tämä nauhoite?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Myös ääni poistuu. Keskustelusta ei säilytetä mitään. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Eikö keskustelu?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nauhoite poistuu. Sovellusta %1 ei nauhoiteta tästä lähtien; Asetukset → Kaappaus luettelee poissuljetut ja palauttaa ne luettelosta. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Nimeä tämä keskustelu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Keskustelun nimi. Se sai nimensä tiedostosta, josta se tuotiin.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Keskustelun nimi. Se sai nimensä sovelluksesta, jossa se kuultiin.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Näytetään keskustelun nykyisen nimen vieressä. Jätä tyhjäksi, jos et halua mitään.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Edellinen kuukausi</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Seuraava kuukausi</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nyt viimeinen päivä. Sama päivä uudelleen tarkoittaa yhtä päivää.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Paina ensimmäistä päivää ja sitten viimeistä.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 henkilöä</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ääni poistettu</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nauhoitetaan</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Lopeta säilyttäminen</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Säilytä tämä</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ei keskustelu</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Poista tämä nauhoite</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Yksi puhelu</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kaikki puhelut</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Saapuvat</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Lähtevät</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Kaapatut</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Tuodut</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Säilytetyt</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Neuvottelut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Milloin tahansa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Eilen</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Viimeiset 7 päivää</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Valitse päivät…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ajanjakso</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Mikä tahansa luokka</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Mikä tahansa tunniste tai merkki</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merkintä</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Tuo tiedostoista</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Vie CSV-tiedostoon</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>He</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Molemmat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ääntä ei enää säilytetä: säilytyssääntö poisti sen.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Nauhoitetta ei voitu avata: tiedosto ei ole siellä, missä kirjaston mukaan pitäisi, tai jokin muu on kirjoittanut sen päälle.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tätä keskustelua nauhoitetaan parhaillaan. Sen voi toistaa, kun nauhoitus päättyy.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Tallenna kopio tästä nauhoitteesta · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Sulje tämä keskustelu</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Toistonopeus</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Mitä ääntä kuunnellaan</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Litteroi tai kysy mallilta…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>luovuttiin %n yrityksen jälkeen</numerusform>
            <numerusform>luovuttiin %n yrityksen jälkeen</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>luovuttiin</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>kuunnellaan</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Tyhjennä epäonnistuneet</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopioi virhe</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kuittaa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
</context>
</TS>
