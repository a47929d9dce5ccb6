/*
 * Records a conversation from a RecordingFeed on a background thread. start builds the mixed
 * encoder and its two-channel writer, then run drains the near and far rings into it every 200 ms
 * until stop. Positions are samples counted from origin, which is the earliest timestamp either
 * side has seen. Keep and mute requests are queued under switchesLock and applied on the next
 * drain. Per-leg stems open as the feed offers them. finishFiles gathers every writer's results
 * into outcome, which stop returns.
 */
#include "kelvane/core/recording/conversation_recorder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::chrono::milliseconds kDrainEvery{200};
// Each drain advances the timeline only up to this far behind the furthest clock, so late frames
// still fit in. At 8000 Hz this is 800 samples.
constexpr std::uint64_t kHoldBackMs = 100;
// Audio stamped further ahead than this is a jump in the producer's clock; the rings hold 30 s.
constexpr std::uint64_t kLookAheadSeconds = 60;
// A ring whose begins() equals this has seen no audio yet.
constexpr std::uint64_t kUnset = ~std::uint64_t{0};

// One step below normal priority: on Linux a thread's own nice value, one higher.
void lowerThisThreadsPriority() {
    const auto self = static_cast<id_t>(::gettid());
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, self);
    // getpriority may legitimately return -1, so the cleared errno is what reveals a failure. On
    // failure the priority is left as it is.
    if (errno == 0) ::setpriority(PRIO_PROCESS, self, nice + 1);
}

}  // namespace

ConversationRecorder::ConversationRecorder(RecordingFeed& feed, EncoderFactory makeEncoder)
    : feed(feed), makeEncoder(std::move(makeEncoder)), scratch(2 * static_cast<std::size_t>(feed.frameSamples())) {}

ConversationRecorder::~ConversationRecorder() {
    if (running && !stopped) stop();
    writer.reset();
    for (Stem& stem : stems) stem.writer.reset();
}

EncoderStatus ConversationRecorder::start() {
    if (running) return EncoderStatus::ok;
    // The mixed file is asked for with an empty name; stems later ask with their leg's name.
    std::unique_ptr<IAudioEncoder> made = makeEncoder ? makeEncoder(std::string()) : nullptr;
    if (!made) return EncoderStatus::unwritable;
    writer.reset();
    stems.clear();
    encoder = std::move(made);
    // Channel 0 carries the near side and channel 1 the far side, matching the readInto calls in
    // drain.
    writer = makeWriter(2, *encoder, 0);
    feed.restart();

    origin = 0;
    originKnown = false;
    keepingFar = true;
    {
        std::lock_guard lock(switchesLock);
        switches.clear();
    }
    stopping = false;
    stopped = false;
    outcome = RecordingOutcome{};
    writtenSamples = 0;
    running = true;
    thread = std::thread([this] { run(); });
    return EncoderStatus::ok;
}

RecordingOutcome ConversationRecorder::stop() {
    if (!stopped && running) {
        {
            // Setting stopping under stopLock means the wait in run cannot miss it between testing
            // its predicate and sleeping.
            std::lock_guard lock(stopLock);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
        running = false;
        stopped = true;
    }
    return outcome;
}

void ConversationRecorder::keepAudio(bool keep) {
    // A sides value of 2 reaches both channels, because applySwitches treats anything other than 1
    // as near and anything other than 0 as far.
    queue(keep, 2);
}

void ConversationRecorder::keepNearSide(bool keep) {
    queue(keep, 0);
}

void ConversationRecorder::keepFarSide(bool keep) {
    queue(keep, 1);
}

std::chrono::milliseconds ConversationRecorder::elapsed() const {
    return std::chrono::milliseconds(millis(writtenSamples.load()));
}

void ConversationRecorder::queue(bool keep, std::int32_t sides) {
    // The request is stamped with the near-side clock now, so it takes effect at the audio
    // position where it was asked for, not when the thread reaches it.
    const std::uint64_t at = feed.nearSide().clock();
    std::lock_guard lock(switchesLock);
    switches.push_back(Switch{at, keep, sides});
}

void ConversationRecorder::run() {
    lowerThisThreadsPriority();
    for (;;) {
        drain();
        std::unique_lock lock(stopLock);
        if (wake.wait_for(lock, kDrainEvery, [this] { return stopping; })) break;
    }
    drain();
    // After the last drain the timeline is carried to the latest clock without the hold-back, so
    // the end of the call is written.
    if (originKnown) {
        const std::uint64_t latest = std::max(feed.nearSide().clock(), feed.farSide().clock());
        const std::uint64_t end = sinceOrigin(latest);
        if (end > 0) advanceTo(upTo(end));
    }
    finishFiles();
}

void ConversationRecorder::finishFiles() {
    std::uint64_t skipped = writer->skipped();
    for (Stem& stem : stems) {
        if (!stem.writer) continue;
        StemOutcome done;
        done.name = stem.name;
        done.offsetMs = millis(stem.start);
        done.status = stem.writer->finish();
        done.durationMs = millis(stem.writer->written());
        done.bytes = stem.encoder->bytes();
        skipped += stem.writer->skipped();
        outcome.stems.push_back(std::move(done));
    }
    outcome.status = writer->finish();
    outcome.bytes = encoder->bytes();
    outcome.durationMs = millis(writer->written());
    // The gap total counts samples the writers skipped plus samples every ring dropped.
    outcome.gapSamples = feed.nearSide().dropped() + feed.farSide().dropped() + skipped;
    for (const Stem& stem : stems) outcome.gapSamples += stem.ring->dropped();
    writtenSamples = writer->written();

    if (!succeeded(outcome.status)) {
        Logger::instance().log(LogLevel::warning, "recording",
                               "the recording stopped early: " + std::string(toString(outcome.status)));
    } else if (outcome.hasGaps()) {
        Logger::instance().log(LogLevel::warning, "recording",
                               "the recording has gaps in it: " + std::to_string(outcome.gapSamples) + " samples");
    }
}

bool ConversationRecorder::findTheStart() {
    if (originKnown) return true;
    // Until either side has audio, both sides report kUnset and origin stays unknown.
    const std::uint64_t first = std::min(feed.nearSide().begins(), feed.farSide().begins());
    if (first == kUnset) return false;
    origin = first;
    originKnown = true;
    return true;
}

void ConversationRecorder::drain() {
    const std::uint64_t nearClock = feed.nearSide().clock();
    const std::uint64_t latest = std::max(nearClock, feed.farSide().clock());
    if (!findTheStart()) return;
    writer->settled(sinceOrigin(nearClock));
    openStems();
    applySwitches();

    readInto(feed.nearSide(), *writer, 0);
    readInto(feed.farSide(), *writer, 1);
    for (Stem& stem : stems)
        if (stem.writer) readInto(*stem.ring, *stem.writer, 0);

    const std::uint64_t holdBack = feed.sampleRate() * kHoldBackMs / 1000;
    const std::uint64_t reached = sinceOrigin(latest);
    // Example at 8000 Hz: with reached at 5000, the writer advances to 4200, or to an earlier
    // quietFrom if the writer reports one.
    if (reached > holdBack) advanceTo(upTo(reached - holdBack));
}

void ConversationRecorder::applySwitches() {
    std::vector<Switch> taken;
    {
        std::lock_guard lock(switchesLock);
        // Swapping the whole list out keeps the lock short; requests made meanwhile wait for the
        // next drain.
        taken.swap(switches);
    }
    for (const Switch& request : taken) {
        const std::uint64_t at = sinceOrigin(request.at);
        if (request.sides != 1) writer->mute(0, at, !request.keep);
        if (request.sides != 0) {
            writer->mute(1, at, !request.keep);
            for (Stem& stem : stems)
                if (stem.writer) stem.writer->mute(at, !request.keep);
            // Stems follow far-side switches only. keepingFar lets a stem that opens later start
            // muted.
            keepingFar = request.keep;
        }
    }
}

void ConversationRecorder::readInto(RecordingRing& ring, TimelineWriter& to, std::uint32_t channel) {
    RecordingRing::Frame frame;
    // A frame too long for the scratch buffer is consumed and counted by the ring; read on past it.
    for (;;) {
        if (!ring.read(frame, scratch)) {
            // A failed read while frames are still waiting is the oversized-frame case; with
            // nothing waiting, the ring is empty.
            if (ring.waiting() == 0) return;
            continue;
        }
        // Frames stamped before origin have no place on the timeline and are skipped.
        if (frame.timestamp < origin) continue;
        to.offer(channel, frame.timestamp - origin,
                 std::span<const std::int16_t>(scratch.data(), static_cast<std::size_t>(frame.samples)));
    }
}

void ConversationRecorder::advanceTo(std::uint64_t target) {
    writer->advance(target);
    writtenSamples = writer->written();
    for (Stem& stem : stems)
        if (stem.writer && stem.start < target) stem.writer->advance(target);
}

std::uint64_t ConversationRecorder::upTo(std::uint64_t target) const {
    const auto quiet = writer->quietFrom();
    return quiet ? std::min(target, *quiet) : target;
}

void ConversationRecorder::openStems() {
    for (const RecordingFeed::Stem& seen : feed.stems()) {
        const bool known =
            std::any_of(stems.begin(), stems.end(), [&](const Stem& stem) { return stem.name == seen.name; });
        // Each name is taken once. A leg whose ring has not begun is left for a later drain. A leg
        // whose encoder fails is still stored, without a writer, so it is never retried.
        if (known || seen.ring == nullptr || seen.ring->begins() == kUnset) continue;
        Stem stem;
        stem.name = seen.name;
        stem.ring = seen.ring;
        stem.encoder = makeEncoder(seen.name);
        if (stem.encoder) {
            stem.start = sinceOrigin(seen.ring->begins());
            stem.writer = makeWriter(1, *stem.encoder, stem.start);
            if (!keepingFar) stem.writer->mute(stem.start, true);
        } else {
            const LogAttribute attributes[] = {{"call", seen.name}};
            Logger::instance().log(LogLevel::warning, "recording", "no stem for this leg: the file would not open",
                                   attributes);
        }
        stems.push_back(std::move(stem));
    }
}

std::uint64_t ConversationRecorder::millis(std::uint64_t samples) const {
    const std::uint64_t rate = feed.sampleRate();
    // A zero rate gives 0 instead of dividing by zero; at 8000 Hz, 16000 samples give 2000 ms.
    return rate == 0 ? 0 : samples * 1000 / rate;
}

std::unique_ptr<TimelineWriter> ConversationRecorder::makeWriter(std::uint32_t channels, IAudioEncoder& on,
                                                                 std::uint64_t start) const {
    return std::make_unique<TimelineWriter>(channels, on, start, feed.sampleRate() * kLookAheadSeconds);
}

}  // namespace kelvane::core
