<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tätä keskustelua litteroidaan parhaillaan.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopioi tämä vastaus</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopioi viestienvaihto mallin kanssa</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopioi tämä rivi</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Työn alla…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Malli ei löytänyt tästä keskustelusta varoitusmerkkejä.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Malli ei kirjoittanut tästä keskustelusta mitään.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Tallenna nimellä…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Poistetaanko tämä?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Keskustelu ja sen litterointi säilyvät, ja voit pyytää tätä uudelleen. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Kysy</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Kysymyksesi</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Malli vastaa tämän keskustelun perusteella.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Tallenna vastaus</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Käsittele keskustelut automaattisesti</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Pois käytöstä: mitään ei tapahdu ennen kuin pyydät sitä nauhoiteikkunassa. Käytössä: alla olevat säännöt suoritetaan — ne tekevät keskustelusta yhteenvedon, luokan ja kaiken muun ilman, että kenenkään tarvitsee painaa mitään. Pilvessä toimiva malli veloittaa jokaisesta.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Kielimallit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Se, mikä lukee litteroinnin ja kirjoittaa siitä. Omalla koneellasi toimiva malli pitää kaikki keskustelut talon sisällä eikä maksa mitään.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>oletus</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>pois</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Kehotteet</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Mitä malleilta kysytään. Jokainen näistä tuli ohjelman mukana, ja voit muuttaa jokaista — ja palauttaa sen.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>muutettu</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>pois</translation>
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
        <source>Rules</source>
        <translation>Säännöt</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Mikä suoritetaan itsestään, tässä järjestyksessä. Kukin suoritetaan enintään kerran keskustelua kohden.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Kulut</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Rahallinen raja kuukaudessa</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenraja kuukaudessa</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Kaksi rajaa kahdessa yksikössä, joilla kuukautta voi mitata. Kun kumpi tahansa saavutetaan, säännöt pysähtyvät kuun vaihteeseen asti. Itse pyytämiäsi asioita ei koskaan pysäytetä.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Palauttaa kehotteet ja säännöt sellaisiksi kuin ne tulivat ohjelman mukana. Kielimallisi jätetään ennalleen.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
</context>
</TS>
