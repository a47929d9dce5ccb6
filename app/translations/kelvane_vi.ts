<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Không thể khởi động điện thoại.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Toàn bộ chi tiết có trong %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Tóm gọn</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Được nhắc đến</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>chép lời nó</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>hỏi một mô hình</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>gắn thẻ cho nó</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>dừng lại và không chạy thêm quy tắc nào</translation>
    </message>
    <message>
        <source>is</source>
        <translation>là</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>không phải là</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>chứa</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ít nhất là</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>nhiều nhất là</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>có ít nhất một</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>danh mục</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>các thẻ</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>các cảnh báo</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>chiều cuộc gọi</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>tài khoản</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>độ dài tính bằng giây</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>số điện thoại</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>ngôn ngữ được nói</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>giờ bắt đầu</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>nguồn gốc</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Cuộc gọi đến · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Trả lời</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Đã nghe thấy một cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Luôn ghi âm ứng dụng này</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Cuộc gọi được trả lời từ thông báo và điều khiển từ khay hệ thống.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>đang chép lời</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>đang hỏi mô hình</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>free</source>
        <translation>rảnh</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>đang đổ chuông</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>đang gọi</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>đường dây chưa đăng ký</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>đang hỏi tổng đài</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>tổng đài không có số này</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>tổng đài không báo trạng thái đường dây này</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>tổng đài không phản hồi</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Chưa kết nối nên không thể thực hiện cuộc gọi đó.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Không có đường dây nào được bật để gọi đi.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Phím đó chưa gán số nào.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Điện thoại này đã có số cuộc gọi tối đa có thể xử lý.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Không thể thực hiện cuộc gọi đó.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Không ghi âm: dung lượng đĩa đã xuống đến mức tối thiểu. Hãy giải phóng dung lượng hoặc thay đổi giới hạn trong Cài đặt.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Không thể bắt đầu ghi âm.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Đang ngắt kết nối…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Máy chủ đã từ chối tên người dùng hoặc mật khẩu này.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Máy chủ đã từ chối tài khoản này. Hãy kiểm tra mật khẩu và xem tài khoản có được phép đăng ký từ đây không.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Máy chủ không biết tài khoản này.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Không thể kết nối tới máy chủ. Hãy kiểm tra địa chỉ, cổng và mạng của bạn.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Không tìm thấy địa chỉ máy chủ đó. Hãy kiểm tra lỗi chính tả.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Máy chủ tạm thời không khả dụng.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Không thể xác minh chứng chỉ của máy chủ. Nếu quản trị viên máy chủ tự tạo chứng chỉ, hãy bỏ chọn Xác minh chứng chỉ trong Cài đặt máy chủ.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Có mục nào đó trong các cài đặt này không hợp lệ.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Không thể đọc mật khẩu của tài khoản này từ chùm khóa. Hãy mở khóa rồi kết nối lại.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Máy chủ đã từ chối kết nối vì lý do không xác định.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (và %n tài khoản khác)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Đường dây %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Đang gọi…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Đang đổ chuông…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Đang giữ máy</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Bị giữ máy</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Đang họp hội nghị</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Đang trong cuộc gọi</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Đã chuyển</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Đã trả lời ở máy khác</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Không trả lời</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Cuộc gọi nhỡ</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Không liên lạc được</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Số này không tồn tại ở đây</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Không được phép</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Không có định dạng âm thanh chung</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Máy chủ không thể kết nối cuộc gọi</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Không thể liên lạc</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Không có micrô hoặc loa</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Không thực hiện được</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Cuộc gọi đã kết thúc</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 đang bận. Bạn đã quay lại cuộc gọi.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Không có %1. Bạn đã quay lại cuộc gọi.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 không trả lời. Bạn đã quay lại cuộc gọi.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Máy chủ của bạn không cho biết điều gì đã xảy ra với lần chuyển cuộc gọi này; đó là lỗi ở phía máy chủ. Cuộc gọi đã trở lại với bạn, và việc chuyển vẫn có thể thành công.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Không chuyển được cuộc gọi. Bạn đã quay lại cuộc gọi.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>đang chờ đường dây</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>thử lại sau %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Lần thử %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Chuyển %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Đang khởi động…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Không thể khởi động hệ thống âm thanh và SIP, nên điện thoại này không thể gọi: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Không làm phiền — các cuộc gọi đến đều bị từ chối</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Cửa sổ này không có bàn phím quay số. Mô-đun hiển thị bàn phím đang tắt.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Đang ghi âm. %1 đang gọi</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Đang ghi âm %n cuộc trò chuyện</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Đang ghi âm: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Đang thu âm: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 đang gọi</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Đang giữ máy: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Đang gọi với %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Điện thoại đang tắt</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Chưa thiết lập tài khoản nào</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Chưa kết nối: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n đường dây đã kết nối; %1 thì chưa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n đường dây đã kết nối</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Gộp với %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Gộp tất cả</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tiếp tục ghi âm</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Tạm dừng ghi âm</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Dừng thu âm %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Bắt đầu thu âm</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ứng dụng khác</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Quay số…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ẩn điện thoại</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Hiện điện thoại</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Danh bạ…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Lịch sử cuộc gọi…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Trả lời</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ máy</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Chuyển…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Tách</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Điện thoại vẫn đang chạy</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Cuộc gọi vẫn đến. Biểu tượng ở đây sẽ mở lại cửa sổ, và bạn có thể tắt tính năng này trong Cài đặt → Khởi động.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 đang gọi. Thoát sẽ từ chối cuộc gọi.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Bạn đang gọi với %1. Thoát sẽ gác máy.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Đang thu âm %1. Thoát sẽ dừng ghi âm.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Thoát điện thoại?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Đang ghi âm %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Hãy báo cho những người khác rằng bạn đang ghi âm. Điện thoại này không thể thông báo thay bạn.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Không thể đọc cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Cơ sở dữ liệu của điện thoại này được tạo bởi một phiên bản khác và phiên bản này không đọc được. Không có cách nào chuyển nó sang.

Bắt đầu lại sẽ tạo một cơ sở dữ liệu trống: mọi liên hệ và mọi cuộc gọi trong lịch sử sẽ mất, và không thể hoàn tác. Bản thân các cuộc gọi không bị ảnh hưởng.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Tải gói</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Phiên bản %1 đã sẵn sàng để cài đặt. Điện thoại sẽ khởi động lại vào phiên bản đó.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Đã có phiên bản %1. Bản này được cài từ một gói, nên bản mới cũng được cài theo cách đó.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Thêm vào menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Điện thoại này là một tệp duy nhất, và môi trường máy tính để bàn sẽ không khởi chạy nó khi nhấp đúp. Một mục trong menu ứng dụng giúp bạn tìm thấy nó ở nơi bạn tìm các chương trình khác.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Bạn có thể thay đổi điều này sau trong Cài đặt, mục Khởi động.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Đường dẫn đã nằm trong bộ nhớ tạm</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tháng này chưa xử lý gì.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Đã đạt giới hạn, nên các quy tắc đã dừng cho đến khi sang tháng mới. Bạn vẫn có thể tự yêu cầu.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Cửa sổ chính, cài đặt, biểu tượng, v.v.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Các nút bên cạnh bàn phím quay số và đèn trên đó</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Thu âm</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Ghi âm cuộc trò chuyện diễn ra trong ứng dụng khác</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Dấu vết SIP, thống kê phương tiện và bộ đếm</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Sổ địa chỉ</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Tích hợp</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>API cục bộ và webhook</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Lưu trữ phương tiện</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Thư viện cuộc trò chuyện và thời gian lưu giữ</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Các câu lệnh và quy tắc kích hoạt chúng</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Nhắc lời</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Nghe cuộc trò chuyện đang diễn ra và đưa ra gợi ý</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Ghi âm cuộc gọi và thông báo cho bên kia</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, tài khoản, cuộc gọi, bàn phím quay số và lịch sử cuộc gọi</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Cơ sở dữ liệu cục bộ</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Cơ sở dữ liệu dùng làm nơi lưu trữ cục bộ</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Danh mục, thẻ và cảnh báo — các mã mà mọi thứ khác tham chiếu tới</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Các bộ nhận dạng, hàng đợi điều phối chúng và các bản chép lời chúng tạo ra</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Giao diện trình duyệt</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Một số tính năng trong trình duyệt cục bộ</translation>
    </message>
</context>
<context>
    <name>ProvidersViewModel</name>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (trên máy của bạn)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (trên máy của bạn)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (trên máy của bạn)</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Tháng này: %1, qua %n yêu cầu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tháng này: %1 token, qua %n yêu cầu, miễn phí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <translation>Sao chép số</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Mô-đun</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Lịch sử cuộc gọi</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Cuộc gọi và cách điều khiển</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Một cuộc gọi mới</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Một cuộc gọi kết thúc</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Một cuộc gọi thay đổi trạng thái</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Bản dựng này không có địa chỉ cập nhật nên không bao giờ kiểm tra. Các bản dựng phát hành trên trang web thì có.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Đang tìm…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Đã có phiên bản %1. Không tải gì xuống cho đến khi bạn yêu cầu.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Đã có phiên bản %1. Bản này được cài bằng một gói, nên bản mới cũng được cài theo cách đó.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Đang tải xuống phiên bản %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Phiên bản %1 đã sẵn sàng. Điện thoại sẽ đóng và khởi động lại.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Không có máy chủ cập nhật nào phản hồi.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Chưa kiểm tra.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Trang web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Tài liệu: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Điều này giúp chúng tôi chọn máy chủ cập nhật tốt nhất và mở đường cho các dịch vụ ngôn ngữ và giọng nói đặt tại quốc gia của bạn.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Máy tính này đang trực tuyến, vậy chính các máy chủ mới là nơi không liên lạc được. Cho biết ở trên điện thoại này đang ở quốc gia nào có thể giúp ích: có thể có máy chủ gần bạn hơn.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Kiểm tra lần cuối: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Tải gói</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Cài đặt và khởi động lại</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Phiên bản mới đã được tải xuống. Việc cài đặt sẽ khởi động lại điện thoại, nên nó đang chờ bạn: hãy nhấn nút ở trên khi không có việc gì đang diễn ra.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Mỗi ngày một lần và ngay sau khi điện thoại khởi động. Nó chỉ hỏi máy chủ một tệp nhỏ, và không tải xuống hay cài đặt gì nếu bạn chưa đồng ý.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Đo từ xa</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Đang gửi báo cáo…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Gửi dữ liệu đo từ xa ngay</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Bản dựng này không tự gửi báo cáo; các bản dựng phát hành trên trang web thì có. Tin nhắn bạn viết bên dưới vẫn được gửi dù là bản dựng nào.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Địa chỉ để phản hồi</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Cả hai đều không bắt buộc. Không có địa chỉ thì không có cách nào trả lời bạn.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Đính kèm nhật ký</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Được xây dựng với</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Mỗi thành phần được dùng theo giấy phép ghi bên cạnh. Khi một thành phần cung cấp nhiều giấy phép, giấy phép được nêu là giấy phép được chọn.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Bố cục</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Mọi bố cục đều có cùng các cửa sổ; khác biệt chỉ là vị trí của chúng. Để thay đổi, điện thoại sẽ đóng và mở lại.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Áp dụng và khởi động lại điện thoại</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Không thể khi đang có cuộc gọi.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Thay đổi bố cục?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Điện thoại sẽ đóng và mở lại với bố cục %1. Không mất bất kỳ cài đặt nào của bạn.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Thanh nằm dọc theo cạnh trên của màn hình này.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Chỉ giao diện. Ngôn ngữ được nói trong cuộc gọi là một cài đặt riêng và đi kèm với các bản chép lời.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Cả hai có hiệu lực ngay lập tức, dù đang trong cuộc gọi hay không.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Độ đậm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Hình trên các nút cuộc gọi. Chỉ là vấn đề sở thích: hai độ đậm là cùng một bộ hình vẽ, và kích thước thay đổi độ lớn khi vẽ chứ không thay đổi hình vẽ được dùng.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Thẻ cuộc gọi</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Thẻ có thể hiển thị những gì nó nghe được, theo cả hai chiều.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Chỉ khi điện thoại chưa ở trước mặt bạn. Nhạc chuông và màu của biểu tượng là của điện thoại chứ không phải thông báo, và chúng luôn diễn ra bất kể cài đặt này.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Sau cuộc gọi</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Cuộc gọi đã kết thúc biến mất ngay và bàn phím hiện lại lập tức.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Cuộc gọi đã kết thúc ở lại trên màn hình %n giây, đủ để đọc nó kết thúc thế nào, rồi bàn phím hiện lại.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Trả lời cuộc gọi</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Giữ máy hoặc tiếp tục</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Tắt tiếng micrô</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Hiện hoặc ẩn điện thoại</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Đưa điện thoại lên trên cùng</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Không làm gì</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Một thông báo cạnh vùng thông báo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Chuông</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Nhẹ nhàng</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Kỹ thuật số</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Dồn dập</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 không còn nữa, nên điện thoại đổ chuông bằng âm thanh riêng của nó. Hãy chọn lại hoặc chọn một trong năm âm thanh có sẵn.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 là một thư mục chứ không phải âm thanh.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Không thể đọc %1 — hãy kiểm tra ai được phép mở tệp này.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 không phải là tệp WAV. Điện thoại phát WAV; tệp MP3 hoặc M4A phải được chuyển đổi trước.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 là tệp WAV mà điện thoại không phát được. Điện thoại phát WAV 16 bit hoặc chất lượng điện thoại, mono hoặc stereo, ở mọi tần số lấy mẫu.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 không có âm thanh.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Phiên làm việc này không cho phép ứng dụng giành một phím khỏi phần còn lại của hệ thống, nên phím tắt này chỉ hoạt động khi điện thoại đang được chọn.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Một ứng dụng khác đã dùng tổ hợp phím này. Hãy chọn tổ hợp khác.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Bàn phím này không có phím đó.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Bàn phím này không thể tạo ra tổ hợp đó.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hãy giữ thêm Ctrl, Alt hoặc Super — một phím đơn lẻ sẽ là phím bạn không còn gõ được nữa.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n năm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n tháng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Báo bận</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Đổ chuông cuộc gọi thứ hai</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Hỏi mỗi cuộc gọi</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Mọi cuộc gọi</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Các đường dây đã chọn</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Một lời thông báo</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Một tiếng bíp sau mỗi vài giây</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Tôi đã có sự đồng ý của họ</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Không gì cả</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Đặc</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Viền</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Hai mức</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Thanh trượt</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Phổ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Quầng sáng</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Cột đứng</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lớn</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Chỉ lỗi</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Lỗi và cảnh báo</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Thông thường</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tất cả, kèm thông điệp SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Giống máy tính này</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Nếu máy chủ hỗ trợ</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tài khoản này cần tên người dùng.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tài khoản này cần địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Cổng là một số từ 1 đến 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Khoảng thời gian đăng ký lại phải từ 30 giây đến 24 giờ.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Dưới dạng thông điệp SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Trong luồng âm thanh (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Luồng âm thanh</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng khi các cuộc gọi của bạn kết thúc.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng cho cuộc gọi tiếp theo của bạn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng vào lần khởi động ứng dụng tiếp theo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kênh</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (chưa kết nối)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>trống</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Sẽ bị gỡ khi cuộc gọi trên đó kết thúc</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Không dùng</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Được lưu trong chùm khóa của máy tính này, không bao giờ trong tệp cài đặt.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Môi trường này không có chùm khóa, nên nó được lưu trong một tệp mã hóa trên máy tính này. Máy khác hay bản cài đặt khác không đọc được tệp đó — nhưng chùm khóa vẫn an toàn hơn, vì chùm khóa có thể khóa lại.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Chùm khóa hệ thống đang bị khóa nên không thể lưu. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Không đọc được dữ liệu máy tính này đã lưu: nó được ghi bởi một bản cài đặt khác. Hãy nhập lại để lưu mới.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Máy tính này không có nơi nào để lưu, nên không thể lưu. Bạn sẽ phải nhập mỗi lần.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Tắt %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Các mô-đun sau cần nó và sẽ tắt theo: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Các mô-đun sau vẫn chạy nhưng làm được ít hơn khi thiếu nó: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Dữ liệu chúng đã lưu vẫn ở nguyên chỗ. Bật lại sẽ mang dữ liệu trở lại.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Xóa nút này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Nút và những gì nó theo dõi sẽ bị xóa. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Xóa quy tắc này?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Quy tắc này đi kèm chương trình và sẽ không quay lại — nếu bạn chỉ muốn nó ngừng hoạt động, hãy tắt nó. Các cuộc trò chuyện nó đã xử lý vẫn giữ kết quả. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Các cuộc trò chuyện nó đã xử lý vẫn giữ kết quả. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Xóa câu lệnh này?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Câu lệnh này đi kèm chương trình và sẽ không quay lại — nếu bạn chỉ muốn nó không vướng víu, hãy tắt nó. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Xóa mục này?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Đã có cuộc trò chuyện mang %1, nên mục này được ẩn thay vì bị bỏ đi: nó không còn được đề xuất và không còn được gửi cho mô hình, còn các cuộc trò chuyện có nó vẫn tiếp tục hiển thị. Bật Hiện mục đã xóa để tìm lại.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa. Chưa có gì tham chiếu tới nó, nên không có gì khác thay đổi. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Xóa tài khoản này?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa và mật khẩu của nó sẽ bị gỡ khỏi nơi điện thoại này đã lưu. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Xóa nhật ký?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Mọi thứ đã ghi đến giờ sẽ mất và không thể khôi phục. Xóa nhật ký trước khi tái hiện sự cố giúp tệp dễ đọc; xóa sau đó là vứt bỏ bằng chứng.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Bắt đầu lại?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Mọi danh mục, thẻ, cảnh báo và hướng dẫn đều bị xóa — cả những mục bạn viết lẫn những mục bạn đã sửa — và những mục đi kèm chương trình sẽ thay thế. Những gì cuộc trò chuyện của bạn đã được gán không bị ảnh hưởng, nhưng mã bạn đã thêm sẽ không còn trong danh sách. Không thể hoàn tác việc khôi phục.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Mọi câu lệnh và quy tắc đều bị xóa — cả những mục bạn viết lẫn những mục bạn đã sửa — và những mục đi kèm chương trình sẽ thay thế. Các mô hình ngôn ngữ, từ điển của bạn và mọi thứ mô hình đã viết đều được giữ nguyên. Không thể hoàn tác việc khôi phục.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Xóa bộ nhận dạng này?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Xóa mô hình này?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa và khóa của nó sẽ bị gỡ khỏi nơi điện thoại này đã lưu. Các bản chép lời nó đã tạo vẫn được giữ. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xóa và khóa của nó sẽ bị gỡ khỏi nơi điện thoại này đã lưu. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xóa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Giới hạn câu trả lời</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Giới hạn ngữ cảnh</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Số yêu cầu đồng thời</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Giới hạn tải lên</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Giới hạn độ dài</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Khoảng lặng giữa lượt</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Điểm vận hành</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Yêu cầu JSON qua tham số</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Yêu cầu thời điểm của từng từ</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Gửi riêng hai bên</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Yêu cầu xác định người nói</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Viết số bằng chữ số</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Địa chỉ thao tác</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Kết thúc lượt lời sau</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Gộp các lượt lời ngắn trong vòng</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Lượt lời dài nhất</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Mức độ mô hình được phép thay đổi cách diễn đạt. Số không cho cùng một câu trả lời cho cùng một cuộc trò chuyện mỗi lần, điều cần thiết cho một bản tóm tắt có thể được kiểm tra. Để trống cho mô hình không chấp nhận giá trị này.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Lượng tối đa mô hình được viết trong một câu trả lời. Để trống cho mô hình tự quyết định.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Lượng tối đa mô hình được viết trong một câu trả lời. Nhà cung cấp này yêu cầu giá trị này nên không thể để trống.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Lượng nội dung điện thoại này tin rằng mô hình đọc được một lần. Mô hình không được báo gì: đây là kích thước mà một cuộc trò chuyện dài được rút gọn cho vừa.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Số yêu cầu điện thoại này gửi đi cùng một lúc.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Tệp lớn nhất điện thoại này sẽ gửi, tính bằng byte. Bản ghi vượt quá sẽ bị từ chối trước khi tải lên chứ không phải sau.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Bản ghi dài nhất điện thoại này sẽ gửi, tính bằng giây. Số không để điện thoại tự tính: một số mô hình nêu giới hạn riêng, và bản ghi dài hơn sẽ được tải lên thành nhiều phần.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Giá trị này là của riêng điện thoại. Bộ nhận dạng trả về các từ kèm người nói nhưng không chia lượt sẽ để người khác quyết định khoảng lặng bao lâu thì kết thúc một lượt, và đây chính là con số đó, tính bằng mili giây.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Thuật ngữ riêng của nhà cung cấp cho mức độ nỗ lực. Để trống để dùng thiết lập của tài khoản.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Với các mốc này, bản chép lời chạy theo âm thanh. Không có chúng, vẫn đọc được từng dòng nhưng không có gì được tô sáng khi phát.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Cuộc gọi được ghi ở đây có hai người trên hai kênh, và giữ riêng chúng là cách cho bộ nhận dạng biết ai nói gì. Hãy tắt với máy chủ tuyên bố làm được việc này nhưng thực tế không làm được.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ai nói dòng nào. Khi hai bên đã đến trên hai kênh riêng, đây là cách nhận ra những người bên trong một kênh.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Số tiền, ngày tháng và số điện thoại được trả về dưới dạng viết bằng số thay vì đánh vần như lúc nói. Tắt để giữ nguyên từng từ như đã nói.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Chỉ dùng cho token IAM của tài khoản cá nhân, vốn không thuộc thư mục nào. Khóa API của tài khoản dịch vụ đã có thư mục riêng, nên có thể để trống. Khi được điền, tên mô hình không có thư mục sẽ được bổ sung thư mục này.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Nơi hỏi trạng thái một yêu cầu nhận dạng đã gửi đi cho đến khi hoàn tất. Là địa chỉ của Yandex, trừ khi hệ thống triển khai của bạn có địa chỉ khác.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Sau khoảng thời gian này không có từ mới, trình nhắc lời sẽ kết thúc lượt lời: đây là ranh giới duy nhất với bộ nhận dạng không tự đánh dấu, và là phương án dự phòng với bộ nhận dạng có đánh dấu rồi ngừng. Để trống dùng giá trị mặc định ngắn hơn của trình nhắc lời.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Một số bộ nhận dạng cắt một câu thành nhiều lượt lời ngắn. Một lượt lời ngắn sẽ chờ chừng này thời gian để xem lượt sau có thuộc về nó không, và hai lượt sẽ hiển thị thành một. Để trống hiển thị từng lượt ngay khi đến.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Bộ nhận dạng tự quyết định cách ngắt câu có thể gộp vài phút họp thành một. Quá số từ này, trình nhắc lời sẽ kết thúc lượt lời ở chỗ ngừng tiếp theo. Để trống thì chờ bộ nhận dạng dù bao lâu.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Khu vực</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 không nhận mục này, nên không gửi gì.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Mã ngôn ngữ hai chữ cái theo ISO 639-1. Để trống để bộ nhận dạng tự quyết định, điều này là đúng trừ khi cuộc gọi của bạn bằng ngôn ngữ mà nó liên tục nghe sai.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tham số bổ sung</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ vad_filter = true — được chuyển nguyên văn cho bộ nhận dạng. Để trống trừ khi máy chủ bạn dùng có tài liệu hướng dẫn.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ top_p = 0.9 — được chuyển nguyên văn cho mô hình. Để trống trừ khi máy chủ bạn dùng có tài liệu hướng dẫn.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Thời gian chờ, phút</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Để trống thì thời gian chờ được tính từ độ dài của mỗi bản ghi, đó là điều hầu hết mọi bản cài đặt nên làm. Chỉ đặt giá trị khi bạn biết máy của mình chậm hơn mức đó.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Giá mỗi phút</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Số tiền bộ nhận dạng này tính cho một phút âm thanh trực tiếp, theo bảng giá của họ. Trình nhắc lời hiển thị chi phí của một phiên và dừng ở mức trần hằng tháng bạn đặt trong mục Nhắc lời; nếu để trống, nó sẽ ghi rằng con số chỉ là ước tính thay vì hiển thị.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Giá đầu vào, mỗi triệu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Giá đầu ra, mỗi triệu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Để trống cho mô hình chạy trên máy của bạn: chạy không tốn gì, và chi phí tháng này sẽ thể hiện điều đó. Giá là của chính nhà cung cấp — hãy sao chép từ bảng giá của họ.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Để trống thì được suy ra từ địa chỉ bên cạnh.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ví dụ: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Trình nhắc lời cần điền mục này.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Để trống thì không gửi tên mô hình. Nhà cung cấp này công bố %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Để trống thì không gửi tên mô hình.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Địa chỉ cho bản chép lời</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Địa chỉ cho trình nhắc lời</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Mô hình cho bản chép lời</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Mô hình này trả lời bằng các từ mà không có mốc thời gian: vẫn đọc được bản chép lời, nhưng không chia thành dòng và không có gì được tô sáng khi phát.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Mô hình cho trình nhắc lời</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Mặc định cho bản chép lời</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Mặc định cho trình nhắc lời</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ẩn cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Dạng câu trả lời quyết định mô hình được yêu cầu gì và câu trả lời được trình bày thế nào. Lời yêu cầu nằm ở dòng “%1” trong Từ điển → Hướng dẫn.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Dạng câu trả lời quyết định mô hình được yêu cầu gì và câu trả lời được trình bày thế nào. Thay đổi nó thì cùng một câu lệnh sẽ trả về một đoạn văn, một danh sách hoặc một bảng.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Tạo ra</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Câu trả lời trở thành gì. Tóm tắt một dòng nằm trong danh sách cuộc trò chuyện cạnh người gọi; danh mục dùng để phân loại cuộc trò chuyện; thẻ và cảnh báo đi vào từ điển tương ứng và vào bộ lọc.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Dạng câu trả lời</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Gửi kèm</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Được thêm sau phần lời của dạng câu trả lời và câu về ngôn ngữ, theo thứ tự liệt kê. Hãy viết hướng dẫn của riêng bạn trong Từ điển → Hướng dẫn — “trả lời ngắn gọn”, “không bao giờ nêu giá” — và mọi câu lệnh bạn đánh dấu sẽ kèm theo nó.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Bộ nhận dạng</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Không có bộ nhận dạng nào ở đây nghe được cuộc trò chuyện khi nó đang diễn ra. Hãy thêm một bộ trong Chép lời và nhấn Kiểm tra — không bộ nào hoạt động cho đến khi có địa chỉ hoặc khóa.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Khi một lượt lời đã kết thúc</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sáu bộ nhận dạng cho biết lượt lời kết thúc ở đâu, bốn bộ thì không. Lựa chọn theo bộ nhận dạng sẽ dùng khoảng lặng khi bộ nhận dạng không cho biết, vì vậy nên để nguyên lựa chọn này.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Nhận dạng cả phía tôi</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Một phiên thứ hai trên cùng bộ nhận dạng, với giá gấp đôi. Lời của bạn đi vào cột và vào nội dung gửi cho mô hình, nhưng không bao giờ là điều mô hình được hỏi.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vai trò — mô hình là ai</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Câu lệnh</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Để trống thì không hỏi mô hình gì cả — các từ được hiển thị khi đến, và chỉ phải trả tiền cho bộ nhận dạng.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Bạn có thể dùng: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Trả lời bằng</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Mã ngôn ngữ</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ temperature = 0.7. Chúng được ưu tiên hơn giá trị của mô hình, chỉ cho câu lệnh này.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>bất kỳ</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Chỉ khi tất cả các điều kiện này đúng</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cái gì</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Thế nào</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Cái nào</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Bao nhiêu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Xóa điều kiện này</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Thêm điều kiện</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Câu lệnh</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Chữ thường, chữ số và dấu gạch nối. Đây là thứ mọi phần khác lưu lại, nên không thể đổi nữa kể từ khi có cuộc trò chuyện tham chiếu tới nó.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Mã: %1 — cố định, vì đã có cuộc trò chuyện tham chiếu tới. Tên ở trên vẫn có thể đổi.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Điều được nói với mô hình</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ý nghĩa</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Được gửi nguyên văn, đặt trước câu lệnh. Xóa trống thì không gửi gì thuộc loại này; xóa mục thì nội dung đi kèm chương trình sẽ được gửi thay thế.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Câu này được gửi cho mô hình cùng với tên, nên hãy viết điều làm cho câu trả lời đúng, thay vì tên gọi của mục.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Mức độ nghiêm trọng</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Mức được gán cho một lần xuất hiện khi mô hình không nói khác.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Đã xóa</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Mục đã xóa không còn được đề xuất và không còn được gửi cho mô hình. Các cuộc trò chuyện đã mang mục này vẫn tiếp tục hiển thị nó.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Mục này đi kèm chương trình và tên của nó đã được dịch. Thay đổi nội dung ở đây sẽ biến nó thành của bạn, và nó không còn theo ngôn ngữ giao diện.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Tên (không bắt buộc)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ẩn cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Người dùng xác thực</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Giao thức truyền</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Xác minh chứng chỉ</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Chỉ bỏ chọn với máy chủ mà quản trị viên tự tạo chứng chỉ. Kết nối vẫn được mã hóa, nhưng bất kỳ ai đứng giữa bạn và máy chủ đều có thể giả mạo máy chủ.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Mã hóa cuộc gọi</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Mã hóa âm thanh cuộc gọi trên tài khoản này (SRTP). Bắt buộc sẽ từ chối cuộc gọi mà máy chủ không mã hóa.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy đi</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Máy chủ đăng ký</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Đăng ký lại, giây</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Âm phím</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Trả lời</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Tự động trả lời</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Đổ chuông trước, giây</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Từ 1 đến %1 giây. Để trống độ trễ để trả lời ngay, không đổ chuông. Cuộc gọi đến khi bạn đang trong một cuộc gọi khác luôn đổ chuông và chờ bạn.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường dây</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Hiển thị đường dây này có bận không</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Hãy chọn đường dây trước: điện thoại hỏi tổng đài của đường dây đó về số này, nên cần biết là đường dây nào.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Cuộc gọi</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Thu âm từ ứng dụng khác</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Thực hiện cuộc gọi</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Trả lời cuộc gọi</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ghi âm cuộc gọi</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Bật thu âm</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Thu âm một cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Đặt tên cho một bản ghi</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Thêm bộ nhận dạng</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Chép lời một cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Thêm mô hình</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Xử lý bản chép lời</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Cho phép nhắc lời</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Bắt đầu nhắc lời</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Tìm trong những gì đã nói</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Xuất bản ghi âm</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Xuất bản tóm tắt</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Khởi động cùng máy tính</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Luôn cập nhật</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Gửi báo cáo mở rộng</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Cho chúng tôi biết ý kiến của bạn</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Tài khoản là đường dây SIP mà nhà cung cấp hoặc công ty cấp cho bạn: một máy chủ, một tên người dùng và một mật khẩu. Khi chưa có tài khoản nào đăng ký, điện thoại không thể gọi đi hay nhận cuộc gọi, và mọi bước bên dưới đều phụ thuộc vào nó. Cài đặt, mục Tài khoản.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Một cuộc gọi đi xác nhận ba điều cùng lúc: tài khoản đã đăng ký, micrô đang dùng đúng là cái bạn muốn, và phía bên kia nghe được bạn.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Cuộc gọi đến được hiển thị trên một thẻ ghi tên người gọi. Khi cửa sổ không ở trước mặt bạn, nội dung tương tự sẽ đến dưới dạng thông báo có nút Trả lời.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Bản ghi âm là nền tảng cho phần còn lại của danh sách này: nó được chép lời, tóm tắt, gắn thẻ và tìm kiếm. Cài đặt, mục Ghi âm.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Các cuộc trò chuyện trên Zoom, Teams hoặc trình duyệt không phải cuộc gọi của điện thoại này, nhưng nó vẫn ghi âm được: âm thanh máy tính phát trên một kênh, micrô của bạn trên kênh kia. Không mục nào khác trên trang đó có tác dụng cho đến khi bật tùy chọn này. Cài đặt, mục Thu âm.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Cuộc trò chuyện được thu âm được lưu, chép lời và xử lý giống hệt cuộc gọi của chính điện thoại này. Âm thanh kém hơn, vì nó được ghép từ hai thiết bị của hệ điều hành thay vì lấy trực tiếp từ bên trong cuộc gọi.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Cuộc trò chuyện được thu âm được xếp theo tên ứng dụng đã phát ra nó, vốn không nói gì về nội dung. Tên là thứ danh sách và công cụ tìm kiếm sẽ hiển thị về sau.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Bộ nhận dạng chuyển lời nói đã ghi thành văn bản. Nó có thể chạy trên máy này hoặc trong mạng của bạn, giữ âm thanh ở nguyên chỗ, hoặc là một dịch vụ ở nơi khác. Cài đặt, mục Chép lời.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Bản chép lời là thứ ô tìm kiếm đọc và là thứ được gửi cho mô hình ngôn ngữ. Không có nó, bản ghi âm chỉ có thể được phát.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Một ô đánh dấu quyết định việc có thể bắt đầu trình nhắc lời hay không, và không mục nào khác trên trang đó có tác dụng cho đến khi nó được chọn. Đây là ô riêng vì trình nhắc lời gửi lời nói của bên kia tới bộ nhận dạng ngay khi họ nói, và bị tính phí theo phút. Cài đặt, mục Nhắc lời.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Trình nhắc lời nghe cuộc gọi khi nó đang diễn ra và ghi lại những gì được nói, mỗi bên một cột. Khi câu lệnh hỏi mô hình điều gì đó, câu trả lời xuất hiện cạnh lời nói — đó là điều khiến nó đáng mở trong một buổi phỏng vấn hay một cuộc trò chuyện khó khăn.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Mô hình ngôn ngữ đọc bản chép lời và viết ra kết quả của cuộc trò chuyện: bản tóm tắt, các việc cần làm, các chủ đề đã bàn và mọi điều đáng xem lại. Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Những gì mô hình viết được lưu cạnh bản ghi âm và có thể đọc, sao chép và xuất ra. Đó cũng là điều khiến một cuộc trò chuyện dài đáng mở lại sau một năm.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Ô phía trên danh sách đọc cả bản chép lời lẫn tên và số, nên chỉ cần một từ ai đó đã nói hồi tháng Ba là đủ để tìm ra cuộc gọi có từ đó.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Cuộc trò chuyện có thể được lưu ra thành tệp âm thanh, để gửi đi hoặc giữ ở nơi mà điện thoại này không quản lý. Bản trong danh sách vẫn ở nguyên chỗ và các quy tắc lưu giữ vẫn áp dụng cho nó.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Những gì mô hình đã viết có thể được lưu thành một tệp riêng. Thường đó mới là thứ được gửi đi, chứ không phải bản ghi âm.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Điện thoại không chạy thì không đổ chuông. Tự khởi động sẽ chạy nó khi bạn đăng nhập, và nó có thể khởi động mà không có cửa sổ, nằm trong vùng thông báo. Cài đặt, mục Khởi động.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Điện thoại kiểm tra phiên bản mới mỗi ngày một lần và báo khi có. Không tải xuống hay cài đặt gì cho đến khi bạn đồng ý. Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Báo cáo mở rộng cho biết thêm điện thoại này đã xử lý bao nhiêu cuộc gọi và lần thu âm, và nó đăng ký với loại tổng đài nào. Báo cáo không chứa số điện thoại, tên hay bất kỳ điều gì đã được nói. Nó cho chúng tôi biết cần tiếp tục hỗ trợ những hệ thống nào. Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Những gì bị lỗi, còn thiếu hay gây vướng víu cho bạn sẽ đến tay những người làm ra điện thoại này. Đó là con đường ngắn nhất từ lỗi đến bản sửa.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Nhấn Thêm ở đầu trang đó rồi điền máy chủ, tên người dùng và mật khẩu. Chấm cạnh đường dây chuyển sang màu xanh lá khi đã đăng ký; nếu không, đường dây sẽ hiển thị phản hồi của máy chủ.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Nhập hoặc dán số vào ô ở đầu điện thoại — dạng quốc tế đầy đủ là an toàn nhất — rồi nhấn phím xanh. Thẻ thay thế bàn phím là nơi cuộc gọi được giữ máy, tắt tiếng, chuyển và kết thúc.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Mục này không cần thiết lập gì. Điều đáng chỉnh là cách điện thoại báo cuộc gọi — một thông báo, đưa cửa sổ lên trước, hoặc không làm gì — trong trang Giao diện, mục Cuộc gọi đến.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Nhấn Ghi âm trên thẻ của cuộc gọi đang diễn ra. Tùy chọn đầu tiên trên trang đó quyết định điều gì xảy ra mà không cần hỏi — mọi cuộc gọi, hỏi mỗi lần, hoặc chỉ những đường dây bạn chọn — phần còn lại là điều được thông báo cho bên kia trước khi bắt đầu ghi âm.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Chọn Cho phép thu âm. Bên dưới: việc thu âm có tự bắt đầu không, giữ lại bao nhiêu giây trước khi bắt đầu, và những ứng dụng nào không bao giờ được ghi âm.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Bắt đầu một cuộc họp trong ứng dụng khác. Việc thu âm có thể tự bắt đầu, hoặc chờ bạn nhấn Ghi âm trên thanh dưới bàn phím quay số. Thanh này vẽ cả hai kênh khi đang hoạt động, nên bạn có thể thấy âm thanh từng bên đến.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Mở cửa sổ bản ghi âm, tìm cuộc trò chuyện và nhấn Đổi tên trên dòng của nó. Những gì bạn nhập sẽ thay thế tên ứng dụng chứ không nằm cạnh nó.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Thêm một bộ trên trang đó: loại, địa chỉ và, nếu là dịch vụ, một khóa. Kiểm tra cho biết nó có phản hồi không trước khi bạn dựa vào nó. Ngôn ngữ được nói trong cuộc gọi là một cài đặt riêng, tách biệt với ngôn ngữ giao diện.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Mở một cuộc trò chuyện trong cửa sổ bản ghi âm và nhấn Chép lời, hoặc để việc này tự thực hiện với mỗi bản ghi khi nó đến. Việc này mất vài phút chứ không phải vài giây, và thanh phía trên danh sách cho biết việc đang thực hiện.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Chọn Cho phép sử dụng trình nhắc lời. Bên dưới: bộ nhận dạng nào nghe, mô hình nào được hỏi, và mỗi bên được chi bao nhiêu một tháng.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Nhấn Bắt đầu trong cửa sổ nhắc lời khi đang có cuộc gọi. Nó không hoạt động cho đến khi có một cuộc trò chuyện, một bộ nhận dạng có thể nghe và một câu lệnh cho biết phải làm gì với những gì nghe được, và cửa sổ sẽ cho biết còn thiếu thứ nào.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Thêm mô hình giống như cách bạn đã thêm bộ nhận dạng, và đặt mức trần cho số tiền nó được chi. Điều nó được yêu cầu là một câu lệnh, và các câu lệnh đi kèm điện thoại này nằm trên cùng trang.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Mở một cuộc trò chuyện đã có bản chép lời, nhấn nút AI phía trên và chọn một câu lệnh — hoặc để việc này tự diễn ra khi mỗi bản chép lời hoàn tất. Các câu trả lời nằm trong cùng danh sách với bản chép lời.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Gõ vào ô phía trên danh sách. Các bộ lọc bên cạnh thu hẹp kết quả còn lại — theo loại, khoảng thời gian, danh mục và dấu — và chúng hoạt động cùng với tìm kiếm chứ không thay thế nó.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Mở một cuộc trò chuyện và nhấn Lưu bản sao trên trình phát, rồi chọn nơi lưu tệp.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Mở câu trả lời bạn muốn cạnh bản chép lời và nhấn Lưu thành. Nội dung được ghi ra đúng như văn bản đang hiển thị trên màn hình.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Chọn Khởi động điện thoại khi tôi đăng nhập, và chọn thêm ô thứ hai nếu muốn nó khởi động mà không có cửa sổ. Không có gì khác trên máy tính bị thay đổi.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Ô đánh dấu nằm ở mục Cập nhật trên trang Giới thiệu, với phiên bản bên cạnh và một nút để kiểm tra ngay.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Ba mức nằm trên trang đó, kèm danh sách đầy đủ những gì mỗi mức gửi. Có thể thay đổi bất kỳ lúc nào, theo cả hai hướng.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Biểu mẫu nằm ở cuối trang Giới thiệu: chủ đề, tin nhắn và, nếu bạn muốn được trả lời, một địa chỉ. Phiên bản và loại hệ thống được gửi kèm, còn nhật ký chỉ được gửi nếu bạn đính kèm.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Bật %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 đang tắt, nên không mục nào trong nhóm này được áp dụng và không mục nào được tính ở trên. Cài đặt, mục Mô-đun.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Chọn nó trên trang Mô-đun. Thay đổi có hiệu lực ngay — không cần khởi động lại điện thoại — và các bước mà nó mang theo sẽ xuất hiện ở đây.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Truy cập trang %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n đã xong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>còn %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Mọi thứ đã được thiết lập. Không có gì ở đây đang chờ bạn.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Nhấn vào một dòng để đọc công dụng và mở nơi thiết lập nó.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Đến đó</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Đang chờ mô-đun khác</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Phụ thuộc vào chính nó</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Không khởi động được</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Mô-đun</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Mọi việc điện thoại này làm đều thuộc một trong các mô-đun này. Tắt một mô-đun có hiệu lực ngay và giữ nguyên những gì nó đã lưu.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Tệp trình cắm không còn nữa</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nhấn một phím…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Mọi nơi</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Tổ hợp phím này đã được dùng cho phím tắt khác.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Nhấp vào một phím tắt và nhấn tổ hợp phím; nhấp lại lần nữa — hoặc nhấn Esc — sẽ xóa nó. “Mọi nơi” giành tổ hợp phím khỏi phần còn lại của hệ thống.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Khởi động điện thoại khi tôi đăng nhập</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Khởi động thu nhỏ, không có cửa sổ</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Điện thoại khởi động cùng phiên làm việc sẽ nhận cuộc gọi ngay từ lúc bạn ngồi vào máy.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Giữ điện thoại chạy khi đóng cửa sổ</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Đóng cửa sổ không có nghĩa là tắt điện thoại: cuộc gọi vẫn đến, và biểu tượng trong vùng thông báo sẽ mở lại cửa sổ. Tắt tùy chọn này thì đóng cửa sổ sẽ thoát chương trình.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Đóng cửa sổ không có nghĩa là tắt điện thoại: cuộc gọi vẫn đến, và điện thoại chờ ở dạng thu nhỏ trên thanh tác vụ. Tắt tùy chọn này thì đóng cửa sổ sẽ thoát chương trình.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Liên kết cuộc gọi</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Điện thoại này mở các liên kết tel:, callto: và sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Số điện thoại trên trang web được mở bằng %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Không có gì trên máy tính này mở số điện thoại trên trang web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Mở liên kết cuộc gọi bằng điện thoại này</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Gọi ngay, không cần nhấn Gọi</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Số được nhấp sẽ đến bàn phím quay số và chờ ở đó. Bật tùy chọn này để gọi ngay khi số đến.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu ứng dụng</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Hiển thị điện thoại trong menu ứng dụng</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Mục này khởi chạy tệp từ vị trí hiện tại. Nếu bạn di chuyển tệp, điện thoại sẽ sửa lại mục vào lần chạy tiếp theo; nếu bạn xóa tệp, môi trường sẽ không còn hiển thị mục đó.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Bạn muốn điện thoại trông thế nào?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Mọi bố cục đều có cùng các cửa sổ — khác biệt chỉ là vị trí của chúng.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Có thể thay đổi bất kỳ lúc nào trong Cài đặt, mục Giao diện.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Giữ bố cục này</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Dùng bố cục này và khởi động lại</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Hai cửa sổ</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Gọn</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Một cửa sổ</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Thanh cạnh</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Chỉ khay hệ thống</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Nhiều cửa sổ</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A container window&apos;s title: the window&apos;s name, then the name of the tab showing.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Chưa có đường dây nào được đăng ký.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Chưa bật tài khoản nào, nên không có đường dây để gọi.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Dòng này không có số để gọi lại.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Điện thoại này đã có số cuộc gọi tối đa có thể xử lý.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Tài khoản lẽ ra dùng để gọi không còn nữa.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Luôn được gửi</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Được gửi thêm ở chế độ Mở rộng</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Không bao giờ được gửi, ở bất kỳ chế độ nào</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Báo cáo</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Những gì được báo cáo</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Chương trình này gửi cho chúng tôi một báo cáo nhỏ về chính nó để chúng tôi biết cần tiếp tục hỗ trợ những phiên bản và hệ thống nào. Dưới đây là chính xác ý nghĩa của việc đó, và bạn có thể thay đổi bất cứ lúc nào trong Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Đọc đến cuối để tiếp tục.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Tóm tắt một dòng</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Đánh giá</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Tên và số</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Một câu hỏi về cuộc gọi</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Tự soạn</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Nhắc lời trực tiếp</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Một đoạn văn</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Mã từ một từ điển</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Điểm số, kèm lý do</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Từng tiêu chí được đánh giá</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Các lần xuất hiện, kèm lời nói và thời điểm</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Câu trả lời, kèm căn cứ</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON theo cấu trúc của bạn</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Ngôn ngữ đã được nói</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Ngôn ngữ của chương trình này</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Luôn một ngôn ngữ</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Chưa có gì được chép lời, nên chưa có gì để thử.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>không có số</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Dựa trên cuộc trò chuyện được chép lời gần đây nhất: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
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
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A call the one being transferred can be handed to: %1 is who it is with, %2 their number.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Number or address</source>
        <translation>Số hoặc địa chỉ</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Chuyển ngay</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Hỏi trước</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Hoặc chuyển cho một cuộc gọi bạn đang có</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Chuyển %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Chưa mở gì. Hãy chọn một mục trong danh sách bên dưới điện thoại.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Chưa mở gì. Hãy chọn một mục bằng nút ở cuối các thẻ.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Chưa mở gì. Hãy chọn một mục trong menu của điện thoại ở vùng thông báo.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Chưa mở gì. Hãy mở một cửa sổ bằng các nút trên điện thoại.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Mở một mục</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Cuộc họp trong %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ArtifactsViewModel</name>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Chưa thiết lập mô hình ngôn ngữ nào. Hãy thêm một mô hình trong Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Mọi câu lệnh đều đang tắt. Hãy bật một câu lệnh trong Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Không thể đưa vào hàng đợi. Có thể tính năng xử lý đang tắt, hoặc không ghi được vào cơ sở dữ liệu bản ghi âm.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>thấp</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>trung bình</translation>
    </message>
    <message>
        <source>high</source>
        <translation>cao</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>trả lời</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>đạt</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>yếu</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>không đạt</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>không áp dụng</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>gọi đến</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>gọi đi</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>điện thoại này</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>ứng dụng khác</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Nếu %1 thì %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>và </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::JobsViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n bản chép lời đang thực hiện</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n câu trả lời đang thực hiện</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n thất bại</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Đã nói</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[thiếu %1 giây]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Đã trả lời</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Chung một phòng, nên trình nhắc lời nghe toàn bộ như là bên kia.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Hạn mức hằng tháng cho mô hình đã hết. Lời nói vẫn tiếp tục; việc gợi ý đã dừng.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Hạn mức hằng tháng cho bộ nhận dạng đã hết. Trình nhắc lời này đã dừng ở cuối lượt lời vừa rồi.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Bộ nhận dạng không bắt đầu nghe. Hãy kiểm tra địa chỉ trực tiếp và mô hình của nó trong Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Bộ nhận dạng mà câu lệnh này chỉ định hiện không thể nghe: nó đang tắt, hoặc không thể nghe khi có người đang nói. Hãy chọn bộ khác cho câu lệnh trong Cài đặt → Nhắc lời.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Không có bộ nhận dạng nào ở đây nghe được cuộc trò chuyện khi đang diễn ra. Hãy thêm một bộ trong Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Cần thông báo cho bên kia trước. Hãy bắt đầu ghi âm cuộc trò chuyện này, hoặc thay đổi quy định về sự đồng ý trong Cài đặt → Ghi âm.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Lần này không có gợi ý nào. Lời nói vẫn đang đến.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Cuộc trò chuyện đó không còn trong thư viện. Hãy chọn cuộc khác.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Tệp đó không có âm thanh mà điện thoại này đọc được. Điện thoại nhận mp3 và wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Nhắc lời đang tắt. Cài đặt → Nhắc lời.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Không có bộ nhận dạng nào ở đây nghe được khi có người đang nói. Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Không có gì để chạy. Hãy vào Cài đặt → Nhắc lời và thêm một trợ lý.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Đang chờ cuộc gọi được trả lời.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 đang nghe, %2 đang hỏi</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (ước tính)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Đang hỏi…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Đã phản hồi. Bộ nhận dạng này không có mô hình để chọn.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Đã phản hồi và cung cấp %n mô hình.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Đã phản hồi. Nó không liệt kê mô hình — hãy nhập tên.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Không có phản hồi.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Bị từ chối: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Cuộc trò chuyện %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Chiều</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Người liên hệ</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>đến</translation>
    </message>
    <message>
        <source>out</source>
        <translation>đi</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Mã gồm chữ thường, chữ số và dấu gạch nối — ban-hang, vip, doc-to-so-the.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Một mục khác trong danh sách này đã dùng mã đó.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Việc khởi chạy ứng dụng, phiên bản và ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Phiên bản hệ điều hành, thiết lập vùng, quốc gia và múi giờ</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Bộ đếm cuộc gọi và cuộc trò chuyện được thu âm</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Nhà sản xuất và phiên bản tổng đài đang kết nối, không bao giờ gửi địa chỉ</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Số bước đã hoàn thành trong phần tổng quan và bố cục đã chọn</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Các số bạn đã gọi hoặc đã gọi cho bạn</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Tài khoản, mật khẩu hoặc bất cứ thứ gì trong chùm khóa</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Danh bạ, cuộc trò chuyện, bản chép lời hoặc bản ghi âm</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bất cứ thứ gì bạn đã gõ và mọi dữ liệu riêng tư trên máy tính này</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Mỗi bản cài đặt tự tạo một mã định danh ngẫu nhiên, để các báo cáo từ cùng một bản sao chương trình được nhận ra là của một bản. Mã này không được suy ra từ bất cứ thông tin nào về bạn hay máy tính của bạn, và không chỉ danh ai — nhưng vì nó tồn tại lâu dài, các báo cáo mang nó có thể được liên kết với nhau. Điều đó khiến báo cáo là bí danh chứ không phải ẩn danh, và chúng tôi thà nói rõ điều này còn hơn gọi chúng là ẩn danh rồi sai.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Báo cáo cơ bản dựa trên lợi ích chính đáng: biết những phiên bản nào đang được dùng là điều giúp bản sửa lỗi đến được với người cần. Mọi thứ báo cáo mở rộng bổ sung đều có mặt vì bạn đã chọn, và bạn có thể thay đổi ở đây bất kỳ lúc nào. Tắt hoàn toàn việc báo cáo là một tính năng của Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Chưa — thông báo chưa được phản hồi.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Được %1 chấp nhận</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Không máy chủ nào nhận.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Cảm ơn bạn — tin nhắn của bạn đã được gửi.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Hiện không gửi được tin nhắn. Không có gì bị mất — hãy thử lại sau ít phút.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Phần cuối của nhật ký, khoảng %1 kB, và báo cáo sự cố gần nhất, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Phần cuối của nhật ký, khoảng %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Bộ nhận dạng quyết định</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Sau một khoảng lặng</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Chỉ khi tôi yêu cầu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Không có trường giữ chỗ {{%1}}. Các trường hiện có được liệt kê bên dưới ô nhập.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (bản sao)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Bên kia</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Mọi người</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>trực tiếp</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Chưa thiết lập bộ nhận dạng nào, hoặc bộ đã chọn đang tắt. Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Âm thanh của cuộc trò chuyện này không còn nữa, nên không có gì để gửi.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Không thể đưa vào hàng đợi. Có thể không ghi được vào cơ sở dữ liệu bản ghi âm.</translation>
    </message>
</context>
</TS>
