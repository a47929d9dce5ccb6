/*
 * Checks that toString gives a fixed text for each of the four EncoderStatus values, and that a
 * value outside them, whether above or below, reads as failed.
 */
#include "kelvane/core/recording/encoder_status.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

TEST(EncoderStatusText, EveryValueAndOutsideTheList) {
    EXPECT_EQ(toString(EncoderStatus::ok), "ok");
    EXPECT_EQ(toString(EncoderStatus::unwritable), "unwritable");
    EXPECT_EQ(toString(EncoderStatus::failed), "failed");
    EXPECT_EQ(toString(EncoderStatus::noRoom), "no-room");
    EXPECT_EQ(toString(static_cast<EncoderStatus>(4)), "failed");
    EXPECT_EQ(toString(static_cast<EncoderStatus>(-1)), "failed");
}

}  // namespace
}  // namespace kelvane::core
