<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Tích hợp</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Đã lưu — gõ để thay thế</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Báo cho hệ thống khác về cuộc gọi</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Mỗi sự kiện bạn chọn bên dưới sẽ gửi một yêu cầu.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Địa chỉ, ví dụ </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Phương thức</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Mẫu truy vấn</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Điện thoại này không biết: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ví dụ: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Bạn có thể dùng: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ủy quyền</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Tên tiêu đề</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Giá trị tiêu đề</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Gửi sự kiện thử</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Gửi một sự kiện cho một cuộc gọi chưa từng xảy ra.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Điều khiển cục bộ</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Cho phép các chương trình khác trên máy tính này điều khiển điện thoại</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Một giao diện web nhỏ chỉ phản hồi máy tính này — không gì trên mạng truy cập được. Không có token bên dưới, nó có thể đọc và điều khiển cuộc gọi: bất cứ thứ gì chạy được chương trình ở đây đều có thể nhấc máy điện thoại của bạn. Có token, nó còn có thể thay đổi dữ liệu đã lưu.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Quyền truy cập</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Mở trang riêng của API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Địa chỉ này trả về danh sách mọi thứ nó cung cấp, bằng tiếng Anh, kèm liên kết bạn có thể mở từ trình duyệt.</translation>
    </message>
</context>
</TS>
