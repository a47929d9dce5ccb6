<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Przycisk wybiera swój numer jednym naciśnięciem. Przycisk obserwujący linię ma też lampkę: zieloną, gdy linia jest wolna, pomarańczową, gdy dzwoni, czerwoną w trakcie rozmowy i szarą, gdy centrala nie podaje stanu.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Nie ma jeszcze przycisków. Dodaj jeden, a obok klawiatury pojawi się panel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
</context>
</TS>
