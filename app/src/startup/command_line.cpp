/*
 * Reads the command line in two passes and holds the version and help texts. The first pass works
 * on raw argv and picks out a dial link, --version, --help and --quit. The second works on a
 * QStringList and reads --minimised and --log-level.
 */
#include "kelvane/app/startup/command_line.h"

#include <string_view>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/version.h"

namespace kelvane::ui {

FirstPass readFirstPass(int argc, const char* const* argv) {
    FirstPass pass;
    for (int i = 1; i < argc; ++i) {
        // A null argv entry is treated as an empty argument.
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (const auto link = core::dialLink(argument); link.valid) {
            // Only the first valid dial link is kept; later ones are skipped without further
            // checks.
            if (pass.linkToDial.empty()) pass.linkToDial = link.target;
            continue;
        }
        if (argument == "--version") {
            pass.ending = FirstPass::Ending::version;
            // --version or --help ends the scan at once, so the first of them wins and nothing
            // after it is read.
            return pass;
        }
        if (argument == "--help") {
            pass.ending = FirstPass::Ending::help;
            return pass;
        }
        // Unknown arguments are ignored here.
        if (argument == "--quit") pass.quit = true;
    }
    return pass;
}

std::string versionText() { return "kelvane " + std::string(core::versionString()) + "\n"; }

std::string helpText() {
    return "kelvane " + std::string(core::versionString()) +
           "\n\n"
           "A desktop SIP kelvane. What it can be told is in its settings\n"
           "window, and what it keeps is under the directories the desktop\n"
           "gives it; the options here exist for the installer rather than\n"
           "for a person.\n"
           "\n"
           "  --quit          tell the phone this user is running to close,\n"
           "                  and wait until it has\n"
           "  --log-level     error, warning, info, debug or trace\n"
           "  --version       print the version and exit\n"
           "  --help          print this and exit\n";
}

SecondPass readSecondPass(const QStringList& arguments) {
    SecondPass pass;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--minimised")) {
            pass.minimised = true;
        } else if (argument == QLatin1String("--log-level")) {
            // --log-level reads the next argument as its value; with none, an empty string is
            // parsed.
            const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            const auto level = core::parseLogLevel(value.toStdString());
            if (!level) {
                // A level that does not parse stops the pass with refused set and no level.
                pass.refused = true;
                return pass;
            }
            pass.level = level;
        }
    }
    return pass;
}

}  // namespace kelvane::ui
