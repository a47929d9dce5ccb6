#pragma once

#include <QString>

#include <vector>

#include "kelvane/core/ai/provider_config.h"

namespace kelvane::ui {

// One provider type the editor offers, with what a new provider of it starts from.
struct ProviderTypeEntry {
    QString type;
    QString address;  // empty where the service runs wherever the user puts it
    QString model;
    bool hasNoModel = false;
    QString countries;  // two-letter codes separated by single blanks; empty offers it everywhere
};

// The recogniser or language-model types in the order the editor offers them.
const std::vector<ProviderTypeEntry>& providerTypes(core::ProviderKind kind);
// The entry of exactly that type in the kind's table, or null.
const ProviderTypeEntry* catalogueEntry(core::ProviderKind kind, const QString& type);
// The type's label, translated in the context "ProvidersViewModel"; an unknown type reads as the
// OpenAI-compatible one.
QString typeLabel(core::ProviderKind kind, const QString& type);

}  // namespace kelvane::ui
