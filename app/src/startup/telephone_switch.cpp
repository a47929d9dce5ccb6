#include "kelvane/app/startup/telephone_switch.h"

#include <QCoreApplication>
#include <QEvent>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

QEvent::Type restartEnded() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Hears that a restart ended. The outcome waits under the switch's lock and the event is not read here
// (it was made on the restart thread, behind Qt's own locks): any event makes it look, and an empty queue
// leaves it at that.
class Receiver : public QObject {
public:
    explicit Receiver(std::function<void()> ended) : ended_(std::move(ended)) {}

    bool event(QEvent* event) override {
        ended_();
        return QObject::event(event);
    }

private:
    std::function<void()> ended_;
};

}  // namespace

TelephoneSwitch::TelephoneSwitch(Telephone telephone, AfterRestart after, StartupState& state, QObject& context)
    : telephone_(std::move(telephone)),
      after_(std::move(after)),
      state_(state),
      receiver_(std::make_unique<Receiver>([this] { takeOutcome(); })) {
    receiver_->moveToThread(context.thread());
}

void TelephoneSwitch::takeOutcome() {
    Outcome outcome;
    {
        std::lock_guard lock(outcomesLock_);
        if (outcomes_.empty()) return;
        outcome = std::move(outcomes_.front());
        outcomes_.pop_front();
    }
    restarted(outcome.generation, outcome.error);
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
        // Posted under the lock that the GUI thread takes before it looks, so the event is that thread's to
        // free by the time it is delivered.
        std::lock_guard lock(outcomesLock_);
        outcomes_.push_back({generation, std::move(error)});
        QCoreApplication::postEvent(receiver_.get(), new QEvent(restartEnded()));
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
