/*
 * Turns httplib requests into recorded ReceivedRequest values, splits multipart/form-data bodies
 * into sections, and runs FakeService, a TLS loopback server answering from one queue of scripted
 * answers. keepFormBodies must be on a server before its routes run. It hides a multipart type
 * behind a marker header so the raw body survives, and receivedOf restores the type when
 * recording. sectionsOf and textFieldsOf then read that recorded body. AudioFile writes fixed
 * binary bytes into a per-process temporary folder and removes the folder on destruction.
 */
#include "fake_service.h"

#include <unistd.h>

#include <fstream>

#include "tls_certificates.h"

namespace kelvane::http::testing {
namespace {

// This header name carries a multipart Content-Type from the pre-routing handler to receivedOf.
const std::string kSetAside = "X-Fake-Set-Aside-Type";

// The quoted value of `key="..."` in a Content-Disposition line.
std::string quoted(const std::string& line, const std::string& key) {
    const std::string marker = key + "=\"";
    const auto at = line.find(marker);
    // A missing key gives an empty string, so a section without a filename counts as a plain
    // field.
    if (at == std::string::npos) return {};
    const auto from = at + marker.size();
    // An unclosed quote makes find return npos, and substr then takes the rest of the line.
    return line.substr(from, line.find('"', from) - from);
}

}  // namespace

std::string ReceivedRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::vector<FormSection> sectionsOf(const ReceivedRequest& request) {
    const std::string type = request.header("Content-Type");
    const std::string marker = "multipart/form-data; boundary=";
    // rfind at position 0 is a prefix test, and any other content type yields no sections.
    if (type.rfind(marker, 0) != 0) return {};
    const std::string delimiter = "--" + type.substr(marker.size());
    std::vector<FormSection> sections;
    const std::string& body = request.body;
    std::size_t at = body.find(delimiter);
    // A delimiter followed by CRLF opens a section, while the closing delimiter is followed by
    // "--" and ends the loop. Example: with boundary XY, the body "--XY\r\nContent-Disposition:
    // form-data; name=\"a\"\r\n\r\n1\r\n--XY--\r\n" gives one section with name a and data 1.
    while (at != std::string::npos && body.compare(at + delimiter.size(), 2, "\r\n") == 0) {
        const std::size_t head = at + delimiter.size() + 2;
        const std::size_t blank = body.find("\r\n\r\n", head);
        if (blank == std::string::npos) break;
        // Data ends at the CRLF before the next delimiter, and a body cut off before one drops
        // that partial section.
        const std::size_t next = body.find("\r\n" + delimiter, blank + 4);
        if (next == std::string::npos) break;
        FormSection section;
        std::size_t line = head;
        while (line < blank) {
            const std::size_t end = body.find("\r\n", line);
            const std::string text = body.substr(line, end - line);
            if (text.rfind("Content-Disposition:", 0) == 0) {
                section.name = quoted(text, "name");
                section.fileName = quoted(text, "filename");
            } else if (text.rfind("Content-Type: ", 0) == 0) {
                // 14 is the length of "Content-Type: ", so only the value is kept.
                section.contentType = text.substr(14);
            }
            line = end + 2;
        }
        section.data = body.substr(blank + 4, next - blank - 4);
        sections.push_back(std::move(section));
        // Skipping the CRLF leaves at on the next delimiter, where the loop condition checks it
        // again.
        at = next + 2;
    }
    return sections;
}

ReceivedRequest receivedOf(const httplib::Request& request) {
    ReceivedRequest received;
    received.method = request.method;
    received.path = request.path;
    received.target = request.target;
    const auto mark = request.target.find('?');
    // The query is the raw text after the first '?', left undecoded.
    if (mark != std::string::npos) received.query = request.target.substr(mark + 1);
    received.headers = request.headers;
    if (const auto aside = received.headers.find(kSetAside); aside != received.headers.end()) {
        const std::string type = aside->second;
        received.headers.erase(aside);
        // Erasing by key removes every Content-Type entry, including the application/octet-stream
        // value keepFormBodies wrote, before the original type goes back.
        received.headers.erase("Content-Type");
        received.headers.emplace("Content-Type", type);
    }
    received.body = request.body;
    return received;
}

std::vector<std::string> textFieldsOf(const ReceivedRequest& request) {
    std::vector<std::string> fields;
    for (const FormSection& section : sectionsOf(request))
        if (section.fileName.empty()) fields.push_back(section.name + "=" + section.data);
    return fields;
}

void keepFormBodies(httplib::Server& server) {
    // cpp-httplib 0.11 takes a multipart body apart itself and keeps no copy of it. Routing has not read the
    // body yet, so the form's type is set aside here (the request object is the server's own, not const)
    // and the body arrives as sent; the recorded headers get the type back.
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        auto& headers = const_cast<httplib::Request&>(request).headers;
        const auto type = headers.find("Content-Type");
        if (type != headers.end() && type->second.rfind("multipart/", 0) == 0) {
            headers.emplace(kSetAside, type->second);
            type->second = "application/octet-stream";
        }
        // Unhandled lets routing go on to the recording handlers.
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

FakeService::FakeService() : server_(testCertificates().localhost) {
    keepFormBodies(server_.routes());
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        answer(receivedOf(request), response);
    };
    server_.routes().Get(".*", record);
    server_.routes().Post(".*", record);
    server_.start();
}

FakeService::~FakeService() {
    {
        const std::lock_guard guard(lock_);
        ending_ = true;
    }
    released_.notify_all();
}

std::string FakeService::address() const {
    return "https://localhost:" + std::to_string(server_.port()) + "/v1";
}

void FakeService::script(std::vector<ScriptedAnswer> answers) {
    const std::lock_guard guard(lock_);
    // This replaces whatever remains of an earlier script.
    script_.assign(answers.begin(), answers.end());
}

std::vector<ReceivedRequest> FakeService::requests() const {
    const std::lock_guard guard(lock_);
    return requests_;
}

void FakeService::answer(ReceivedRequest received, httplib::Response& response) {
    // This default applies once the queue is empty, so every request past the script gets 500.
    ScriptedAnswer next{500, R"({"error":{"message":"the script ran out"}})"};
    {
        std::unique_lock guard(lock_);
        requests_.push_back(std::move(received));
        if (!script_.empty()) {
            next = std::move(script_.front());
            script_.pop_front();
        }
        // wait releases the mutex while parked, so later requests are still recorded, and the
        // destructor's flag releases it.
        if (next.held) released_.wait(guard, [this] { return ending_; });
    }
    response.status = next.status;
    response.set_content(next.body, "application/json");
}

const std::string& AudioFile::bytes() {
    static const char head[] = "ID3\x04\0\0\r\n--not-a-boundary\r\n\xff\xfb";
    // sizeof head - 1 drops only the literal's terminating NUL and keeps the embedded one, and
    // 3000 filler bytes follow.
    static const std::string audio = std::string(head, sizeof head - 1) + std::string(3000, '\x55');
    return audio;
}

AudioFile::AudioFile(const std::string& folder) {
    // The process id keeps the folders of test processes running at the same time apart.
    path = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    path /= "call 7.mp3";
    std::ofstream(path, std::ios::binary) << bytes();
}

AudioFile::~AudioFile() {
    std::error_code ignored;
    // The whole folder goes, and the error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(path.parent_path(), ignored);
}

}  // namespace kelvane::http::testing
