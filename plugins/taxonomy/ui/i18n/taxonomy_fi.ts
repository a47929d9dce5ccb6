<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>korkea</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>poistettu</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sanastot</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Mihin keskustelu voidaan luokitella, millä tunnisteilla se voidaan merkitä tai mistä se voidaan liputtaa. Nämä luettelot näytetään malleille, ja niistä mallien on valittava, joten vastaus on aina jotain, mitä voit myöhemmin hakea.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Näytä poistetut</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Luokat</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Mistä keskustelussa oli kyse; kullekin keskustelulle valitaan yksi.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Nimiöt, jotka voivat kaikki päteä samaan keskusteluun.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varoitusmerkit</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Asiat, jotka ansaitsevat jonkun huomion. Jokainen löydös säilytetään sanojen kanssa, joista se löytyi.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Se, mitä jokaiseen kehotteeseen lisätään vastauksen muodosta ja kielestä, jolla se kirjoitetaan. Kirjoitettu sillä kielellä, joka ohjelmassa oli sanastoja täytettäessä, eikä sitä muuteta, kun vaihdat kieltä — Aloita alusta kirjoittaa ne uudelleen.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Palauttaa kaikki sanastot sellaisiksi kuin ne tulivat ohjelman mukana. Keskustelujesi nykyiset luokitukset jätetään ennalleen.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sanastot</translation>
    </message>
</context>
</TS>
