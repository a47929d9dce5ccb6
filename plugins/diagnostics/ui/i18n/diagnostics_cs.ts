<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Počítadla</translation>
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
        <translation>nečinný</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>vytáčení</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>vyzvání u protistrany</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>vyzvání</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>spojeno</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>ukončeno</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámé</translation>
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
        <translation>Kodek zatím nebyl dohodnut</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrováno</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · odesílaný payload %2, přijímaný %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (celkem %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Přijaté registrace</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Odmítnuté registrace</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Příchozí hovory</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Uskutečněné hovory</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Přijaté hovory</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Zmeškané hovory</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Odmítnuté hovory</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neúspěšné hovory</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Požadavky na tento telefon</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Odmítnuté požadavky</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Doručené webhooky</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neúspěšné webhooky</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Zahozené webhooky</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Momentálně žádné hovory.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nic tu neodpovídá zadanému textu.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Zatím nic. Toto okno je při každém otevření prázdné.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Hovory se uchovávají, dokud se toto okno nezavře.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 přes %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>do %1 přes %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopírovat zprávu</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starší zpráva byla vyřazena, aby toto okno zůstalo malé.</numerusform>
            <numerusform>%n starší zprávy byly vyřazeny, aby toto okno zůstalo malé.</numerusform>
            <numerusform>%n starších zpráv bylo vyřazeno, aby toto okno zůstalo malé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starší hovor byl vyřazen, aby toto okno zůstalo malé.</numerusform>
            <numerusform>%n starší hovory byly vyřazeny, aby toto okno zůstalo malé.</numerusform>
            <numerusform>%n starších hovorů bylo vyřazeno, aby toto okno zůstalo malé.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Zatím žádný zvuk</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Zvuk se zastavil; toto jsou jeho poslední hodnoty.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Odesláno: %1 paketů, %2, ztraceno %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Přijato: %1 paketů, %2, ztraceno %3, zahozeno %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · doba odezvy %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Ztrátovost odeslaných dat pochází ze zprávy protistrany, ne z naší.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Součty od spuštění</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Cesta je ve schránce</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Otevřít diagnostiku</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Každá zpráva SIP, kterou tento telefon odesílá nebo přijímá, v reálném čase, se statistikami zvuku probíhajících hovorů. Data sbírá jen tehdy, když je otevřená, a po zavření nic neuchovává.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokolování</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Podrobnost protokolu</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Projeví se okamžitě, i u již probíhajícího hovoru — a právě ten chcete zaznamenat. Nejpodrobnější nastavení zapisuje každou zprávu SIP; soubor je velký a hesla se z něj před zápisem odstraňují, takže ho lze bezpečně poslat s žádostí o podporu.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Odesílat kopii do systémového protokolu</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Pro počítač, jehož protokoly se shromažďují centrálně. Soubor níže se zapisuje v každém případě a právě ten připojte k žádosti o podporu.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Jak ho číst</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Vymažte protokol těsně předtím, než problém zopakujete. Vymazání nelze vrátit zpět.</translation>
    </message>
</context>
</TS>
