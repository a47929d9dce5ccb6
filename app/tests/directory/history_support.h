/*
 * Shared helpers for the history tests. They build CallRecord values for answered, missed and
 * placed calls, build a time in UTC, and generate runs of numbered records. Announcements turns a
 * model's row notifications into short strings that a test can compare. Every record built here is
 * incoming, answered, ended by a remote hangup and started at one fixed time, unless the caller
 * changes a field afterwards.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>

#include <chrono>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_record.h"

namespace history_test {

using kelvane::core::CallDirection;
using kelvane::core::CallEndReason;
using kelvane::core::CallRecord;
using std::chrono::system_clock;

// A time in UTC.
inline system_clock::time_point utc(int y, unsigned m, unsigned d, int h = 12, int min = 0) {
    using namespace std::chrono;
    // Uses the C++20 calendar types: sys_days is midnight UTC of the date, to which hours and
    // minutes are added; h defaults to 12, so a bare date means noon UTC.
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

inline CallRecord answeredIn(std::string id, std::string number = "0301234567") {
    CallRecord r;
    r.id = std::move(id);
    r.direction = CallDirection::incoming;
    r.answered = true;
    r.endReason = CallEndReason::remoteHangup;
    r.number = std::move(number);
    r.startedAt = utc(2026, 3, 1);
    return r;
}

// Differs from answeredIn only in answered being false; the end reason stays remoteHangup.
inline CallRecord missedIn(std::string id, std::string number = "0301234567") {
    CallRecord r = answeredIn(std::move(id), std::move(number));
    r.answered = false;
    return r;
}

// number is the far end that was reached, and dialed is the text that was typed, empty by default.
inline CallRecord placed(std::string id, std::string number, std::string dialed = {}) {
    CallRecord r = answeredIn(std::move(id), std::move(number));
    r.direction = CallDirection::outgoing;
    r.dialed = std::move(dialed);
    return r;
}

// Records "<prefix><from>" to "<prefix><to>", newest first.
inline std::vector<CallRecord> calls(int from, int to, const std::string& prefix = "c") {
    // Both ends are inclusive, so calls(1, 51) gives 51 records; they share one start time and
    // number and differ only in id.
    std::vector<CallRecord> out;
    for (int i = from; i <= to; ++i) out.push_back(answeredIn(prefix + std::to_string(i)));
    return out;
}

// What a list model announced, one line per notification ("inserted 0-0", "removed 50-50", "reset",
// "changed 0-49").
class Announcements : public QObject {
public:
    // The connections use this object as context, so they end when it is destroyed.
    explicit Announcements(QAbstractItemModel* model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int a, int b) { heard.push_back("inserted " + span(a, b)); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int a, int b) { heard.push_back("removed " + span(a, b)); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { heard.push_back("reset"); });
        // Only the row range of dataChanged is recorded, not the roles.
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            heard.push_back("changed " + span(a.row(), b.row()));
        });
    }
    // Returns what was heard and empties the list, so each check sees only the notifications since
    // the previous take().
    std::vector<std::string> take() { return std::exchange(heard, {}); }

private:
    static std::string span(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }
    std::vector<std::string> heard;
};

}  // namespace history_test
