/*
 * Checks the tray's condensed state. trayStatus turns account lines and calls into one TrayState.
 * TrayViewModel derives that state again from the accounts, calls and history models and emits
 * changed only when the result differs. FakeAccounts and FakeCalls offer just the accessors and
 * signals the tray reads, while the history is a real HistoryViewModel whose missed-call state
 * feeds the icon. The last test checks that each status, with and without missed calls, names an
 * SVG resource that renders at 32 by 32 and uses only plain shapes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/overview/tray_view_model.h"

namespace {

using kelvane::core::CallDirection;
using kelvane::core::CallInfo;
using kelvane::core::CallState;
using kelvane::core::RegistrationState;
using kelvane::ui::HistoryViewModel;
using kelvane::ui::TrayLine;
using kelvane::ui::TrayState;
using kelvane::ui::trayStatus;
using kelvane::ui::TrayViewModel;
using Status = TrayViewModel::Status;

// Builds a call whose direction follows from its state: only ringingIn counts as incoming. The id
// also serves as the user part of remoteUri, and name, when given, becomes remoteName.
CallInfo trayViewModelCall(std::string id, CallState state, std::string name = {}) {
    CallInfo c;
    c.id = std::move(id);
    c.state = state;
    c.direction = state == CallState::ringingIn ? CallDirection::incoming : CallDirection::outgoing;
    c.remoteUri = "sip:" + c.id + "@example.org";
    c.remoteName = std::move(name);
    return c;
}

// Sets held when the hold is by this side, heldByThem when the far end holds, on the by-value copy
// it returns.
CallInfo held(CallInfo c, bool byUs) {
    (byUs ? c.held : c.heldByThem) = true;
    return c;
}

// Shaped like the accounts and trayViewModelCall view models as far as the tray reads them.
class FakeAccounts : public QObject {
    Q_OBJECT

public:
    const std::vector<TrayLine>& trayLines() const { return lines; }
    // Replacing the lines emits accountsChanged, the signal the tray reacts to.
    void set(std::vector<TrayLine> next) {
        lines = std::move(next);
        Q_EMIT accountsChanged();
    }
    std::vector<TrayLine> lines;

Q_SIGNALS:
    void accountsChanged();
};

class FakeCalls : public QObject {
    Q_OBJECT

public:
    const std::vector<CallInfo>& calls() const { return list; }
    const QStringList& recordingStates() const { return recordings; }
    // Only the call list is replaced and signalled, so recordings must be set before set() for the
    // tray to read them.
    void set(std::vector<CallInfo> next) {
        list = std::move(next);
        Q_EMIT callChanged();
    }
    std::vector<CallInfo> list;
    QStringList recordings;

Q_SIGNALS:
    void callChanged();
};

// The history is the real one.
struct TrayOverModels : ::testing::Test {
    FakeAccounts accounts;
    FakeCalls callModel;
    // The real history model, so missed-call changes reach the tray through its own signals.
    HistoryViewModel history{{}};
};

// Table of trayStatus inputs, each with the whole TrayState it must give. A default TrayState is
// the empty result: status Offline, no lines, no call.
TEST(TrayStatus, CondensesLinesAndCalls) {
    const TrayLine on{"Home", true, RegistrationState::registered};
    const TrayLine broken{"Work", true, RegistrationState::failed};
    const TrayLine asking{"Shop", true, RegistrationState::registering};
    const TrayLine offButRegistered{"Old", false, RegistrationState::registered};
    const TrayLine offAndFailed{"Gone", false, RegistrationState::failed};
    struct Case {
        const char* what;
        std::vector<TrayLine> lines;
        std::vector<CallInfo> calls;
        TrayState expected;
    };
    // Starts from a default TrayState and applies only the fields a case names, so every other
    // field must keep its default.
    auto state = [](auto change) {
        TrayState s;
        change(s);
        return s;
    };
    const std::vector<Case> cases = {
        {"no accounts", {}, {}, {}},
        {"one registered and one failed",
         {on, broken},
         {},
         state([](TrayState& s) {
             // One registered and one failed enabled line give Degraded, and lineLabel names the
             // failed line.
             s.status = Status::Degraded, s.lines = 2, s.connected = 1, s.failed = 1, s.lineLabel = "Work";
         })},
        {"one failed and none connected; switched-off lines never count",
         {offButRegistered, broken, offAndFailed},
         {},
         state([](TrayState& s) { s.status = Status::Failing, s.lines = 1, s.failed = 1, s.lineLabel = "Work"; })},
        {"still registering", {asking}, {}, state([](TrayState& s) { s.lines = 1; })},
        {"all connected", {on, on}, {}, state([](TrayState& s) { s.status = Status::Connected, s.lines = s.connected = 2; })},
        {"a call rings in beside an active one",
         {on},
         {trayViewModelCall("call-1", CallState::active, "Bob"), trayViewModelCall("call-2", CallState::ringingIn, "<i>Anna</i>")},
         state([](TrayState& s) {
             // A call ringing in wins over an active one: the status becomes Ringing, and
             // callLabel takes the ringing call's name as it stands, markup included.
             s.status = Status::Ringing, s.lines = s.connected = 1;
             // Beside the active call, the answer, reject, hang-up and mute actions are all open.
             s.ringing = s.inCall = s.canAnswer = s.canReject = s.canHangUp = s.canMute = true;
             s.callLabel = "<i>Anna</i>";
         })},
        {"only a held call",
         {on},
         {held(trayViewModelCall("call-1", CallState::active), true)},
         state([](TrayState& s) {
             // A call held by this side still counts as in a call and keeps hang-up and mute, but
             // the status stays Connected.
             s.status = Status::Connected, s.lines = s.connected = 1;
             s.inCall = s.held = s.canHangUp = s.canMute = true;
             // With no remote name, the label falls back to the call id.
             s.callLabel = "call-1";
         })},
        {"a talking call goes before one held by the far end",
         {on},
         {held(trayViewModelCall("call-1", CallState::active, "Far"), false), [] {
              auto c = trayViewModelCall("call-2", CallState::active, "Near");
              c.muted = true;
              return c;
          }()},
         state([](TrayState& s) {
             // The talking call, not the one held by the far end, supplies the label and its muted
             // flag, and held stays false.
             s.status = Status::Connected, s.lines = s.connected = 1;
             s.inCall = s.muted = s.canHangUp = s.canMute = true;
             s.callLabel = "Near";
         })},
        {"only an outgoing call still dialling",
         {on},
         {trayViewModelCall("call-1", CallState::ended), trayViewModelCall("call-2", CallState::dialing, "Carl")},
         state([](TrayState& s) {
             // A call still dialling gives only hang-up and the label, not inCall or mute; the
             // ended call beside it is ignored.
             s.status = Status::Connected, s.lines = s.connected = 1;
             s.canHangUp = true;
             s.callLabel = "Carl";
         })},
        {"ended and idle calls are nobody's", {}, {trayViewModelCall("call-1", CallState::ended), trayViewModelCall("call-2", CallState::idle)}, {}},
    };
    // Every table case passes zero recordings and no missed flag; the last two arguments are
    // checked on their own below.
    for (const auto& c : cases) EXPECT_EQ(trayStatus(c.lines, c.calls, 0, false), c.expected) << c.what;

    // The third argument comes out as recordings and the fourth as missed.
    const TrayState counted = trayStatus(std::vector<TrayLine>{on}, {}, 2, true);
    EXPECT_EQ(counted.recordings, 2);
    EXPECT_TRUE(counted.missed);
}

// Drives the tray through its source models and counts the changed signal. Each step that alters a
// derived value emits exactly once, and steps that leave every value as it was emit nothing.
TEST_F(TrayOverModels, AnnouncesEachRealChangeOnce) {
    TrayViewModel tray(&accounts, &callModel, &history);
    QSignalSpy changed(&tray, &TrayViewModel::changed);
    EXPECT_EQ(tray.status(), Status::Offline);
    EXPECT_EQ(tray.icon(), "qrc:/icons/tray-offline.svg");

    // Registering leaves the status at Offline, but lines goes from 0 to 1, and that alone is a
    // change.
    accounts.set({{"Home", true, RegistrationState::registering}});
    EXPECT_EQ(changed.count(), 1);
    accounts.set({{"Home", true, RegistrationState::registered}});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(tray.icon(), "qrc:/icons/tray-connected.svg");

    // Changes that leave every derived value as it was.
    accounts.set({{"Home line", true, RegistrationState::registered}});
    callModel.set({trayViewModelCall("call-1", CallState::ended)});
    callModel.set({trayViewModelCall("call-1", CallState::ended)});
    // Still 2: lineLabel names only failed lines, so renaming a registered line changes nothing,
    // and ended calls count for nothing.
    EXPECT_EQ(changed.count(), 2);

    // A missed call sets missed and switches to the -missed variant of the connected icon.
    history.noteMissed();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(tray.state().missed);
    EXPECT_EQ(tray.icon(), "qrc:/icons/tray-connected-missed.svg");
    QObject screen;
    history.watching(&screen, true);
    // Watching the history from a screen moves a derived value, so the tray emits a fourth time.
    EXPECT_EQ(changed.count(), 4);

    // Two ids give recordings 2 and recording true; the active call supplies the label and opens
    // mute.
    callModel.recordings = {"call-2", "call-3"};
    callModel.set({trayViewModelCall("call-2", CallState::active, "Anna")});
    EXPECT_EQ(changed.count(), 5);
    EXPECT_TRUE(tray.recording());
    EXPECT_EQ(tray.recordings(), 2);
    EXPECT_EQ(tray.callLabel(), "Anna");
    EXPECT_TRUE(tray.canMute());
}

// Runs every status, with and without missed calls. For each it checks the icon path, that the
// resource opens, that it renders at 32 by 32, and that its text holds no script, external
// reference or event attribute.
TEST(TrayIcons, EveryStatusNamesADrawnResource) {
    const std::vector<std::pair<std::vector<TrayLine>, std::vector<CallInfo>>> inputs = {
        {{}, {}},
        {{{"a", true, RegistrationState::registered}, {"b", true, RegistrationState::failed}}, {}},
        {{{"b", true, RegistrationState::failed}}, {}},
        {{{"a", true, RegistrationState::registered}}, {}},
        {{}, {trayViewModelCall("call-1", CallState::ringingIn)}},
    };
    const std::vector<std::string> words = {"offline", "degraded", "failing", "connected", "ringing"};
    // The inputs are listed in the order of the Status enum, so index i is both the expected
    // status and the position of its word in words.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (const bool missed : {false, true}) {
            bool unseen = missed;
            // The tray is built from accessor functions instead of models: lines, calls, an empty
            // third one, and whether calls were missed. The lambdas capture by reference, so they
            // read inputs and unseen on each call.
            TrayViewModel tray({[&] { return inputs[i].first; }, [&] { return inputs[i].second; }, {},
                                [&] { return unseen; }});
            EXPECT_EQ(static_cast<std::size_t>(tray.status()), i);
            const QString expected =
                QString::fromStdString("qrc:/icons/tray-" + words[i] + (missed ? "-missed" : "") + ".svg");
            ASSERT_EQ(tray.icon(), expected);
            // mid(3) drops the "qrc" scheme and leaves the resource path that QFile opens.
            QFile icon(tray.icon().mid(3));  // ":/icons/…"
            ASSERT_TRUE(icon.open(QIODevice::ReadOnly)) << expected.toStdString();
            const QByteArray svg = icon.readAll();
            // A file that fails to decode gives a null image, which then fails the size check.
            const QImage drawn = QImage::fromData(svg, "svg");
            EXPECT_EQ(drawn.size(), QSize(32, 32)) << expected.toStdString();
            EXPECT_TRUE(svg.startsWith("<svg ")) << expected.toStdString();
            // Plain shapes only: nothing that runs and nothing fetched from elsewhere (a gradient of the same
            // file, "url(#…)", is drawn from the file itself).
            for (const char* banned : {"<script", "href", "<foreignObject", "<image", " on"})
                EXPECT_FALSE(svg.contains(banned)) << expected.toStdString() << " holds " << banned;
            // Every url( reference must be a fragment of the same file.
            EXPECT_EQ(svg.count("url("), svg.count("url(#")) << expected.toStdString();
        }
    }
}

}  // namespace

#include "tray_view_model_test.moc"
