#pragma once

#include <QString>

#include "kelvane/core/ai/stored_lists.h"

namespace kelvane::ui {

// The editors show name-value pairs as one "name = value" line per pair, and read typed text back
// the same way: lines without a name before their first "=" are dropped, order is kept.
core::Parameters parseParams(const QString& text);
QString paramsText(const core::Parameters& pairs);

}  // namespace kelvane::ui
