// The accounts view model's rules, case by case: counts, the spotlight, the editor and the requests.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "accounts_fixture.h"
#include "kelvane/ui/desktop/rows.h"
#include "line_catcher.h"

namespace {

using kelvane::core::AccountConfig;
using kelvane::core::Logger;
using kelvane::core::RegistrationErrorCategory;
using kelvane::core::RegistrationState;
using kelvane::core::SettingArea;
using kelvane::core::SettingChange;
using kelvane::core::SipTransport;
using kelvane::ui::AccountsViewModel;
using kelvane::ui::TrayLine;
using kelvane::ui::testing::line;

// Each test starts with the shared logger writing into a line catcher, so a test can check that
// nothing was logged; TearDown clears the sink so the logger stops writing into this fixture's
// catcher once the test ends.
struct Accounts : kelvane::ui::testing::AccountsFixture {
    void SetUp() override {
        Logger::instance().setSink(sink);
        // The fixture's poster only queues jobs, so the job the model posted while being built has
        // not run yet; running it here puts it ahead of every test step.
        runPosted();  // the listener, installed as the engine thread would
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    std::shared_ptr<kelvane::core::testing::LineCatcher> sink = std::make_shared<kelvane::core::testing::LineCatcher>();
};

// An empty list still emits accountsChanged exactly once and reads as zero, false or empty
// everywhere, Offline and None included.
TEST_F(Accounts, WithNoAccountsEverythingReadsEmptyAndNothingIsAskedFor) {
    QSignalSpy changed(&model, &AccountsViewModel::accountsChanged);
    model.setAccounts({}, "");

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.lineCount(), 0);
    EXPECT_EQ(model.failedCount(), 0);
    EXPECT_FALSE(model.connected());
    EXPECT_FALSE(model.busy());
    EXPECT_FALSE(model.severalLines());
    EXPECT_TRUE(model.spotlightLabel().isEmpty());
    EXPECT_EQ(model.spotlightState(), State::Offline);
    EXPECT_EQ(model.spotlightProblem(), Problem::None);
    EXPECT_TRUE(model.accounts().isEmpty());
    // Index 0 is past the end of an empty list, so accountAt gives an empty map rather than
    // failing.
    EXPECT_TRUE(model.accountAt(0).isEmpty());
    EXPECT_EQ(model.reconnectWhatIsDown(), 0);
    EXPECT_EQ(model.theAddressesMoved(), 0);
    EXPECT_TRUE(sink->lines.empty());
    // Jobs queued during the test reach the backend only here, and together they amount to one
    // addressesChanged request.
    runPosted();
    EXPECT_EQ(backend.take(), std::vector<std::string>{"addressesChanged"});
}

// A second account, disabled, in each state: what it adds to the flags beside an enabled one that is offline.
TEST_F(Accounts, ADisabledAccountCountsForBusyAndConnectedButNeverAsFailed) {
    struct Case {
        RegistrationState state;
        bool busy;
        bool connected;
    };
    // For the disabled account, busy is true only while it is registering or unregistering,
    // connected only while it is registered, and a failed report never raises failedCount.
    const Case cases[] = {
        {RegistrationState::offline, false, false},     {RegistrationState::registering, true, false},
        {RegistrationState::registered, false, true},   {RegistrationState::failed, false, false},
        {RegistrationState::unregistering, true, false},
    };
    // The enabled account never gets a report, so it stays offline and every flag in the table
    // comes from the disabled one; the disabled account is left out of lineCount, so severalLines
    // stays false and the spotlight stays on the enabled one.
    model.setAccounts({line("on", "ann", "example.org", "On"), line("off", "bob", "example.org", "Off", false)}, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Only the failed state carries an error category, forbidden; every other state goes with
        // none.
        report("off", c.state, c.state == RegistrationState::failed ? RegistrationErrorCategory::forbidden
                                                                      : RegistrationErrorCategory::none);
        EXPECT_EQ(model.busy(), c.busy);
        EXPECT_EQ(model.connected(), c.connected);
        EXPECT_EQ(model.failedCount(), 0);
        EXPECT_EQ(model.spotlightLabel(), "On");
        EXPECT_EQ(model.lineCount(), 1);
        EXPECT_FALSE(model.severalLines());
    }
}

TEST_F(Accounts, TheSpotlightIsTheFirstFailedLineThenTheDialAccountThenTheFirstEnabledOne) {
    model.setAccounts({line("a", "ann", "example.org", "Ann"), line("b", "bob", "example.org", "Bob")}, "a");
    report("a", RegistrationState::registered);
    // With one line registered and one failed, the failed line wins the spotlight over the dial
    // account, and its category, SIP status and text are all passed through.
    report("b", RegistrationState::failed, RegistrationErrorCategory::authenticationRejected, 401, "Unauthorized");

    EXPECT_EQ(model.spotlightLabel(), "Bob");
    EXPECT_EQ(model.spotlightState(), State::Failed);
    EXPECT_EQ(model.spotlightProblem(), Problem::AuthenticationRejected);
    EXPECT_EQ(model.spotlightSipStatus(), 401);
    EXPECT_EQ(model.spotlightDetail(), "Unauthorized");
    EXPECT_EQ(model.failedCount(), 1);
    EXPECT_TRUE(model.severalLines());

    // Once the second line recovers, no line has failed, so the spotlight falls back to the dial
    // account; the SIP status reads 0 again because the new report carries none.
    report("b", RegistrationState::registered);
    EXPECT_EQ(model.spotlightLabel(), "Ann");
    EXPECT_EQ(model.spotlightState(), State::Registered);
    EXPECT_EQ(model.spotlightSipStatus(), 0);
    EXPECT_EQ(model.dialLabel(), "Ann");

    // A dial account naming no account: no dial label, the first enabled line.
    model.setAccounts({line("a", "ann", "example.org", "", false), line("b", "bob", "example.org")}, "gone");
    EXPECT_TRUE(model.dialLabel().isEmpty());
    EXPECT_EQ(model.dialAccount(), "gone");
    // The spotlight label is the short form: with no display name it is the username alone, unlike
    // the row label, which is user@domain.
    EXPECT_EQ(model.spotlightLabel(), "bob");

    // A disabled dial account still is the spotlight when no line failed.
    model.setAccounts({line("a", "ann", "example.org", "", false), line("b", "bob", "example.org")}, "a");
    EXPECT_EQ(model.spotlightLabel(), "ann");
    EXPECT_EQ(model.dialLabel(), "ann");
}

TEST_F(Accounts, RowsCarryTheLastReportAndTheFlagsOfTheirAccount) {
    // The first account has no display name and the second has an empty domain, so the two rows
    // show how label, shortLabel and uri are built in each case.
    model.setAccounts({line("a", "ann", "example.org"), line("b", "bob", "", "Bob")}, "b");
    // A pending account change that names the first account marks its row as leaving; the other
    // fields of the change are left empty.
    model.showPending({SettingChange{SettingArea::account, {}, "a", {}}});
    report("a", RegistrationState::failed, RegistrationErrorCategory::serverUnavailable, 503, "<b>Busy</b> & gone");

    const QVariantMap a = model.accountAt(0);
    EXPECT_EQ(a["id"], "a");
    // With no display name, label and uri are both user@domain, and shortLabel is the username
    // only.
    EXPECT_EQ(a["label"], "ann@example.org");
    EXPECT_EQ(a["shortLabel"], "ann");
    EXPECT_EQ(a["uri"], "ann@example.org");
    EXPECT_EQ(a["enabled"], true);
    EXPECT_EQ(a["state"], static_cast<int>(State::Failed));
    EXPECT_EQ(a["problem"], static_cast<int>(Problem::ServerUnavailable));
    EXPECT_EQ(a["sipStatus"], 503);
    EXPECT_EQ(a["detail"], "<b>Busy</b> & gone");  // as it came off the wire, no markup added
    EXPECT_EQ(a["retrying"], false);
    // dialsFrom is set only on the dial account, which is the second one here.
    EXPECT_EQ(a["dialsFrom"], false);
    EXPECT_EQ(a["leaving"], true);

    const QVariantMap b = model.accounts().at(1).toMap();
    EXPECT_EQ(b["label"], "Bob");
    // An empty domain still keeps the "@" in the uri, giving "bob@", while the label takes the
    // display name.
    EXPECT_EQ(b["uri"], "bob@");
    EXPECT_EQ(b["state"], static_cast<int>(State::Offline));
    EXPECT_EQ(b["dialsFrom"], true);
    EXPECT_EQ(b["leaving"], false);
    EXPECT_TRUE(model.accountAt(2).isEmpty());
    // Both an index past the end and a negative index give an empty map.
    EXPECT_TRUE(model.accountAt(-1).isEmpty());
}

TEST_F(Accounts, ReportsMapStatesAndCategoriesOutsideTheirListsToOfflineAndUnknown) {
    struct Case {
        int state;
        int category;
        State shownState;
        Problem shownProblem;
    };
    // Raw numbers are cast into the enums; in-range values map one to one, states past
    // unregistering or below zero read as Offline, and categories past certificateNotTrusted (9)
    // or below zero read as Unknown.
    const Case cases[] = {
        {2, 0, State::Registered, Problem::None},
        {3, 9, State::Failed, Problem::CertificateNotTrusted},
        {3, 10, State::Failed, Problem::Unknown},
        {3, 11, State::Failed, Problem::Unknown},
        {3, -1, State::Failed, Problem::Unknown},
        {4, 0, State::Unregistering, Problem::None},
        {5, 0, State::Offline, Problem::None},
        {-3, 0, State::Offline, Problem::None},
    };
    model.setAccounts({line("a", "ann", "example.org")}, "a");
    for (const auto& c : cases) {
        // The trace value packs both numbers; for example, state 3 with category 10 shows as 310,
        // and state 3 with category -1 shows as 299.
        SCOPED_TRACE(c.state * 100 + c.category);
        report("a", static_cast<RegistrationState>(c.state), static_cast<RegistrationErrorCategory>(c.category));
        EXPECT_EQ(model.stateOf("a"), c.shownState);
        // A single account is always the spotlight, so spotlightProblem is that account's problem.
        EXPECT_EQ(model.spotlightProblem(), c.shownProblem);
    }
}

TEST_F(Accounts, AReportForAnUnknownIdEmitsAndIsKeptForTheAccountThatComesLater) {
    model.setAccounts({line("a", "ann", "example.org")}, "a");
    QSignalSpy changed(&model, &AccountsViewModel::accountsChanged);

    // A report for an id that is not in the list still emits accountsChanged and is stored, but it
    // does not count toward connected and has no label.
    report("later", RegistrationState::registered);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(model.connected());
    EXPECT_EQ(model.stateOf("later"), State::Registered);
    EXPECT_TRUE(model.labelOf("later").isEmpty());

    // Once the list includes that id, its stored registered state applies at once, so connected
    // turns true with no new report.
    model.setAccounts({line("a", "ann", "example.org"), line("later", "lou", "example.org")}, "a");
    EXPECT_TRUE(model.connected());
    EXPECT_EQ(model.accountAt(1)["state"], static_cast<int>(State::Registered));
    EXPECT_EQ(model.labelOf("later"), "lou");

    // The same report again still announces itself.
    report("later", RegistrationState::registered);
    // The three emissions are the first report, the setAccounts call and this repeated report,
    // which is not dropped as a duplicate.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(Accounts, FaultsComeInTheirOrderWithTheTextsTrimmedAndThePortFirst) {
    struct Case {
        const char* name;
        int port;
        const char* user;
        const char* domain;
        int expiry;
        AccountsViewModel::Fault fault;
    };
    using Fault = AccountsViewModel::Fault;
    // Ports count as valid from 1 to 65535 and expiry from 30 to 86400 seconds, both ends
    // included; a user or domain made only of spaces or tabs counts as missing. When several
    // values are bad, the port fault comes first, as the first case shows.
    const Case cases[] = {
        {"port 0 before the user", 0, "", "", 300, Fault::InvalidPort},
        {"port above 16 bits", 65536, "ann", "example.org", 300, Fault::InvalidPort},
        {"negative port", -1, "ann", "example.org", 300, Fault::InvalidPort},
        {"blank user", 5060, "   ", "example.org", 300, Fault::MissingUsername},
        {"blank domain", 5060, "ann", " \t", 300, Fault::MissingDomain},
        {"expiry 29", 5060, "ann", "example.org", 29, Fault::InvalidExpiry},
        {"expiry 30", 5060, "ann", "example.org", 30, Fault::None},
        {"expiry 86400", 5060, "ann", "example.org", 86400, Fault::None},
        {"expiry 86401", 5060, "ann", "example.org", 86401, Fault::InvalidExpiry},
        {"highest port", 65535, " ann ", " example.org ", 300, Fault::None},
    };
    model.addAccount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four fields are set on the same draft in every case, so each case fully overrides
        // the one before it.
        model.setPort(c.port);
        model.setUsername(c.user);
        model.setDomain(c.domain);
        model.setExpirySeconds(c.expiry);
        // canSave is true exactly when fault reads None.
        EXPECT_EQ(model.fault(), c.fault);
        EXPECT_EQ(model.canSave(), c.fault == Fault::None);
    }
    model.cancelEdit();
    EXPECT_EQ(model.fault(), Fault::MissingUsername);  // the closed editor holds the default account
    EXPECT_FALSE(model.canSave());
}

TEST_F(Accounts, ThePortFollowsTheTransportOnlyFromItsDefault) {
    using Transport = AccountsViewModel::Transport;
    struct Step {
        Transport transport;
        int port;
    };
    struct Case {
        int startPort;
        std::vector<Step> steps;
    };
    // A transport switch moves the port to the new transport's default only when the port held the
    // old transport's default; for example, 5060 under UDP becomes 5061 for TLS, while 5070 and a
    // 5061 set under UDP stay where they are.
    const Case cases[] = {
        {5060, {{Transport::Tls, 5061}, {Transport::Udp, 5060}, {Transport::Tcp, 5060}, {Transport::Tls, 5061}}},
        {5070, {{Transport::Tls, 5070}, {Transport::Udp, 5070}}},
        {5061, {{Transport::Tcp, 5061}, {Transport::Tls, 5061}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startPort);
        // addAccount starts a fresh draft for each case, so every case begins from the editor's
        // default transport.
        model.addAccount();
        model.setPort(c.startPort);
        QSignalSpy changed(&model, &AccountsViewModel::editorChanged);
        for (const auto& step : c.steps) {
            model.setTransport(step.transport);
            EXPECT_EQ(model.transport(), step.transport);
            EXPECT_EQ(model.port(), step.port);
        }
        EXPECT_EQ(changed.count(), static_cast<int>(c.steps.size()));  // port and transport in one
        // Setting the transport that is already in place emits nothing, so the count stays at one
        // per step.
        model.setTransport(c.steps.back().transport);
        EXPECT_EQ(changed.count(), static_cast<int>(c.steps.size()));
    }
}

TEST_F(Accounts, EditorValuesAreClampedAndNumbersOutsideAnEnumerationTakeItsDefault) {
    using Dtmf = AccountsViewModel::Dtmf;
    using Encryption = AccountsViewModel::Encryption;
    using Transport = AccountsViewModel::Transport;
    model.addAccount();

    // Auto-answer delays are clamped into 0 to 20 seconds: -5 becomes 0, 99 becomes 20, and values
    // inside the range are kept.
    const std::pair<int, int> delays[] = {{-5, 0}, {99, 20}, {7, 7}, {20, 20}, {0, 0}};
    for (const auto& [given, kept] : delays) {
        model.setAutoAnswerAfterSeconds(given);
        EXPECT_EQ(model.autoAnswerAfterSeconds(), kept) << given;
    }
    EXPECT_EQ(model.maxAutoAnswerAfterSeconds(), 20);

    // A number outside an enumeration takes that enumeration's default instead of keeping the last
    // value: after SipInfo, both 5 and -1 give Rfc2833. Encryption falls back to Offered and
    // transport to Udp in the same way.
    const std::pair<int, Dtmf> dtmf[] = {{1, Dtmf::SipInfo}, {5, Dtmf::Rfc2833}, {1, Dtmf::SipInfo}, {-1, Dtmf::Rfc2833}};
    for (const auto& [given, kept] : dtmf) {
        model.setDtmfTransport(static_cast<Dtmf>(given));
        EXPECT_EQ(model.dtmfTransport(), kept) << given;
    }
    const std::pair<int, Encryption> encryption[] = {
        {0, Encryption::Off}, {2, Encryption::Required}, {9, Encryption::Offered}, {0, Encryption::Off}, {-4, Encryption::Offered}};
    for (const auto& [given, kept] : encryption) {
        model.setMediaEncryption(static_cast<Encryption>(given));
        EXPECT_EQ(model.mediaEncryption(), kept) << given;
    }
    const std::pair<int, Transport> transports[] = {{2, Transport::Tls}, {7, Transport::Udp}, {1, Transport::Tcp}, {-2, Transport::Udp}};
    for (const auto& [given, kept] : transports) {
        model.setTransport(static_cast<Transport>(given));
        EXPECT_EQ(model.transport(), kept) << given;
    }

    // Through the meta-object, as QML writes them.
    EXPECT_TRUE(model.setProperty("transport", 42));
    EXPECT_EQ(model.transport(), Transport::Udp);
    EXPECT_TRUE(model.setProperty("autoAnswerAfterSeconds", 300));
    EXPECT_EQ(model.autoAnswerAfterSeconds(), 20);
}

TEST_F(Accounts, TheEditorMovesBetweenClosedOpenAndDraftingWithSelectionBeforeEditor) {
    enum class Editor { Closed, OpenA, OpenB, Drafting };
    struct Step {
        const char* name;
        std::function<void(AccountsViewModel&)> act;
        Editor after;
        std::vector<std::string> signalsSeen;
    };
    const std::vector<std::string> both{"selection", "editor"};
    const AccountConfig a = line("a", "ann", "example.org");
    const AccountConfig b = line("b", "bob", "example.org");
    // Each step lists the signals it must emit, in order. Selection always comes before editor,
    // and a step that changes nothing emits neither. A new list leaves a draft alone, selecting
    // the open account again closes it, and a list that drops the open account closes it.
    const std::vector<Step> steps = {
        {"select unknown while closed", [](auto& m) { m.select("nobody"); }, Editor::Closed, {}},
        {"cancel while closed", [](auto& m) { m.cancelEdit(); }, Editor::Closed, {}},
        {"add", [](auto& m) { m.addAccount(); }, Editor::Drafting, both},
        {"add again drops the draft", [](auto& m) { m.addAccount(); }, Editor::Drafting, both},
        {"accounts while drafting", [&](auto& m) { m.setAccounts({b}, ""); }, Editor::Drafting, {}},
        {"select b while drafting", [](auto& m) { m.select("b"); }, Editor::OpenB, both},
        {"select b again closes", [](auto& m) { m.select("b"); }, Editor::Closed, both},
        {"select b", [](auto& m) { m.select("b"); }, Editor::OpenB, both},
        {"accounts still holding b", [&](auto& m) { m.setAccounts({a, b}, ""); }, Editor::OpenB, {}},
        {"select a", [](auto& m) { m.select("a"); }, Editor::OpenA, both},
        {"select unknown while open", [](auto& m) { m.select("nobody"); }, Editor::Closed, both},
        {"select a", [](auto& m) { m.select("a"); }, Editor::OpenA, both},
        {"accounts without a", [&](auto& m) { m.setAccounts({b}, ""); }, Editor::Closed, both},
        {"select b", [](auto& m) { m.select("b"); }, Editor::OpenB, both},
        {"cancel", [](auto& m) { m.cancelEdit(); }, Editor::Closed, both},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<std::string> seen;
        // The connections are made fresh for each step and removed before the checks, so seen
        // holds only that step's signals.
        auto s = QObject::connect(&model, &AccountsViewModel::selectionChanged, [&] { seen.push_back("selection"); });
        auto e = QObject::connect(&model, &AccountsViewModel::editorChanged, [&] { seen.push_back("editor"); });
        step.act(model);
        QObject::disconnect(s);
        QObject::disconnect(e);
        EXPECT_EQ(seen, step.signalsSeen);
        EXPECT_EQ(model.editing(), step.after != Editor::Closed);
        EXPECT_EQ(model.addingNew(), step.after == Editor::Drafting);
        const char* id = step.after == Editor::OpenA ? "a" : step.after == Editor::OpenB ? "b" : "";
        EXPECT_EQ(model.selectedId(), id);
        if (step.after == Editor::OpenB) {
            EXPECT_EQ(model.username(), "bob");
        }
        // A closed editor and a new draft both hold the defaults: empty username, port 5060 and
        // expiry 300.
        if (step.after == Editor::Closed || step.after == Editor::Drafting) {
            EXPECT_TRUE(model.username().isEmpty());
            EXPECT_EQ(model.port(), 5060);
            EXPECT_EQ(model.expirySeconds(), 300);
        }
    }
}

TEST_F(Accounts, OpeningAnAccountShowsItsValuesAndTheSelectedState) {
    AccountConfig tls = line("t", "tom", "example.org", "Tom");
    // The transport, port, expiry and auto-answer values all differ from the editor defaults, so
    // each read below shows that the open account's values were loaded.
    tls.transport = SipTransport::tls;
    tls.port = 5071;
    tls.expirySeconds = std::chrono::seconds(600);
    tls.authUser = "tom-auth";
    tls.autoAnswer = true;
    tls.autoAnswerAfterSeconds = std::chrono::seconds(4);
    model.setAccounts({tls}, "t");
    report("t", RegistrationState::registering);

    model.select("t");
    EXPECT_EQ(model.displayName(), "Tom");
    EXPECT_EQ(model.authUser(), "tom-auth");
    EXPECT_EQ(model.port(), 5071);
    EXPECT_EQ(model.expirySeconds(), 600);
    EXPECT_EQ(model.transport(), AccountsViewModel::Transport::Tls);
    EXPECT_TRUE(model.autoAnswer());
    EXPECT_EQ(model.autoAnswerAfterSeconds(), 4);
    // selectedState follows the last report for the selected account, which is registering here.
    EXPECT_EQ(model.selectedState(), State::Registering);
    EXPECT_EQ(model.configOf("t"), tls);
    // An unknown id gives a default-constructed config.
    EXPECT_EQ(model.configOf("nobody"), AccountConfig{});
}

TEST_F(Accounts, SavingANewAccountSubmitsItTrimmedWithTheEditorsPortAndExpiryAndClosesTheEditor) {
    model.setAccounts({line("a", "ann", "example.org")}, "a");
    QSignalSpy submitted(&model, &AccountsViewModel::accountSubmitted);
    model.addAccount();
    model.setDisplayName("  Front desk ");
    model.setUsername(" desk\t");
    model.setDomain(" pbx.example.org ");
    model.setAuthUser(" desk-auth ");
    model.setRegistrar(" reg.example.org ");
    model.setOutboundProxy(" sip:proxy.example.org ");
    model.setPort(5080);
    model.setExpirySeconds(900);
    model.setVerifyCertificate(false);
    // save trims every text field, keeps the editor's port, expiry and certificate flag, and emits
    // accountSubmitted with an empty id because the account is new.
    model.save();

    ASSERT_EQ(submitted.count(), 1);
    const auto account = submitted.at(0).at(0).value<AccountConfig>();
    EXPECT_TRUE(account.id.empty());
    EXPECT_EQ(account.displayName, "Front desk");
    EXPECT_EQ(account.username, "desk");
    EXPECT_EQ(account.domain, "pbx.example.org");
    EXPECT_EQ(account.authUser, "desk-auth");
    EXPECT_EQ(account.registrar, "reg.example.org");
    EXPECT_EQ(account.outboundProxy, "sip:proxy.example.org");
    EXPECT_EQ(account.port, 5080);
    EXPECT_EQ(account.expirySeconds, std::chrono::seconds(900));
    EXPECT_FALSE(account.verifyCertificate);
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.count(), 1);  // the saved account comes back through setAccounts

    // An invalid draft, or a closed editor, saves nothing.
    model.save();
    model.addAccount();
    model.save();
    EXPECT_EQ(submitted.count(), 1);
    // A failed save leaves the invalid draft open.
    EXPECT_TRUE(model.editing());
}

TEST_F(Accounts, TheTypedPasswordIsNeverReadBackAndLeavesOnlyWithTheSubmission) {
    model.setAccounts({line("a", "ann", "example.org")}, "a");
    QSignalSpy editor(&model, &AccountsViewModel::editorChanged);
    QSignalSpy submitted(&model, &AccountsViewModel::accountSubmitted);
    model.select("a");
    editor.clear();

    // setProperty reports success but emits no editorChanged, and both the getter and the property
    // read back empty, so the typed text cannot be read back from the model.
    EXPECT_TRUE(model.setProperty("password", "hunter2"));
    EXPECT_EQ(editor.count(), 0);
    EXPECT_TRUE(model.password().isEmpty());
    EXPECT_TRUE(model.property("password").toString().isEmpty());
    // The typed text appears nowhere in the rows, the stored config's text fields or the tray
    // label.
    for (const auto& row : model.accounts())
        for (const auto& value : row.toMap()) EXPECT_FALSE(value.toString().contains("hunter2"));
    const AccountConfig config = model.configOf("a");
    for (const auto* text : {&config.id, &config.uuid, &config.displayName, &config.username, &config.authUser,
                             &config.domain, &config.registrar, &config.outboundProxy, &config.consent})
        EXPECT_EQ(text->find("hunter2"), std::string::npos);
    EXPECT_EQ(model.trayLines().at(0).label.find("hunter2"), std::string::npos);

    model.save();
    ASSERT_EQ(submitted.count(), 1);
    // The password leaves only as the second argument of accountSubmitted, beside the config,
    // which keeps the existing id.
    EXPECT_EQ(submitted.at(0).at(1).toString(), "hunter2");
    EXPECT_EQ(submitted.at(0).at(0).value<AccountConfig>().id, "a");
}

// Every way out of an editing session forgets what was typed: a later save hands over the empty text.
TEST_F(Accounts, ThePasswordIsGoneAfterEveryWayOutOfTheEditor) {
    struct Case {
        const char* name;
        std::function<void(AccountsViewModel&)> leave;
    };
    // Each case rebuilds the list, opens the first account and types a password before leaving by
    // one route.
    const Case cases[] = {
        {"cancelEdit", [](auto& m) { m.cancelEdit(); }},
        {"addAccount", [](auto& m) { m.addAccount(); }},
        {"select another", [](auto& m) { m.select("b"); }},
        {"select the open one", [](auto& m) { m.select("a"); }},
        {"save", [](auto& m) { m.save(); }},
        {"setAccounts without it", [](auto& m) { m.setAccounts({line("b", "bob", "example.org")}, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.setAccounts({line("a", "ann", "example.org"), line("b", "bob", "example.org")}, "a");
        model.select("a");
        model.setPassword("typed-secret");
        c.leave(model);
        // The spy is created after leaving the editor, so only the later save is counted.
        QSignalSpy submitted(&model, &AccountsViewModel::accountSubmitted);
        model.setAccounts({line("a", "ann", "example.org"), line("b", "bob", "example.org")}, "a");
        // Only the "select another" case leaves the editor open on the second account; every other
        // case closes the editor and opens that account, and the save must then hand over empty
        // text.
        if (!model.editing() || model.selectedId() != "b") {
            model.cancelEdit();
            model.select("b");
        }
        model.save();
        ASSERT_EQ(submitted.count(), 1);
        EXPECT_TRUE(submitted.at(0).at(1).toString().isEmpty());
    }
}

TEST_F(Accounts, MovingSwapsTwoAccountsAndAnnouncesTheNewOrder) {
    const AccountConfig a = line("a", "ann", "example.org");
    const AccountConfig b = line("b", "bob", "example.org");
    const AccountConfig c = line("c", "cid", "example.org");
    struct Case {
        const char* id;
        int by;
        QStringList order;  // empty: nothing happens
    };
    // An account swaps with the one that is the given number of places away; for example, the
    // first account moved by 2 trades places with the third. A move past either end, a move by
    // zero or an unknown id does nothing.
    const Case cases[] = {
        {"a", 2, {"c", "b", "a"}}, {"a", 3, {}},  {"a", 1, {"b", "a", "c"}}, {"c", -2, {"c", "b", "a"}},
        {"b", 0, {}},              {"a", -1, {}}, {"nobody", 1, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.id) + " by " + std::to_string(k.by));
        // The list is reset for each case, so the moves do not build on one another.
        model.setAccounts({a, b, c}, "a");
        std::vector<std::string> order;
        auto x = QObject::connect(&model, &AccountsViewModel::accountsChanged, [&] { order.push_back("accounts"); });
        QSignalSpy moved(&model, &AccountsViewModel::accountOrderChanged);
        auto y = QObject::connect(&model, &AccountsViewModel::accountOrderChanged, [&] { order.push_back("order"); });
        model.moveAccount(k.id, k.by);
        QObject::disconnect(x);
        QObject::disconnect(y);
        if (k.order.isEmpty()) {
            EXPECT_TRUE(order.empty());
            continue;
        }
        // accountsChanged comes before accountOrderChanged, and the new order is sent as a list of
        // ids.
        EXPECT_EQ(order, (std::vector<std::string>{"accounts", "order"}));
        EXPECT_EQ(moved.at(0).at(0).toStringList(), k.order);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(model.accountAt(i)["id"].toString(), k.order.at(i));
    }
}

TEST_F(Accounts, TheDialAccountIsChosenOnlyAmongEnabledOthers) {
    model.setAccounts({line("a", "ann", "example.org"), line("b", "bob", "example.org"),
                       line("off", "otto", "example.org", "", false)},
                      "a");
    QSignalSpy chosen(&model, &AccountsViewModel::dialAccountChosen);
    QSignalSpy changed(&model, &AccountsViewModel::accountsChanged);
    // The current dial account, a disabled account and an unknown id are each refused without any
    // signal.
    for (const char* refused : {"a", "off", "nobody"}) model.chooseDialAccount(refused);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(changed.count(), 0);

    model.chooseDialAccount("b");
    // A valid choice updates the model at once, emitting accountsChanged, and announces the id
    // through dialAccountChosen.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "b");
    EXPECT_EQ(model.dialAccount(), "b");
    EXPECT_EQ(model.dialLabel(), "bob");
    EXPECT_EQ(model.accountAt(1)["dialsFrom"], true);
}

TEST_F(Accounts, PendingChangesAnnounceOnlyANewListOfLeavingAccounts) {
    model.setAccounts({line("a", "ann", "example.org"), line("b", "bob", "example.org")}, "a");
    QSignalSpy changed(&model, &AccountsViewModel::accountsChanged);
    const SettingChange leaveA{SettingArea::account, {}, "a", {"call-1"}};
    const SettingChange leaveB{SettingArea::account, {}, "b", {"call-2"}};
    const SettingChange owned{SettingArea::owned, {}, "capture", {}};
    const SettingChange unnamed{SettingArea::account, {}, "", {}};

    // Only account-area changes with a non-empty id mark an account as leaving; the owned change
    // and the unnamed one are skipped, so this call marks the first two accounts.
    model.showPending({leaveA, owned, leaveB, unnamed});
    EXPECT_EQ(changed.count(), 1);
    model.showPending({leaveA, leaveB});
    EXPECT_EQ(changed.count(), 1);  // the same ids in the same order
    model.showPending({leaveB, leaveA});
    EXPECT_EQ(changed.count(), 2);  // the same ids in another order
    EXPECT_EQ(model.accountAt(0)["leaving"], true);
    // A list with no account changes clears every leaving flag, and because the set of ids
    // differs, it emits.
    model.showPending({owned});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(model.accountAt(0)["leaving"], false);
}

TEST_F(Accounts, RequestsThatChangeTheConfigurationLeaveAsSignalsOnlyForKnownAccounts) {
    model.setAccounts({line("a", "ann", "example.org"), line("off", "otto", "example.org", "", false)}, "a");
    QSignalSpy dropped(&model, &AccountsViewModel::accountDropped);
    QSignalSpy changed(&model, &AccountsViewModel::accountChanged);

    // removeAccount emits only for a known id. setAccountEnabled emits only for a known id whose
    // flag would change, so enabling the already-enabled account and touching an unknown id emit
    // nothing.
    model.removeAccount("nobody");
    model.removeAccount("off");
    model.setAccountEnabled("a", true);
    model.setAccountEnabled("nobody", false);
    model.setAccountEnabled("off", true);

    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), "off");
    ASSERT_EQ(changed.count(), 1);
    const auto enabled = changed.at(0).at(0).value<AccountConfig>();
    EXPECT_EQ(enabled.id, "off");
    EXPECT_TRUE(enabled.enabled);
    EXPECT_FALSE(model.configOf("off").enabled);  // the list waits for the stored configuration
}

TEST_F(Accounts, TheKeyringIsAnnouncedOnlyWhenItChanges) {
    QSignalSpy changed(&model, &AccountsViewModel::keyringChanged);
    EXPECT_EQ(model.keyring(), AccountsViewModel::Keyring::Working);
    // Setting the initial Working value again emits nothing, and the second Locked emits nothing
    // either, so only the one real change is counted.
    model.setKeyring(AccountsViewModel::Keyring::Working);
    model.setKeyring(AccountsViewModel::Keyring::Locked);
    model.setKeyring(AccountsViewModel::Keyring::Locked);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.keyring(), AccountsViewModel::Keyring::Locked);
}

TEST_F(Accounts, TrayLinesFollowTheAccountsAndChipPlacesAreFilledRows) {
    model.setAccounts({line("a", "ann", "example.org", "Home"), line("b", "bob", "example.org", "", false)}, "a");
    report("a", RegistrationState::registered);
    // Tray lines carry the short label, the enabled flag and the last reported state, so the
    // disabled account with no report reads offline.
    EXPECT_EQ(model.trayLines(), (std::vector<TrayLine>{{"Home", true, RegistrationState::registered},
                                                        {"bob", false, RegistrationState::offline}}));

    // chipPlaces must match layOutInRows with filled lines for the same widths, a zero width
    // included, at each of the three available widths.
    const QVariantList widths{60.0, 80.0, 0.0, 120.0, 40.0};
    for (const double available : {100.0, 200.0, 400.0})
        EXPECT_EQ(model.chipPlaces(widths, available, 8, 24, 6),
                  kelvane::ui::layOutInRows(widths, available, 8, 24, 6, kelvane::ui::Lines::Filled));
}

}  // namespace
