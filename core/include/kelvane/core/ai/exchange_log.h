#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// The bodies of recent model exchanges by artefact id, in memory only: an entry goes an hour after its
// last step, and the least recently touched go while the bodies add up to more than 16 MiB. One
// process-wide mutex serialises every call; any thread. Headers are never kept, only bodies.
namespace kelvane::core::exchange {

// Adds one step; an empty id adds nothing. A body that is JSON is kept as its value, any other as a
// string, an empty one as null.
void keep(std::string_view artifactId, int part, int of, std::string_view request, std::string_view response);
bool kept(std::string_view artifactId);
// The entry's document indented by two spaces; empty for an id not held. Never throws.
std::string readBack(std::string_view artifactId);
void forgetAll();
// Applies the age and size limits now.
void sweep();
// Replaces the clock the limits are judged by; an empty function brings back the steady clock.
void setClock(std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace kelvane::core::exchange
