<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Laskurit</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 t</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>vapaa</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>valitaan</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>soi vastapuolella</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>soi täällä</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>yhdistetty</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>päättynyt</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Koodekkia ei ole vielä neuvoteltu</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · salattu</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · lähettää hyötykuormaa %2, vastaanottaa %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (yhteensä %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Hyväksytyt rekisteröinnit</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Hylätyt rekisteröinnit</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Saapuneet puhelut</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Soitetut puhelut</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Vastatut puhelut</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Vastaamattomat puhelut</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Hylätyt puhelut</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Epäonnistuneet puhelut</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Pyynnöt tälle puhelimelle</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Torjutut pyynnöt</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Toimitetut webhookit</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Epäonnistuneet webhookit</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Hylätyt webhookit</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Ei puheluita juuri nyt.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Mikään ei vastaa kirjoittamaasi.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ei vielä mitään. Tämä ikkuna on tyhjä aina avattaessa.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Puhelut</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Puhelut säilyvät, kunnes tämä ikkuna suljetaan.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>lähettäjä %1, reitti %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>vastaanottaja %1, reitti %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopioi viesti</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vanhempi viesti poistettiin, jotta ikkuna pysyy pienenä.</numerusform>
            <numerusform>%n vanhempaa viestiä poistettiin, jotta ikkuna pysyy pienenä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vanhempi puhelu poistettiin, jotta ikkuna pysyy pienenä.</numerusform>
            <numerusform>%n vanhempaa puhelua poistettiin, jotta ikkuna pysyy pienenä.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ei vielä ääntä</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Ääni on loppunut; nämä ovat sen viimeiset lukemat.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Lähetetty: %1 pakettia, %2, %3 kadonnut</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Vastaanotettu: %1 pakettia, %2, %3 kadonnut, %4 hylätty</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Värinä %1 · edestakainen viive %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Lähetetyn liikenteen häviöluku on vastapään raportti, ei meidän.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Yhteensä käynnistyksestä</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Polku on leikepöydällä</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Vianetsintä</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Avaa diagnostiikka</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Jokainen puhelimen lähettämä tai vastaanottama SIP-viesti reaaliajassa sekä käynnissä olevien puheluiden äänitilastot. Tietoja kerätään vain, kun ikkuna on auki, eikä mitään säilytetä sen sulkemisen jälkeen.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Lokikirjaus</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Lokin tarkkuus</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Tulee voimaan heti, myös jo käynnissä olevassa puhelussa — joka on juuri se, josta haluat tallenteen. Tarkin asetus kirjaa jokaisen SIP-viestin; loki kasvaa suureksi, ja salasanat poistetaan ennen kuin mitään kirjoitetaan, joten tiedoston voi turvallisesti lähettää tukipyynnön mukana.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Lähetä kopio järjestelmälokiin</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Koneelle, jonka lokit kerätään keskitetysti. Alla oleva tiedosto kirjoitetaan joka tapauksessa, ja juuri se liitetään tukipyyntöön.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Lukemista varten</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Tyhjennä loki juuri ennen kuin toistat ongelman. Tyhjennystä ei voi perua.</translation>
    </message>
</context>
</TS>
