/*
 * Presents the database's status as one of three problems and lets the user ask for the database
 * to be rebuilt. startAgain hands a numbered request to an outside restarter and starts a
 * single-shot timer. answered accepts only the first answer to the latest request, and
 * nothingAnswered turns a silent timeout into Unusable. working_ marks a request in flight and
 * gates both paths.
 */
#include "kelvane/app/storage/storage_view_model.h"

#include <QPointer>

#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {
// The restarter gets one minute to answer before the request counts as failed; setAnswerLimit can
// change this.
constexpr int kAnswerLimitMs = 60000;
}

StorageViewModel::StorageViewModel(QObject* parent) : QObject(parent) {
    answerLimit_.setSingleShot(true);
    answerLimit_.setInterval(kAnswerLimitMs);
    connect(&answerLimit_, &QTimer::timeout, this, &StorageViewModel::nothingAnswered);
}

// ok and missing map to no problem, malformed and unsupported schema to unreadable, and every
// other status to unusable.
StorageViewModel::Problem StorageViewModel::problemFor(core::StoreStatus status) {
    switch (status) {
        case core::StoreStatus::ok:
        case core::StoreStatus::missing:
            return Problem::None;
        case core::StoreStatus::malformed:
        case core::StoreStatus::unsupportedSchema:
            return Problem::Unreadable;
        default:
            return Problem::Unusable;
    }
}

void StorageViewModel::setRestarter(Restarter restarter) { restarter_ = std::move(restarter); }

void StorageViewModel::setAnswerLimit(int ms) { answerLimit_.setInterval(ms); }

void StorageViewModel::setStatus(core::StoreStatus status) {
    const Problem now = problemFor(status);
    const bool differs = now != problem_;
    problem_ = now;
    // While a request is in flight, any status emits a signal, so the view refreshes even when the
    // problem stays the same.
    if (differs || working_) Q_EMIT problemChanged();
}

void StorageViewModel::startAgain() {
    if (working_ || !restarter_) return;
    working_ = true;
    Q_EMIT problemChanged();
    core::Logger::instance().log(core::LogLevel::warning, "ui", "the user asked for the database to be made again");
    // Each request gets a higher number. For example, with asked_ at 2 the new request is 3, and a
    // late answer carrying 2 is then ignored by answered.
    const std::uint64_t request = ++asked_;
    answerLimit_.start();
    // The hook may outlive this model (an answer arriving during shutdown); then it is dropped.
    restarter_([self = QPointer<StorageViewModel>(this), request](core::StoreStatus status) {
        if (self) self->answered(request, status);
    });
}

void StorageViewModel::answered(std::uint64_t request, core::StoreStatus status) {
    // An answer to a request that another one overtook, or a second answer, says nothing about the database.
    if (request != asked_ || heard_ == request) return;
    heard_ = request;
    answerLimit_.stop();
    working_ = false;
    problem_ = problemFor(status);
    Q_EMIT problemChanged();
    if (status == core::StoreStatus::ok) Q_EMIT startedAgain();
}

void StorageViewModel::nothingAnswered() {
    // A timeout after an answer has no effect, because answered has already stopped the timer and
    // cleared working_.
    if (!working_) return;
    working_ = false;
    problem_ = Problem::Unusable;
    core::Logger::instance().log(core::LogLevel::warning, "ui", "the database was not made again: nothing answered");
    Q_EMIT problemChanged();
}

}  // namespace kelvane::ui
