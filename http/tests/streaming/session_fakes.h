/*
 * Test doubles for streaming ASR sessions. FakeFactory hands the session a FakeSocket and keeps a
 * raw pointer to it. Through that pointer the test plays the client's side with opens() and
 * goesAway() and reads back every text and binary the session sent. TestAdapter stands in for a
 * service protocol: the test sets its public fields before handing it over, and a shared
 * AdapterLog stays reachable after ownership moves. RecordingAsrSink turns every sink call into a
 * line under a mutex, so tests whose sessions call from other threads can wait with waitForLines.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/speech/websocket.h"
#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http::testing {

// A socket the test drives: it keeps what the session sends and reports its own closing as the real
// client does (unless told not to).
class FakeSocket final : public core::IWebSocket {
public:
    // The sink must outlive the socket, which calls it on open, on reconnect and on close.
    explicit FakeSocket(core::IWebSocketSink& sink) : sink(sink) {}
    // The test keeps a copy of the shared counter, so it can see the socket destroyed after the
    // session dropped it.
    ~FakeSocket() override { ++*destroyed; }

    // Sends fail while the socket is closed or refuseSends is set. Accepted bytes are copied.
    bool sendBinary(std::span<const std::uint8_t> message) override {
        if (!open || refuseSends) return false;
        binaries.emplace_back(message.begin(), message.end());
        return true;
    }
    bool sendText(std::string_view message) override {
        if (!open || refuseSends) return false;
        // When refuseTextsAfter is zero or more, that many texts are accepted and later ones
        // refused. For example, 1 accepts the first opening message and refuses the second.
        if (refuseTextsAfter >= 0 && static_cast<int>(texts.size()) >= refuseTextsAfter) return false;
        texts.emplace_back(message);
        return true;
    }
    bool isOpen() const override { return open; }
    // Always zero, so the session never sees bytes waiting to go out.
    std::uint64_t buffered() const override { return 0; }
    // Each call records its deadline, but the cancelled report reaches the sink only once, guarded
    // by told. With reportsClosing false, the test must report the closing itself.
    void close(std::chrono::milliseconds deadline) override {
        closes.push_back(deadline);
        open = false;
        if (reportsClosing && !told) {
            told = true;
            sink.closed(core::WebSocketStatus::cancelled, "closed from here");
        }
    }

    // The client's side.
    void opens() {
        // open is set before the sink hears of it, so sends made from inside opened() succeed.
        open = true;
        sink.opened();
    }
    void goesAway(std::uint32_t attempt) {
        // The socket is marked closed before reconnecting is reported, so sends fail until the
        // test calls opens() again. The delay is a fixed 250 ms.
        open = false;
        sink.reconnecting(attempt, std::chrono::milliseconds{250});
    }

    core::IWebSocketSink& sink;
    bool open = false;
    bool refuseSends = false;
    int refuseTextsAfter = -1;
    bool reportsClosing = true;
    bool told = false;
    std::vector<std::string> texts;
    std::vector<std::vector<std::uint8_t>> binaries;
    std::vector<std::chrono::milliseconds> closes;
    // Shared so the count outlives the socket.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};

class FakeFactory final : public core::IWebSocketFactory {
public:
    // Keeps the endpoint and a raw pointer to the newest socket. The session owns the socket, so
    // the pointer dangles once the session destroys it.
    std::unique_ptr<core::IWebSocket> connect(const core::WebSocketEndpoint& endpoint,
                                              core::IWebSocketSink& sink) override {
        this->endpoint = endpoint;
        auto made = std::make_unique<FakeSocket>(sink);
        socket = made.get();
        return made;
    }
    core::WebSocketEndpoint endpoint;
    FakeSocket* socket = nullptr;
};

// What the test adapter was asked, shared with the test after the session took the adapter over.
struct AdapterLog {
    // The audio-message count given to each closing call, in call order.
    std::vector<std::uint64_t> closingCounts;
};

// An adapter of a made-up service: each text message is a JSON object whose "type" is its shape and
// whose members fill the record; "known": false leaves it not understood.
class TestAdapter final : public IStreamingProtocol {
public:
    // A test that passes its own log can still read it after the session has taken the adapter.
    explicit TestAdapter(std::shared_ptr<AdapterLog> log = std::make_shared<AdapterLog>()) : log(std::move(log)) {}

    std::string_view type() const override { return "test"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return {}; }
    // noAddress gives an empty address. Otherwise the endpoint's own address is used. Failing
    // that, the secret is appended to a fixed URL as its key parameter.
    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        if (noAddress) return {};
        if (!endpoint.address.empty()) return endpoint.address;
        return "wss://speech.example/listen?key=" + endpoint.secret;
    }
    core::NamedValues headers(const core::AsrEndpoint&) const override { return headerPairs; }
    Messages opening(const core::AsrEndpoint&, const core::StreamingOptions&) const override { return openings; }
    bool closingIsBinary() const override { return binaryClosing; }
    // The method is const but still logs, through the shared pointer.
    Messages closing(std::uint64_t audioMessages) const override {
        log->closingCounts.push_back(audioMessages);
        return closings;
    }
    Messages endOfTurn() const override { return turnEnds; }
    bool audioIsBinary() const override { return binaryAudio; }
    bool waitsToBeTold() const override { return waits; }
    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        // Stands for wrapping with a byte count, so three bytes give "audio:3". With wrapsAudio
        // false the result is empty.
        return wrapsAudio ? "audio:" + std::to_string(bytes.size()) : std::string();
    }

    // Parsing does not throw, and input that is not an object leaves the heard record untouched.
    // known defaults to true, turn and partial times default to zero, and spent is set only when
    // present. Any failure is classed as unauthorised. When both failure and remark are present,
    // the remark's message wins, because it is assigned last.
    void read(std::string_view message, StreamingHeard& heard) override {
        const auto json = nlohmann::json::parse(message, nullptr, false);
        if (!json.is_object()) return;
        heard.shape = json.value("type", "");
        heard.understood = json.value("known", true);
        for (const auto& turn : json.value("turns", nlohmann::json::array())) {
            core::AsrTurn made;
            made.text = turn.value("text", "");
            made.start = std::chrono::milliseconds{turn.value("start", 0)};
            made.end = std::chrono::milliseconds{turn.value("end", 0)};
            made.language = turn.value("language", "");
            if (turn.contains("key")) made.key = turn["key"].get<std::uint32_t>();
            heard.turns.push_back(made);
        }
        for (const auto& partial : json.value("partials", nlohmann::json::array())) {
            core::AsrPartial made;
            made.text = partial.value("text", "");
            made.start = std::chrono::milliseconds{partial.value("start", 0)};
            made.end = std::chrono::milliseconds{partial.value("end", 0)};
            heard.partials.push_back(made);
        }
        if (json.contains("spent")) heard.spent = json["spent"].get<std::int64_t>();
        heard.ready = json.value("ready", false);
        heard.finished = json.value("finished", false);
        if (json.contains("failure")) {
            heard.failure = core::AsrStatus::unauthorised;
            heard.message = json["failure"].get<std::string>();
        }
        if (json.contains("remark")) {
            heard.remark = true;
            heard.message = json["remark"].get<std::string>();
        }
    }

    core::NamedValues headerPairs;
    Messages openings;
    Messages closings;
    Messages turnEnds;
    // The defaults are text closing, binary audio, no waiting and wrapping on.
    bool binaryClosing = false;
    bool binaryAudio = true;
    bool waits = false;
    bool wrapsAudio = true;
    bool noAddress = false;
    std::shared_ptr<AdapterLog> log;
};

// Keeps every sink call as a line, and the final result.
class RecordingAsrSink final : public core::IStreamingAsrSink {
public:
    // Every call becomes one line under the mutex, and waiters are woken.
    void listening() override { add("listening"); }
    void partial(const core::AsrPartial& partial) override {
        add("partial " + partial.text + " " + times(partial.start, partial.end) + " " +
            std::string(core::toString(partial.voice)));
    }
    // The whole turn is kept apart from its line, so tests can check fields that the line leaves
    // out.
    void turn(const core::AsrTurn& turn) override {
        {
            std::lock_guard hold(mutex);
            kept.push_back(turn);
        }
        // The translation is appended only when it is not empty.
        add("turn " + turn.text + " " + times(turn.start, turn.end) + " " + std::string(core::toString(turn.voice)) +
            (turn.translation.empty() ? "" : " translated " + turn.translation));
    }
    void gap(std::chrono::milliseconds, std::chrono::milliseconds) override { add("gap"); }
    void spent(std::int64_t cost) override { add("spent " + std::to_string(cost)); }
    // The result and its line are stored under one lock, so a waiter never sees one without the
    // other.
    void finished(const core::AsrResult& result) override {
        std::lock_guard hold(mutex);
        results.push_back(result);
        calls.push_back("finished " + std::string(core::toString(result.status)) + " " + result.error);
        changed.notify_all();
    }

    std::vector<std::string> lines() const {
        std::lock_guard hold(mutex);
        return calls;
    }
    // For sessions whose sink calls come from other threads: false when the count never came.
    bool waitForLines(std::size_t count, std::chrono::milliseconds longest = std::chrono::seconds{10}) const {
        std::unique_lock hold(mutex);
        return changed.wait_for(hold, longest, [&] { return calls.size() >= count; });
    }
    std::vector<core::AsrResult> finishes() const {
        std::lock_guard hold(mutex);
        return results;
    }
    // Every turn whole, in the order heard.
    std::vector<core::AsrTurn> turns() const {
        std::lock_guard hold(mutex);
        return kept;
    }

private:
    // Milliseconds as start-end: 120 and 480 give "120-480".
    static std::string times(std::chrono::milliseconds start, std::chrono::milliseconds end) {
        return std::to_string(start.count()) + "-" + std::to_string(end.count());
    }
    void add(std::string line) {
        std::lock_guard hold(mutex);
        calls.push_back(std::move(line));
        changed.notify_all();
    }
    // Mutable so that the const readers can lock and wait.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> calls;
    std::vector<core::AsrResult> results;
    std::vector<core::AsrTurn> kept;
};

}  // namespace kelvane::http::testing
