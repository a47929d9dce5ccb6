/*
 * Maps each account's "id" to whether the registered callback reports it as registered. Entries
 * with no id are skipped, and every account reads false when no callback is given.
 */
#include "kelvane/app/lines/lamp_registrations.h"

#include <QVariantMap>

namespace kelvane::ui {

std::map<std::string, bool> lampRegistrations(const QVariantList& accounts,
                                              const std::function<bool(const QString& key)>& registered) {
    std::map<std::string, bool> out;
    for (const QVariant& account : accounts) {
        const QString key = account.toMap().value(QStringLiteral("id")).toString();
        if (key.isEmpty()) continue;
        // For a duplicate id the last entry's answer wins.
        out[key.toStdString()] = registered && registered(key);
    }
    return out;
}

}  // namespace kelvane::ui
