/*
 * Tests whether the program asks Qt for the xcb platform: asksForXcb decides from a SessionFacts
 * value, and readSession builds that value from the environment and argv. The first test runs a
 * table of sessions, and the second sets real variables and arguments.
 */
#include "kelvane/app/startup/platform_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kelvane::ui::asksForXcb;
using kelvane::ui::readSession;
using kelvane::ui::SessionFacts;

// Sets variables for one test and puts back what was there, so the tests after it see their own environment.
class Variables {
public:
    // Puts each recorded variable back, either set again to its old value or removed if it had
    // none.
    ~Variables() {
        for (const auto& [name, value, wasSet] : before_) {
            if (wasSet)
                ::setenv(name.c_str(), value.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Records the current state before overwriting, so a null getenv result is kept as unset
    // rather than as empty.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        before_.push_back({name, old != nullptr ? old : "", old != nullptr});
        ::setenv(name, value, 1);
    }

private:
    struct Kept {
        std::string name;
        std::string value;
        bool wasSet;
    };
    std::vector<Kept> before_;
};

// One row holds a label for failure messages, the facts, and the expected answer.
struct Case {
    const char* name;
    SessionFacts session;
    bool xcb;
};

TEST(PlatformChoice, OnlyAWaylandSessionWithAnXServerAndNoChoiceAsksForXcb) {
    // Each session lists the session type, whether a Wayland display and an X display are present,
    // the platform variable, and whether an argument chose a platform. xcb is wanted only when
    // Wayland shows by its type or its display, an X server is there, and nothing chose a
    // platform.
    const std::vector<Case> cases = {
        {"wayland with XWayland", {"wayland", true, true, "", false}, true},
        {"wayland named by its display only", {"", true, true, "", false}, true},
        {"wayland by its session type only", {"wayland", false, true, "", false}, true},
        {"wayland without an X server", {"wayland", true, false, "", false}, false},
        {"a platform chosen by the variable", {"wayland", true, true, "wayland", false}, false},
        {"a platform chosen by argument", {"wayland", true, true, "", true}, false},
        {"an empty variable chooses nothing", {"wayland", true, true, "", false}, true},
        {"an X11 session", {"x11", false, true, "", false}, false},
        {"no session at all", {"", false, false, "", false}, false},
    };
    for (const auto& each : cases) EXPECT_EQ(asksForXcb(each.session), each.xcb) << each.name;
}

// The facts as this process has them: the variables, and "-platform" in any of Qt's spellings.
TEST(PlatformChoice, TheFactsAreReadFromTheEnvironmentAndTheArguments) {
    Variables variables;
    variables.set("XDG_SESSION_TYPE", "wayland");
    variables.set("WAYLAND_DISPLAY", "wayland-0");
    variables.set("DISPLAY", ":5");
    // Set but empty, which the table treats as no choice.
    variables.set("QT_QPA_PLATFORM", "");
    const char* plain[] = {"kelvane", "--minimised"};
    // argc of 2 matches plain, and neither argument names a platform.
    const SessionFacts facts = readSession(2, plain);
    EXPECT_EQ(facts.sessionType, "wayland");
    EXPECT_TRUE(facts.waylandDisplay);
    EXPECT_TRUE(facts.display);
    EXPECT_EQ(facts.platformVariable, "");
    EXPECT_FALSE(facts.platformArgument);
    EXPECT_TRUE(asksForXcb(facts));
    // Both dash forms count as a choice, with or without an attached value.
    for (const char* spelling : {"-platform", "--platform", "-platform=xcb", "--platform=wayland"}) {
        const char* chosen[] = {"kelvane", spelling, "offscreen"};
        EXPECT_TRUE(readSession(3, chosen).platformArgument) << spelling;
    }
}

}  // namespace
