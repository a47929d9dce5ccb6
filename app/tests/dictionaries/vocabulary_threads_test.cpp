/*
 * Stress-tests Vocabulary with four threads calling it while the main thread offers and withdraws
 * a CountingStore 2000 times. Each caller checks every answer is whole: either ok with the store's
 * outputs, or unavailable with lists emptied and retiredInstead false, never a mix. At the end,
 * the number of whole ok answers must equal the store's own call count, so no call reached the
 * store without its answer being seen.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/app/dictionaries/vocabulary.h"

namespace kelvane::ui {
namespace {

using core::StoreStatus;
using core::TaxonomyEntry;
using core::TaxonomyKind;

// A store that may be called from any thread: it only counts and fills the caller's own list.
class CountingStore final : public core::ITaxonomyStore {
public:
    // Atomic because four threads call into the store at once.
    std::atomic<int> calls{0};

    StoreStatus save(TaxonomyEntry&) override { return count(); }
    StoreStatus entries(TaxonomyKind, bool, std::vector<TaxonomyEntry>& into) override {
        // assign replaces the caller's list, so a stale item left in it can only come from the
        // fallback.
        into.assign(1, TaxonomyEntry{});
        into[0].id = "e1";
        return count();
    }
    StoreStatus entry(TaxonomyKind, const std::string&, TaxonomyEntry&) override { return count(); }
    StoreStatus retireEntry(const std::string&, bool) override { return count(); }
    StoreStatus restoreShippedTaxonomy() override { return count(); }
    StoreStatus removeEntry(const std::string&, bool& retiredInstead) override {
        retiredInstead = true;
        return count();
    }
    StoreStatus usedCodes(TaxonomyKind, std::vector<std::string>& into) override {
        into = {"sales"};
        return count();
    }
    StoreStatus tags(const std::string&, std::vector<core::RecordingTag>&) override { return count(); }
    StoreStatus setTag(const std::string&, const core::RecordingTag&) override { return count(); }
    StoreStatus clearTag(const std::string&, const std::string&) override { return count(); }
    StoreStatus clearTagsFrom(const std::string&, const std::string&) override { return count(); }
    StoreStatus redFlags(const std::string&, std::vector<core::RedFlagHit>&) override { return count(); }
    StoreStatus saveRedFlag(core::RedFlagHit&) override { return count(); }
    StoreStatus dismissRedFlag(const std::string&, bool) override { return count(); }
    StoreStatus clearRedFlagsFrom(const std::string&, const std::string&) override { return count(); }

private:
    // Relaxed ordering is enough here, since the total is read only after every caller thread has
    // been joined.
    StoreStatus count() {
        calls.fetch_add(1, std::memory_order_relaxed);
        return StoreStatus::ok;
    }
};

// Four callers on one look-up while the store is offered and withdrawn over and over: every answer is
// wholly the store's or wholly the fallback's, never a mix.
TEST(VocabularyThreads, FourCallersWhileTheStoreComesAndGoes) {
    CountingStore store;
    container::ServiceRegistry registry;
    Vocabulary vocabulary(registry, "taxonomy.store");
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> answered{0};
    std::atomic<int> fellBack{0};
    std::atomic<int> calls{0};

    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&, t] {
            int rounds = 0;
            // Runs until the main loop ends and for at least 200 rounds, so each thread makes
            // calls even if the offering loop finishes first.
            while (!done.load() || rounds < 200) {
                ++rounds;
                // Outputs start stale every round, so a fallback answer has to clear them to count
                // as whole.
                std::vector<TaxonomyEntry> entries(1);
                entries[0].id = "stale";
                std::vector<std::string> codes{"stale"};
                bool retiredInstead = true;
                const StoreStatus listed = vocabulary.entries(TaxonomyKind::tag, t % 2 == 0, entries);
                const StoreStatus used = vocabulary.usedCodes(TaxonomyKind::category, codes);
                const StoreStatus removed = vocabulary.removeEntry("e1", retiredInstead);
                (void)vocabulary.isAvailable();
                // Three checked calls per round; isAvailable is called for the race but not
                // counted.
                calls += 3;
                for (const auto& [status, whole] :
                     {std::pair{listed, entries.size() == 1 && entries[0].id == "e1"},
                      std::pair{used, codes == std::vector<std::string>{"sales"}},
                      std::pair{removed, retiredInstead}}) {
                    // ok needs the store's outputs and unavailable needs cleared ones; any other
                    // pairing counts as mixed.
                    if (status == StoreStatus::ok && whole)
                        ++answered;
                    else if (status == StoreStatus::unavailable && !whole)
                        ++fellBack;
                    else
                        ++mixed;
                }
                // An unavailable answer that left a list non-empty is counted once more as mixed.
                if (listed == StoreStatus::unavailable && !entries.empty()) ++mixed;
                if (used == StoreStatus::unavailable && !codes.empty()) ++mixed;
            }
        });

    // Each offer under the same name must succeed, which needs the previous withdraw to have
    // cleared it.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(registry.offer<core::ITaxonomyStore>("taxonomy.store", {1, 0, 0}, "taxonomy", &store));
        std::this_thread::yield();
        registry.withdraw("taxonomy");
        std::this_thread::yield();
    }
    done = true;
    for (auto& caller : callers) caller.join();

    EXPECT_EQ(mixed.load(), 0);
    // Every counted call was sorted as answered or fallen back, none lost.
    EXPECT_EQ(answered.load() + fellBack.load(), calls.load());
    EXPECT_EQ(answered.load(), store.calls.load());
    // The loop ends with a withdraw, so the vocabulary is left unavailable.
    EXPECT_FALSE(vocabulary.isAvailable());
}

}  // namespace
}  // namespace kelvane::ui
