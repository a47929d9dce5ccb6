/*
 * Tests that RecordingController::relativePath builds a year/month/day folder from the local date,
 * then a cleaned file name, with a non-empty stem turning the cleaned id into a subfolder and the
 * stem into the file name. Each test pins the process zone with a ZoneFor, which sets TZ and calls
 * tzset, then puts the earlier setting back when it is destroyed. That object must therefore
 * outlive every call that formats a date.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/runtime/text.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

std::chrono::system_clock::time_point recordingPathsAt(std::int64_t unixSeconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
}

// The machine's zone for one test; the previous one comes back afterwards.
class ZoneFor {
public:
    explicit ZoneFor(const char* zone) {
        // The value is copied into a string before setenv, because the pointer getenv returned may
        // not stay valid once the environment changes.
        if (const char* was = std::getenv("TZ")) was_ = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneFor() {
        // With no earlier TZ, the variable is removed rather than set to an empty string, so the
        // library's default zone comes back.
        if (was_)
            ::setenv("TZ", was_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> was_;
};

const auto kMidJune = recordingPathsAt(1718445600);  // 2024-06-15T10:00:00Z

}  // namespace

// The table shows that each byte outside letters, digits, '_' and '-' becomes one '-', that an
// empty id becomes "unnamed", and that a makeUuid value passes through unchanged.
TEST(RecordingPaths, NamesAreCleanedByteByByte) {
    const ZoneFor zone("UTC0");
    const std::string uuid = makeUuid();
    struct Case {
        std::string id;
        std::string stem;
        std::string path;
    } const cases[] = {
        {"a.b/c", "", "2024/06/15/a-b-c.mp3"},
        {"", "", "2024/06/15/unnamed.mp3"},
        {"caf\xC3\xA9", "", "2024/06/15/caf--.mp3"},  // two UTF-8 bytes, two "-"
        {"../../etc/x", "", "2024/06/15/------etc-x.mp3"},
        {"Rec_2-b", "", "2024/06/15/Rec_2-b.mp3"},
        {uuid, "", "2024/06/15/" + uuid + ".mp3"},
        {"r.1", "call 7", "2024/06/15/r-1/call-7.mp3"},
        {"r", "..", "2024/06/15/r/--.mp3"},
        {"", "c", "2024/06/15/unnamed/c.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingController::relativePath(c.id, kMidJune, c.stem), c.path) << c.id << " " << c.stem;
}

TEST(RecordingPaths, TheFolderIsTheLocalDateAcrossAYearBoundary) {
    const auto lastSecond = recordingPathsAt(1704063599);  // 2023-12-31T22:59:59Z, 23:59:59 in Central Europe
    {
        const ZoneFor zone("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(RecordingController::relativePath("r", lastSecond, ""), "2023/12/31/r.mp3");
        // 999 ms later the local time is still 23:59:59.999, so the fraction of a second does not
        // move the date; one full second later the local date turns over.
        EXPECT_EQ(RecordingController::relativePath("r", lastSecond + 999ms, "s"), "2023/12/31/r/s.mp3");
        EXPECT_EQ(RecordingController::relativePath("r", lastSecond + 1s, ""), "2024/01/01/r.mp3");
    }
    {
        const ZoneFor zone("UTC0");
        EXPECT_EQ(RecordingController::relativePath("r", lastSecond + 1s, ""), "2023/12/31/r.mp3");
        // This time point is 3601 seconds after lastSecond, the first one that lands on the new
        // date in UTC.
        EXPECT_EQ(RecordingController::relativePath("r", recordingPathsAt(1704067200), ""), "2024/01/01/r.mp3");
    }
}
