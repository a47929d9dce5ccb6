/*
 * Describes how one id list became another when, after their shared prefix, a run of old ids was
 * cut, the old tail follows unchanged and new ids may only trail it; anything else gives nothing.
 */
#include "kelvane/ui/text/splice.h"

#include <cstddef>

namespace kelvane::ui {

std::optional<Splice> spliceBetween(const std::vector<std::string>& oldIds, const std::vector<std::string>& newIds) {
    const std::size_t nOld = oldIds.size();
    const std::size_t nNew = newIds.size();
    std::size_t head = 0;
    while (head < nOld && head < nNew && oldIds[head] == newIds[head]) ++head;
    if (head == nOld) return std::nullopt;

    std::size_t removed = nOld - head;
    if (head < nNew) {
        std::size_t j = head + 1;
        while (j < nOld && oldIds[j] != newIds[head]) ++j;
        if (j == nOld) return std::nullopt;
        removed = j - head;
    }
    const std::size_t kept = nOld - head - removed;
    if (nNew < head + kept) return std::nullopt;
    for (std::size_t k = 0; k < kept; ++k)
        if (oldIds[head + removed + k] != newIds[head + k]) return std::nullopt;
    // Old a,b,c and new a,c,x give prefix 1, removed 1, appended 1.
    return Splice{static_cast<int>(head), static_cast<int>(removed), static_cast<int>(nNew - head - kept)};
}

}  // namespace kelvane::ui
