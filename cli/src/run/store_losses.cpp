/*
 * Words the error lines a run prints when a call-history row, a recording's row, or a recording's
 * access-log entry could not be stored. Each line names the row and its call or recording, then
 * gives the store's status, followed by the store's own error text in parentheses when there is
 * any.
 */
#include "kelvane/cli/run/store_losses.h"

namespace kelvane::cli {
namespace {

// "busy (database is locked)"
std::string answer(core::StoreStatus status, const std::string& error) {
    std::string text(core::toString(status));
    if (!error.empty()) text += " (" + error + ")";
    return text;
}

}  // namespace

std::string historyNotWrittenLine(const std::string& callId, const std::string& rowId, core::StoreStatus status,
                                  const std::string& error) {
    // A store that could not be reached at all gave the row no id.
    const std::string row = rowId.empty() ? "history row" : "history row " + rowId;
    return row + " of call " + callId + " was not written: " + answer(status, error);
}

std::string recordingNotWrittenLine(core::RecordingController::RowWrite write, const std::string& recordingId,
                                    core::StoreStatus status, const std::string& error) {
    using Write = core::RecordingController::RowWrite;
    // Each write names the moment that failed. finished has no wording of its own and, like any
    // value outside the three, gets the general line below.
    switch (write) {
        case Write::started:
            return "recording row " + recordingId + " was not written at its start: " + answer(status, error);
        case Write::accessNote:
            return "access log entry of recording " + recordingId + " was not written: " + answer(status, error);
        case Write::finished:
            break;
    }
    return "recording row " + recordingId + " was not written: " + answer(status, error);
}

}  // namespace kelvane::cli
