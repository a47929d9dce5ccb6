<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Thao tác</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Đã nhập %n cuộc trò chuyện.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n tệp không đọc được dưới dạng bản ghi âm.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Không thể lưu danh sách.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Không thể liệt kê bản ghi âm: cơ sở dữ liệu không mở được. Điện thoại vẫn ghi âm, và các tệp nằm ở nơi cài đặt chỉ định.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Không có gì khớp với điều bạn đang tìm.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Chưa ghi âm gì. Hãy nhấn Ghi âm trong cuộc gọi, hoặc đặt điện thoại ghi âm mọi cuộc gọi trong Cài đặt.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Hiện các cuộc trò chuyện cũ hơn</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Nhập cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Tệp âm thanh (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Lưu danh sách</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Bảng tính (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Lưu bản ghi âm</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Tệp âm thanh (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Xóa bản ghi âm này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Âm thanh cũng bị xóa. Không giữ lại gì về cuộc trò chuyện. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Không phải cuộc trò chuyện?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Bản ghi âm sẽ bị xóa. %1 sẽ không được ghi âm kể từ bây giờ; Cài đặt → Thu âm liệt kê những gì bị loại trừ và cho phép gỡ khỏi danh sách. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Đặt tên cho cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Tên của cuộc trò chuyện này. Ban đầu nó mang tên tệp được nhập vào.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Tên của cuộc trò chuyện này. Ban đầu nó mang tên ứng dụng đã phát ra nó.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Hiển thị cạnh tên mà cuộc trò chuyện này đã có. Để trống nếu không cần.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Bây giờ chọn ngày cuối. Chọn lại cùng ngày là một ngày duy nhất.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nhấn ngày đầu, rồi ngày cuối.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 người</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>đã xóa âm thanh</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>đang ghi âm</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Thôi giữ lại</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Giữ lại bản này</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Không phải cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Xóa bản ghi âm này</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Một cuộc gọi</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tất cả cuộc gọi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Gọi đến</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Gọi đi</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Đã thu âm</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Đã nhập</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Được giữ lại</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Hội nghị</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Mọi lúc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Chọn ngày…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Mọi danh mục</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Mọi thẻ hoặc cảnh báo</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Dấu</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Nhập từ tệp</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Xuất ra CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Tôi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Bên kia</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Âm thanh không còn được lưu: một quy tắc lưu giữ đã xóa nó.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Không thể mở bản ghi âm này: tệp không nằm ở nơi thư viện ghi nhận, hoặc đã bị thứ khác ghi đè.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Cuộc trò chuyện này đang được ghi âm. Có thể phát sau khi ghi âm dừng.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Lưu bản sao của bản ghi âm này · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Đóng cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Nghe giọng nào</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Chép lời hoặc hỏi mô hình…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>bỏ cuộc sau %n lần thử</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>đã bỏ cuộc</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>đang nghe</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>đang chờ</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Xóa các lỗi</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Sao chép lỗi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
</context>
</TS>
