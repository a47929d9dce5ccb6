#pragma once

#include <QString>
#include <QVariantMap>

#include <string>

#include "kelvane/core/calls/call_model.h"

// Conversions the call view model's three files share.
namespace kelvane::ui::calls {

// Text as received, UTF-8 to QString; an ill-formed sequence becomes U+FFFD. Never markup.
inline QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

inline bool isActive(const core::CallInfo& call) {
    return call.state == core::CallState::active;
}

inline bool isEnded(const core::CallInfo& call) {
    return call.state == core::CallState::ended;
}

inline bool ringsIn(const core::CallInfo& call) {
    return call.state == core::CallState::ringingIn;
}

}  // namespace kelvane::ui::calls
