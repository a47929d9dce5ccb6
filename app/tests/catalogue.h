#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Makes the catalogue `qm` from the <context> elements given, with the lrelease the build found, so that a
// test can install a translator and see which context each text is looked up in. False when lrelease failed.
inline bool compileCatalogue(const std::filesystem::path& qm, const std::string& contexts) {
    std::filesystem::path ts = qm;
    ts.replace_extension(".ts");
    std::ofstream(ts) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                      << contexts << "\n</TS>\n";
    const std::string command =
        std::string(KELVANE_LRELEASE) + " -silent '" + ts.string() + "' -qm '" + qm.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
