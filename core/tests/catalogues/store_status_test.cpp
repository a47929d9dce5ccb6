/*
 * Checks that the eight StoreStatus values map to and from their texts, that parsing is exact, and
 * that out-of-range values print as "unknown".
 */
#include "kelvane/core/catalogues/store_status.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

TEST(StoreStatus, TextsRoundTripAndOutOfRangeIsUnknown) {
    const char* texts[] = {"ok",   "missing", "unavailable", "unwritable", "malformed", "unsupported-schema",
                           "busy", "failed"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(toString(static_cast<StoreStatus>(i)), texts[i]);
        EXPECT_EQ(parseStoreStatus(texts[i]), static_cast<StoreStatus>(i));
    }
    EXPECT_EQ(toString(static_cast<StoreStatus>(8)), "unknown");
    EXPECT_EQ(toString(static_cast<StoreStatus>(-1)), "unknown");
    // "unknown" is only an output, so parsing refuses it.
    EXPECT_FALSE(parseStoreStatus("OK"));
    EXPECT_FALSE(parseStoreStatus("unknown"));
}
