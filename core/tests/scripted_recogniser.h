#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core::testing {

// A recogniser of the test's own: it keeps every request and answers from a script, in order; past the
// script's end it answers an empty ok result. Any thread.
class ScriptedRecogniser : public IAsrProvider {
public:
    struct Call {
        AsrEndpoint endpoint;
        AsrInput input;
        AsrOptions options;
        bool cancellable = false;  // a cancel predicate was handed over
    };

    explicit ScriptedRecogniser(AsrCapabilities offered = {}, std::vector<AsrResult> script = {},
                                std::string type = "scripted")
        : offered_(std::move(offered)), script_(std::move(script)), type_(std::move(type)) {}

    // Runs inside each request while the sent file still exists.
    void inspectWith(std::function<void(const AsrInput&)> inspect) { inspect_ = std::move(inspect); }

    std::string_view type() const override { return type_; }
    AsrCapabilities capabilities(const AsrEndpoint&) const override { return offered_; }
    AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                         const CancelPredicate& cancelled) override {
        if (inspect_) inspect_(input);
        std::lock_guard lock(mutex_);
        calls_.push_back({endpoint, input, options, static_cast<bool>(cancelled)});
        const std::size_t index = calls_.size() - 1;
        return index < script_.size() ? script_[index] : AsrResult{};
    }
    AsrProbe probe(const AsrEndpoint&) override { return {true, AsrStatus::ok, {}, {}}; }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    const AsrCapabilities offered_;
    const std::vector<AsrResult> script_;
    const std::string type_;
    std::function<void(const AsrInput&)> inspect_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

}  // namespace kelvane::core::testing
