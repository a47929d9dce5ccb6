#pragma once

// A chat model that answers from a script in turn and keeps what each request asked, for the
// generation service's tests. Any thread.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/ai/llm_provider.h"

namespace kelvane::storage::testing {

class ScriptedChatModel final : public core::ILlmProvider {
public:
    struct Asked {
        core::LlmEndpoint endpoint;
        std::vector<core::LlmMessage> messages;
        core::LlmOptions options;
    };

    explicit ScriptedChatModel(core::LlmCapabilities capabilities = {}) : capabilities_(capabilities) {}

    // The answers, in order; an answer of status failed once they run out.
    void script(std::vector<core::LlmAnswer> answers) {
        std::lock_guard lock(mutex_);
        script_.assign(answers.begin(), answers.end());
    }
    std::vector<Asked> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    core::LlmCapabilities capabilities(const core::LlmEndpoint&) const override {
        std::lock_guard lock(mutex_);
        ++capabilityCalls;
        return capabilities_;
    }
    core::LlmAnswer ask(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                        const core::LlmOptions& options, const std::function<bool()>&) override {
        if (whileAsked) whileAsked();
        std::lock_guard lock(mutex_);
        asked_.push_back({endpoint, messages, options});
        if (script_.empty()) {
            core::LlmAnswer none;
            none.error = "the script ran out";
            return none;
        }
        core::LlmAnswer next = script_.front();
        script_.pop_front();
        return next;
    }
    core::LlmProbe probe(const core::LlmEndpoint&) override { return {}; }

    mutable int capabilityCalls = 0;
    std::function<void()> whileAsked;  // runs in every request before it is answered; set before asking

private:
    mutable std::mutex mutex_;
    core::LlmCapabilities capabilities_;
    std::deque<core::LlmAnswer> script_;
    std::vector<Asked> asked_;
};

// An answer of the status ok with its bodies and token counts.
inline core::LlmAnswer answered(std::string text, std::int32_t in = 100, std::int32_t out = 20,
                                std::string model = {}) {
    core::LlmAnswer answer;
    answer.status = core::LlmStatus::ok;
    answer.request = R"({"asked":")" + std::to_string(in) + R"("})";
    answer.response = R"({"answer":")" + text + R"("})";
    answer.text = std::move(text);
    answer.usage = {in, out};
    answer.model = std::move(model);
    return answer;
}

inline core::LlmAnswer refused(core::LlmStatus status, std::string error, std::int32_t in = 0, std::int32_t out = 0) {
    core::LlmAnswer answer;
    answer.status = status;
    answer.error = std::move(error);
    answer.usage = {in, out};
    return answer;
}

}  // namespace kelvane::storage::testing
