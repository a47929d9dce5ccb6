<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>augsta</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>dzēsts</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Kur saruna var tikt iedalīta, ar ko marķēta vai atzīmēta. Šie saraksti ir tas, ko rāda modeļiem un no kā tiem jāizvēlas, tāpēc atbilde vienmēr ir kaut kas, ko vēlāk varat meklēt.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Rādīt dzēstos</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorijas</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Par ko bija saruna; katrai sarunai izvēlas vienu.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Apzīmējumi, kas visi var attiekties uz vienu un to pašu sarunu.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sarkanie karodziņi</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Lietas, kam kādam jāpievērš uzmanība. Katrs atrastais tiek saglabāts kopā ar vārdiem, kuros tas atrasts.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Norādījumi</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Tas, ko katrai uzvednei pievieno par atbildes formu un valodu, kurā to rakstīt. Uzrakstīti valodā, kāda bija šai programmai, kad vārdnīcas tika aizpildītas, un netiek mainīti, kad to maināt — tos pārraksta “Sākt no jauna”.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Noklusējumi</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Atjauno visas vārdnīcas tādas, kādas tās bija piegādātas kopā ar programmu. Tas, kur jūsu sarunas jau ir iedalītas, netiek skarts.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
</context>
</TS>
