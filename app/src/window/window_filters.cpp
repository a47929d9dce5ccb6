/*
 * Four small Qt hooks that each run a stored callback at one moment. Three are event filters: one
 * fires when a window other than the splash is shown, one on a quit event, and one on a file-open
 * event carrying a link. The fourth is a QML incubator that hands over the created object once
 * asynchronous creation is ready. Every filter returns false, so the event still reaches its
 * target.
 */
#include "kelvane/app/window/window_filters.h"

#include <QEvent>
#include <QFileOpenEvent>
#include <QQuickWindow>

#include <utility>

#include "kelvane/core/calls/dialling.h"

namespace kelvane::ui {

TakesTheSplashAway::TakesTheSplashAway(QQuickWindow* splash, std::function<void()> close, QObject* parent)
    : QObject(parent), splash_(splash), close_(std::move(close)) {}

bool TakesTheSplashAway::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Expose || !close_) return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (window == nullptr || window == splash_ || !window->isExposed()) return false;
    // std::exchange empties close_ before the call, so the splash closes only once, and later
    // Expose events stop at the first check.
    auto close = std::exchange(close_, nullptr);
    close();
    return false;
}

LeavesWhenAsked::LeavesWhenAsked(std::function<void()> leaving, QObject* parent)
    : QObject(parent), leaving_(std::move(leaving)) {}

bool LeavesWhenAsked::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Quit && leaving_) leaving_();
    return false;
}

AnswersALink::AnswersALink(std::function<void(const QString&)> dial, QObject* parent)
    : QObject(parent), dial_(std::move(dial)) {}

bool AnswersALink::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::FileOpen) return false;
    const auto link = core::dialLink(static_cast<QFileOpenEvent*>(event)->url().toString().toStdString());
    if (link.valid && !link.target.empty() && dial_) dial_(QString::fromStdString(link.target));
    return false;
}

PhoneIncubator::PhoneIncubator(std::function<void(QObject*)> built)
    : QQmlIncubator(QQmlIncubator::Asynchronous), built_(std::move(built)) {}

void PhoneIncubator::statusChanged(Status status) {
    if (status != QQmlIncubator::Ready || !built_) return;
    // built_ is cleared first, like close_, so a second Ready status cannot hand the object over
    // again.
    auto built = std::exchange(built_, nullptr);
    built(object());
}

}  // namespace kelvane::ui
