/*
 * Test plugin that offers itself as an IGreeter named "alpha.greeter" at version 1.2.0 and keeps
 * the sender of each Knock it receives from the bus. When the tests have offered a journal, it
 * notes there when it leaves and when it is destroyed. It subscribes in initialize and
 * unsubscribes in leaving, which needs the context stored from initialize.
 */
#include <string>
#include <vector>

#include "exchange.h"
#include "kelvane/container/plugin_entry.h"

namespace kelvane::testplugins {

using namespace kelvane::container;

// Offers a greeter and counts the knocks it hears on the bus.
class Alpha : public IPlugin, public IGreeter {
public:
    ~Alpha() override {
        if (journal_) journal_->note("alpha destroyed");
    }

    bool initialize(PluginContext& context, std::string& error) override {
        context_ = &context;
        // The empty range accepts any version; without a journal the pointer stays null and
        // nothing is noted.
        journal_ = context.find<IJournal>("test.journal", {});
        subscription_ = context.bus.subscribe<Knock>(
            inlineExecutor(), [this](const Knock& knock) { knocks_.push_back(knock.from); });
        // Offering fails when the name is already recorded, and initialize reports that through
        // error.
        if (!context.offer<IGreeter>("alpha.greeter", {1, 2, 0}, this)) {
            error = "the greeter is offered already";
            return false;
        }
        return true;
    }

    void leaving() override {
        // Unsubscribing here stops knocks reaching this object once it has left.
        context_->bus.unsubscribe(subscription_);
        if (journal_) journal_->note("alpha leaving");
    }

    std::string greet(const std::string& name) override { return "hello " + name; }
    // Returns a copy of the senders in arrival order.
    std::vector<std::string> knocks() const override { return knocks_; }

private:
    PluginContext* context_ = nullptr;
    IJournal* journal_ = nullptr;
    std::uint64_t subscription_ = 0;
    std::vector<std::string> knocks_;
};

Manifest alphaManifest() {
    return Manifest{.id = "alpha", .version = {1, 2, 0}, .name = "Alpha", .summary = "Greets and listens"};
}

}  // namespace kelvane::testplugins

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::Alpha, kelvane::testplugins::alphaManifest)
