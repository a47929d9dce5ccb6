/*
 * Test plugin that depends on alpha: in initialize it finds alpha's greeter within versions from
 * 1.0 up to below 2, keeps its greeting "hello beta" and offers it through IEcho as "beta.echo".
 * Once ready it publishes a Knock from "beta", which alpha records.
 */
#include <string>

#include "exchange.h"
#include "kelvane/container/plugin_entry.h"

namespace kelvane::testplugins {

using namespace kelvane::container;

// Needs alpha's greeter, offers what it heard, and knocks once it is ready.
class Beta : public IPlugin, public IEcho {
public:
    ~Beta() override {
        if (journal_) journal_->note("beta destroyed");
    }

    bool initialize(PluginContext& context, std::string& error) override {
        journal_ = context.find<IJournal>("test.journal", {});
        // The range literal always parses, so the dereference holds; alpha's 1.2.0 lies inside it.
        auto* greeter = context.find<IGreeter>("alpha.greeter", *parseVersionRange(">=1.0 <2"));
        if (!greeter) {
            error = "alpha's greeter is not there";
            return false;
        }
        heard_ = greeter->greet("beta");
        // A refused offer fails initialize without an error text.
        return context.offer<IEcho>("beta.echo", {1, 0, 0}, this);
    }

    bool ready(PluginContext& context, std::string&) override {
        context.publish(Knock{"beta"});
        return true;
    }

    void leaving() override {
        if (journal_) journal_->note("beta leaving");
    }

    std::string heard() const override { return heard_; }

private:
    IJournal* journal_ = nullptr;
    std::string heard_;
};

Manifest betaManifest() {
    return Manifest{.id = "beta",
                    .version = {1, 0, 0},
                    .requires_ = {Dependency{"alpha", *parseVersionRange(">=1.0 <2")}}};
}

}  // namespace kelvane::testplugins

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::Beta, kelvane::testplugins::betaManifest)
