<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Cuộc trò chuyện này vẫn đang được ghi âm</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Âm thanh của cuộc trò chuyện này không còn nữa</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Chưa thiết lập bộ nhận dạng nào. Hãy thêm một bộ trong Cài đặt, mục Chép lời.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (mặc định)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Đang nghe…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Cuộc trò chuyện này chưa được chép lời. Hãy thiết lập bộ nhận dạng trong cài đặt, rồi nhấn Chép lời.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Bộ nhận dạng không nghe thấy gì trong cuộc trò chuyện này. Thường là do im lặng, cuộc gọi quá ngắn, hoặc sai ngôn ngữ — hãy thử bộ nhận dạng khác trong danh sách phía trên.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Sao chép dòng này</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Sao chép toàn bộ bản chép lời</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Cuộc trò chuyện này đang được chép lời</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Gửi cuộc trò chuyện này tới bộ nhận dạng</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Dùng bản chép lời này</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Đặt bản này làm bản chép lời dùng cho tìm kiếm và tóm tắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lưu thành…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Xóa bản chép lời này</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Dạng văn bản</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Dạng phụ đề (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Dạng phụ đề (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Bản gốc (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Xóa bản chép lời này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Cuộc trò chuyện và âm thanh của nó được giữ nguyên. Những gì bộ nhận dạng tạo ra từ nó sẽ bị xóa, cùng với phản hồi gốc của bộ nhận dạng nằm cạnh tệp.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Lưu bản chép lời</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Phụ đề (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Tệp dữ liệu (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>theo mặc định</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Nhấn để thay đổi</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Cuộc trò chuyện được chép lời khi bạn yêu cầu trong cửa sổ bản ghi âm — hoặc tự động, nếu bạn đã bật xử lý trong mục Xử lý. Bộ nhận dạng trên máy của bạn chạy không tốn gì; bộ nhận dạng trên đám mây tính phí theo phút âm thanh.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Bộ nhận dạng</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Chưa thiết lập gì. Máy chủ Whisper trên máy của bạn giữ mọi cuộc trò chuyện trong nội bộ; OpenAI cần khóa và kết nối internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Chép lời các cuộc trò chuyện đã ghi âm</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Nghe trong khi cuộc trò chuyện diễn ra</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>tắt</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
</context>
</TS>
