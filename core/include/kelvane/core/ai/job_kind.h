#pragma once

#include <optional>
#include <string_view>

namespace kelvane::core {

// What a persistent job does; `remove` is the "delete" job.
enum class JobKind { transcribe = 0, generate = 1, remove = 2 };

// "transcribe", "generate", "delete"; "transcribe" for a value out of range.
std::string_view toString(JobKind kind);
std::optional<JobKind> parseJobKind(std::string_view text);

}  // namespace kelvane::core
