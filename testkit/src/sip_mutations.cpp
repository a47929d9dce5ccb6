/*
 * Fuzzes a SIP stack listening on a loopback UDP port. sipRequest builds a well-formed request of
 * one of six methods. SipMutations derives each datagram from the seed and its index alone,
 * applying one to four random edits, so any datagram can be rebuilt by itself. sendMutations sends
 * them in batches of kBatch, each batch followed by an OPTIONS probe from a second socket, and
 * waits for the probe's answer while the stack keeps reading its queue. Each datagram is written
 * to a folder before it is sent. The files of answered batches are removed. After a stall the
 * folder is kept and reported with the failing range.
 */
#include "kelvane/testkit/sip_mutations.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "kelvane/testkit/child_process.h"

namespace kelvane::testkit {
namespace {

// Datagrams per probe, so a failure names a range of at most 20 datagrams.
constexpr std::uint64_t kBatch = 20;
// A stack that has read nothing of its port's queue for this long, and not answered, has stalled; one that
// is still reading is slow (a loaded machine), and is waited for.
constexpr auto kStalledAfter = std::chrono::seconds(10);

// Fixed bodies for the requests that carry one. body() computes their Content-Length from the
// actual text.
const std::string kSdp =
    "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
    "m=audio 40000 RTP/AVP 0 101\r\na=rtpmap:0 PCMU/8000\r\na=rtpmap:101 telephone-event/8000\r\n";
const std::string kDialogInfo =
    "<?xml version=\"1.0\"?>\r\n<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"1\" "
    "state=\"full\" entity=\"sip:alice@example.com\"><dialog id=\"a\"><state>confirmed</state></dialog>"
    "</dialog-info>\r\n";
const std::string kDtmf = "Signal=5\r\nDuration=160\r\n";

// Pieces of SIP syntax, numbers at the edges of integer types, and bytes a parser may trip over.
const std::vector<std::string> kPieces = {"\r\n",
                                          ";",
                                          ":",
                                          "<",
                                          ">",
                                          "\"",
                                          "@",
                                          ",",
                                          " ",
                                          "\t",
                                          "\\",
                                          "%",
                                          "%00",
                                          "=",
                                          "sip:",
                                          "sips:",
                                          "tel:+1",
                                          ";tag=",
                                          ";branch=",
                                          ";rport",
                                          ";received=",
                                          std::string(1, '\0'),
                                          "\x7f",
                                          "\xff",
                                          "\xc3\x28",
                                          "-1",
                                          "0",
                                          "4294967296",
                                          "18446744073709551616",
                                          "SIP/2.0",
                                          "\r\n\r\n",
                                          "Call-ID:",
                                          "CSeq: 1 BYE",
                                          "To:",
                                          "From:",
                                          "Via: SIP/2.0/UDP 127.0.0.1:1",
                                          "Content-Length: 9999",
                                          "Content-Length: -5",
                                          "Replaces: a;to-tag=b;from-tag=c",
                                          "Event: talk",
                                          "Event: refer",
                                          "Subscription-State: terminated",
                                          "<>",
                                          "[::1]",
                                          "\r\n "};

// Replacement header values for case 7, each put after the first colon of a line.
const std::vector<std::string> kValues = {"",       "-1",    "0",   "4294967296", "<>",
                                          "<sip:>", "\"",    ";;;", "sip:@",      "%",
                                          "%00",    "a b c", "1 ",  " INVITE",    "sip:a@b;lr;lr;lr"};

// Finds the CRLF-delimited line around `at` and returns it, setting begin and end. For
// "A\r\nBC\r\n" with at 4, begin is 3, end is 5, and the result is "BC". The first line starts at
// 0, and a last line with no CRLF ends at the text's end.
std::string lineAround(const std::string& text, std::size_t at, std::size_t& begin, std::size_t& end) {
    begin = text.rfind("\r\n", at);
    begin = begin == std::string::npos ? 0 : begin + 2;
    end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    return text.substr(begin, end - begin);
}

void mutateOnce(std::string& text, std::mt19937_64& random) {
    // An empty text becomes "x", so that `% text.size()` never divides by zero.
    if (text.empty()) text = "x";
    const std::size_t at = random() % text.size();
    std::size_t begin = 0;
    std::size_t end = 0;
    // Picks one of ten edits. The cases are 0 to 8, and default stands for 9.
    switch (random() % 10) {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.insert(at, kPieces[random() % kPieces.size()]);
            break;
        case 2:
            text.erase(at, 1 + random() % 16);
            break;
        case 3:
            lineAround(text, at, begin, end);
            // Removes the line together with its trailing CRLF, clamped at the text's end.
            text.erase(begin, std::min(end + 2, text.size()) - begin);
            break;
        case 4: {
            const std::string line = lineAround(text, at, begin, end);
            // Duplicates the line in front of itself.
            text.insert(begin, line + "\r\n");
            break;
        }
        case 5:
            // Truncates the message at `at`, which may cut a header or the body.
            text.resize(at);
            break;
        case 6:
            text.insert(at, std::string(1 + random() % 64, static_cast<char>(random() % 256)));
            break;
        case 7: {
            const std::string line = lineAround(text, at, begin, end);
            // Replaces everything after the line's first colon, up to the CRLF, with a space and a
            // value from kValues. A line with no colon is left alone.
            const auto colon = line.find(':');
            if (colon != std::string::npos)
                text.replace(begin + colon + 1, line.size() - colon - 1,
                             " " + kValues[random() % kValues.size()]);
            break;
        }
        case 8: {
            // Copies up to 40 bytes from another random offset into `at`. substr stops at the
            // text's end.
            const std::size_t from = random() % text.size();
            text.insert(at, text.substr(from, 1 + random() % 40));
            break;
        }
        default: {
            const std::string line = lineAround(text, at, begin, end);
            const auto colon = line.find(':');
            if (colon != std::string::npos)
                text.replace(
                    begin + colon + 1, line.size() - colon - 1,
                    " " + std::string(100 + random() % 1400, static_cast<char>('!' + random() % 94)));
            break;
        }
    }
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return otherwise;
    // An unset or empty variable gives `otherwise`. Text that is not a number gives 0.
    return std::strtoull(value, nullptr, 10);
}

// The bytes waiting in the queues of the UDP sockets bound to `port` (/proc/net/udp and udp6: "local
// address:port" in hexadecimal, then "tx_queue:rx_queue").
std::uint64_t queuedOnPort(std::uint16_t port) {
    std::uint64_t queued = 0;
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the column names
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            if (!(fields >> slot >> local >> remote >> state >> queues)) continue;
            // The port is the hexadecimal after the local address's last colon, so ":13C4" is
            // 5060. The receive queue is the hexadecimal after the colon of the queue field.
            const auto colon = local.rfind(':');
            const auto split = queues.find(':');
            if (colon == std::string::npos || split == std::string::npos) continue;
            if (std::strtoul(local.c_str() + colon + 1, nullptr, 16) != port) continue;
            queued += std::strtoull(queues.c_str() + split + 1, nullptr, 16);
        }
    }
    return queued;
}

void sendTo(int socket, std::uint16_t port, const std::string& bytes) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

}  // namespace

std::string sipRequest(SipRequestKind kind, const std::string& from, const std::string& to, std::uint64_t n) {
    const std::string tag = std::to_string(n);
    const std::string common = "Via: SIP/2.0/UDP " + from + ";branch=z9hG4bK-m" + tag + ";rport\r\n" +
                               "Max-Forwards: 70\r\nFrom: \"Bob\" <sip:bob@" + from + ">;tag=m" + tag +
                               "\r\n" + "To: <sip:alice@" + to + ">\r\nCall-ID: m" + tag + "@127.0.0.1\r\n";
    const std::string contact = "Contact: <sip:bob@" + from + ">\r\n";
    const auto line = [&](const std::string& method) {
        return method + " sip:alice@" + to + " SIP/2.0\r\n" + common;
    };
    const auto body = [](const std::string& type, const std::string& text) {
        return "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" +
               text;
    };
    switch (kind) {
        case SipRequestKind::invite:
            return line("INVITE") + "CSeq: 1 INVITE\r\n" + contact + body("application/sdp", kSdp);
        case SipRequestKind::notify:
            return line("NOTIFY") +
                   "CSeq: 2 NOTIFY\r\nEvent: dialog\r\nSubscription-State: active;expires=60\r\n" + contact +
                   body("application/dialog-info+xml", kDialogInfo);
        case SipRequestKind::refer:
            return line("REFER") + "CSeq: 3 REFER\r\nRefer-To: <sip:carol@" + from +
                   ">\r\nReferred-By: <sip:bob@" + from + ">\r\n" + contact + "Content-Length: 0\r\n\r\n";
        case SipRequestKind::info:
            return line("INFO") + "CSeq: 4 INFO\r\n" + contact + body("application/dtmf-relay", kDtmf);
        case SipRequestKind::subscribe:
            return line("SUBSCRIBE") + "CSeq: 5 SUBSCRIBE\r\nEvent: dialog\r\nExpires: 60\r\n" +
                   "Accept: application/dialog-info+xml\r\n" + contact + "Content-Length: 0\r\n\r\n";
        case SipRequestKind::options:
            break;
    }
    // OPTIONS, and any value that matched no case above.
    return line("OPTIONS") + "CSeq: 6 OPTIONS\r\nAccept: application/sdp\r\nContent-Length: 0\r\n\r\n";
}

std::string SipMutations::datagram(std::uint64_t index) const {
    // A generator of its own for each index, seeded with seed × 1000003 + index, modulo 2^64.
    // Because of that, datagram(i) is the same whatever was built before it.
    std::mt19937_64 random(seed_ * 1000003u + index);
    // The kind and the edit count come from the same stream as the edits, so one seed and index
    // fix the whole datagram.
    const auto kind = static_cast<SipRequestKind>(random() % 6);
    std::string text = sipRequest(kind, from_, to_, index);
    // One to four edits, each applied to the result of the last.
    const int mutations = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < mutations; ++i) mutateOnce(text, random);
    return text;
}

std::uint64_t mutationSeed(std::uint64_t otherwise) {
    return fromEnvironment("KELVANE_SIP_MUTATION_SEED", otherwise);
}

std::uint64_t mutationCount(std::uint64_t otherwise) {
    return fromEnvironment("KELVANE_SIP_MUTATIONS", otherwise);
}

std::filesystem::path mutationFolder() {
    // An unset or empty variable falls back to a fixed folder under the system temporary folder.
    const char* folder = std::getenv("KELVANE_SIP_MUTATION_DIR");
    if (folder != nullptr && *folder != '\0') return folder;
    return std::filesystem::temp_directory_path() / "kelvane-sip-mutations";
}

MutationOutcome sendMutations(std::uint16_t port, std::uint64_t seed, std::uint64_t count,
                              const std::filesystem::path& folder,
                              const std::function<void(std::chrono::milliseconds)>& pass) {
    MutationOutcome outcome;
    std::uint16_t senderPort = 0;
    std::uint16_t proberPort = 0;
    // Both sockets take kernel-chosen loopback ports. The sender's address goes into each
    // datagram's Via and From, so the stack's answers to fuzzed requests come back to it and are
    // drained below.
    const int sender = boundLoopbackUdp(senderPort);
    const int prober = boundLoopbackUdp(proberPort);
    const std::string target = "127.0.0.1:" + std::to_string(port);
    const std::string proberAddress = "127.0.0.1:" + std::to_string(proberPort);
    const SipMutations mutations(seed, "127.0.0.1:" + std::to_string(senderPort), target);
    // A folder of this process's own: the SIP and the terminal tests send the same seed at once.
    const auto kept = folder / ("seed-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(kept);

    // Stops after the first batch that stalls. `outcome.sent` then stays at the end of the last
    // answered batch.
    for (std::uint64_t first = 0; first < count && outcome.failure.empty(); first += kBatch) {
        const std::uint64_t last = std::min(count, first + kBatch);
        for (std::uint64_t index = first; index < last; ++index) {
            const std::string datagram = mutations.datagram(index);
            // The file is written before the send, so a stack that dies on this datagram leaves it
            // on disk.
            std::ofstream(kept / (std::to_string(index) + ".sip"), std::ios::binary) << datagram;
            sendTo(sender, port, datagram);
        }
        // The probe's number is 2^40 plus the batch's first index. Its Call-ID therefore differs
        // from that of every datagram whose index is below 2^40.
        const std::uint64_t probe = (1ull << 40) + first;
        const std::string callId = "m" + std::to_string(probe) + "@127.0.0.1";
        sendTo(prober, port, sipRequest(SipRequestKind::options, proberAddress, target, probe));
        bool answered = false;
        // A change in the bytes queued on the port shows the stack is still reading. Each change
        // moves the 10-second deadline forward, so a slow stack is waited for and only a silent
        // one fails.
        std::uint64_t queued = queuedOnPort(port);
        auto until = std::chrono::steady_clock::now() + kStalledAfter;
        while (!answered && std::chrono::steady_clock::now() < until) {
            // The caller's `pass` gets 20 ms each round. This is the loop's only wait.
            pass(std::chrono::milliseconds(20));
            if (const auto now = queuedOnPort(port); now != queued) {
                queued = now;
                until = std::chrono::steady_clock::now() + kStalledAfter;
            }
            char buffer[65536];
            // Discards answers to the fuzzed datagrams, so the sender's receive queue never fills.
            while (::recv(sender, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
            }
            for (ssize_t got = 0; (got = ::recv(prober, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
                const std::string answer(buffer, static_cast<std::size_t>(got));
                // Only a response whose status line starts with "SIP/2.0 " and that carries this
                // probe's Call-ID counts. Leftover answers to earlier probes are ignored.
                answered = answered ||
                           (answer.rfind("SIP/2.0 ", 0) == 0 && answer.find(callId) != std::string::npos);
            }
        }
        if (!answered) {
            // Names the batch's first and last index and the seed, which together rebuild the
            // failing datagrams with SipMutations.
            outcome.failure =
                "no answer to an OPTIONS, and nothing read from the port for 10 s, after datagrams " +
                std::to_string(first) + " to " + std::to_string(last - 1) + " of seed " +
                std::to_string(seed);
            outcome.kept = kept;
            break;
        }
        // Once a batch is answered, its files are deleted and it counts as sent.
        for (std::uint64_t index = first; index < last; ++index)
            std::filesystem::remove(kept / (std::to_string(index) + ".sip"));
        outcome.sent = last;
    }
    // With every batch answered, the folder goes. After a failure it stays and is returned in
    // `outcome.kept`.
    if (outcome.failure.empty()) std::filesystem::remove_all(kept);
    ::close(sender);
    ::close(prober);
    return outcome;
}

}  // namespace kelvane::testkit
