<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tuşlar</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Bir tuş, numarasını tek basışta arar. Hattını izleyen bir tuş ayrıca bir lamba gösterir: hat boştayken yeşil, çalarken sarı, görüşme sırasında kırmızı ve santral bilgi vermediğinde gri.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Henüz tuş yok. Bir tane ekleyin; tuş takımının yanında bir panel belirir.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
</context>
</TS>
