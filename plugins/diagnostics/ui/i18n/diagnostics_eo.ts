<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnozo</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Nombriloj</translation>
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
        <translation>senokupa</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>numerelektante</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>sonorigante eksteren</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>sonorante envene</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>konektita</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>finita</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nekonata</translation>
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
        <translation>Ankoraŭ neniu kodeko intertraktita</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · ĉifrita</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · sendante utilŝarĝon %2, ricevante %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 entute)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registriĝoj akceptitaj</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registriĝoj rifuzitaj</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Vokoj alvenintaj</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Vokoj faritaj</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Vokoj responditaj</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Vokoj maltrafitaj</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Vokoj rifuzitaj</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Vokoj malsukcesaj</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Petoj al ĉi tiu telefono</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Petoj forsenditaj</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Retkroĉiloj liveritaj</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Retkroĉiloj malsukcesaj</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Retkroĉiloj forĵetitaj</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Neniuj vokoj nuntempe.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nenio ĉi tie kongruas kun tio, kion vi tajpis.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ankoraŭ nenio. Ĉi tiu fenestro komenciĝas malplena ĉiufoje, kiam ĝi estas malfermita.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Elekti ĉion</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Vokoj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vakigi</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Vokoj estas konservataj, ĝis ĉi tiu fenestro estas fermita.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de %1 per %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>al %1 per %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopii la mesaĝon</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n pli malnova mesaĝo forĵetita por teni ĉi tiun fenestron malgranda.</numerusform>
            <numerusform>%n pli malnovaj mesaĝoj forĵetitaj por teni ĉi tiun fenestron malgranda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n pli malnova voko forĵetita por teni ĉi tiun fenestron malgranda.</numerusform>
            <numerusform>%n pli malnovaj vokoj forĵetitaj por teni ĉi tiun fenestron malgranda.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ankoraŭ neniu sono</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>La sono ĉesis; jen ĝiaj lastaj ciferoj.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Sendite: %1 pakoj, %2, %3 perditaj</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Ricevite: %1 pakoj, %2, %3 perditaj, %4 forĵetitaj</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Tremo %1 · rondiro %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>La perdociferoj por tio, kio estis sendita, estas la raporto de la fora flanko, ne la nia.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Sumoj ekde la starto</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>La vojo estas en la tondujo</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Sencimigo</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Malfermi la diagnozon</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Ĉiu SIP-mesaĝo, kiun ĉi tiu telefono sendas aŭ ricevas, dum ĝi okazas, kun la sonaj statistikoj de la aktivaj vokoj. Ĝi kolektas nur dum ĝi estas malfermita kaj konservas nenion post la fermo.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokolado</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detaleco de la protokolo</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Efikas tuj, ankaŭ ĉe voko jam okazanta — kiu estas ĝuste tiu, kies registron vi volas. La plej detala agordo notas ĉiun SIP-mesaĝon; ĝi estas granda, kaj pasvortoj estas forigitaj el ĝi antaŭ ol io ajn estas skribita, do la dosiero estas sekure sendebla kun subtenpeto.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Sendi kopion al la sistema protokolo</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Por maŝino, kies protokoloj estas kolektataj centre. La suba dosiero estas skribata ĉiuokaze, kaj ĝi estas tiu, kiun kunsendi al subtenpeto.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Por legi ĝin</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosieroj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datumbazo</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registraĵoj</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokolo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vakigi</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Vakigu la protokolon tuj antaŭ ol ripeti problemon. Vakigo ne estas malfarebla.</translation>
    </message>
</context>
</TS>
