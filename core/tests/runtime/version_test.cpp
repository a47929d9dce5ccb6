#include "kelvane/core/runtime/version.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

TEST(ProgramIdentity, TheUserAgentNamesProductVersionPlatformAndPackage) {
    EXPECT_EQ(productName(), "kelvane");
    EXPECT_EQ(versionString(), "1.1.7");
    EXPECT_EQ(userAgent(), "kelvane/1.1.7-linux-source");
}

}  // namespace
}  // namespace kelvane::core
