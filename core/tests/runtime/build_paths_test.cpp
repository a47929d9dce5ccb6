/*
 * Tests shortenBuildPaths, which cuts source file paths found inside log text down to the file
 * name, keeping any line number, and leaves the rest of the text as it is.
 */
#include <gtest/gtest.h>

#include "kelvane/core/runtime/logging.h"

using namespace kelvane::core;

TEST(ShortenBuildPaths, CutsSourcePathsToTheirFileNames) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"failed (C:\\build\\src\\sip\\call.cpp(123))", "failed (call.cpp(123))"},
        {"at /home/builder/kelvane/core/src/event_loop.cpp:88 stopped", "at event_loop.cpp:88 stopped"},
        {"/usr/include/x.h", "x.h"},
        {"see [/src/a/b.hpp:7]", "see [b.hpp:7]"},
        {"dir /home/builder/kelvane/core/src/", "dir /home/builder/kelvane/core/src/"},
        {"file /tmp/notes.txt", "file /tmp/notes.txt"},
        {"/x/y.CPP", "/x/y.CPP"},
        {"/build/pjproject/pjsip/src/pjsip/sip_endpoint.c:1024 error",
         "pjproject/pjsip/src/pjsip/sip_endpoint.c:1024 error"},
        {"C:\\", "\xE2\x80\xA6"},
        {"D:/work/tree/", "\xE2\x80\xA6"},
        {"aC:\\x\\y.cpp", "aC:\\x\\y.cpp"},
        {"(/src/a.cpp)", "(/src/a.cpp)"},
        {"a/src/a.cpp", "a/src/a.cpp"},
        {"<\"/src/a.cpp\">", "<\"a.cpp\">"},
        {"1/2 done", "1/2 done"},
        {"", ""},
    };
    // Paths ending in a slash, a .txt file and an upper-case .CPP stay whole. The path under
    // /build keeps all but its first directory. A drive with no file after it becomes a fixed
    // marker. A drive letter straight after a letter, a slash path right after an opening
    // parenthesis, and a path not starting at a slash or drive are left as they are.
    for (const auto& c : cases) EXPECT_EQ(shortenBuildPaths(c.text), c.expected) << "input: " << c.text;
}
