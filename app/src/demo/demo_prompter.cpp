/*
 * Passes scripted prompter events to the feed callbacks, skipping any that are unset, and numbers
 * said lines from zero until forget.
 */
#include "kelvane/app/demo/demo_prompter.h"

#include <utility>

namespace kelvane::ui {

DemoPrompter::DemoPrompter(PrompterFeed feed, QObject* parent) : QObject(parent), feed_(std::move(feed)) {}

void DemoPrompter::begins() {
    if (feed_.setRunning) feed_.setRunning(true);
}

void DemoPrompter::said(bool near, const QString& text, int atMs) {
    if (feed_.takeSaid) feed_.takeSaid(near, text, atMs, count_);
    // The count moves on even when takeSaid is unset, so numbering stays in step with the script.
    ++count_;
}

void DemoPrompter::answered(const QString& text, int covers, int atMs) {
    if (feed_.addAnswer) feed_.addAnswer(text, covers, atMs);
}

void DemoPrompter::forget() {
    if (feed_.setRunning) feed_.setRunning(false);
    if (feed_.resetCall) feed_.resetCall();
    count_ = 0;
}

}  // namespace kelvane::ui
