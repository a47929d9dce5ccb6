#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kelvane::testkit {

// The requests a telephone receives, well formed, as a peer at `from` ("host:port") sends them to
// `to`; `n` makes their Call-ID, tags and branch unique.
enum class SipRequestKind { invite, notify, refer, info, subscribe, options };
std::string sipRequest(SipRequestKind kind, const std::string& from, const std::string& to, std::uint64_t n);

// Those requests mutated at random but reproducibly: datagram `index` of one seed is always the same
// bytes, whatever came before it.
class SipMutations {
public:
    SipMutations(std::uint64_t seed, std::string from, std::string to)
        : seed_(seed), from_(std::move(from)), to_(std::move(to)) {}
    std::string datagram(std::uint64_t index) const;

private:
    std::uint64_t seed_;
    std::string from_;
    std::string to_;
};

// The seed and the number of datagrams of a mutation test: KELVANE_SIP_MUTATION_SEED and
// KELVANE_SIP_MUTATIONS when set (more by hand), else the given ones.
std::uint64_t mutationSeed(std::uint64_t otherwise);
std::uint64_t mutationCount(std::uint64_t otherwise);
// Where a failing batch is kept: KELVANE_SIP_MUTATION_DIR when set, else kelvane-sip-mutations in the
// temporary folder.
std::filesystem::path mutationFolder();

struct MutationOutcome {
    std::uint64_t sent = 0;
    std::string failure;         // empty when every probe was answered
    std::filesystem::path kept;  // the failing batch's datagrams, one file each, named by index
};

// Sends the mutations of a seed from one UDP socket on 127.0.0.1 to a SIP port there, in batches of
// twenty, each followed by an OPTIONS from a socket of its own that must be answered before the port's
// queue stands still for ten seconds: the queue is first in, first out, so the answer also says the batch
// was read.
// Each batch is written into `folder`/seed-<seed>-<process id>/ before it is sent and removed once answered,
// so what killed a process is still there; the folder goes when every batch passed. `pass` is called while
// waiting (a test running the stack's loop runs it there).
MutationOutcome sendMutations(std::uint16_t port, std::uint64_t seed, std::uint64_t count,
                              const std::filesystem::path& folder,
                              const std::function<void(std::chrono::milliseconds)>& pass);

}  // namespace kelvane::testkit
