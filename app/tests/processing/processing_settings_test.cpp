// The month's spend as the settings window words it, and the three groups of the program's own on their
// way to the services and back to the window.
#include "kelvane/app/processing/processing_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/settings/settings_view_model.h"

namespace kelvane::ui {
namespace {

// Builds a month's spend with the currency fixed to "EUR". Tokens are split into prompt and
// answer, and cost is in millionths of the currency unit; `reached` marks the monthly limit as
// hit.
core::PipelineEngine::Spend spendOf(std::int32_t calls, std::int64_t prompt, std::int64_t answer, std::int64_t micros,
                                    bool reached = false) {
    core::PipelineEngine::Spend spend;
    spend.totals.calls = calls;
    spend.totals.promptTokens = prompt;
    spend.totals.answerTokens = answer;
    spend.totals.costMicros = micros;
    spend.totals.currency = "EUR";
    spend.reached = reached;
    return spend;
}

// The C locale fixes the decimal point and digit grouping, so the expected strings do not depend
// on the machine's locale.
TEST(SpendTextTest, EachMonthIsWordedInTheLocale) {
    QLocale::setDefault(QLocale::c());
    const QString limit = QStringLiteral(
        " The limit has been reached, so the rules have stopped until the month turns. You can still ask for things "
        "yourself.");
    // Worked cases follow. Zero calls gives the "nothing" sentence even when the limit is reached.
    // Zero cost with calls reports tokens, 1200 + 34 = 1234, "at no charge". 1234567 micros is
    // worded as 1.23 and 10000 as 0.01, so cost is shown in whole units with two decimals. A
    // reached limit appends the limit sentence.
    struct Case {
        core::PipelineEngine::Spend spend;
        QString text;
    } cases[] = {
        {spendOf(0, 0, 0, 0), "Nothing has been processed this month."},
        {spendOf(1, 1200, 34, 0), "This month: 1234 tokens, over 1 request(s), at no charge."},
        {spendOf(3, 10, 10, 1234567), "This month: 1.23, over 3 request(s)."},
        {spendOf(2, 10, 10, 10000), "This month: 0.01, over 2 request(s)."},
        {spendOf(4, 10, 10, 2500000, true), "This month: 2.50, over 4 request(s)." + limit},
        {spendOf(0, 0, 0, 0, true), "Nothing has been processed this month." + limit},
    };
    for (const Case& c : cases) EXPECT_EQ(spendText(c.spend), c.text);
}

class ProcessingSettingsTest : public ::testing::Test {
protected:
    // Runs only the queued cross-thread calls aimed at the settings view model. This stands in for
    // its thread's event loop, so a test controls exactly when the window hears of a change.
    void deliver() { QCoreApplication::sendPostedEvents(settings.get(), QEvent::MetaCall); }

    // The settings view model is built with no services at all. It is declared before
    // `processing`, which binds to *settings during construction.
    std::unique_ptr<SettingsViewModel> settings = std::make_unique<SettingsViewModel>(
        nullptr, nullptr, nullptr, nullptr, SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
    std::vector<core::PipelineEngine::Settings> pipelineGot;
    std::vector<core::TranscriptionService::Settings> transcriptionGot;
    std::vector<bool> offeredWhenRefreshed;
    core::PipelineEngine::Spend spend = spendOf(0, 0, 0, 0);
    // The callbacks, in order: a pipeline settings receiver, a spend source reading the fixture's
    // `spend`, a transcription settings receiver, and a refresh hook that records the window's
    // prompterOffered value at the moment it runs. The two remaining callbacks are left null.
    ProcessingSettings processing{
        {[this](core::PipelineEngine::Settings s) { pipelineGot.push_back(s); }, [this] { return spend; },
         [this](core::TranscriptionService::Settings s) { transcriptionGot.push_back(s); },
         [this] { offeredWhenRefreshed.push_back(settings->prompterOffered()); }, nullptr, nullptr},
        *settings};
};

// The engine gets the group synchronously, with its ceilings unchanged. The window's paused flag
// and spend text change only after deliver(), and they use the spend source's value: 2500000
// micros worded as 2.50, with the limit reached.
TEST_F(ProcessingSettingsTest, APipelineGroupReachesTheEngineAndTheWindowWithTheSpend) {
    QLocale::setDefault(QLocale::c());
    PipelineSettings group;
    group.automatic = true;
    group.monthlyCeilingMicros = 5000000;
    group.monthlyCeilingTokens = 90000;
    group.currency = "EUR";
    spend = spendOf(4, 10, 10, 2500000, true);
    processing.applyPipelineGroup(asText(group));
    ASSERT_EQ(pipelineGot.size(), 1u);
    EXPECT_TRUE(pipelineGot[0].automatic);
    EXPECT_EQ(pipelineGot[0].monthlyCeilingMicros, 5000000);
    EXPECT_EQ(pipelineGot[0].monthlyCeilingTokens, 90000);
    EXPECT_FALSE(settings->processingPaused()) << "the window hears of it on its own thread";
    deliver();
    EXPECT_TRUE(settings->processingPaused());
    EXPECT_TRUE(settings->monthSoFar().startsWith("This month: 2.50, over 4 request(s). The limit"));
}

// The service always receives automatic = false, even though the group says true, while the window
// still shows the group's own value and the language passes through unchanged.
TEST_F(ProcessingSettingsTest, TheTranscriptionServiceNeverTranscribesByItselfWhateverTheGroupSays) {
    TranscriptionSettings group;
    group.automatic = true;
    group.language = "de";
    processing.applyTranscriptionGroup(asText(group));
    ASSERT_EQ(transcriptionGot.size(), 1u);
    EXPECT_FALSE(transcriptionGot[0].automatic);
    EXPECT_EQ(transcriptionGot[0].language, "de");
    deliver();
    EXPECT_TRUE(settings->transcribeAutomatically()) << "the window shows the group as read";
    EXPECT_EQ(settings->transcriptionLanguage(), "de");
}

// The refresh hook does not run during apply. It runs when deliver() hands the group to the
// window, and it reads the offer the window shows at that moment. So the first delivery records
// true, the second false, and only one entry exists between the second apply and its delivery.
TEST_F(ProcessingSettingsTest, ARealtimeGroupOfferedOffIsShownBeforeThePrompterIsLookedAtAgain) {
    RealtimeSettings offered;
    offered.offered = true;
    offered.monthlyModelMicros = 1000000;
    processing.applyRealtimeGroup(asText(offered));
    deliver();
    RealtimeSettings withdrawn = offered;
    withdrawn.offered = false;
    processing.applyRealtimeGroup(asText(withdrawn));
    EXPECT_EQ(offeredWhenRefreshed.size(), 1u);
    deliver();
    EXPECT_EQ(offeredWhenRefreshed, (std::vector<bool>{true, false}));
    EXPECT_FALSE(settings->prompterOffered());
}

// With no stored pipeline or realtime group, the engine still receives one settings value, with
// automatic off. The stored transcription group reaches the service with automatic forced off, and
// reaches the recogniser language callback as "fr". After delivery the window's language reads
// empty.
TEST_F(ProcessingSettingsTest, AtStartTheStoredGroupsReachTheServicesAndThePageLetsGoOfTheLanguage) {
    QLocale::setDefault(QLocale::c());
    std::vector<std::string> recogniserLanguages;
    ProcessingSettings atStart{
        {[this](core::PipelineEngine::Settings s) { pipelineGot.push_back(s); }, [this] { return spend; },
         [this](core::TranscriptionService::Settings s) { transcriptionGot.push_back(s); }, nullptr,
         [&](const std::string& language) { recogniserLanguages.push_back(language); }, nullptr},
        *settings};
    TranscriptionSettings transcription;
    transcription.automatic = true;
    transcription.language = "fr";
    settings->showTranscription(transcription);
    atStart.applyAtStart(std::nullopt, std::nullopt, asText(transcription));
    ASSERT_EQ(pipelineGot.size(), 1u);
    EXPECT_FALSE(pipelineGot[0].automatic);
    ASSERT_EQ(transcriptionGot.size(), 1u);
    EXPECT_FALSE(transcriptionGot[0].automatic);
    EXPECT_EQ(transcriptionGot[0].language, "fr");
    EXPECT_EQ(recogniserLanguages, (std::vector<std::string>{"fr"}));
    deliver();
    EXPECT_EQ(settings->monthSoFar(), "Nothing has been processed this month.");
    EXPECT_EQ(settings->transcriptionLanguage(), "");
}

}  // namespace
}  // namespace kelvane::ui
