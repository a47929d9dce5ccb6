/*
 * Tests OpenSslSignatures, which checks Ed25519 signatures given as base64 text and computes
 * SHA-256 digests of files as lowercase hex. The RFC vectors, a key and signature made by the
 * openssl command line, and a table of malformed inputs go through verify. Inputs are built with a
 * local hex decoder and a padded base64 encoder. Reference outputs come from shell commands run
 * through popen. digest is compared with sha256sum on an empty file and on a large random file,
 * and is expected to give an empty string for paths it cannot read.
 */
#include "kelvane/http/transports/openssl_signatures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "test_folder.h"

namespace kelvane::http {
namespace {

namespace fs = std::filesystem;

// Decodes two hex digits at a time. An odd last digit is dropped, and "" gives no bytes, which is
// how the first vector's empty message is made.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Standard base64 with '=' padding: every 3 bytes become 4 characters. For example, bytes af 82
// give 43, 56 and 8, which encode as "r4I=".
std::string base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The unsigned char cast stops bytes at or above 0x80 from spreading sign bits into the
        // chunk.
        unsigned chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // A missing second or third byte is written as '=' rather than as a character of zeros.
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// The standard output of a command run through the shell.
std::string outputOf(const std::string& command) {
    std::string out;
    // If the command cannot be started, the result is an empty string.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, count);
        ::pclose(pipe);
    }
    return out;
}

// All three fields are hex text and are decoded before use.
struct Vector {
    std::string key;
    std::string message;
    std::string signature;
};

// RFC 8032, section 7.1, tests 1 to 3.
const Vector kVectors[] = {
    {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
     "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
    {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
     "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
    {"fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
     "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
};

TEST(UpdateSignatures, AcceptsTheRfcVectorsAndNothingAltered) {
    OpenSslSignatures signatures;
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.key);
        const std::string key = base64(fromHex(v.key));
        const std::string signature = base64(fromHex(v.signature));
        const std::string message = fromHex(v.message);
        // The vector as published must pass.
        EXPECT_TRUE(signatures.verify(message, signature, key));
        // One extra byte on the message must fail.
        EXPECT_FALSE(signatures.verify(message + "x", signature, key));
        std::string otherSignature = fromHex(v.signature);
        // Flips the lowest bit of the signature's eleventh byte.
        otherSignature[10] ^= 1;
        EXPECT_FALSE(signatures.verify(message, base64(otherSignature), key));
        // Uses a key from another vector: vector 1's key for vector 0, and vector 0's key for the
        // others.
        EXPECT_FALSE(signatures.verify(message, signature, base64(fromHex(kVectors[0].key == v.key
                                                                               ? kVectors[1].key
                                                                               : kVectors[0].key))));
    }
}

TEST(UpdateSignatures, AcceptsWhatOpensslSignsWithLineBreaksAndPadding) {
    TestFolder folder;
    const std::string message = "{\"version\":\"2.4.1\",\"packages\":[]}\n";
    std::ofstream(folder / "manifest", std::ios::binary) << message;
    const std::string quiet = " 2>/dev/null";
    // Needs the openssl command on PATH. Its stderr is discarded, so a failure shows only as a
    // nonzero status.
    ASSERT_EQ(std::system(("openssl genpkey -algorithm ed25519 -out '" + (folder / "key.pem").string() + "'" +
                           quiet).c_str()),
              0);
    // -rawin signs the message bytes themselves, which Ed25519 in pkeyutl requires.
    ASSERT_EQ(std::system(("openssl pkeyutl -sign -rawin -inkey '" + (folder / "key.pem").string() + "' -in '" +
                           (folder / "manifest").string() + "' -out '" + (folder / "sig").string() + "'" + quiet)
                              .c_str()),
              0);
    // The public key's DER form ends with the 32 raw bytes; openssl's base64 breaks lines at 64.
    const std::string der = outputOf("openssl pkey -in '" + (folder / "key.pem").string() + "' -pubout -outform DER");
    ASSERT_GE(der.size(), 32u);
    // Takes the raw 32-byte public key off the end of the DER.
    const std::string key = base64(der.substr(der.size() - 32));
    // A 64-byte signature is 88 base64 characters ending in "==". Wrapped at 64, it spans two
    // lines of 64 and 24.
    const std::string signature = outputOf("openssl base64 -in '" + (folder / "sig").string() + "'");
    // The first newline is not the final one, so the text really does contain a line break.
    ASSERT_NE(signature.find('\n'), signature.size() - 1) << "expected a wrapped signature";
    ASSERT_NE(signature.find("=="), std::string::npos);

    OpenSslSignatures signatures;
    EXPECT_TRUE(signatures.verify(message, signature, key));
    std::string crlf;
    // Turns every LF into CRLF.
    for (const char c : signature) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Line breaks of either kind, surrounding newlines and an extra '=' at each end are all
    // expected to be tolerated.
    EXPECT_TRUE(signatures.verify(message, "=" + crlf + "=", "\n" + key + "\r\n"));
    // Dropping the message's first byte must fail.
    EXPECT_FALSE(signatures.verify(message.substr(1), signature, key));
}

TEST(UpdateSignatures, RefusesMalformedKeysAndSignatures) {
    const Vector& v = kVectors[2];
    const std::string key = fromHex(v.key);
    const std::string signature = fromHex(v.signature);
    const std::string message = fromHex(v.message);
    // URL-safe base64 replaces '+' with '-' and '/' with '_'.
    std::string urlSafe = base64(signature);
    for (auto& c : urlSafe) c = c == '+' ? '-' : c == '/' ? '_' : c;
    // Guards against a vacuous case: the signature's base64 must contain '+' or '/' for the
    // URL-safe form to differ.
    ASSERT_NE(urlSafe, base64(signature));
    struct Case {
        std::string what;
        std::string signature;
        std::string key;
    } cases[] = {
        {"a 31-byte key", base64(signature), base64(key.substr(0, 31))},
        {"a 33-byte key", base64(signature), base64(key + "k")},
        {"a 63-byte signature", base64(signature.substr(0, 63)), base64(key)},
        {"a 65-byte signature", base64(signature + "s"), base64(key)},
        {"URL-safe base64", urlSafe, base64(key)},
        {"a blank in the key", base64(signature), base64(key).insert(4, " ")},
        {"a tab in the signature", base64(signature).insert(8, "\t"), base64(key)},
        {"an empty key", base64(signature), ""},
        {"an empty signature", "", base64(key)},
        {"a signature of zeros", base64(std::string(64, '\0')), base64(key)},
    };
    OpenSslSignatures signatures;
    // The unaltered pair must pass, so each refusal below comes from its one alteration.
    ASSERT_TRUE(signatures.verify(message, base64(signature), base64(key)));
    for (const auto& c : cases) EXPECT_FALSE(signatures.verify(message, c.signature, c.key)) << c.what;
}

TEST(UpdateSignatures, DigestsFilesAsSha256sumDoes) {
    TestFolder folder;
    std::ofstream(folder / "empty", std::ios::binary).flush();
    // A fixed seed keeps the file the same on every run.
    std::mt19937 random(11);
    // 5 << 20 is 5,242,880, so the file holds 5,243,003 bytes.
    std::string bytes((5 << 20) + 123, '\0');
    // Only the low byte of each 32-bit draw is kept.
    for (auto& byte : bytes) byte = static_cast<char>(random());
    std::ofstream(folder / "package", std::ios::binary) << bytes;

    OpenSslSignatures signatures;
    // The known SHA-256 of empty input.
    EXPECT_EQ(signatures.digest(folder / "empty"), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // sha256sum prints the hex digest before the file name, so its first 64 characters are the
    // digest.
    const std::string expected = outputOf("sha256sum '" + (folder / "package").string() + "'").substr(0, 64);
    // Fails here if sha256sum is missing or printed nothing.
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(signatures.digest(folder / "package"), expected);
    // A missing file gives an empty string, not an exception.
    EXPECT_EQ(signatures.digest(folder / "missing"), "");
    EXPECT_EQ(signatures.digest(folder / ""), "");  // the folder itself cannot be read as a file
}

}  // namespace
}  // namespace kelvane::http
