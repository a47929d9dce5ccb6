#pragma once

#include <span>
#include <string_view>

namespace kelvane::storage {

// One owner's tables as it declares them to the store: every statement is repeatable, so the whole
// text may run again when the version rises.
struct Collection {
    std::string_view owner;
    int version = 0;
    std::string_view ddl;
};

// The texts live as long as the program.
Collection telephoneCollection();  // "kelvane" 1: calls
Collection directoryCollection();  // "directory" 1: contacts
Collection
mediaStorageCollection();         // "mediastorage" 2: recordings, their calls, stems, access log, tags, flags
Collection taxonomyCollection();  // "taxonomy" 1: dictionary entries
Collection transcriptionCollection();  // "transcription" 1: providers, jobs, transcripts and their index
Collection processingCollection();     // "processing" 2: templates, answers and their index, rules, usage
Collection realtimeCollection();       // "realtime" 1: live prompter sessions

// Every collection, in an order in which referenced tables come first.
std::span<const Collection> allCollections();

}  // namespace kelvane::storage
