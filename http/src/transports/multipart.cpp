/*
 * Builds a multipart/form-data body as a list of sized pieces and streams it to cpp-httplib
 * without loading any file into memory. multipartOf puts every in-memory part first, joined into
 * one text piece. Each file part follows as its header, the file itself and a closing line break,
 * and the closing boundary comes last, so the total size is known before sending. providerFor
 * wraps such a body in a content provider that finds the piece holding each offset httplib asks
 * for and writes from there, reopening a file only when the piece changes.
 */
#include "kelvane/http/transports/multipart.h"

#include <openssl/rand.h>

#include <memory>
#include <system_error>

#include "file_slices.h"
#include "kelvane/core/services/header_safety.h"

namespace kelvane::http {
namespace {

// cpp-httplib's form of boundary, with its random part from the system's CSPRNG.
std::string freshBoundary() {
    static constexpr std::string_view kDigits =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The fixed prefix is 29 characters long, so the loop adds 16 random ones for 45 in all.
    std::string boundary = "--cpp-httplib-multipart-data-";
    // Rejected bytes can leave a round short, so another 32 bytes are drawn until all 16
    // characters are in.
    while (boundary.size() < 29 + 16) {
        unsigned char bytes[32];
        // If the random source fails, an exception is thrown rather than a boundary built from
        // other bytes.
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            throw std::system_error(EIO, std::generic_category(), "RAND_bytes");
        for (const unsigned char b : bytes) {
            // 248 is the largest multiple of 62 below 256: beyond it a letter would come up more often.
            if (b < 248 && boundary.size() < 29 + 16) boundary += kDigits[b % 62];
        }
    }
    return boundary;
}

// A quoted form field cannot be closed or broken over lines by the text inside it.
std::string quotable(const std::string& text) {
    // For example a name of a"b becomes a%22b, and a line break in a file name becomes %0A.
    std::string out;
    for (const char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::string itemHeader(const std::string& boundary, const core::HttpPart& part) {
    std::string header =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quotable(part.name) + "\"";
    if (!part.fileName.empty()) header += "; filename=\"" + quotable(part.fileName) + "\"";
    header += "\r\n";
    // The content type goes through headerSafeValue because it is written into the part's header
    // lines.
    if (!part.contentType.empty())
        header += "Content-Type: " + core::headerSafeValue(part.contentType) + "\r\n";
    header += "\r\n";
    return header;
}

std::uint64_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file whose size cannot be read counts as 0 bytes in the total.
    return error ? 0 : size;
}

Piece textPiece(std::string text) {
    const auto size = text.size();
    return Piece{std::move(text), {}, size};
}

}  // namespace

Multipart multipartOf(const std::vector<core::HttpPart>& parts) {
    Multipart body;
    const std::string boundary = freshBoundary();
    body.contentType = "multipart/form-data; boundary=" + boundary;

    std::string texts;
    // Text parts keep their order among themselves, but all of them come before any file part,
    // whatever order the parts arrived in.
    for (const auto& part : parts)
        if (part.file.empty()) texts += itemHeader(boundary, part) + part.data + "\r\n";
    if (!texts.empty()) body.pieces.push_back(textPiece(std::move(texts)));

    for (const auto& part : parts) {
        if (part.file.empty()) continue;
        body.pieces.push_back(textPiece(itemHeader(boundary, part)));
        body.pieces.push_back(Piece{{}, part.file, sizeOf(part.file)});
        body.pieces.push_back(textPiece("\r\n"));
    }
    body.pieces.push_back(textPiece("--" + boundary + "--\r\n"));

    // The total is the sum of the piece sizes, and the provider walks the same sizes, so both
    // agree on where each piece begins.
    for (const auto& piece : body.pieces) body.size += piece.size;
    return body;
}

httplib::ContentProvider providerFor(Multipart body, std::function<bool()> abandoned) {
    struct State {
        Multipart body;
        std::function<bool()> abandoned;
        std::ifstream in;
        std::filesystem::path open;
    };
    // The state is shared by every copy of the returned provider, and the open file stream is kept
    // between calls.
    auto state = std::make_shared<State>();
    state->body = std::move(body);
    state->abandoned = std::move(abandoned);
    return [state](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        // Returning false tells httplib to stop sending the body.
        if (state->abandoned && state->abandoned()) return false;
        std::uint64_t start = 0;
        for (const auto& piece : state->body.pieces) {
            // Whole pieces before the offset are skipped: with pieces of 100 and 50 bytes, offset
            // 120 lands in the second with within = 20.
            if (offset >= start + piece.size) {
                start += piece.size;
                continue;
            }
            const std::uint64_t within = offset - start;
            if (piece.file.empty()) {
                // Only the rest of one text piece goes out per call; httplib calls again with the
                // offset moved on by what was written.
                sink.write(piece.text.data() + within, piece.text.size() - within);
                return true;
            }
            if (state->open != piece.file) {
                state->in.close();
                // clear() resets fail bits left by the previous file so the new open and reads
                // start fresh.
                state->in.clear();
                state->in.open(piece.file, std::ios::binary);
                state->open = piece.file;
            }
            if (!state->in.is_open()) return false;
            return sendFileSlice(state->in, within, piece.size, sink);
        }
        // An offset past every piece writes nothing.
        return true;
    };
}

}  // namespace kelvane::http
