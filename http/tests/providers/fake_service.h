#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace kelvane::http::testing {

// One request as the fake service received it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string target;  // the path and query as sent, not decoded
    std::string query;   // the raw text after "?", empty when none
    httplib::Headers headers;
    std::string body;  // as it came over the wire

    bool hasHeader(const std::string& name) const { return headers.find(name) != headers.end(); }
    std::string header(const std::string& name) const;
};

// One section of a multipart/form-data body.
struct FormSection {
    std::string name;
    std::string fileName;  // empty for a plain field
    std::string contentType;
    std::string data;
};

// The sections of a multipart request in the order they came; empty when it is not one.
std::vector<FormSection> sectionsOf(const ReceivedRequest& request);

// A request as the fake records it; the form's type comes back if `keepFormBodies` set it aside.
ReceivedRequest receivedOf(const httplib::Request& request);

// Makes `server` leave multipart bodies whole, for `sectionsOf`; called before its routes are used.
void keepFormBodies(httplib::Server& server);

// The text fields of a multipart request in order, as "name=value".
std::vector<std::string> textFieldsOf(const ReceivedRequest& request);

// What the fake answers next.
struct ScriptedAnswer {
    int status = 200;
    std::string body;
    bool held = false;  // answered only when the fake is destroyed: a request still in flight
};

// A recogniser's service over TLS on 127.0.0.1 (certificate for "localhost" from the test authority),
// keeping every request and answering each from its script in turn; 500 "the script ran out" after that.
class FakeService {
public:
    FakeService();
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // The base address the provider is configured with: "https://localhost:<port>/v1".
    std::string address() const;
    void script(std::vector<ScriptedAnswer> answers);
    std::vector<ReceivedRequest> requests() const;

private:
    void answer(ReceivedRequest received, httplib::Response& response);

    mutable std::mutex lock_;
    std::condition_variable released_;
    bool ending_ = false;
    std::deque<ScriptedAnswer> script_;
    std::vector<ReceivedRequest> requests_;
    LoopbackServer server_;
};

// Audio bytes a text reader would trip over (a NUL, a line that looks like a boundary), in a file named like
// a recording's piece ("call 7.mp3") in a folder of its own, removed with it.
struct AudioFile {
    static const std::string& bytes();

    explicit AudioFile(const std::string& folder);
    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    std::filesystem::path path;
};

}  // namespace kelvane::http::testing
