// The processing and live prompter pages of the settings view model: automatic processing, the month's
// ceilings in money and in tokens, the prompter's own ceilings and its text sizes, and the month's spend.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "kelvane/app/settings/settings_view_model.h"

namespace kelvane::ui {

namespace {

constexpr std::int64_t kMicrosPerUnit = 1000000;

// Money typed as decimal text in the C locale, in micro-units. Empty text and a number that reads as 0
// give 0 (no ceiling); text that is no such number, a negative one, and one that is not finite or does
// not fit give nothing, so a mistyped field never removes a ceiling.
std::optional<std::int64_t> microsFrom(const QString& text) {
    const std::string typed = text.trimmed().toStdString();
    if (typed.empty()) return 0;
    double amount = 0;
    const char* end = typed.data() + typed.size();
    const auto read = std::from_chars(typed.data(), end, amount, std::chars_format::general);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(amount) || amount < 0) return std::nullopt;
    const double micros = amount * static_cast<double>(kMicrosPerUnit);
    // 2^63: the first value a signed 64-bit count cannot hold.
    if (!std::isfinite(micros) || micros >= 9223372036854775808.0) return std::nullopt;
    return std::llround(micros);
}

// A count of tokens as base-10 digits; the same rules as money, but a whole number only.
std::optional<std::int64_t> tokensFrom(const QString& text) {
    const std::string typed = text.trimmed().toStdString();
    if (typed.empty()) return 0;
    std::int64_t count = 0;
    const char* end = typed.data() + typed.size();
    const auto read = std::from_chars(typed.data(), end, count, 10);
    if (read.ec != std::errc() || read.ptr != end || count < 0) return std::nullopt;
    return count;
}

}  // namespace

// Two decimals with "." whatever the language, then trailing zeros and a bare point dropped.
QString SettingsViewModel::amountText(std::int64_t micros) {
    if (micros <= 0) return {};
    const std::int64_t cents = micros / 10000 + (micros % 10000 >= 5000 ? 1 : 0);
    std::string text = std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return QString::fromStdString(text);
}

QString SettingsViewModel::monthlyTokenCeiling() const {
    return pipeline_.monthlyCeilingTokens > 0 ? QString::number(pipeline_.monthlyCeilingTokens) : QString();
}

template <typename Value>
void SettingsViewModel::editPipeline(Value PipelineSettings::*field, Value value) {
    if (pipeline_.*field == value) return;
    pipeline_.*field = value;
    Q_EMIT pipelineChanged();
    askForPipeline();
}

template <typename Value>
void SettingsViewModel::editRealtime(Value RealtimeSettings::*field, Value value) {
    if (realtime_.*field == value) return;
    realtime_.*field = value;
    Q_EMIT realtimeChanged();
    askForRealtime();
}

void SettingsViewModel::editCeiling(std::int64_t* field, const QString& text, bool tokens, bool pipeline) {
    const auto amount = tokens ? tokensFrom(text) : microsFrom(text);
    if (!amount) {
        // Unreadable: the field shows the held ceiling again, and nothing is asked.
        if (pipeline)
            Q_EMIT pipelineChanged();
        else
            Q_EMIT realtimeChanged();
        return;
    }
    if (*amount == *field) return;
    *field = *amount;
    if (pipeline) {
        Q_EMIT pipelineChanged();
        askForPipeline();
    } else {
        Q_EMIT realtimeChanged();
        askForRealtime();
    }
}

void SettingsViewModel::setProcessAutomatically(bool automatic) {
    editPipeline(&PipelineSettings::automatic, automatic);
}

void SettingsViewModel::setMonthlyCeiling(const QString& amount) {
    editCeiling(&pipeline_.monthlyCeilingMicros, amount, false, true);
}

void SettingsViewModel::setMonthlyTokenCeiling(const QString& amount) {
    editCeiling(&pipeline_.monthlyCeilingTokens, amount, true, true);
}

void SettingsViewModel::setPrompterOffered(bool wanted) { editRealtime(&RealtimeSettings::offered, wanted); }

void SettingsViewModel::setRealtimeRecogniserCeiling(const QString& amount) {
    editCeiling(&realtime_.monthlyRecogniserMicros, amount, false, false);
}

void SettingsViewModel::setRealtimeModelCeiling(const QString& amount) {
    editCeiling(&realtime_.monthlyModelMicros, amount, false, false);
}

void SettingsViewModel::setPrompterColumnText(int pixels) {
    editRealtime(&RealtimeSettings::columnTextPixels,
                 std::clamp(pixels, leastPrompterColumnText(), mostPrompterColumnText()));
}

void SettingsViewModel::setPrompterRepeatsTheLast(bool wanted) {
    editRealtime(&RealtimeSettings::repeatTheLast, wanted);
}

void SettingsViewModel::setPrompterRepeatText(int pixels) {
    editRealtime(&RealtimeSettings::repeatTextPixels,
                 std::clamp(pixels, leastPrompterRepeatText(), mostPrompterRepeatText()));
}

void SettingsViewModel::askForPipeline() {
    PipelineSettings wanted = pipeline_;
    wanted.currency = QString::fromStdString(wanted.currency).trimmed().toStdString();
    ask(wanted, pipelineRequester_);
}

void SettingsViewModel::showPipeline(PipelineSettings settings) {
    if (settings == pipeline_) return;
    pipeline_ = std::move(settings);
    Q_EMIT pipelineChanged();
}

void SettingsViewModel::showRealtime(RealtimeSettings settings) {
    if (settings == realtime_) return;
    realtime_ = std::move(settings);
    Q_EMIT realtimeChanged();
}

void SettingsViewModel::showSpend(QString monthSoFar, bool paused) {
    if (monthSoFar == monthSoFar_ && paused == processingPaused_) return;
    monthSoFar_ = std::move(monthSoFar);
    processingPaused_ = paused;
    Q_EMIT spendChanged();
}

}  // namespace kelvane::ui
