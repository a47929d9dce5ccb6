/*
 * Forwards liblinphone's process-wide log to one replaceable StackLogWriter and an optional line
 * tap. A callback is registered with the logging service once. For each non-empty line it copies
 * the current writer and tap under a mutex and calls them outside it, counting lines at stack
 * level 3 or lower. The service's mask follows the writer's wanted level, raised to at least 3
 * while a tap is set, so the tap hears messages the writer filters out.
 */
#include <linphone/core.h>
#include <linphone/factory.h>
#include <linphone/logging.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "backend/stack_callback.h"
#include "kelvane/sip/backend/stack_log.h"

namespace kelvane::sip {
namespace {

// liblinphone's log is process-wide and is written from its media threads too, so the writer is
// reached through a guarded shared pointer that a stack being torn down can drop safely.
std::mutex& writerLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<StackLogWriter>& currentWriter() {
    static std::shared_ptr<StackLogWriter> writer;
    return writer;
}

// Held as a pointer to a const function, so the lock guards only a pointer copy and a tap replaced
// mid-call lives until that call returns.
std::shared_ptr<const StackLineTap>& currentTap() {
    static std::shared_ptr<const StackLineTap> tap;
    return tap;
}

// The level the log writer asked for; the stack may log more for the tap.
std::atomic<int>& wantedLevel() {
    // Starts at 3 until setStackLogLevel stores another value; it is read without the lock, by
    // applyMask and for every line.
    static std::atomic<int> level{3};
    return level;
}

void applyMask() {
    bool tapped = false;
    {
        std::lock_guard<std::mutex> guard(writerLock());
        tapped = currentTap() != nullptr;
    }
    // With a tap set, a wanted level of 1 still opens the mask to 3 (fatal through message), while
    // a wanted 5 stays 5; the writer filters again per line.
    const int level = tapped ? std::max(wantedLevel().load(), 3) : wantedLevel().load();
    linphone_logging_service_set_log_level_mask(linphone_logging_service_get(),
                                                static_cast<unsigned int>(linphoneMaskFor(level)));
}

std::atomic<std::uint64_t>& linesLogged() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

void writeStackLine(const char* domain, LinphoneLogLevel level, const char* message) {
    if (message == nullptr || *message == '\0') return;
    std::shared_ptr<StackLogWriter> writer;
    std::shared_ptr<const StackLineTap> tap;
    {
        std::lock_guard<std::mutex> guard(writerLock());
        writer = currentWriter();
        tap = currentTap();
    }
    const int stackLevel = stackLevelOfLinphone(level);
    // The count and lineLogged see lines at levels 1 to 3 whatever the writer's own level: with a
    // wanted level of 1, a warning is counted but not written.
    if (stackLevel <= 3) {
        linesLogged().fetch_add(1, std::memory_order_relaxed);
        if (writer) writer->lineLogged();
    }
    // A null domain reaches the tap as an empty view.
    if (tap && stackLevel <= 3) (*tap)(domain == nullptr ? std::string_view() : domain, message);
    if (writer && stackLevel <= wantedLevel().load()) writer->write(stackLevel, message);
}

// Called on the stack's own threads too.
void onStackLine(LinphoneLoggingService*, const char* domain, LinphoneLogLevel level, const char* message) {
    shielded("the stack's log callback", [&] { writeStackLine(domain, level, message); });
}

void ensureCallbackInstalled() {
    static std::once_flag once;
    // Registered once per process, since a second registration would deliver every line twice.
    std::call_once(once, [] {
        auto* service = linphone_logging_service_get();
        auto* cbs = linphone_factory_create_logging_service_cbs(linphone_factory_get());
        linphone_logging_service_cbs_set_log_message_written(cbs, onStackLine);
        linphone_logging_service_add_callbacks(service, cbs);
        linphone_logging_service_cbs_unref(cbs);
    });
}

}  // namespace

std::uint64_t stackLinesLogged() {
    return linesLogged().load(std::memory_order_relaxed);
}

int stackLevelOfLinphone(int linphoneLevel) {
    switch (linphoneLevel) {
        case LinphoneLogLevelFatal:
        case LinphoneLogLevelError:
            return 1;
        case LinphoneLogLevelWarning:
            return 2;
        case LinphoneLogLevelMessage:
            return 3;
        case LinphoneLogLevelTrace:
            return 4;
        default:
            // Debug and any unlisted value map to 5.
            return 5;
    }
}

int linphoneMaskFor(int stackLevel) {
    // Fatal is in every mask: 2 gives Fatal|Error|Warning, and 0 or below gives Fatal alone.
    int mask = LinphoneLogLevelFatal;
    if (stackLevel >= 1) mask |= LinphoneLogLevelError;
    if (stackLevel >= 2) mask |= LinphoneLogLevelWarning;
    if (stackLevel >= 3) mask |= LinphoneLogLevelMessage;
    if (stackLevel >= 4) mask |= LinphoneLogLevelTrace;
    if (stackLevel >= 5) mask |= LinphoneLogLevelDebug;
    return mask;
}

void installStackLog(std::shared_ptr<StackLogWriter> writer, int stackLevel) {
    ensureCallbackInstalled();
    setStackLogLevel(stackLevel);
    std::lock_guard<std::mutex> guard(writerLock());
    // The replaced writer is released once any line still writing through its copy has finished.
    currentWriter() = std::move(writer);
}

void collectBridgeStarvation() {
    std::shared_ptr<StackLogWriter> writer;
    {
        std::lock_guard<std::mutex> guard(writerLock());
        writer = currentWriter();
    }
    if (writer) writer->collectBridge();
}

void setStackLogLevel(int stackLevel) {
    wantedLevel() = stackLevel;
    applyMask();
}

void setStackLineTap(StackLineTap tap) {
    ensureCallbackInstalled();
    {
        std::lock_guard<std::mutex> guard(writerLock());
        // An empty function clears the tap, which lets applyMask fall back to the wanted level
        // alone.
        currentTap() = tap ? std::make_shared<const StackLineTap>(std::move(tap)) : nullptr;
    }
    applyMask();
}

}  // namespace kelvane::sip
