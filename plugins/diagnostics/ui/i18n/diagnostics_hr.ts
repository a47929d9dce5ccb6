<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Dijagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Brojači</translation>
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
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>miruje</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>biranje</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>zvoni kod njih</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>zvoni kod nas</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>povezano</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>završeno</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nepoznato</translation>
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
        <translation>Kodek još nije dogovoren</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrirano</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · šalje sadržaj %2, prima %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (ukupno %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Prihvaćene registracije</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Odbijene registracije</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Pristigli pozivi</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Upućeni pozivi</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Odgovoreni pozivi</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Propušteni pozivi</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Odbijeni pozivi</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neuspjeli pozivi</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Zahtjevi ovom telefonu</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Odbijeni zahtjevi</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Isporučeni webhookovi</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neuspjeli webhookovi</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Odbačeni webhookovi</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Trenutačno nema poziva.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ništa ovdje ne odgovara onome što ste upisali.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Još ništa. Ovaj se prozor svaki put otvara prazan.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Pozivi se čuvaju dok se ovaj prozor ne zatvori.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 preko %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>prema %1 preko %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiraj poruku</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starija poruka odbačena je kako bi prozor ostao malen.</numerusform>
            <numerusform>%n starije poruke odbačene su kako bi prozor ostao malen.</numerusform>
            <numerusform>%n starijih poruka odbačeno je kako bi prozor ostao malen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n stariji poziv odbačen je kako bi prozor ostao malen.</numerusform>
            <numerusform>%n starija poziva odbačena su kako bi prozor ostao malen.</numerusform>
            <numerusform>%n starijih poziva odbačeno je kako bi prozor ostao malen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Još nema zvuka</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Zvuk je prestao; ovo su njegove posljednje vrijednosti.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Poslano: %1 paketa, %2, %3 izgubljeno</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Primljeno: %1 paketa, %2, %3 izgubljeno, %4 odbačeno</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Podrhtavanje %1 · povratno vrijeme %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Podatak o gubitku za poslano potječe iz izvješća druge strane, a ne iz našeg.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Ukupno od pokretanja</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Putanja je u međuspremniku</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Otklanjanje pogrešaka</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Otvori dijagnostiku</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Svaka SIP poruka koju ovaj telefon šalje ili prima, u trenutku dok se to događa, s audiostatistikom poziva koji traju. Prikuplja samo dok je otvorena i ništa ne čuva nakon zatvaranja.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Zapisivanje</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detaljnost zapisnika</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Djeluje odmah, uključujući i poziv koji je već u tijeku — a baš za njega vam treba zapis. Najdetaljnija postavka zapisuje svaku SIP poruku; zapisnik je velik, a lozinke se uklanjaju prije nego što se išta zapiše, pa je datoteku sigurno poslati uz zahtjev za podršku.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Pošalji kopiju u zapisnik sustava</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Za računalo čiji se zapisnici prikupljaju središnje. Datoteka ispod zapisuje se u svakom slučaju i nju treba priložiti uz zahtjev za podršku.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Za čitanje</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza podataka</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Zapisnik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Očistite zapisnik neposredno prije nego što ponovite problem. Čišćenje se ne može poništiti.</translation>
    </message>
</context>
</TS>
