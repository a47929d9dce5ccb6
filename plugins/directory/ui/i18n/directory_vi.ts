<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường dây</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Không mở được sổ địa chỉ, nên không thể hiển thị hay thay đổi danh bạ. Điện thoại vẫn hoạt động bình thường.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Chưa có liên hệ nào. Hãy thêm ai đó, và cuộc gọi của họ sẽ đến kèm tên.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Không có gì khớp.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — đường dây này không còn; cuộc gọi sẽ đi qua đường dây hiện tại</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Liên hệ cần có tên.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Liên hệ cần có số.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>of a person</comment>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Xóa liên hệ này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 sẽ bị xóa. Các cuộc gọi đã có trong lịch sử vẫn giữ số.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Danh bạ và cuộc gọi</translation>
    </message>
</context>
</TS>
