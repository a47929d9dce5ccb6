/*
 * Tests the process-wide log of model exchanges kept per artifact id. keep adds a numbered step
 * with its request and response bodies, kept asks whether an entry still exists, and readBack
 * renders an entry as indented JSON. sweep drops entries by age and by the total size of their
 * bodies. setClock replaces the steady clock so the fixture can move time by hand, and forgetAll
 * empties the log between cases.
 */
#include "kelvane/core/ai/exchange_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvane/core/runtime/text.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

using Document = nlohmann::ordered_json;
using Steady = std::chrono::steady_clock;

// The log is process-wide: each case starts empty on a clock of its own and leaves the steady clock.
class ExchangeLog : public ::testing::Test {
protected:
    // The log outlives each case, so it is emptied before the injected clock starts answering with
    // this fixture's time.
    void SetUp() override {
        exchange::forgetAll();
        exchange::setClock([this] { return now_; });
    }
    void TearDown() override {
        exchange::setClock({});
        exchange::forgetAll();
    }

    void advance(std::chrono::seconds by) { now_ += by; }

    // ordered_json keeps keys in the order they were written, so this list shows the order
    // readBack used.
    static std::vector<std::string> keysOf(const Document& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }

private:
    Steady::time_point now_ = Steady::time_point(1000h);
};

}  // namespace

TEST_F(ExchangeLog, TheEmptyIdHoldsNothing) {
    // keep ignores an empty id, and reading back an id never kept gives an empty string.
    exchange::keep("", 1, 1, "{}", "{}");
    EXPECT_FALSE(exchange::kept(""));
    EXPECT_EQ(exchange::readBack(""), "");
    EXPECT_EQ(exchange::readBack("a1"), "");
}

TEST_F(ExchangeLog, StepsReadBackInOrderWithTheirKeysInOrder) {
    const auto before = isoUtc(std::chrono::system_clock::now());
    exchange::keep("a1", 1, 3, R"({"model":"m","messages":[{"role":"user","content":"hi"}],"a":1})",
                   "plain words back");
    // A part number above its count is stored as given. An empty request reads back as null, and a
    // body that parses as JSON is embedded as JSON, without its surrounding spaces.
    exchange::keep("a1", 4, 3, "", R"(  {"z": 1, "b": [true, null]}  )");
    const auto after = isoUtc(std::chrono::system_clock::now());
    ASSERT_TRUE(exchange::kept("a1"));

    const std::string text = exchange::readBack("a1");
    const Document document = Document::parse(text);
    EXPECT_EQ(keysOf(document), (std::vector<std::string>{"artifact", "steps", "at"}));
    EXPECT_EQ(document["artifact"], "a1");
    const std::string at = document["at"];
    // The stamp equals one taken just before or just after, so it is held to the whole second.
    EXPECT_TRUE(at == before || at == after) << at;
    EXPECT_EQ(at.size(), 20u);

    const Document& steps = document["steps"];
    ASSERT_EQ(steps.size(), 2u);
    for (const auto& step : steps) EXPECT_EQ(keysOf(step), (std::vector<std::string>{"part", "of", "request", "response"}));
    EXPECT_EQ(steps[0]["part"], 1);
    EXPECT_EQ(steps[0]["of"], 3);
    EXPECT_EQ(keysOf(steps[0]["request"]), (std::vector<std::string>{"model", "messages", "a"}));
    EXPECT_EQ(steps[0]["request"]["messages"][0]["content"], "hi");
    EXPECT_EQ(steps[0]["response"], "plain words back");
    EXPECT_EQ(steps[1]["part"], 4);
    EXPECT_EQ(steps[1]["of"], 3);
    EXPECT_TRUE(steps[1]["request"].is_null());
    EXPECT_EQ(keysOf(steps[1]["response"]), (std::vector<std::string>{"z", "b"}));

    // Indented by two spaces, the JSON body re-indented with it.
    EXPECT_EQ(text.substr(0, 22), "{\n  \"artifact\": \"a1\",\n");
    // Serialising the parsed text again reproduces it exactly, so nothing surrounds the document.
    EXPECT_EQ(text, document.dump(2));
}

TEST_F(ExchangeLog, OddBodiesReadBackWithoutAnException) {
    const std::string broken = "caf\xC3 \xFF\xFE end";
    exchange::keep("a2", 1, 1, "{\"text\": \"" + broken + "\"}", broken);
    exchange::keep("a3", 1, 1, "é und ü", "{\"text\": \"naïve\"}");
    exchange::keep("a4", 1, 1, std::string(100000, '[') + std::string(100000, ']'), "[[[]]]");

    std::string text;
    ASSERT_NO_THROW(text = exchange::readBack("a2"));
    const Document a2 = Document::parse(text);
    // A body with invalid UTF-8 is not parsed even when it looks like JSON. It comes back as a
    // string with the bad bytes replaced, and readBack does not throw.
    EXPECT_EQ(a2["steps"][0]["request"], "{\"text\": \"caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD end\"}");
    EXPECT_EQ(a2["steps"][0]["response"], "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD end");

    // Characters beyond ASCII are written as they are, not escaped.
    text = exchange::readBack("a3");
    EXPECT_NE(text.find("\"é und ü\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"naïve\""), std::string::npos) << text;

    // A body nested too deep to write back safely is kept as its text.
    text = exchange::readBack("a4");
    const Document a4 = Document::parse(text);
    EXPECT_TRUE(a4["steps"][0]["request"].is_string());
    // The 200000-character nesting stays a string at full length, while the shallow nesting in the
    // response is parsed.
    EXPECT_EQ(a4["steps"][0]["request"].get<std::string>().size(), 200000u);
    EXPECT_EQ(a4["steps"][0]["response"], Document::parse("[[[]]]"));
}

// Timeline from t: a1 is kept at t and at t+3000 s, and b1 at t+3000 s. At t+6600 s both still
// live, though a1's first step is 6600 s old, so only the last step counts. At t+6601 s both are
// gone.
TEST_F(ExchangeLog, AnEntryLastsAnHourAfterItsLastStep) {
    exchange::keep("a1", 1, 2, "q", "a");
    advance(3000s);
    exchange::keep("a1", 2, 2, "q", "a");
    exchange::keep("b1", 1, 1, "q", "a");
    advance(3600s);
    EXPECT_TRUE(exchange::kept("a1"));
    EXPECT_TRUE(exchange::kept("b1"));
    advance(1s);
    EXPECT_FALSE(exchange::kept("a1"));
    EXPECT_EQ(exchange::readBack("b1"), "");
}

// b, a and c hold 8 MiB each, c as 8 MiB less a byte plus a one-byte response, for 24 MiB in all.
// Dropping b, the oldest, leaves exactly 16 MiB, which may stay.
TEST_F(ExchangeLog, TheLeastRecentlyTouchedGoesWhenTheBodiesPassSixteenMebibytes) {
    const std::string eightMebibytes(8u << 20, 'x');
    exchange::keep("b", 1, 1, eightMebibytes, "");
    advance(1s);
    exchange::keep("a", 1, 1, "", eightMebibytes);
    advance(1s);
    exchange::keep("c", 1, 1, eightMebibytes.substr(1), "y");
    advance(1s);
    // Touching "b" again would renew it; only reading, which sweeps first, happens here.
    EXPECT_FALSE(exchange::kept("b"));
    EXPECT_TRUE(exchange::kept("a"));
    EXPECT_TRUE(exchange::kept("c"));
}

// b is touched again at t+2 s. When the one-byte c takes the total to 16 MiB plus a byte, a, last
// touched at t+1 s, is the one evicted.
TEST_F(ExchangeLog, AStepRenewsItsEntryAgainstEviction) {
    const std::string eightMebibytes(8u << 20, 'x');
    exchange::keep("b", 1, 1, eightMebibytes, "");
    advance(1s);
    exchange::keep("a", 1, 1, eightMebibytes, "");
    advance(1s);
    exchange::keep("b", 2, 2, "", "");
    advance(1s);
    exchange::keep("c", 1, 1, "z", "");
    exchange::sweep();
    EXPECT_TRUE(exchange::kept("b"));
    EXPECT_FALSE(exchange::kept("a"));
    EXPECT_TRUE(exchange::kept("c"));
}

TEST_F(ExchangeLog, ForgetAllEmptiesTheLog) {
    exchange::keep("a1", 1, 1, "q", "a");
    exchange::keep("a2", 1, 1, "q", "a");
    exchange::forgetAll();
    EXPECT_FALSE(exchange::kept("a1"));
    EXPECT_EQ(exchange::readBack("a2"), "");
}
