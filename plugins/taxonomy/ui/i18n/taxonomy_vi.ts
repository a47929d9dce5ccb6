<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>cao</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>đã xóa</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Những gì một cuộc trò chuyện có thể được phân loại, gắn nhãn hoặc cảnh báo. Các danh sách này được đưa cho mô hình và là thứ mô hình phải chọn, nên câu trả lời luôn là thứ bạn có thể tìm lại sau.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Hiện mục đã xóa</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Cuộc trò chuyện nói về điều gì; mỗi cuộc trò chuyện chọn một danh mục.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Các nhãn có thể cùng đúng với một cuộc trò chuyện.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Những điều đáng để ai đó chú ý. Mỗi cảnh báo tìm thấy được lưu cùng lời nói nơi nó xuất hiện.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Phần được thêm vào mỗi câu lệnh về dạng câu trả lời và ngôn ngữ để viết. Được viết bằng ngôn ngữ của chương trình khi từ điển được điền, và không đổi khi bạn đổi ngôn ngữ — Bắt đầu lại mới là thứ viết lại chúng.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Đưa mọi từ điển về như khi đi kèm chương trình. Những gì cuộc trò chuyện của bạn đã được gán vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
</context>
</TS>
