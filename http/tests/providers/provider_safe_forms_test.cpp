// What every file recogniser does the same way, for Deepgram, ElevenLabs and xAI against one fake service
// over TLS on 127.0.0.1: refused addresses stay unsent, a cancel is a cancel, a quoted secret is masked,
// an empty secret sends no header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fake_service.h"
#include "kelvane/http/providers/deepgram_asr_provider.h"
#include "kelvane/http/providers/elevenlabs_asr_provider.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/xai_asr_provider.h"
#include "kelvane/http/transports/httplib_http_client.h"

namespace kelvane::http {
namespace {

using core::AsrEndpoint;
using core::AsrStatus;
using testing::AudioFile;
using testing::FakeService;

// Longer than eight characters, so withoutSecret masks it wherever an answer quotes it.
constexpr std::string_view kProviderSafeFormsSecret = "key-test-0123456789abcdef";

// One row per provider: a factory over the shared client, the header that would carry the key, a
// successful body, a refusal quoting the key, and the sentence expected once the key is masked.
struct Provider {
    std::string name;
    std::function<std::unique_ptr<core::IAsrProvider>(core::IHttpClient&)> make;
    std::string keyHeader;
    std::string answer;  // a successful one
    // A refusal that quotes the key, and what is left of its words.
    std::string refusal;
    std::string said;
};

std::vector<Provider> providers() {
    const std::string key(kProviderSafeFormsSecret);
    return {
        {"deepgram", [](core::IHttpClient& c) { return std::make_unique<DeepgramAsrProvider>(c); },
         "Authorization", R"({"results":{"channels":[]}})",
         R"({"err_msg":"key )" + key + R"( is not valid"})", "key \u2026 is not valid"},
        {"elevenlabs", [](core::IHttpClient& c) { return std::make_unique<ElevenLabsAsrProvider>(c); },
         "xi-api-key", R"({"words":[]})", R"({"detail":{"message":"key )" + key + R"( is not valid"}})",
         "key \u2026 is not valid"},
        {"xai", [](core::IHttpClient& c) { return std::make_unique<XaiAsrProvider>(c); }, "Authorization",
         R"({"words":[]})", R"({"error":"key )" + key + R"( is not valid"})", "key \u2026 is not valid"},
    };
}

class ProviderSafeForms : public ::testing::Test {
protected:
    // Points at the fake service with the shared secret and a 30-second timeout; tests copy it and
    // change one field.
    AsrEndpoint endpoint() const {
        AsrEndpoint e;
        e.address = fake.address();
        e.secret = std::string(kProviderSafeFormsSecret);
        e.model = "a-model";
        e.timeoutSeconds = 30;
        return e;
    }
    core::AsrInput input() const {
        core::AsrInput in;
        in.path = audio.path;
        return in;
    }

    FakeService fake;
    AudioFile audio{"kelvane-provider-forms"};
    HttplibHttpClient client;
};

TEST_F(ProviderSafeForms, ARefusedAddressReachesNothing) {
    const std::string hostAndPath = fake.address().substr(std::string("https://").size());
    const std::string refused = "not an address this phone can send to: ";
    const std::pair<std::string, std::string> cases[] = {
        {"", "this provider has no address"},
        {"ftp://" + hostAndPath, refused + "ftp://" + hostAndPath},
        {"https://", refused + "https://"},
        {"localhost/v1", refused + "localhost/v1"},
    };
    for (const auto& provider : providers()) {
        const auto asr = provider.make(client);
        for (const auto& [address, error] : cases) {
            SCOPED_TRACE(provider.name + " " + address);
            AsrEndpoint e = endpoint();
            e.address = address;
            // The fourth argument of transcribe is the cancel check, and none is given here. Both
            // transcribe and probe refuse with unsupported and the same sentence.
            EXPECT_EQ(asr->transcribe(e, input(), {}, {}), asrFailure(AsrStatus::unsupported, error));
            EXPECT_EQ(asr->probe(e), (core::AsrProbe{false, AsrStatus::unsupported, error, {}}));
        }
    }
    // The fake recorded nothing, so every refusal happens before any request is sent.
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ProviderSafeForms, ACancelAfterSendIsCancelled) {
    for (const auto& provider : providers()) {
        SCOPED_TRACE(provider.name);
        const auto asr = provider.make(client);
        // Answered in full, but the caller gave up meanwhile.
        fake.script({{200, provider.answer}});
        std::size_t before = fake.requests().size();
        // True once the fake has recorded a request beyond before, so cancellation is seen only
        // after the request was sent.
        const auto arrived = [&] { return fake.requests().size() > before; };
        EXPECT_EQ(asr->transcribe(endpoint(), input(), {}, arrived),
                  asrFailure(AsrStatus::cancelled, "cancelled"));

        // Still in flight: the client gives up, which is no sign of an unavailable service.
        fake.script({{200, provider.answer, true}});
        // Reset so that arrived counts only the second request.
        before = fake.requests().size();
        EXPECT_EQ(asr->transcribe(endpoint(), input(), {}, arrived),
                  asrFailure(AsrStatus::cancelled, "cancelled"));
    }
}

TEST_F(ProviderSafeForms, AFailedAnswerQuotingTheSecretIsStoredWithoutIt) {
    for (const auto& provider : providers()) {
        SCOPED_TRACE(provider.name);
        const auto asr = provider.make(client);
        // Two refusals: one answers transcribe, the other probe.
        fake.script({{401, provider.refusal}, {401, provider.refusal}});
        const auto result = asr->transcribe(endpoint(), input(), {}, {});
        EXPECT_EQ(result.status, AsrStatus::unauthorised);
        EXPECT_EQ(result.error, provider.said);
        // raw keeps the refusal body, with the secret replaced by the ellipsis.
        EXPECT_EQ(result.raw.find(kProviderSafeFormsSecret), std::string::npos);
        EXPECT_NE(result.raw.find("key \u2026 is"), std::string::npos);
        EXPECT_EQ(asr->probe(endpoint()),
                  (core::AsrProbe{false, AsrStatus::unauthorised, provider.said, {}}));
    }
}

TEST_F(ProviderSafeForms, AnEmptySecretSendsNoKey) {
    for (const auto& provider : providers()) {
        SCOPED_TRACE(provider.name);
        const auto asr = provider.make(client);
        AsrEndpoint open = endpoint();
        open.secret.clear();
        // The second answer, an empty array, serves the probe.
        fake.script({{200, provider.answer}, {200, "[]"}});
        const std::size_t before = fake.requests().size();
        EXPECT_EQ(asr->transcribe(open, input(), {}, {}).status, AsrStatus::ok);
        EXPECT_TRUE(asr->probe(open).ok);
        const auto requests = fake.requests();
        // Exactly one request per call, counted from before so that requests from earlier
        // providers in the loop are left out.
        ASSERT_EQ(requests.size(), before + 2);
        for (std::size_t i = before; i < requests.size(); ++i)
            EXPECT_FALSE(requests[i].hasHeader(provider.keyHeader)) << requests[i].path;
    }
}

}  // namespace
}  // namespace kelvane::http
