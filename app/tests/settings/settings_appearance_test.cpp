/*
 * Tests SettingsViewModel's calls, appearance, layout, dark-mode, language, startup and link pages
 * through the ViewModelTest fixture. Each edit is clamped or falls back to a known value first.
 * Only an edit that changes the held value emits the page's change signal and queues one job,
 * which drain() runs and reports as strings. The show* methods take values coming from the core:
 * they apply the same limits and signal on a change, but queue nothing. Collaborators are injected
 * as callbacks or interfaces: the calls requester, the desktop scheme and the link handler.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

#include "kelvane/ui/language/translations.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;
using Pages = testing::ViewModelTest;

// The ranges follow from the rows: redial interval 5..120, give-up at least 1, history 0..3650,
// and an unknown waiting value reads as 0.
TEST_F(Pages, CallSettingsAreClampedAndAnEqualValueAsksNothing) {
    auto vm = make();
    std::vector<std::string> calls;
    // The requester records each request as "interval giveUp days waiting".
    vm->setCallsRequester([&](int interval, int giveUp, int days, core::CallWaiting waiting) {
        calls.push_back(std::to_string(interval) + " " + std::to_string(giveUp) + " " + std::to_string(days) + " " +
                        std::to_string(static_cast<int>(waiting)));
    });
    struct Case {
        std::function<void()> edit;
        std::function<int()> read;
        int expected;
    };
    // The history row with -1 reads 0, which is already held, so it asks nothing. That is why
    // seven rows yield six requests.
    const std::vector<Case> cases = {
        {[&] { vm->chooseRedialInterval(3); }, [&] { return vm->redialIntervalSeconds(); }, 5},
        {[&] { vm->chooseRedialInterval(500); }, [&] { return vm->redialIntervalSeconds(); }, 120},
        {[&] { vm->chooseRedialGiveUp(0); }, [&] { return vm->redialGiveUpMinutes(); }, 1},
        {[&] { vm->chooseHistoryDays(-1); }, [&] { return vm->historyDays(); }, 0},
        {[&] { vm->chooseHistoryDays(5000); }, [&] { return vm->historyDays(); }, 3650},
        {[&] { vm->chooseCallWaiting(VM::CallWaiting::Busy); }, [&] { return static_cast<int>(vm->callWaiting()); }, 1},
        {[&] { vm->chooseCallWaiting(static_cast<VM::CallWaiting>(9)); },
         [&] { return static_cast<int>(vm->callWaiting()); }, 0},
    };
    for (const auto& c : cases) {
        c.edit();
        EXPECT_EQ(c.read(), c.expected);
    }
    // The spy starts after the table, so only the later edits and shows are counted.
    QSignalSpy changed(vm.get(), &VM::redialSettingsChanged);
    vm->chooseRedialInterval(120);  // already held
    vm->chooseHistoryDays(3650);
    EXPECT_EQ(changed.count(), 0);
    // The requester is reached only when the queued jobs are drained, which is why calls is
    // checked after drain().
    drain();
    // Traced from the defaults 30 minutes, 0 days and waiting 0: 3→5, 500→120, 0→1, -1→0 (no
    // request), 5000→3650, Busy→1, 9→0.
    EXPECT_EQ(calls, (std::vector<std::string>{"5 30 0 0", "120 30 0 0", "120 1 0 0", "120 1 3650 0",
                                               "120 1 3650 1", "120 1 3650 0"}));

    // Shown values are clamped like edits: 200→120, 0→1, 9999→3650. Here only the waiting value
    // changes, so one signal is emitted.
    vm->showCalls(200, 0, 9999, core::CallWaiting::busy);
    EXPECT_EQ(vm->redialIntervalSeconds(), 120);
    EXPECT_EQ(vm->redialGiveUpMinutes(), 1);
    EXPECT_EQ(vm->historyDays(), 3650);
    EXPECT_EQ(changed.count(), 1);
    vm->showCalls(120, 1, 3650, core::CallWaiting::busy);
    EXPECT_EQ(changed.count(), 1);
    // Showing values from the core never queues a request back to it.
    EXPECT_TRUE(jobs.empty());
}

// An out-of-range theme, notice, sketch or layout falls back to Default, Banner, Nothing and
// Windows. Every row whose value differs from what is held queues one job and emits one signal.
TEST_F(Pages, AppearanceEnumerationsFallBackAndEachEditAsksOnce) {
    auto vm = make();
    QSignalSpy changed(vm.get(), &VM::appearanceChanged);
    struct Case {
        std::function<void()> edit;
        std::function<int()> read;
        int expected;
    };
    // 25 ended-call seconds reads as 10.
    const std::vector<Case> cases = {
        {[&] { vm->chooseTheme(static_cast<VM::Theme>(7)); }, [&] { return int(vm->theme()); }, int(VM::Theme::Default)},
        {[&] { vm->chooseTheme(VM::Theme::Light); }, [&] { return int(vm->theme()); }, int(VM::Theme::Light)},
        {[&] { vm->chooseCallNotice(VM::Notice::Silent); }, [&] { return int(vm->callNotice()); }, int(VM::Notice::Silent)},
        {[&] { vm->chooseCallNotice(static_cast<VM::Notice>(-1)); }, [&] { return int(vm->callNotice()); }, int(VM::Notice::Banner)},
        {[&] { vm->chooseGlyphs(VM::Glyphs::Outline); }, [&] { return int(vm->glyphs()); }, int(VM::Glyphs::Outline)},
        {[&] { vm->chooseSketch(static_cast<VM::Sketch>(8)); }, [&] { return int(vm->sketch()); }, int(VM::Sketch::Nothing)},
        {[&] { vm->chooseSketch(VM::Sketch::Halo); }, [&] { return int(vm->sketch()); }, int(VM::Sketch::Halo)},
        {[&] { vm->chooseEndedCallSeconds(25); }, [&] { return vm->endedCallSeconds(); }, 10},
        {[&] { vm->chooseIconScale(VM::IconScale::Large); }, [&] { return int(vm->iconScale()); }, int(VM::IconScale::Large)},
        {[&] { vm->chooseLayout(static_cast<VM::Layout>(6)); }, [&] { return int(vm->layout()); }, int(VM::Layout::Windows)},
        {[&] { vm->chooseLayout(VM::Layout::Bar); }, [&] { return int(vm->layout()); }, int(VM::Layout::Bar)},
    };
    for (const auto& c : cases) {
        c.edit();
        EXPECT_EQ(c.read(), c.expected);
    }
    // The default theme was already held, so the first case asked nothing.
    EXPECT_EQ(jobs.size(), cases.size() - 1);
    EXPECT_EQ(changed.count(), static_cast<int>(cases.size()) - 1);
    EXPECT_EQ(vm->glyphSet(), "qrc:/glyphs/regular");

    vm->chooseTheme(VM::Theme::Light);  // already held
    EXPECT_EQ(jobs.size(), cases.size() - 1);

    // A language choice goes out as an appearance request, and its drained string names the
    // language.
    vm->chooseLanguage("de");
    EXPECT_EQ(drain().back(), "appearance de");
}

// Only a layout different from the one the process is running with awaits a restart.
// applyTheLayout emits the restart signal and logs only in that case.
TEST_F(Pages, ALayoutOtherThanTheRunningOneAwaitsARestart) {
    auto vm = make();
    vm->setRunningLayout(core::Layout::compact);
    QSignalSpy restart(vm.get(), &VM::layoutRestartWanted);
    vm->chooseLayout(VM::Layout::Compact);
    EXPECT_FALSE(vm->layoutAwaitsARestart());
    // The log is cleared so that the emptiness checked below is due to applyTheLayout alone.
    log->lines.clear();
    vm->applyTheLayout();
    EXPECT_EQ(restart.count(), 0);
    EXPECT_TRUE(log->lines.empty());

    vm->chooseLayout(VM::Layout::Bar);
    EXPECT_TRUE(vm->layoutAwaitsARestart());
    vm->applyTheLayout();
    EXPECT_EQ(restart.count(), 1);
    EXPECT_TRUE(log->find("restarting into the bar arrangement"));
    // Choosing the running layout again clears the pending restart.
    vm->chooseLayout(VM::Layout::Compact);
    EXPECT_FALSE(vm->layoutAwaitsARestart());
}

// Under the default theme the dark wish follows the desktop scheme. Installing the callback
// evaluates it at once: 2 gives dark and 1 gives light, while 0 leaves the light wish as it was
// and emits nothing. An explicit theme, chosen or shown, overrides the desktop. darkWantedChanged
// fires only when the wish flips.
TEST_F(Pages, TheDarkWishFollowsTheThemeAndTheDesktop) {
    auto vm = make();
    int scheme = 2;
    QSignalSpy dark(vm.get(), &VM::darkWantedChanged);
    vm->setDesktopScheme([&] { return scheme; });
    EXPECT_TRUE(vm->darkWanted());
    EXPECT_EQ(dark.count(), 1);

    scheme = 1;
    vm->reconsiderDarkWish();
    EXPECT_FALSE(vm->darkWanted());
    EXPECT_EQ(dark.count(), 2);
    scheme = 0;
    vm->reconsiderDarkWish();
    EXPECT_EQ(dark.count(), 2);

    vm->chooseTheme(VM::Theme::Dark);
    EXPECT_TRUE(vm->darkWanted());
    EXPECT_EQ(dark.count(), 3);
    core::AppearanceSettings shown;
    shown.theme = core::Theme::light;
    vm->showAppearance(shown);
    EXPECT_FALSE(vm->darkWanted());
    EXPECT_EQ(dark.count(), 4);
}

TEST_F(Pages, LanguagesSketchesAndTheStartUpPage) {
    auto vm = make();
    // English is always listed first, ahead of the given codes, and each row carries its code and
    // its languageName.
    vm->setLanguages({"de", "ru"});
    const auto rows = vm->languages();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("code").toString(), "en");
    EXPECT_EQ(rows[1].toMap().value("name").toString(), languageName("de"));

    QVariantList row;
    // The row of sketches has these six in this order; Halo is not among them.
    for (auto v : {VM::Sketch::Nothing, VM::Sketch::Levels, VM::Sketch::Histogram, VM::Sketch::Wave, VM::Sketch::Spectrum,
                   VM::Sketch::Aurora})
        row.push_back(static_cast<int>(v));
    EXPECT_EQ(vm->sketchesInARow(), row);

    EXPECT_FALSE(vm->menuEntryUnanswered());
    QSignalSpy startup(vm.get(), &VM::startupChanged);
    // A run from an image leaves the menu entry unanswered until setMenuEntry gives an answer.
    vm->setFromAnImage(true);
    EXPECT_TRUE(vm->menuEntryUnanswered());
    vm->setMenuEntry(false);
    EXPECT_FALSE(vm->menuEntryUnanswered());
    EXPECT_FALSE(vm->menuEntryWanted());
    vm->setAutostart(true);
    vm->setAutostart(true);
    // Three signals: the image flag, the menu answer, and the first autostart change. The repeated
    // setAutostart(true) is already held, so it emits nothing. Only the menu answer and the
    // autostart change queue requests.
    EXPECT_EQ(startup.count(), 3);
    EXPECT_EQ(drain(), (std::vector<std::string>{"startup off", "startup on"}));

    core::StartupSettings shown;
    shown.menuEntry = core::MenuEntry::notAsked;
    // Showing notAsked from the core makes the menu entry unanswered again.
    vm->showStartup(shown);
    EXPECT_TRUE(vm->menuEntryUnanswered());
    EXPECT_FALSE(vm->autostart());
}

// Fake link handler: every claim succeeds, is counted, marks the links as ours and clears the
// holder.
class FakeLinks : public ILinkHandler {
public:
    LinkHandlerState state() const override { return current; }
    bool becomeTheHandler() override {
        ++claims;
        current.ours = true;
        current.heldBy.clear();
        return true;
    }
    // Starts as possible and not ours, with another desktop entry holding the links.
    LinkHandlerState current{true, false, "org.gnome.Contacts.desktop"};
    int claims = 0;
};

// Without a handler the page reads impossible and claimLinks does nothing. With one, possible,
// ours and holder all come from the handler's state. A refresh or a claim emits linksChanged, and
// removing the handler makes the page read impossible again.
TEST_F(Pages, TheLinkStateComesFromTheHandlerOrReadsImpossible) {
    auto vm = make();
    vm->claimLinks();  // no handler: nothing
    EXPECT_FALSE(vm->linksPossible());
    FakeLinks links;
    QSignalSpy changed(vm.get(), &VM::linksChanged);
    vm->setLinkHandler(&links);
    EXPECT_TRUE(vm->linksPossible());
    EXPECT_EQ(vm->linksHeldBy(), "org.gnome.Contacts.desktop");
    vm->refreshLinks();
    EXPECT_EQ(changed.count(), 1);
    vm->claimLinks();
    EXPECT_EQ(links.claims, 1);
    EXPECT_TRUE(vm->linksOurs());
    EXPECT_TRUE(vm->linksHeldBy().isEmpty());
    EXPECT_EQ(changed.count(), 2);
    vm->setLinkHandler(nullptr);
    EXPECT_FALSE(vm->linksPossible());
}

}  // namespace
}  // namespace kelvane::ui
