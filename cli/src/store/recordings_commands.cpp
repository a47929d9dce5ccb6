/*
 * Carries out the recordings subcommands against the recording store: listing, forgetting, the
 * access log, pinning and unpinning, and sweeping. runRecordingsCommand picks a helper by the
 * subcommand kind. Each helper writes its results to out and its problems to err, and returns 0 on
 * success or 2 when the store fails; a missing id returns whatever noSuch gives. Forgetting
 * removes the store entry first and then deletes, from the library directory, the files the store
 * handed back. Sweeping hands the command's retention policy to a RecordingLibrary built for that
 * one run.
 */
#include <chrono>
#include <vector>

#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/cli/store/run_subcommand.h"
#include "store_lines.h"

namespace kelvane::cli {
namespace {

using core::StoreStatus;

// Sizes are divided by 2^20 with integer division, so 1572864 bytes print as 1 MB.
constexpr std::uint64_t kMebibyte = 1048576;

// The name the history gives the same call: the address book's for the far end, else the one it sent.
std::string shownName(const core::Recording& r, const core::ContactBook* people) {
    // The lookup uses the remote URI, or the number when the URI is empty; without a book, or with
    // no match, the name recorded with the call is shown.
    if (people != nullptr) {
        const std::string known = people->nameFor(r.remote_uri.empty() ? r.remote_number : r.remote_uri);
        if (!known.empty()) return known;
    }
    return r.remote_name;
}

int listRecordings(const core::RecordingQuery& query, core::IRecordingStore& store, const core::ContactBook* people,
                   std::ostream& out, std::ostream& err) {
    std::vector<core::Recording> recordings;
    if (const auto status = store.recordings(query, recordings); status != StoreStatus::ok)
        return complain(err, "recordings unavailable: ", status, 2);
    // Each row is tab-separated. The duration is truncated to whole seconds, so 1999 ms prints as
    // 1s.
    for (const auto& r : recordings) {
        out << listField(r.id) << '\t' << shortTime(r.started_at) << '\t' << core::toString(r.direction)
            << '\t' << r.duration_ms / 1000 << "s\t" << r.bytes << "B\t" << listField(r.remote_number) << '\t'
            << listField(shownName(r, people)) << '\t'
            << (r.isDeleted() ? std::string("(deleted)") : listField(r.file_path));
        if (r.has_gaps) out << "\tgaps";
        if (!r.stems.empty()) out << '\t' << r.stems.size() << " stems";
        out << '\n';
    }
    out << countLine(recordings.size(), "recording", "recordings") << '\n';
    return 0;
}

int forgetRecording(const std::string& id, core::IRecordingStore& store, const std::filesystem::path& directory,
                    std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    // The store entry goes first, and it yields the list of files to delete; no file is touched
    // unless that removal succeeded.
    const auto status = store.removeRecording(id, files);
    if (status == StoreStatus::missing) return noSuch(err, "recording", id);
    if (status != StoreStatus::ok) return complain(err, "not removed: ", status, 2);

    std::size_t deleted = 0;
    for (const auto& file : files) {
        const auto done = core::deleteLibraryFile(directory, file);
        using Outcome = core::LibraryFileDeletion::Outcome;
        // A file that was already absent is neither counted nor reported. Any other failure is
        // written to err per file, and the command still returns 0.
        if (done.outcome == Outcome::deleted)
            ++deleted;
        else if (done.outcome != Outcome::absent)
            err << kPrefix << printable(core::readablePath(done.path)) << ": " << printable(done.error)
                << '\n';
    }
    // A recording's stems lie in a folder named after its audio file; emptied, it goes too.
    for (const auto& file : files) core::removeEmptyStemsFolder(directory, file);
    // The count covers only the files actually deleted in this call.
    out << "forgot " << printable(id) << ", " << countLine(deleted, "file", "files") << " deleted\n";
    return 0;
}

int showAccessLog(const std::string& id, core::IRecordingStore& store, std::ostream& out, std::ostream& err) {
    std::vector<core::AccessEntry> entries;
    if (const auto status = store.accessLog(id, entries); status != StoreStatus::ok)
        return complain(err, "access log unavailable: ", status, 2);
    for (const auto& entry : entries)
        out << shortTime(entry.at) << '\t' << core::toString(entry.what) << '\t'
            << listField(entry.recording_id) << '\t' << listField(entry.detail) << '\n';
    out << countLine(entries.size(), "entry", "entries") << '\n';
    return 0;
}

int setPinned(const std::string& id, bool pinned, core::IRecordingStore& store, std::ostream& out,
              std::ostream& err) {
    core::Recording recording;
    // Read-modify-write: the whole record is loaded, only pinned is changed, and the record is
    // saved back.
    const auto read = store.recording(id, recording);
    if (read == StoreStatus::missing) return noSuch(err, "recording", id);
    if (read != StoreStatus::ok) return complain(err, "recordings unavailable: ", read, 2);
    recording.pinned = pinned;
    if (const auto saved = store.save(recording); saved != StoreStatus::ok)
        return complain(err, "not saved: ", saved, 2);
    out << (pinned ? "pinned " : "unpinned ") << printable(id) << '\n';
    return 0;
}

int sweep(const core::RetentionPolicy& retention, core::IRecordingStore& store,
          const std::filesystem::path& directory, std::ostream& out, std::ostream& err) {
    core::RecordingLibrary library(&store, directory);
    library.setPolicy(retention);
    // The current wall-clock time is the reference point for the retention policy.
    const auto report = library.sweep(std::chrono::system_clock::now());
    if (report.status != StoreStatus::ok) return complain(err, "the sweep did not finish: ", report.status, 2);
    out << "took " << countLine(report.swept, "recording", "recordings") << ", dropped stems from "
        << report.stemsDropped << ", deleted " << countLine(report.filesDeleted, "file", "files") << '\n'
        << report.bytesBefore / kMebibyte << " MB before, " << report.bytesAfter / kMebibyte << " MB after\n";
    // Files left behind and pinned recordings that keep the library over its limit are warnings
    // only; the sweep still returns 0.
    if (report.filesNotDeleted > 0)
        err << kPrefix << report.filesNotDeleted << " file(s) could not be deleted\n";
    if (report.overLimitPinned) err << kPrefix << "over the size limit, and what is left is pinned\n";
    return 0;
}

}  // namespace

int runRecordingsCommand(const Subcommand& command, core::IRecordingStore& store, core::IContactStore& contacts,
                         const std::filesystem::path& directory, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
        case SubcommandKind::recordingsList: {
            // An address book that cannot be read leaves the names as the calls brought them.
            std::vector<core::Contact> people;
            // A store failure on the contacts is not an error here: the list goes ahead with the
            // recorded names.
            if (contacts.contacts(people) != StoreStatus::ok)
                return listRecordings(command.recordingsQuery, store, nullptr, out, err);
            // The book lives on the stack until listRecordings returns, which keeps the pointer
            // passed to it valid.
            const core::ContactBook book(std::move(people));
            return listRecordings(command.recordingsQuery, store, &book, out, err);
        }
        case SubcommandKind::recordingsForget: return forgetRecording(command.identifier, store, directory, out, err);
        case SubcommandKind::recordingsLog: return showAccessLog(command.identifier, store, out, err);
        case SubcommandKind::recordingsPin: return setPinned(command.identifier, true, store, out, err);
        case SubcommandKind::recordingsUnpin: return setPinned(command.identifier, false, store, out, err);
        case SubcommandKind::recordingsSweep: return sweep(command.retention, store, directory, out, err);
        // Any kind that is not a recordings kind returns 1.
        default: return 1;
    }
}

}  // namespace kelvane::cli
