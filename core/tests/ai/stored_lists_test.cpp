/*
 * Tests the encoders that store key-value parameter lists and name lists as compact JSON text. An
 * empty list encodes to an empty string. Any text that is not exactly the expected shape decodes
 * to an empty list, never to a partial one.
 */
#include "kelvane/core/ai/stored_lists.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

TEST(StoredLists, ParametersAreOneCompactObjectInListOrder) {
    EXPECT_EQ(encodeParams({}), "");
    EXPECT_EQ(encodeParams({{"max_output", "1024"}}), R"({"max_output":"1024"})");
    // With a repeated key, the later value wins but stays at the first key's position: "z" comes
    // first and holds "2".
    EXPECT_EQ(encodeParams({{"z", "1"}, {"a", "true"}, {"z", "2"}}), R"({"z":"2","a":"true"})");
    EXPECT_EQ(encodeParams({{"folder", "Zürich \"x\""}}), "{\"folder\":\"Zürich \\\"x\\\"\"}");

    const Parameters twoMembers{{"zeta", "1"}, {"alpha", ""}};
    EXPECT_EQ(decodeParams(R"({"zeta":"1", "alpha":""})"), twoMembers);
    EXPECT_EQ(decodeParams(encodeParams(twoMembers)), twoMembers);
    // One non-string member, as in "b":2, rejects the whole object. Arrays, null, bare strings and
    // broken text are rejected too.
    for (const char* unreadable : {"", "{", "[]", R"(["a"])", R"({"a":"1","b":2})", "null", R"("a")"})
        EXPECT_TRUE(decodeParams(unreadable).empty()) << unreadable;
}

TEST(StoredLists, NamesAreOneArrayOfStrings) {
    EXPECT_EQ(encodeNames({}), "");
    EXPECT_EQ(encodeNames({"gpt-4o", "o3"}), R"(["gpt-4o","o3"])");
    EXPECT_EQ(decodeNames(R"(["gpt-4o", "o3"])"), (std::vector<std::string>{"gpt-4o", "o3"}));
    for (const char* unreadable : {"", "[", R"(["a",1])", R"("a")", "{}"})
        EXPECT_TRUE(decodeNames(unreadable).empty()) << unreadable;
}
