<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Skaitikliai</translation>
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
        <translation>neveikia</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>renkamas numeris</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>skamba išeinantis</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>skamba įeinantis</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>sujungta</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>baigta</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nežinoma</translation>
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
        <translation>Kodekas dar nesuderintas</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifruota</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · siunčiama naudingoji apkrova %2, gaunama %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (iš viso %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Priimtos registracijos</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Atmestos registracijos</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Gauti skambučiai</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Atlikti skambučiai</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Atsiliepti skambučiai</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Praleisti skambučiai</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Atmesti skambučiai</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Nepavykę skambučiai</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Užklausos šiam telefonui</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Atmestos užklausos</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Pristatyti žiniatinklio kabliukai</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Nepavykę žiniatinklio kabliukai</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Atmesti žiniatinklio kabliukai</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Šiuo metu skambučių nėra.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Niekas čia neatitinka to, ką įvedėte.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Kol kas nieko. Šis langas kaskart atidarius prasideda tuščias.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Skambučiai</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Skambučiai saugomi, kol šis langas uždaromas.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>iš %1 per %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>į %1 per %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopijuoti pranešimą</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Pašalintas %n senesnis pranešimas, kad langas liktų nedidelis.</numerusform>
            <numerusform>Pašalinti %n senesni pranešimai, kad langas liktų nedidelis.</numerusform>
            <numerusform>Pašalinta %n senesnių pranešimų, kad langas liktų nedidelis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Pašalintas %n senesnis skambutis, kad langas liktų nedidelis.</numerusform>
            <numerusform>Pašalinti %n senesni skambučiai, kad langas liktų nedidelis.</numerusform>
            <numerusform>Pašalinta %n senesnių skambučių, kad langas liktų nedidelis.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Garso dar nėra</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Garsas sustojo; tai paskutiniai jo rodikliai.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Išsiųsta: paketų %1, %2, prarasta %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Gauta: paketų %1, %2, prarasta %3, atmesta %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Drebėjimas %1 · į abi puses %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Išsiųstų duomenų nuostolių rodiklis yra kito galo ataskaita, ne mūsų.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Sumos nuo paleidimo</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Kelias nukopijuotas į iškarpinę</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Derinimas</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Atidaryti diagnostiką</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Kiekvienas SIP pranešimas, kurį šis telefonas siunčia ar gauna, tuo metu, kai tai vyksta, kartu su vykstančių skambučių garso statistika. Renka duomenis tik kol atidarytas ir nieko nesaugo jį uždarius.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Žurnalas</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Žurnalo išsamumas</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Įsigalioja iškart, taip pat jau vykstančiam skambučiui — būtent tam, kurio įrašo jums reikia. Išsamiausias nustatymas užrašo kiekvieną SIP pranešimą; jis didelis, o slaptažodžiai pašalinami prieš ką nors užrašant, todėl failą saugu siųsti su pagalbos užklausa.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Siųsti kopiją į sistemos žurnalą</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Kompiuteriui, kurio žurnalai renkami centralizuotai. Toliau nurodytas failas rašomas bet kuriuo atveju, ir būtent jį reikia pridėti prie pagalbos užklausos.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Kad perskaitytumėte</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Duomenų bazė</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Žurnalas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Išvalykite žurnalą prieš pat atkartodami problemą. Išvalymo atšaukti negalima.</translation>
    </message>
</context>
</TS>
