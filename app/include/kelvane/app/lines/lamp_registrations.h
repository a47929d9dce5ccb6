#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <string>

namespace kelvane::ui {

// What the busy-lamp controller is told after the accounts changed: every account of the list (its "id")
// with whether it is registered, in key order, so an account that went down is sent false in the same job.
std::map<std::string, bool> lampRegistrations(const QVariantList& accounts,
                                              const std::function<bool(const QString& key)>& registered);

}  // namespace kelvane::ui
