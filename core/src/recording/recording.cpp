/*
 * Gives RecordingSource and RecordingAccess their texts from tables in enumeration order, with
 * fallbacks for values out of range. Also holds small Recording predicates and the rule for
 * keeping a person's edits when a row is rebuilt.
 */
#include "kelvane/core/recording/recording.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kSourceTexts{"native", "external", "imported"};
constexpr std::array<std::string_view, 5> kAccessTexts{"created", "played", "exported", "deleted", "expired"};

}  // namespace

std::string_view toString(RecordingSource source) {
    return model_text::textOf(kSourceTexts, source, "native");
}

std::optional<RecordingSource> parseRecordingSource(std::string_view text) {
    return model_text::valueOf<RecordingSource>(kSourceTexts, text);
}

std::string_view toString(RecordingAccess access) {
    return model_text::textOf(kAccessTexts, access, "played");
}

bool Recording::hasAudio() const {
    // Only the row is checked: a row not deleted and naming a file counts, whether or not the file
    // exists.
    return !isDeleted() && !file_path.empty();
}

bool Recording::isDeleted() const {
    // A deleted_at at the epoch means not deleted; any other time marks a deletion.
    return deleted_at.time_since_epoch().count() != 0;
}

void keepWhatAPersonChanged(const Recording& stored, Recording& fresh) {
    fresh.title = stored.title;
    fresh.pinned = stored.pinned;
    // Rows not from a native source also keep their stored remote name; native rows take the fresh
    // one.
    if (fresh.source != RecordingSource::native) fresh.remote_name = stored.remote_name;
}

}  // namespace kelvane::core
