#pragma once

#include <string>
#include <vector>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

// The transcripts of recordings. At most one transcript of a recording is primary: the one the
// rest of the system reads, searches and answers from.
class ITranscriptStore {
public:
    virtual ~ITranscriptStore() = default;
    virtual StoreStatus save(Transcript& transcript) = 0;
    // Newest first, without segments; appended.
    virtual StoreStatus transcripts(const std::string& recordingId, std::vector<Transcript>& into) = 0;
    virtual StoreStatus transcript(const std::string& id, Transcript& into) = 0;
    virtual StoreStatus primaryTranscript(const std::string& recordingId, Transcript& into) = 0;
    virtual StoreStatus makePrimary(const std::string& id) = 0;
    // `files` gets the raw-answer file the caller deletes once this answered ok.
    virtual StoreStatus removeTranscript(const std::string& id, std::vector<std::string>& files) = 0;
    // Hits in primary transcripts of recordings not removed, best first; appended.
    virtual StoreStatus search(const TranscriptSearch& search, std::vector<TranscriptHit>& into) = 0;
    virtual StoreStatus transcriptLanguages(std::vector<std::string>& into) = 0;
};

}  // namespace kelvane::core
