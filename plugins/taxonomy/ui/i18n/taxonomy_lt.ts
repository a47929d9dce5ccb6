<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>aukšta</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>ištrintas</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Kam gali būti priskirtas pokalbis, kokiomis žymomis pažymėtas ar kokiomis vėliavėlėmis paženklintas. Šie sąrašai yra tai, ką mato modeliai ir iš ko jie turi rinktis, todėl atsakymas visada yra tai, ko vėliau galite ieškoti.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Rodyti ištrintus</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorijos</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Apie ką buvo pokalbis; kiekvienam pokalbiui pasirenkama viena.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etiketės, kurios visos gali tikti tam pačiam pokalbiui.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Raudonos vėliavėlės</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dalykai, vertingi kieno nors dėmesio. Kiekvienas rastas išsaugomas kartu su žodžiais, kuriuose rastas.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcijos</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Tai, kas pridedama prie kiekvieno raginimo apie atsakymo formą ir kalbą, kuria jį rašyti. Parašytos ta kalba, kuria veikė programa, kai buvo užpildyti žodynai, ir nekeičiamos, kai ją keičiate — jas perrašo „Pradėti iš naujo“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Grąžina visus žodynus tokius, kokie buvo pateikti su programa. Tai, kaip jūsų pokalbiai jau suskirstyti, nekeičiama.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
</context>
</TS>
