/*
 * Records first-time deeds, identified by code strings, in a shared ProgressStore for the summary
 * view. noteAll stores each code that is new, and only when at least one was really stored does it
 * raise revision_, log the deeds, and emit revisionChanged so the view can ask wasDone again. With
 * a null store every method does nothing and wasDone is false.
 */
#include "kelvane/app/overview/dashboard_view_model.h"

#include <array>
#include <string>
#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

DashboardViewModel::DashboardViewModel(std::shared_ptr<core::ProgressStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {}

bool DashboardViewModel::wasDone(const QString& code) const {
    return store_ != nullptr && store_->done(code.toStdString());
}

void DashboardViewModel::note(const QString& code) { noteAll(QStringList{code}); }

void DashboardViewModel::noteAll(const QStringList& codes) {
    if (store_ == nullptr) return;
    std::string deeds;
    for (const auto& code : codes) {
        const std::string text = code.toStdString();
        // A code listed twice is stored once: after the first note, done() is true for the second.
        if (text.empty() || store_->done(text)) continue;
        store_->note(text);
        // A full store drops new codes; counting them would raise the revision for nothing at every note.
        if (!store_->done(text)) continue;
        if (!deeds.empty()) deeds += ", ";
        deeds += text;
    }
    if (deeds.empty()) return;
    // The revision rises by one per call, however many codes were new; noteAll({"a", "b"}) with
    // both new logs "a, b" and adds one.
    ++revision_;
    const std::string revision = std::to_string(revision_);
    const std::array attributes{core::LogAttribute("deeds", deeds), core::LogAttribute("revision", revision)};
    core::Logger::instance().log(core::LogLevel::info, "ui", "the summary noted something done for the first time",
                                 attributes);
    Q_EMIT revisionChanged();
}

}  // namespace kelvane::ui
