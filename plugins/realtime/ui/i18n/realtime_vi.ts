<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Nhắc lời</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Nhắc lời</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Trợ lý</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Thôi không bắt đầu</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Ngừng nghe. Những gì đã nói vẫn ở trên màn hình.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Bắt đầu nghe cuộc gọi này</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Gợi ý cho tôi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Kết thúc lượt lời</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Kết thúc lượt lời ở đây và gợi ý nên nói gì</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Kết thúc lượt lời ở đây để lượt sau bắt đầu mới</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Xóa những gì đang có trên màn hình</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Xuất…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Ghi cả hai cột ra tệp, kèm thời gian</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Diễn tập…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Thử một trợ lý trên bản ghi âm thay vì cuộc gọi</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Sao chép mục này</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Theo dòng mới nhất</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Thôi ghim dòng này</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Dòng mới nhất xuất hiện ở đây</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Bản chép lời</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Chưa có gì</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Chưa có gợi ý</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Xóa trình nhắc lời?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Cả hai cột sẽ bị xóa, cùng với cuộc trò chuyện dùng để tạo gợi ý tiếp theo. Những gì đã được lưu vào bản ghi âm vẫn được giữ. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Lưu trình nhắc lời</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Bảng tính (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Diễn tập với một tệp</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Tệp âm thanh (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Chưa có cuộc trò chuyện nào trong thư viện</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Một tệp trên máy tính này…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Nhắc lời</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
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
        <source>Stop the recording where it is</source>
        <translation>Dừng bản ghi âm tại chỗ</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Phát bản ghi âm vào trình nhắc lời</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Dừng diễn tập</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Quay lại nghe cuộc gọi</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Nhắc lời</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Nhận dạng giọng nói trong khi cuộc trò chuyện diễn ra, và gợi ý được viết theo hướng dẫn của riêng bạn. Cả hai đều tính phí theo phút.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Cho phép sử dụng trình nhắc lời</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Giọng nói của bên kia được gửi tới bộ nhận dạng ngay khi họ nói, điều này không khác gì ghi âm họ. Khi Cài đặt → Ghi âm yêu cầu thông báo cho họ trước, trình nhắc lời chỉ bắt đầu sau khi họ đã được thông báo.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Trình nhắc lời được đọc trong khi bạn đang nói, thường từ xa hơn so với phần còn lại của điện thoại. Hãy chọn cỡ chữ bạn đọc được mà không cần nghiêng về phía màn hình.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Bản chép lời và gợi ý: %n điểm ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Lặp lại dòng mới nhất phía trên các cột</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Dòng mới nhất luôn hiển thị phía trên các cột, đủ lớn để đọc trong nháy mắt. Kéo thanh phân cách bên dưới để làm nó cao hơn. Nhấn vào bất kỳ dòng nào để ghim nó ở đó; nhấn vào dòng mới nhất để theo dõi lại.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Dòng lặp lại: %n điểm ảnh</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Trợ lý</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Mỗi trợ lý nghe cuộc trò chuyện khi nó diễn ra và viết vào cửa sổ nhắc lời: lời nói khi được nói ra, bản dịch của chúng, hoặc gợi ý nên nói gì tiếp theo. Bạn chọn trợ lý nào sẽ chạy khi bắt đầu trình nhắc lời.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>đã sửa</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>tắt</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Xuống dưới</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Đưa câu lệnh và quy tắc về như khi đi kèm chương trình. Các mô hình ngôn ngữ của bạn được giữ nguyên.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Chi tiêu</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Tách biệt với số tiền các quy tắc được chi cho cuộc trò chuyện đã kết thúc. Một tháng tóm tắt không được phép làm trình nhắc lời im bặt giữa chừng cuộc trò chuyện.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Bộ nhận dạng, mỗi tháng</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Khi đạt mức này, trình nhắc lời đang chạy sẽ dừng ở cuối lượt lời hiện tại — không bao giờ giữa chừng một từ. Để trống là không giới hạn.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Mô hình, mỗi tháng</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Khi đạt mức này, việc gợi ý dừng lại còn phụ đề vẫn tiếp tục — tự thân điều đó đã có giá trị. Để trống là không giới hạn.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Bộ nhận dạng được thêm trong Chép lời và mô hình trong Xử lý. Trình nhắc lời sẵn sàng khi đã chọn và kiểm tra một bộ nhận dạng và một mô hình — không cái nào hoạt động cho đến khi có địa chỉ hoặc khóa.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— thiếu %1 giây —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · khoảng %2 lượt lời</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Sao chép mọi gợi ý</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Sao chép toàn bộ bản chép lời</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Sao chép gợi ý này</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Sao chép dòng này</translation>
    </message>
</context>
</TS>
