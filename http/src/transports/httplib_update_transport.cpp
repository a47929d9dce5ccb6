/*
 * Fetches an update manifest as text and downloads an update package to a file, both over
 * cpp-httplib GETs. Redirects are followed here, one hop at a time up to kMostRedirects, and each
 * hop gets a fresh client made by clientFor(). fetch() keeps at most 262144 bytes of manifest.
 * download() writes the package into a file that only the owner can read and write. It reports
 * progress against the announced length, and it removes the file on any failure, including an
 * abandon from the progress callback.
 */
#include "kelvane/http/transports/httplib_update_transport.h"

#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <memory>

#include "client_setup.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/http/transports/machine_trust.h"
#include "redirects.h"

namespace kelvane::http {
namespace {

// The most manifest text fetch() keeps: 262144 bytes, which is 256 KiB.
constexpr std::size_t kManifestCap = 262144;

bool success(int status) {
    return status >= 200 && status <= 299;
}

// A client for one hop, judged for that hop's own host.
std::unique_ptr<httplib::Client> clientFor(const SplitUrl& at, std::chrono::seconds timeout,
                                           const std::filesystem::path& caFile) {
    // A new client is built for each hop, so certificates and trust are checked against the host
    // of that hop, not of the first address.
    auto client = std::make_unique<httplib::Client>(at.base);
    // With no CA file given, the machine's trust store decides instead.
    if (caFile.empty()) {
        trustTheMachine(*client, at.host);
    } else {
        // The library checks the host name itself once verification is on.
        client->set_ca_cert_path(caFile.string(), "");
        client->enable_server_certificate_verification(true);
    }
    limitTo(*client, timeout);
    client->set_default_headers({{"User-Agent", std::string(core::userAgent())}});
    return client;
}

// The Content-Length of the answer; 0 when it announced none.
std::uint64_t announcedLength(const httplib::Response& response) {
    // Text that is not entirely digits, such as "12a" or an empty value, counts as 0. So does a
    // number too large for 64 bits.
    const std::string text = response.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), length);
    return failure == std::errc() && end == text.data() + text.size() ? length : 0;
}

// Where one GET ended.
struct Hop {
    int status = 0;  // 0 when no answer came
    std::string location;
    httplib::Error error = httplib::Error::Success;
};

}  // namespace

core::Fetched HttplibUpdateTransport::fetch(const std::string& url) {
    core::Fetched fetched;
    SplitUrl at = split(url);
    if (!at.ok) {
        fetched.error = "the update address is not a URL this can open: " + url;
        return fetched;
    }
    // A redirect is refused when hop equals kMostRedirects, so at most kMostRedirects redirects
    // are followed.
    for (int hop = 0;; ++hop) {
        std::string text;
        bool tooBig = false;
        const auto client = clientFor(at, timeout_, caFile_);
        // text is new on each hop, so the body of a redirect is not carried into the next hop.
        const httplib::Result answer = client->Get(at.path, [&](const char* data, std::size_t size) {
            if (text.size() + size > kManifestCap) {
                tooBig = true;
                return false;
            }
            text.append(data, size);
            return true;
        });
        // Checked before the result, because stopping the receiver also makes the library report
        // an error.
        if (tooBig) {
            fetched.error = "the update server answered with more than a manifest can be";
            return fetched;
        }
        if (!answer) {
            fetched.error = "no answer from the update server: " + httplib::to_string(answer.error());
            return fetched;
        }
        // A redirect whose Location cannot be used falls through and is reported with its 3xx
        // status, which does not count as success.
        if (redirects(answer->status)) {
            const SplitUrl next = redirected(at, answer->get_header_value("Location"));
            if (next.ok) {
                if (hop == kMostRedirects) {
                    fetched.error = "no answer from the update server: " +
                                    httplib::to_string(httplib::Error::ExceedRedirectCount);
                    return fetched;
                }
                at = next;
                continue;
            }
        }
        fetched.status = answer->status;
        fetched.text = std::move(text);
        fetched.ok = success(answer->status);
        if (!fetched.ok) fetched.error = "the update server answered " + std::to_string(answer->status);
        return fetched;
    }
}

bool HttplibUpdateTransport::download(const std::string& url, const std::filesystem::path& target,
                                      const Progress& progress, std::string& error) {
    error.clear();
    SplitUrl at = split(url);
    if (!at.ok) {
        error = "the download address is not a URL this can open";
        return false;
    }
    // Truncating means a failed download never leaves old bytes behind with new ones.
    core::OpenedFile opened = core::openOwnerOnly(target, core::OwnerOnlyOpen::truncate);
    // A file that was there keeps no execute bit or wider mode of its own.
    if (!opened.file.valid() || ::fchmod(opened.file.fd(), S_IRUSR | S_IWUSR) != 0) {
        if (opened.file.valid()) {
            opened.file.close();
            std::error_code ignored;
            std::filesystem::remove(target, ignored);
        }
        error = "could not open " + target.string() + " to write";
        return false;
    }
    core::FileHandle file = std::move(opened.file);

    bool abandoned = false;
    bool unwritten = false;
    Hop last;
    for (int hop = 0;; ++hop) {
        // Each hop starts with no status, location or error, so the loop's result describes only
        // the last hop.
        last = {};
        const auto client = clientFor(at, timeout_, caFile_);
        // The package as sent, so its size can be held to the manifest's and the total is honest.
        client->set_decompress(false);
        std::uint64_t received = 0;
        std::uint64_t total = 0;
        const httplib::Result answer = client->Get(
            at.path,
            [&](const httplib::Response& response) {
                // Only a package is written; a redirect or a refusal ends here with its status.
                last.status = response.status;
                if (redirects(response.status)) last.location = response.get_header_value("Location");
                // With no Content-Length, total is 0, and the progress callback receives 0 as the
                // total.
                total = announcedLength(response);
                return success(response.status);
            },
            // Reported here rather than by the library, which is silent about chunked bodies.
            [&](const char* data, std::size_t size) {
                if (!core::writeAll(file, std::string_view(data, size)).ok) {
                    unwritten = true;
                    return false;
                }
                received += size;
                // A false return from progress stops the transfer, and download() reports it as
                // abandoned.
                if (progress && !progress(received, total)) {
                    abandoned = true;
                    return false;
                }
                return true;
            });
        last.error = answer.error();
        // A 2xx answer always has a status, whether or not the library also reports an error.
        if (answer) last.status = answer->status;
        if (redirects(last.status)) {
            const SplitUrl next = redirected(at, last.location);
            if (next.ok) {
                if (hop == kMostRedirects) {
                    // A status of 0 means no answer, so the checks below report the redirect limit
                    // as the failure.
                    last = {0, {}, httplib::Error::ExceedRedirectCount};
                    break;
                }
                at = next;
                continue;
            }
        }
        break;
    }

    // A failed close can lose buffered bytes, so it counts as a failed write.
    if (!file.close()) unwritten = true;
    // The failures are checked in a fixed order. The user's abandon comes first, then disk
    // trouble, then the server's status, then transport errors. So a 404, which the header
    // callback stopped, is reported as 404 and not as the library's cancel.
    if (abandoned)
        error = "the download was abandoned";
    else if (unwritten)
        error = "the download could not be written to disk";
    else if (last.status != 0 && !success(last.status))
        error = "the server answered " + std::to_string(last.status) + " for the package";
    else if (last.error != httplib::Error::Success)
        error = "the download did not complete: " + httplib::to_string(last.error);
    else
        return true;
    // The partial or empty file is removed, so a failed download leaves nothing behind.
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

}  // namespace kelvane::http
