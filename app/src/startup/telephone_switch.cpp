#include "kelvane/app/startup/telephone_switch.h"

#include <QMetaObject>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

TelephoneSwitch::TelephoneSwitch(Telephone telephone, AfterRestart after, StartupState& state, QObject& context)
    : telephone_(std::move(telephone)), after_(std::move(after)), state_(state), receiver_(std::make_unique<QObject>()) {
    receiver_->moveToThread(context.thread());
}

TelephoneSwitch::~TelephoneSwitch() {
    waitForRestart();
    // Deleting the receiver drops an outcome still queued for it.
    receiver_.reset();
}

void TelephoneSwitch::waitForRestart() {
    if (restart_.joinable()) restart_.join();
}

void TelephoneSwitch::switchTelephone(bool on) {
    // Never beside a start still under way.
    waitForRestart();
    if (!on) {
        ++generation_;
        if (telephone_.stop) telephone_.stop();
        state_.set(true, QString());
        core::Logger::instance().log(core::LogLevel::info, "ui", "the telephone is off: the stack is stopped");
        return;
    }
    if (telephone_.running && telephone_.running()) return;
    const std::uint64_t generation = ++generation_;
    state_.set(false, QString());
    restart_ = std::thread([this, generation] {
        std::optional<std::string> error = telephone_.start ? telephone_.start() : std::nullopt;
        QMetaObject::invokeMethod(
            receiver_.get(), [this, generation, error = std::move(error)] { restarted(generation, error); },
            Qt::QueuedConnection);
    });
}

void TelephoneSwitch::restarted(std::uint64_t generation, const std::optional<std::string>& error) {
    if (generation != generation_) return;
    if (error) {
        core::Logger::instance().log(core::LogLevel::error, "ui", "the sip stack would not start again: " + *error);
        state_.set(false, QString::fromStdString(*error));
        return;
    }
    state_.set(true, QString());
    if (after_.forgetAudio) after_.forgetAudio();
    if (after_.applyStoredSettings) after_.applyStoredSettings();
    if (after_.checkPasswords) after_.checkPasswords();
}

}  // namespace kelvane::ui
