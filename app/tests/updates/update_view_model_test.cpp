/*
 * Tests the update view model against a real UpdateService that uses a fake transport and fake
 * signatures. It drives checks, downloads and installs, and watches the model's state,
 * announcement banner, restart requests and log lines. The fixture publishes a signed manifest
 * with a single package, then builds the service and the model with a clock and timings it
 * controls. The global logger is routed into a locked store because the service logs from its
 * worker thread. Most tests poll with QTest::qWaitFor, since reports arrive asynchronously; a few
 * build a model without a service to check what it does on its own.
 */
#include "kelvane/app/updates/update_view_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "services/update_fakes.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using kelvane::core::Delivery;
using kelvane::core::LogLevel;
using kelvane::core::Logger;
using kelvane::core::UpdateChannel;
using kelvane::core::UpdateService;
using kelvane::core::UpdateState;
using kelvane::core::UpdateStatus;
using kelvane::core::testing::FakeSignatures;
using kelvane::core::testing::FakeTransport;
using kelvane::ui::UpdateViewModel;

constexpr const char* kHost = "https://updates.example/manifest.json";
constexpr const char* kNotes = "https://updates.example/notes-1.2.0";

// The service logs from its worker, so the lines are kept under a lock.
class LockedLines final : public kelvane::core::ILogSink {
public:
    void write(const kelvane::core::LogRecord& record) override {
        // May be called from the worker thread while the test reads, so every access to lines_
        // takes the lock.
        std::lock_guard lock(mutex_);
        lines_.push_back({record.level, std::string(record.source), std::string(record.message)});
    }
    // "<level> <message>" of the lines of one source, the level as its number.
    std::vector<std::string> of(const std::string& source) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        for (const auto& line : lines_)
            if (line.source == source) found.push_back(std::to_string(static_cast<int>(line.level)) + " " + line.message);
        return found;
    }
    // A line counts only if the source, level and message all match exactly.
    bool has(const std::string& source, LogLevel level, const std::string& message) const {
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_)
            if (line.source == source && line.level == level && line.message == message) return true;
        return false;
    }

private:
    struct Line {
        LogLevel level;
        std::string source;
        std::string message;
    };
    // Mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Takes what the desktop would open.
class Opened : public QObject {
    Q_OBJECT
public:
    // Each address handed to open(), in order; the links test registers this object as the handler
    // for https and file addresses.
    std::vector<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.push_back(url); }
};

class UpdateBanner : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown clears the sink again before lines goes away.
        Logger::instance().setSink(lines);
        // A fixed starting time for the model's clock; tests move it forward by hand to step
        // through the banner's waits.
        now = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    static UpdateChannel channel(Delivery delivery) {
        UpdateChannel made;
        made.hosts = {kHost};
        made.publicKey = std::string(FakeSignatures::kKey);
        made.delivery = delivery;
        return made;
    }

    // Release 1.2.0 with one package of this format, signed; size 0 leaves the size out of the manifest.
    void publish(Delivery delivery, const std::string& bytes, bool withSize = true, bool endless = false) {
        // The delivery's text name gives both the manifest's format field and the package file's
        // extension.
        const std::string format(kelvane::core::toString(delivery));
        const std::string url = "https://updates.example/kelvane-1.2.0." + format;
        // The package entry carries its address and the fake hash of the bytes; the size is added
        // only when withSize is set.
        std::string package = R"({"format":")" + format + R"(","url":")" + url + R"(","sha256":")" +
                              FakeSignatures::hashText(bytes) + "\"";
        if (withSize) package += ",\"size\":" + std::to_string(bytes.size());
        const std::string text =
            R"({"version":"1.2.0","notes":")" + std::string(kNotes) + R"(","packages":[)" + package + "}]}";
        // Serves the manifest and its signature, at the manifest address with ".sig" appended.
        transport.serve(kHost, text);
        transport.serve(std::string(kHost) + ".sig", FakeSignatures::signatureOf(text));
        FakeTransport::Download download{.bytes = bytes};
        download.endless = endless;
        // The package bytes are offered at the package address; endless keeps the download
        // reporting, which the destruction test uses.
        transport.offer(url, download);
    }

    void begin(UpdateChannel made) {
        // The running version is 1.1.7, so the published 1.2.0 counts as newer. Downloads go under
        // the test folder's "updates" directory.
        service = std::make_unique<UpdateService>(std::move(made), kelvane::core::Version{1, 1, 7}, transport,
                                                  signatures, folder / "updates");
        model = std::make_unique<UpdateViewModel>(service.get());
        model->setClock([this] { return now; });
        // As the automatic-check test uses them, the first two values are the delay before the
        // first automatic check and the period between checks, in milliseconds. An hour each keeps
        // automatic checks out of the other tests.
        model->setTimings(3600000, 3600000, 30);
    }

    // Gives up after 20 seconds and returns whether the state was reached.
    bool waitFor(UpdateViewModel::State state) {
        return QTest::qWaitFor([&] { return model->state() == state; }, 20000);
    }
    bool waitAnnounced() {
        return QTest::qWaitFor([&] { return model->announcing(); }, 20000);
    }
    // Gives the timers a chance to do what they should not.
    static void settle() { QTest::qWait(100); }

    // Brings the model to Available and the banner up, then answers it.
    void offeredAndAnswered() {
        model->check();
        ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
        ASSERT_TRUE(waitAnnounced());
        model->notNow();
    }

    std::shared_ptr<LockedLines> lines = std::make_shared<LockedLines>();
    TestFolder folder;
    FakeTransport transport;
    FakeSignatures signatures;
    QDateTime now;
    std::unique_ptr<UpdateService> service;
    std::unique_ptr<UpdateViewModel> model;
};

TEST_F(UpdateBanner, ReportsFromTheWorkerReachTheGuiThreadAndAnnounceTheRelease) {
    publish(Delivery::deb, "package bytes");
    begin(channel(Delivery::deb));
    EXPECT_EQ(model->state(), UpdateViewModel::State::Idle);
    EXPECT_EQ(model->lastChecked(), "");
    std::vector<bool> onGuiThread;
    // With the model as context, the lambda runs on the model's thread and records whether each
    // change arrived on the application's thread.
    QObject::connect(model.get(), &UpdateViewModel::changed, model.get(),
                     [&] { onGuiThread.push_back(QThread::currentThread() == qApp->thread()); });

    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
    ASSERT_TRUE(waitAnnounced());

    // At least three changes: checking, available, and the announcement.
    ASSERT_GE(onGuiThread.size(), 3u);  // checking, available, the announcement
    for (const bool gui : onGuiThread) EXPECT_TRUE(gui);
    EXPECT_EQ(model->offered(), "1.2.0");
    EXPECT_TRUE(model->hasDownload());
    EXPECT_TRUE(model->hasNotes());
    EXPECT_FALSE(model->selfReplacing());
    EXPECT_EQ(model->complaint(), "");
    EXPECT_EQ(model->progress(), 0.0);
    const auto ticks = service->status().lastChecked;
    // Dividing the status ticks by 10000 gives milliseconds since the epoch, which the model shows
    // in the default locale's short format.
    EXPECT_EQ(model->lastChecked(),
              QLocale().toString(QDateTime::fromMSecsSinceEpoch(ticks / 10000), QLocale::ShortFormat));
    EXPECT_FALSE(model->lastChecked().isEmpty());
    // Without a network information backend loaded, the network counts as there.
    EXPECT_TRUE(model->networkReachable());
}

TEST_F(UpdateBanner, ACallOrACaptureHoldsTheAnnouncementUntilItEnds) {
    publish(Delivery::deb, "package bytes");
    begin(channel(Delivery::deb));
    // A call, then a capture, keeps the banner down while either one is on; it comes up only once
    // both have ended.
    model->setInCall(true);
    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
    settle();
    EXPECT_FALSE(model->announcing());

    model->setCapturing(true);
    model->setInCall(false);  // the capture still runs
    settle();
    EXPECT_FALSE(model->announcing());

    model->setCapturing(false);
    ASSERT_TRUE(waitAnnounced());
}

TEST_F(UpdateBanner, NotNowKeepsTheOfferAwayForADay) {
    publish(Delivery::deb, "package bytes");
    begin(channel(Delivery::deb));
    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
    ASSERT_TRUE(waitAnnounced());
    const QDateTime announced = now;

    // While it is up, another report schedules nothing; answered two hours later, the day starts then.
    model->showStatus(service->status());
    now = announced.addSecs(2 * 3600);
    QSignalSpy changed(model.get(), &UpdateViewModel::changed);
    model->notNow();
    EXPECT_FALSE(model->announcing());
    EXPECT_EQ(changed.count(), 1);

    // The day counts from the answer, not from the announcement. At 25 hours after the
    // announcement, only 23 have passed since the answer, so the banner stays down; at 26 hours, a
    // full day has passed and it returns.
    for (const int hours : {1, 24, 25}) {
        now = announced.addSecs(hours * 3600);
        model->showStatus(service->status());
        settle();
        EXPECT_FALSE(model->announcing()) << hours;
    }
    now = announced.addSecs(26 * 3600);
    model->showStatus(service->status());
    EXPECT_TRUE(waitAnnounced());
}

TEST_F(UpdateBanner, ReadyDuringACallIsHeldBack) {
    publish(Delivery::deb, "package bytes");
    begin(channel(Delivery::deb));
    offeredAndAnswered();
    model->fetch();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Ready));
    QSignalSpy restart(model.get(), &UpdateViewModel::restartWanted);
    // In a call, installing a ready download is held back. The state stays Ready, an info line is
    // logged, no restart is asked for and the downloaded file is kept.
    model->setInCall(true);

    model->downloadAndInstall();

    EXPECT_TRUE(model->heldBack());
    EXPECT_EQ(model->state(), UpdateViewModel::State::Ready);
    EXPECT_TRUE(lines->has("updates", LogLevel::info,
                           "the new version is downloaded and the phone is busy; not restarting"));
    EXPECT_EQ(restart.count(), 0);
    EXPECT_TRUE(fs::exists(service->status().file));
}

TEST_F(UpdateBanner, AnAppImageFetchesThenAsksToRestartIntoItsImage) {
    const fs::path image = folder / "Kelvane-x86_64.AppImage";
    writeText(image, "the old image");
    // The old image must exist and be executable before it is replaced.
    ASSERT_EQ(::chmod(image.c_str(), 0755), 0);
    publish(Delivery::appimage, "the new image");
    UpdateChannel made = channel(Delivery::appimage);
    made.image = image;
    begin(made);
    QSignalSpy restart(model.get(), &UpdateViewModel::restartWanted);
    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
    EXPECT_TRUE(model->selfReplacing());

    model->downloadAndInstall();

    // The model fetches and installs in one go, writes the new bytes over the image, and asks for
    // a restart with the image path as the argument.
    ASSERT_TRUE(QTest::qWaitFor([&] { return restart.count() == 1; }, 20000));
    EXPECT_EQ(restart.at(0).at(0).toString(), QString::fromStdString(image.string()));
    EXPECT_EQ(readText(image), "the new image");
    EXPECT_FALSE(model->heldBack());
    EXPECT_TRUE(lines->has("updates", LogLevel::info, "installed; restarting into the new version"));
}

TEST_F(UpdateBanner, ASourceBuildIsLeftToItsPackageManager) {
    // With a source build, downloadAndInstall ends in Failed. The service's reason becomes the
    // complaint and is logged as an error.
    publish(Delivery::source, "source bytes");
    begin(channel(Delivery::source));
    QSignalSpy restart(model.get(), &UpdateViewModel::restartWanted);
    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));

    model->downloadAndInstall();

    ASSERT_TRUE(waitFor(UpdateViewModel::State::Failed));
    EXPECT_EQ(model->complaint(), "this kind of installation is replaced by its package manager");
    EXPECT_TRUE(lines->has("updates", LogLevel::error,
                           "the update was not installed: this kind of installation is replaced by its package "
                           "manager"));
    EXPECT_EQ(restart.count(), 0);
}

TEST_F(UpdateBanner, ProgressIsUnknownWhileTheSizeIs) {
    // Without a service, showStatus is enough to set progress. Progress is -1 while downloading
    // with a zero total, received divided by total while downloading (50 of 200 gives 0.25), and 0
    // in every other state.
    UpdateViewModel model(nullptr);
    const struct {
        UpdateState state;
        std::uint64_t received;
        std::uint64_t total;
        double progress;
    } cases[] = {
        {UpdateState::downloading, 50, 0, -1.0},
        {UpdateState::downloading, 50, 200, 0.25},
        {UpdateState::ready, 200, 200, 0.0},
        {UpdateState::available, 0, 200, 0.0},
        {static_cast<UpdateState>(9), 50, 200, 0.0},
    };
    for (const auto& c : cases) {
        UpdateStatus status;
        status.state = c.state;
        status.received = c.received;
        status.total = c.total;
        model.showStatus(status);
        EXPECT_EQ(model.progress(), c.progress) << static_cast<int>(c.state);
    }
    // The state value 9 is outside the known states and maps to Idle.
    EXPECT_EQ(model.state(), UpdateViewModel::State::Idle);  // a state out of range
}

TEST_F(UpdateBanner, WithoutAServiceNothingHappens) {
    // With no service, every action is ignored: the model stays Unconfigured, emits nothing and
    // never asks for a restart.
    UpdateViewModel model(nullptr);
    QSignalSpy changed(&model, &UpdateViewModel::changed);
    QSignalSpy restart(&model, &UpdateViewModel::restartWanted);
    model.setAutoCheck(true);
    model.check();
    model.fetch();
    model.install();
    model.downloadAndInstall();
    settle();
    EXPECT_EQ(model.state(), UpdateViewModel::State::Unconfigured);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(restart.count(), 0);
}

TEST_F(UpdateBanner, OnlyHttpsAddressesAreOpened) {
    Opened opened;
    QDesktopServices::setUrlHandler("https", &opened, "open");
    QDesktopServices::setUrlHandler("file", &opened, "open");
    UpdateViewModel model(nullptr);
    UpdateStatus status;
    status.state = UpdateState::available;
    // A file-scheme address for the notes beside an https package address; in the second round,
    // the notes are https and the package is plain http.
    status.notes = "file:///etc/passwd";
    status.url = "https://updates.example/kelvane.deb";
    model.showStatus(status);

    model.openNotes();
    model.openDownload();
    status.notes = kNotes;
    status.url = "http://updates.example/kelvane.deb";
    model.showStatus(status);
    model.openNotes();
    model.openDownload();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");

    // Only the two https addresses reach the handler, in the order they were opened: the package
    // address from the first round, then the notes from the second.
    EXPECT_EQ(opened.urls, (std::vector<QUrl>{QUrl("https://updates.example/kelvane.deb"), QUrl(kNotes)}));
}

TEST_F(UpdateBanner, AutomaticChecksStartTheFirstOnlyWhileIdle) {
    publish(Delivery::deb, "package bytes");
    begin(channel(Delivery::deb));
    // A 10 ms first delay makes the first automatic check start almost at once.
    model->setTimings(10, 3600000, 30);
    model->setAutoCheck(true);
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));  // the first check, soon after

    model->setAutoCheck(false);
    // Counts the requests made so far, so that any later check shows up as a higher count.
    const auto asked = transport.asked().size();
    model->setAutoCheck(true);  // Available: the daily timer runs on, no first check
    settle();
    EXPECT_EQ(transport.asked().size(), asked);

    model->setAutoCheck(false);
    // A 20 ms period makes a repeating check ask the transport again, even though the model is not
    // idle.
    model->setTimings(3600000, 20, 30);
    model->setAutoCheck(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return transport.asked().size() > asked; }, 20000));
}

TEST_F(UpdateBanner, AModelDestroyedWhileReportsArriveHearsNoMore) {
    // An endless download of empty bytes with no size in the manifest keeps reporting with an
    // unknown total, so progress stays at -1.
    publish(Delivery::deb, "", false, true);
    begin(channel(Delivery::deb));
    model->check();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Available));
    model->fetch();
    ASSERT_TRUE(waitFor(UpdateViewModel::State::Downloading));
    EXPECT_EQ(model->progress(), -1.0);
    // Reports pile up in the queue, unhandled, while the model goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // The model goes first, while its queued reports are still waiting, and the service is
    // destroyed only afterwards.
    model.reset();
    QTest::qWait(50);
    service.reset();  // the download stops at its next report
}

}  // namespace

#include "update_view_model_test.moc"
