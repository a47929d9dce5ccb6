#pragma once

// One start of the program's plugin side as far as these plugins go: the storage plugin over a database
// file, the five collection plugins opened as built from the build's plugins directory by the container's
// loader, a real host started, and the storage thread waited for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "family.h"
#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/plugins/storage/storage_plugin.h"
#include "kelvane/testkit/tree_paths.h"
#include "storage_fixture.h"

namespace kelvane::plugins::collections::testing {

class ProgramStart {
public:
    // `beforeStart` may offer services of other owners first.
    explicit ProgramStart(const std::filesystem::path& file,
                          const std::function<void(container::Host&)>& beforeStart = {})
        : storage_(file, "en", {}) {
        if (host_.add(storage::storageManifest(), &storage_) != container::AddProblem::none)
            ADD_FAILURE() << "the storage plugin was not added";
        // Opened last to first: the host orders them by their manifests, not by their arrival.
        for (auto member = family().rbegin(); member != family().rend(); ++member)
            if (auto why = loader_.open(member->id, host_); !why.empty())
                refusals.push_back(member->id + ": " + why);
        if (beforeStart) beforeStart(host_);
        report = host_.start();
        if (!access() || !storage::testing::drain(*access()))
            ADD_FAILURE() << "the storage thread did not answer";
    }
    // The plugins leave; the storage plugin closes the database and ends its thread.
    ~ProgramStart() { loader_.unload(); }
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    container::Host& host() { return host_; }
    storage::IStorageAccess* access() {
        return host_.services().find<storage::IStorageAccess>("storage.access", {});
    }

    // Where `id` stands in the start order; -1 when it is not there.
    std::ptrdiff_t startPosition(std::string_view id) const {
        const auto order = host_.registry().order();
        const auto found = std::find(order.begin(), order.end(), id);
        return found == order.end() ? -1 : found - order.begin();
    }

    std::vector<std::string> refusals;  // what the loader would not open
    container::Host::StartReport report;
    std::vector<std::string> log;  // the container's lines

private:
    storage::StoragePlugin storage_;
    container::Host host_{[this](container::Severity, std::string_view source, std::string_view message) {
        log.push_back(std::string(source) + ": " + std::string(message));
    }};
    container::Loader loader_{[this](container::Severity, std::string_view source, std::string_view message) {
                                  log.push_back(std::string(source) + ": " + std::string(message));
                              },
                              KELVANE_TEST_PLUGINS};
};

}  // namespace kelvane::plugins::collections::testing
