/*
 * Runs a small Python HTTP server as a child process and lets a test read back every request it
 * received. The server appends each request as one JSON line to a journal file. The C++ side
 * rereads that file on each query, so the journal is the only state the two share.
 */
#include "kelvane/testkit/webhook_receiver.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace kelvane::testkit {
namespace {

// Chooses the answer by path and ignores any query string. /hang never replies, /moved redirects
// with 302 to /elsewhere on the same port, /busy-once gives 503 on its first request and 200 after
// that, and any other path gives 200. The lock keeps journal lines from interleaving across the
// server's threads.
constexpr const char* kScript = R"(import http.server, json, sys, threading, time

port, journal = int(sys.argv[1]), sys.argv[2]
lock = threading.Lock()
answered = set()

class Handler(http.server.BaseHTTPRequestHandler):
    def record(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8") if length else ""
        path = self.path.split("?")[0]
        with lock:
            with open(journal, "a") as out:
                out.write(json.dumps({"method": self.command, "target": self.path,
                                      "headers": dict(self.headers.items()), "body": body}) + "\n")
            first = path not in answered
            answered.add(path)
        if path == "/hang":
            while True:
                time.sleep(1)
        status = 200
        if path == "/moved":
            status = 302
        elif path == "/busy-once" and first:
            status = 503
        self.send_response(status)
        if status == 302:
            self.send_header("Location", "http://127.0.0.1:%d/elsewhere" % port)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_POST = record
    do_GET = record

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
server.daemon_threads = True
server.serve_forever()
)";

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

WebhookReceiver::WebhookReceiver(const std::filesystem::path& folder)
    : journal_(folder / "journal.txt"), port_(freePort()) {
    const std::filesystem::path script = folder / "receiver.py";
    // The script is rewritten on each construction, and the process receives the port and journal
    // path as its two arguments.
    std::ofstream(script, std::ios::binary | std::ios::trunc) << kScript;
    process_ = std::make_unique<Peer>(
        std::vector<std::string>{"/usr/bin/python3", script.string(), std::to_string(port_), journal_.string()});
}

bool WebhookReceiver::listening() const { return waitForListener("-ltn", port_); }

std::string WebhookReceiver::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<nlohmann::json> WebhookReceiver::requests() const {
    std::vector<nlohmann::json> out;
    std::istringstream in(readAll(journal_));
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a malformed line into a discarded value instead of
        // throwing.
        const auto request = nlohmann::json::parse(line, nullptr, false);
        if (!request.is_discarded()) out.push_back(request);  // a line still being written
    }
    return out;
}

// Polls every 20 ms for up to 10 seconds, then rereads the journal after the loop, so the result
// reflects the file at return. A count of 0 is met at once.
bool WebhookReceiver::waitFor(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (requests().size() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return requests().size() >= count;
}

}  // namespace kelvane::testkit
