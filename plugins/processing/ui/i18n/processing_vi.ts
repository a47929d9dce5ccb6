<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Cuộc trò chuyện này đang được chép lời.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Sao chép câu trả lời này</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Sao chép trao đổi với mô hình</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Sao chép dòng này</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Đang xử lý…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Mô hình không nêu cảnh báo nào trong cuộc trò chuyện này.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Mô hình không viết gì về cuộc trò chuyện này.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lưu thành…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Xóa mục này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Cuộc trò chuyện và bản chép lời vẫn được giữ, và bạn có thể yêu cầu lại. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Hỏi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Câu hỏi của bạn</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Mô hình trả lời dựa trên cuộc trò chuyện này.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Lưu câu trả lời</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Tự động xử lý cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Khi tắt, không có gì xảy ra cho đến khi bạn yêu cầu trong cửa sổ bản ghi âm. Khi bật, các quy tắc bên dưới sẽ chạy — đó là điều biến một cuộc trò chuyện thành bản tóm tắt, danh mục và mọi thứ khác mà không ai phải nhấn gì. Mô hình trên đám mây tính phí cho từng việc đó.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Thứ đọc bản chép lời và viết về nó. Mô hình trên máy của bạn giữ mọi cuộc trò chuyện trong nội bộ và chạy không tốn gì.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>tắt</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Câu lệnh</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Những gì mô hình được yêu cầu. Tất cả đều đi kèm chương trình và bạn đều có thể thay đổi — và khôi phục.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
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
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Những gì tự chạy, theo thứ tự này. Mỗi quy tắc kích hoạt tối đa một lần cho mỗi cuộc trò chuyện.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Chi tiêu</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Giới hạn tiền, hằng tháng</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Giới hạn token, hằng tháng</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Hai giới hạn, theo hai đơn vị có thể dùng để tính một tháng. Khi đạt bất kỳ giới hạn nào, các quy tắc sẽ dừng cho đến khi sang tháng mới. Những gì bạn tự yêu cầu không bao giờ bị dừng.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Đưa câu lệnh và quy tắc về như khi đi kèm chương trình. Các mô hình ngôn ngữ của bạn được giữ nguyên.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
</TS>
