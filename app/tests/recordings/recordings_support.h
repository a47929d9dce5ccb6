/*
 * Builders and a fixture shared by the recordings tests. The builders make recordings, legs, stems
 * and contacts with fixed defaults. RecordingsFixture owns the view model on a fixed clock,
 * records every hook call as a text line through HookLog, and checks and records the row model's
 * signals. Its members are built in declaration order, so the model exists before the tester and
 * the announcement recorder bind to model.rows().
 */
#pragma once

#include <QAbstractItemModelTester>
#include <QString>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "directory/history_support.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/recording/recording.h"

namespace recordings_test {

using kelvane::core::CallDirection;
using kelvane::core::Recording;
using kelvane::core::RecordingSource;
using kelvane::ui::RecordingsViewModel;
using std::chrono::system_clock;

// A time in UTC.
inline system_clock::time_point utc(int y, unsigned m, unsigned d, int h = 12, int min = 0) {
    // Uses the history tests' helper, with noon as the default hour.
    return history_test::utc(y, m, d, h, min);
}

// Gives whole milliseconds since the clock's epoch, the unit that the row's startedAtMs is
// compared in.
inline qint64 msOf(system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A finished two-sided call recording with audio.
inline Recording recording(std::string id, std::string number = "0301234567") {
    // Defaults to an incoming call with one other party, a duration of 61'500 ms and a relative
    // file path built from the id, so its row reports audio. Two-party rows keep `number` as the
    // remote number.
    Recording r;
    r.id = std::move(id);
    r.direction = CallDirection::incoming;
    r.started_at = utc(2026, 3, 1);
    r.duration_ms = 61'500;
    r.party_count = 1;
    r.remote_number = std::move(number);
    r.file_path = "2026-03-01/" + r.id + ".mp3";
    r.bytes = 4096;
    return r;
}

// The call id is derived from the number. The name is empty by default, which leaves the row to a
// contact or to the bare number.
inline kelvane::core::RecordingLeg leg(std::string number, std::string name = {}) {
    kelvane::core::RecordingLeg l;
    l.call_id = "call-" + number;
    l.remote_number = std::move(number);
    l.remote_name = std::move(name);
    return l;
}

// A default dropped_at leaves the stem counted. The conference test gives one stem a time and
// expects it to be left out of the count.
inline kelvane::core::RecordingStem stem(std::string id, system_clock::time_point droppedAt = {}) {
    kelvane::core::RecordingStem s;
    s.id = std::move(id);
    s.dropped_at = droppedAt;
    return s;
}

// The id is derived from the number, so two contacts with the same number share an id.
inline kelvane::core::Contact contact(std::string name, std::string number) {
    kelvane::core::Contact c;
    c.id = "k-" + number;
    c.name = std::move(name);
    c.number = std::move(number);
    return c;
}

// Recordings "<prefix><from>" to "<prefix><to>", newest first.
inline std::vector<Recording> recordings(int from, int to, const std::string& prefix = "r") {
    // The range is inclusive and counts up, so from > to gives an empty list and recordings(-1, 3)
    // gives r-1, r0, r1, r2 and r3.
    std::vector<Recording> out;
    for (int i = from; i <= to; ++i) out.push_back(recording(prefix + std::to_string(i)));
    return out;
}

// Everything the hooks were asked, one line per call ("reload", "open r1 play", "seek 1000", ...).
struct HookLog {
    // attach takes twelve callbacks by position: reload, open, stop, pause, resume, seek, speed,
    // sides, remove, pin, save and rename. Each one appends one line.
    void attachTo(RecordingsViewModel& model) {
        model.attach([this] { heard.push_back("reload"); },
                     [this](const QString& id, bool play) {
                         // The play flag is written as "play" or "stand", as in "open r5 play".
                         heard.push_back("open " + id.toStdString() + (play ? " play" : " stand"));
                     },
                     [this](const QString& id) { heard.push_back("stop " + id.toStdString()); },
                     [this] { heard.push_back("pause"); }, [this] { heard.push_back("resume"); },
                     [this](qint64 ms) { heard.push_back("seek " + std::to_string(ms)); },
                     [this](double speed) { heard.push_back("speed " + QString::number(speed).toStdString()); },
                     [this](bool nearSide, bool farSide) {
                         heard.push_back(std::string("sides ") + (nearSide ? "near" : "-") + "/" +
                                         (farSide ? "far" : "-"));
                     },
                     [this](const QString& id) { heard.push_back("remove " + id.toStdString()); },
                     [this](const QString& id) { heard.push_back("pin " + id.toStdString()); },
                     [this](const QString& id, const QString& path) {
                         heard.push_back("save " + id.toStdString() + " to " + path.toStdString());
                     },
                     [this](const QString& id, const QString& name) {
                         heard.push_back("rename " + id.toStdString() + " to [" + name.toStdString() + "]");
                     });
    }
    // Returns everything heard so far and empties the log, so the next take() sees only later
    // calls.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

// A view model on a fixed clock with its hooks written down and its rows watched by Qt's model tester.
struct RecordingsFixture {
    // The clock returns `now`, so any time the model reads is fixed.
    RecordingsFixture() {
        model.setClock([this] { return now; });
        hooks.attachTo(model);
    }

    // Reads each row's id from its UserRole map, in row order.
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        for (int i = 0; i < model.rows()->rowCount(); ++i) ids.push_back(row(i)["id"].toString().toStdString());
        return ids;
    }
    // An invalid row gives an invalid QVariant, which becomes an empty map.
    QVariantMap row(int i) const { return model.rows()->index(i, 0).data(Qt::UserRole).toMap(); }

    system_clock::time_point now = utc(2026, 3, 2, 9);
    // Mutable so that the const helpers above can reach the model.
    mutable RecordingsViewModel model;
    HookLog hooks;
    // In Fatal mode, any signal that breaks the item model's rules aborts the test at once.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Records the row model's insert, remove, change and reset signals as lines such as "inserted
    // 49-97".
    history_test::Announcements announced{model.rows()};
};

}  // namespace recordings_test
