#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;

class ProcessingPage : public testing::ViewModelTest {
protected:
    std::unique_ptr<VM> makeProcessing() {
        auto vm = make();
        vm->setPipelineRequester([this](PipelineSettings s) { pipelines.push_back(std::move(s)); });
        vm->setRealtimeRequester([this](RealtimeSettings s) { realtimes.push_back(std::move(s)); });
        return vm;
    }
    std::vector<PipelineSettings> pipelines;
    std::vector<RealtimeSettings> realtimes;
};

TEST_F(ProcessingPage, AmountsAreReadInTheCLocaleAndShownWithAtMostTwoDecimals) {
    struct Case {
        const char* typed;
        std::int64_t micros;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"1.5", 1500000, "1.5"},     {"2.00", 2000000, "2"},    {"1.234567", 1234567, "1.23"},
        {" 3 ", 3000000, "3"},       {"0.004", 4000, "0"},      {"0.995", 995000, "1"},
        {"1e3", 1000000000, "1000"}, {"", 0, ""},               {"   ", 0, ""},
        {"0", 0, ""},                {"-0", 0, ""},             {"0.0000004", 0, ""},
    };
    for (const auto& c : cases) {
        auto vm = makeProcessing();
        PipelineSettings held;
        held.monthlyCeilingMicros = 7000000;
        vm->showPipeline(held);
        vm->setMonthlyCeiling(c.typed);
        EXPECT_EQ(vm->monthlyCeiling(), c.shown) << c.typed;
        drain();
        ASSERT_EQ(pipelines.size(), 1u) << c.typed;
        EXPECT_EQ(pipelines[0].monthlyCeilingMicros, c.micros) << c.typed;
        pipelines.clear();
    }

    // What the window shows for a held amount.
    auto vm = makeProcessing();
    for (const auto& [micros, shown] : std::vector<std::pair<std::int64_t, const char*>>{
             {4000, "0"}, {1, "0"}, {-5, ""}, {12345678, "12.35"}, {std::numeric_limits<std::int64_t>::max(),
                                                                    "9223372036854.78"}}) {
        PipelineSettings held;
        held.monthlyCeilingMicros = micros;
        vm->showPipeline(held);
        EXPECT_EQ(vm->monthlyCeiling(), shown) << micros;
    }
}

TEST_F(ProcessingPage, AMistypedCeilingKeepsTheHeldOneAndShowsItAgain) {
    auto vm = makeProcessing();
    QSignalSpy pipelineChanged(vm.get(), &VM::pipelineChanged);
    QSignalSpy realtimeChanged(vm.get(), &VM::realtimeChanged);
    struct Setter {
        std::function<void(const QString&)> write;
        std::function<QString()> read;
        QSignalSpy* spy;
    };
    const std::vector<Setter> setters = {
        {[&](const QString& t) { vm->setMonthlyCeiling(t); }, [&] { return vm->monthlyCeiling(); }, &pipelineChanged},
        {[&](const QString& t) { vm->setRealtimeRecogniserCeiling(t); },
         [&] { return vm->realtimeRecogniserCeiling(); }, &realtimeChanged},
        {[&](const QString& t) { vm->setRealtimeModelCeiling(t); }, [&] { return vm->realtimeModelCeiling(); },
         &realtimeChanged},
    };
    const std::vector<QString> mistyped = {"1,5", "ten", "-3", "1e30", "inf", "nan", "9223372036855", "0x10",
                                           "+2"};
    for (const auto& setter : setters) {
        setter.write("7");
        EXPECT_EQ(setter.read(), "7");
        for (const auto& text : mistyped) {
            const int before = setter.spy->count();
            setter.write(text);
            EXPECT_EQ(setter.read(), "7") << text.toStdString();
            EXPECT_EQ(setter.spy->count(), before + 1) << text.toStdString();
        }
        setter.write("7.00");  // the same amount
        setter.write("  ");    // blanks clear
        EXPECT_EQ(setter.read(), "");
    }
    drain();
    EXPECT_EQ(pipelines.size(), 2u);
    ASSERT_EQ(realtimes.size(), 4u);
    EXPECT_EQ(realtimes[1].monthlyRecogniserMicros, 0);
    EXPECT_EQ(realtimes[2].monthlyModelMicros, 7000000);
}

TEST_F(ProcessingPage, TokenCeilingsAreWholeNumbers) {
    auto vm = makeProcessing();
    QSignalSpy changed(vm.get(), &VM::pipelineChanged);
    vm->setMonthlyTokenCeiling(" 2500 ");
    EXPECT_EQ(vm->monthlyTokenCeiling(), "2500");
    for (const char* mistyped : {"2.5", "-1", "lots", "99999999999999999999"}) {
        vm->setMonthlyTokenCeiling(mistyped);
        EXPECT_EQ(vm->monthlyTokenCeiling(), "2500") << mistyped;
    }
    vm->setMonthlyTokenCeiling("2500");
    EXPECT_EQ(changed.count(), 5);
    vm->setMonthlyTokenCeiling("0");
    EXPECT_EQ(vm->monthlyTokenCeiling(), "");
    drain();
    ASSERT_EQ(pipelines.size(), 2u);
    EXPECT_EQ(pipelines[0].monthlyCeilingTokens, 2500);
    EXPECT_EQ(pipelines[1].monthlyCeilingTokens, 0);
}

TEST_F(ProcessingPage, PixelsAreClampedAndTheSameAmountTypedAgainAsksNothing) {
    auto vm = makeProcessing();
    QSignalSpy realtimeChanged(vm.get(), &VM::realtimeChanged);
    vm->setPrompterColumnText(8);
    EXPECT_EQ(vm->prompterColumnText(), 13);  // held already: nothing
    vm->setPrompterColumnText(90);
    EXPECT_EQ(vm->prompterColumnText(), 40);
    vm->setPrompterRepeatText(8);
    EXPECT_EQ(vm->prompterRepeatText(), 15);
    vm->setPrompterRepeatText(90);
    EXPECT_EQ(vm->prompterRepeatText(), 50);
    vm->setPrompterOffered(true);
    vm->setPrompterRepeatsTheLast(false);
    EXPECT_EQ(realtimeChanged.count(), 5);

    QSignalSpy pipelineChanged(vm.get(), &VM::pipelineChanged);
    vm->setMonthlyCeiling("1.5");
    vm->setMonthlyCeiling("1.50");
    EXPECT_EQ(pipelineChanged.count(), 1);
    drain();
    ASSERT_EQ(realtimes.size(), 5u);
    EXPECT_TRUE(realtimes.back().offered);
    EXPECT_FALSE(realtimes.back().repeatTheLast);
    EXPECT_EQ(realtimes.back().columnTextPixels, 40);
    EXPECT_EQ(pipelines.size(), 1u);
}

TEST_F(ProcessingPage, TheCurrencyIsRequestedTrimmedAndKeptAsItCame) {
    auto vm = makeProcessing();
    PipelineSettings pipeline;
    pipeline.currency = " EUR ";
    vm->showPipeline(pipeline);
    RealtimeSettings realtime;
    realtime.currency = "USD";
    realtime.recogniserId = "rec-1";
    realtime.modelId = "model-1";
    vm->showRealtime(realtime);
    vm->setProcessAutomatically(true);
    vm->setPrompterOffered(true);
    drain();
    ASSERT_EQ(pipelines.size(), 1u);
    EXPECT_EQ(pipelines[0].currency, "EUR");
    EXPECT_TRUE(pipelines[0].automatic);
    ASSERT_EQ(realtimes.size(), 1u);
    EXPECT_EQ(realtimes[0].recogniserId, "rec-1");
    EXPECT_EQ(realtimes[0].modelId, "model-1");
    EXPECT_EQ(realtimes[0].currency, "USD");

    QSignalSpy changed(vm.get(), &VM::pipelineChanged);
    pipeline.automatic = true;
    vm->showPipeline(pipeline);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ProcessingPage, TheSpendIsShownAsItComes) {
    auto vm = makeProcessing();
    QSignalSpy spend(vm.get(), &VM::spendChanged);
    vm->showSpend({}, false);
    EXPECT_EQ(spend.count(), 0);
    vm->showSpend("3.20 EUR of 10 this month", true);
    vm->showSpend("3.20 EUR of 10 this month", true);
    EXPECT_EQ(spend.count(), 1);
    EXPECT_EQ(vm->monthSoFar(), "3.20 EUR of 10 this month");
    EXPECT_TRUE(vm->processingPaused());
    vm->showSpend("3.20 EUR of 10 this month", false);
    EXPECT_EQ(spend.count(), 2);
}

}  // namespace
}  // namespace kelvane::ui
