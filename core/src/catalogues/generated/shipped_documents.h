#pragma once

#include <span>
#include <string_view>

namespace kelvane::core::content::detail {

// One read-only JSON document compiled into the library.
struct ShippedDocument {
    std::string_view name;
    std::string_view bytes;
};

// Content documents first (named by language), then the country catalogues ("countries-" + language),
// both in the same language order. Defined in the generated shipped_documents.cpp.
std::span<const ShippedDocument> shippedDocuments();

}  // namespace kelvane::core::content::detail
