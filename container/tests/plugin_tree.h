/*
 * Gives each test a fresh plugins directory under a unique temporary base, copies prebuilt plugins
 * into it, and removes the whole base when the object is destroyed. The constructor creates base
 * and root. install and installInto then create one directory per plugin holding its manifest.json
 * and its shared library. writeFile and makeDirectory let tests add or alter files with chosen
 * modes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "kelvane/testkit/tree_paths.h"

// A plugins directory of a test's own, filled with copies of the test plugin libraries built beside the
// tests. Modes are set explicitly, so the umask of whoever runs the tests does not matter.
class PluginTree {
public:
    PluginTree() {
        // mkdtemp fills in the trailing X characters in place, which is why the buffer is passed
        // writable.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-plugins-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
        // canonical resolves the temporary path, so base_ and root_ hold it without symbolic
        // links.
        base_ = std::filesystem::canonical(pattern);
        root_ = base_ / "plugins";
        makeDirectory(root_);
    }
    PluginTree(const PluginTree&) = delete;
    PluginTree& operator=(const PluginTree&) = delete;
    ~PluginTree() {
        // The error_code form keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }

    const std::filesystem::path& base() const { return base_; }
    const std::filesystem::path& root() const { return root_; }

    static std::filesystem::path built(const std::string& id) {
        // Each built plugin sits in a directory named after its id under KELVANE_TEST_PLUGINS.
        return std::filesystem::path(KELVANE_TEST_PLUGINS) / id;
    }
    static std::string libraryName(const std::string& id) { return "kelvane_plugin_" + id + ".so"; }

    // Copies the built plugin `id` into `parent`/`as`; returns that directory.
    static std::filesystem::path installInto(const std::filesystem::path& parent, const std::string& id,
                                             const std::string& as) {
        const auto directory = parent / as;
        makeDirectory(directory);
        copy(built(id) / "manifest.json", directory / "manifest.json", 0644);
        copy(built(id) / libraryName(id), directory / libraryName(id), 0755);
        return directory;
    }
    std::filesystem::path install(const std::string& id, const std::string& as = {}) {
        // An empty as installs under the id, and any other name puts the same plugin in a
        // differently named directory.
        return installInto(root_, id, as.empty() ? id : as);
    }

    static void makeDirectory(const std::filesystem::path& directory, mode_t mode = 0755) {
        // create_directories takes no mode, so chmod sets it afterwards, also when the directory
        // already existed.
        std::filesystem::create_directories(directory);
        ::chmod(directory.c_str(), mode);
    }

    static void writeFile(const std::filesystem::path& file, const std::string& text, mode_t mode = 0644) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        ::chmod(file.c_str(), mode);
    }

private:
    static void copy(const std::filesystem::path& from, const std::filesystem::path& to, mode_t mode) {
        // overwrite_existing lets a test install over an earlier copy.
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        ::chmod(to.c_str(), mode);
    }

    std::filesystem::path base_;
    std::filesystem::path root_;
};
