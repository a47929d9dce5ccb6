#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane::sip {

// A small, strict XML reader for the documents a PBX sends: elements, attributes, text, CDATA,
// comments and processing instructions. A document type declaration, an entity other than XML's five
// or a character reference, or anything not well-formed refuses the whole document. Names keep their
// namespace prefixes.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // the element's own character data, concatenated

    const std::string* attribute(std::string_view name) const;
};

inline constexpr std::size_t kXmlDepthLimit = 32;

std::optional<XmlElement> readXml(std::string_view document);

}  // namespace kelvane::sip
