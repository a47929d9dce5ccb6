// The tray over the real accounts view model: it reads `trayLines` again on every `accountsChanged`.

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

#include "accounts_fixture.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/overview/tray_view_model.h"
#include "kelvane/core/calls/call_model.h"

namespace {

using kelvane::core::RegistrationErrorCategory;
using kelvane::core::RegistrationState;
using kelvane::ui::TrayViewModel;
using kelvane::ui::testing::line;

// No calls: the tray reads nothing else of the call side here.
class NoCalls : public QObject {
    Q_OBJECT

public:
    // Both readers return empty lists, so the tray sees no calls and no recordings, and its status
    // can come only from the accounts.
    std::vector<kelvane::core::CallInfo> calls() const { return {}; }
    QStringList recordingStates() const { return {}; }

Q_SIGNALS:
    void callChanged();
};

// Adds the call side and an empty history to the accounts fixture, so the tray can be built over
// the real accounts view model and its engine.
struct TrayOverAccounts : kelvane::ui::testing::AccountsFixture {
    NoCalls calls;
    kelvane::ui::HistoryViewModel history{{}};
};

TEST_F(TrayOverAccounts, FollowsTheLinesAsTheirReportsArrive) {
    TrayViewModel tray(&model, &calls, &history);
    // No accounts have been set yet, so the tray starts Offline.
    EXPECT_EQ(tray.status(), TrayViewModel::Status::Offline);

    model.setAccounts({line("a", "ann", "example.org", "Home"), line("b", "bob", "example.org", "Work")}, "a");
    EXPECT_EQ(tray.lines(), 2);

    // report() also flushes the queued hop, so the tray has already re-read its lines when the
    // checks run; one failed line makes the whole tray Failing, and the label names that line by
    // its display name.
    report("b", RegistrationState::failed, RegistrationErrorCategory::forbidden, 403, "Forbidden");
    EXPECT_EQ(tray.status(), TrayViewModel::Status::Failing);
    EXPECT_EQ(tray.lineLabel(), "Work");

    report("a", RegistrationState::registered);
    report("b", RegistrationState::registered);
    // The status becomes Connected only after both lines report registered, with a count of two.
    EXPECT_EQ(tray.status(), TrayViewModel::Status::Connected);
    EXPECT_EQ(tray.connected(), 2);
}

}  // namespace

#include "accounts_tray_test.moc"
