/*
 * A small XML reader for dialog-info bodies: Reader walks the text once with a single position,
 * building XmlElement trees of name, attributes, joined text and children. It refuses DOCTYPE and
 * any named entity beyond the five predefined ones, caps nesting at kXmlDepthLimit and children at
 * 4096 per element, and fails the whole document on any error rather than returning a part.
 */
#include "trace/dialog_info_xml.h"

namespace kelvane::sip {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameChar(char c) {
    // Bytes of 0x80 and above are taken as name characters, so UTF-8 names pass without decoding.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// Encodes a code point as UTF-8; for example 0xE9 gives the two bytes C3 A9.
void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The root may be followed only by comments, processing instructions and space, and the text
    // must be used up, so trailing bytes fail.
    std::optional<XmlElement> document() {
        if (!prolog()) return std::nullopt;
        if (!at("<")) return std::nullopt;
        auto root = element(0);
        if (!root || !misc()) return std::nullopt;
        if (pos_ != text_.size()) return std::nullopt;
        return root;
    }

private:
    // substr clamps at the end, so a match past the text is false.
    bool at(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }
    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }
    bool skipPast(std::string_view end) {
        const auto found = text_.find(end, pos_);
        if (found == std::string_view::npos) return false;
        pos_ = found + end.size();
        return true;
    }

    // Declaration, comments and processing instructions before the root; never a DOCTYPE.
    bool prolog() {
        // A leading UTF-8 byte order mark is skipped.
        if (at("\xEF\xBB\xBF")) pos_ += 3;
        return misc();
    }
    bool misc() {
        for (;;) {
            skipSpace();
            // Processing instructions, the declaration among them, are skipped unread.
            if (at("<?")) {
                if (!skipPast("?>")) return false;
            } else if (at("<!--")) {
                if (!comment()) return false;
            } else if (at("<!")) {
                return false;  // DOCTYPE and the like: no DTD is read
            } else {
                return true;
            }
        }
    }
    bool comment() {
        pos_ += 4;
        const auto end = text_.find("--", pos_);
        // The first -- must close the comment, as XML forbids -- inside one.
        if (end == std::string_view::npos || text_.substr(end, 3) != "-->") return false;
        pos_ = end + 3;
        return true;
    }

    std::optional<std::string> name() {
        const auto begin = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        // An empty name fails, as when a tag starts with a space.
        if (pos_ == begin) return std::nullopt;
        return std::string(text_.substr(begin, pos_ - begin));
    }

    // Character data up to `stop`, with references resolved; refuses any other entity.
    bool characters(std::string& out, char stop) {
        while (pos_ < text_.size() && text_[pos_] != stop) {
            const char c = text_[pos_];
            // Inside an attribute value a raw < is refused.
            if (stop != '<' && c == '<') return false;
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            const auto semi = text_.find(';', pos_);
            // A reference longer than 12 characters up to its semicolon is refused.
            if (semi == std::string_view::npos || semi - pos_ > 12) return false;
            const std::string_view ref = text_.substr(pos_ + 1, semi - pos_ - 1);
            pos_ = semi + 1;
            if (ref == "lt")
                out += '<';
            else if (ref == "gt")
                out += '>';
            else if (ref == "amp")
                out += '&';
            else if (ref == "quot")
                out += '"';
            else if (ref == "apos")
                out += '\'';
            else if (ref.size() >= 2 && ref[0] == '#') {
                unsigned long code = 0;
                // Only a lowercase x marks hexadecimal, so &#X41; fails while &#x41; gives A.
                const bool hex = ref[1] == 'x';
                const std::string_view digits = ref.substr(hex ? 2 : 1);
                if (digits.empty()) return false;
                for (const char d : digits) {
                    int v = -1;
                    if (d >= '0' && d <= '9')
                        v = d - '0';
                    else if (hex && d >= 'a' && d <= 'f')
                        v = d - 'a' + 10;
                    else if (hex && d >= 'A' && d <= 'F')
                        v = d - 'A' + 10;
                    if (v < 0) return false;
                    code = code * (hex ? 16 : 10) + static_cast<unsigned long>(v);
                    // Checked after each digit, so a long run of digits fails before the value can
                    // overflow.
                    if (code > 0x10FFFF) return false;
                }
                // NUL and surrogate halves are not characters and are refused.
                if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
                appendUtf8(out, code);
            } else {
                return false;  // an entity a DTD would define: never expanded
            }
        }
        return true;
    }

    std::optional<XmlElement> element(std::size_t depth) {
        // Depth starts at 0 for the root, so at most kXmlDepthLimit levels nest.
        if (depth >= kXmlDepthLimit) return std::nullopt;
        ++pos_;  // '<'
        XmlElement element;
        auto tag = name();
        if (!tag) return std::nullopt;
        element.name = std::move(*tag);
        for (;;) {
            // Whether space came before this point: each attribute must be separated from the name
            // or the previous value.
            const bool spaced = pos_ < text_.size() && isSpace(text_[pos_]);
            skipSpace();
            if (at("/>")) {
                pos_ += 2;
                return element;
            }
            if (at(">")) {
                ++pos_;
                break;
            }
            if (!spaced) return std::nullopt;
            auto key = name();
            if (!key) return std::nullopt;
            skipSpace();
            if (!at("=")) return std::nullopt;
            ++pos_;
            skipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return std::nullopt;
            const char quote = text_[pos_++];
            std::string value;
            // The value must end at its own quote; running off the text fails.
            if (!characters(value, quote) || pos_ >= text_.size()) return std::nullopt;
            ++pos_;
            // A repeated attribute name fails the element.
            if (element.attribute(*key) != nullptr) return std::nullopt;
            element.attributes.emplace_back(std::move(*key), std::move(value));
        }
        for (;;) {
            if (pos_ >= text_.size()) return std::nullopt;
            if (at("</")) {
                pos_ += 2;
                auto closing = name();
                // Space is allowed between the closing name and >, and the name must match the
                // open tag.
                skipSpace();
                if (!closing || *closing != element.name || !at(">")) return std::nullopt;
                ++pos_;
                return element;
            }
            if (at("<!--")) {
                if (!comment()) return std::nullopt;
            } else if (at("<![CDATA[")) {
                pos_ += 9;
                const auto end = text_.find("]]>", pos_);
                if (end == std::string_view::npos) return std::nullopt;
                // CDATA is appended raw, with no reference resolution.
                element.text.append(text_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (at("<?")) {
                if (!skipPast("?>")) return std::nullopt;
            } else if (at("<!")) {
                return std::nullopt;
            } else if (at("<")) {
                // A 4097th child fails the document.
                auto child = element.children.size() < 4096 ? this->element(depth + 1) : std::nullopt;
                if (!child) return std::nullopt;
                element.children.push_back(std::move(*child));
            } else if (!characters(element.text, '<')) {
                return std::nullopt;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Linear search; the first attribute with the name wins, though the reader never stores two.
const std::string* XmlElement::attribute(std::string_view wanted) const {
    for (const auto& [key, value] : attributes) {
        if (key == wanted) return &value;
    }
    return nullptr;
}

// Parses a whole document or returns nothing.
std::optional<XmlElement> readXml(std::string_view document) {
    return Reader(document).document();
}

}  // namespace kelvane::sip
