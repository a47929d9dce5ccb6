/*
 * Tests scripts/run.sh from the source tree. With a display variable set, the script starts
 * bin/kelvane with the given arguments. With none, it starts bin/kelvane-cli and explains the
 * choice on stderr. Both programs are stubs that echo their name and arguments, and runScript runs
 * the script and captures stdout and stderr.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "startup/temporary_profile.h"

// `make run`'s script: the graphical program where there is a display, the terminal telephone where there is none.
namespace {

namespace fs = std::filesystem;

// A release tree whose two programs only say who they are and what they were given.
void writeProgram(const fs::path& file, const std::string& name) {
    // The stub prints its own name followed by all its arguments on one line, showing which
    // program ran and with what.
    std::ofstream(file) << "#!/bin/sh\necho \"" << name << " $*\"\n";
    ::chmod(file.c_str(), 0755);
}

struct Ran {
    std::string out;
    std::string err;
};

Ran runScript(const fs::path& tree, const std::string& environment, const std::string& arguments) {
    const fs::path script = fs::path(std::getenv("KELVANE_SOURCE_DIR")) / "scripts" / "run.sh";
    const fs::path out = tree / "out.txt";
    const fs::path err = tree / "err.txt";
    // env -u clears both display variables from the inherited environment before `environment` is
    // added, so only the variable a case names is set; arguments stay unquoted, so "--account
    // work" arrives as two words.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " bash '" + script.string() +
                                "' '" + tree.string() + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {textOf(out), textOf(err)};
}

TEST(RunScript, StartsTheWindowWhereThereIsADisplayAndTheTerminalTelephoneWhereThereIsNone) {
    TestFolder tree;
    fs::create_directories(tree / "bin");
    writeProgram(tree / "bin" / "kelvane", "kelvane");
    writeProgram(tree / "bin" / "kelvane-cli", "kelvane-cli");

    // Either variable alone must be enough to pick the graphical program.
    for (const std::string display : {"DISPLAY=:99", "WAYLAND_DISPLAY=wayland-0"}) {
        SCOPED_TRACE(display);
        const Ran ran = runScript(tree.path(), display, "--minimised");
        EXPECT_EQ(ran.out, "kelvane --minimised\n");
        EXPECT_EQ(ran.err, "");
    }

    const std::string line = "There is no display to show the phone's window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); starting the terminal telephone.\n";
    // With no display and no arguments, the script passes --help to the terminal program.
    const Ran bare = runScript(tree.path(), "", "");
    EXPECT_EQ(bare.out, "kelvane-cli --help\n");
    EXPECT_EQ(bare.err, line);
    const Ran given = runScript(tree.path(), "", "--account work");
    EXPECT_EQ(given.out, "kelvane-cli --account work\n");
    EXPECT_EQ(given.err, line);
}

}  // namespace
