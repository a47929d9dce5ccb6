<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Nút</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Một nút quay số của nó chỉ với một lần nhấn. Nút theo dõi đường dây còn hiện thêm một đèn: xanh lá khi đường dây rảnh, hổ phách khi đang đổ chuông, đỏ khi đang gọi, và xám khi tổng đài không cho biết.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Chưa có nút nào. Hãy thêm một nút, và một bảng sẽ xuất hiện cạnh bàn phím quay số.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Xuống dưới</translation>
    </message>
</context>
</TS>
