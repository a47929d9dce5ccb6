/*
 * Turns the outcome of one HTTP exchange into a recognition status and an error sentence, and
 * masks a secret in text that will be shown or logged. A status of 0 means no answer came, so the
 * transport's error text decides between timeout and unavailable. A 429 is split by the body's
 * wording, through outOfCredit, into an account problem or a temporary one.
 */
#include "kelvane/http/providers/answer_status.h"

#include <array>

namespace kelvane::http {

namespace streaming {

bool outOfCredit(std::string_view body) {
    static constexpr std::array<std::string_view, 10> kPhrases{"insufficient_quota",
                                                               "insufficient quota",
                                                               "no credits",
                                                               "out of credits",
                                                               "exceeded your current quota",
                                                               "quota exceeded",
                                                               "billing",
                                                               "payment required",
                                                               "add funds",
                                                               "top up"};
    // Only ASCII letters are lower-cased, so a phrase matches in any case, for example "Billing
    // hard limit reached" gives true.
    std::string text(body);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto phrase : kPhrases)
        if (text.find(phrase) != std::string::npos) return true;
    return false;
}

}  // namespace streaming

core::AsrStatus asrStatusFor(const core::HttpResponse& response, Unprocessable unprocessable) {
    using core::AsrStatus;
    const int status = response.status;
    if (status == 0) {
        const std::string& error = response.error;
        // These are substring tests, so "imeout" catches both "Timeout" and "ConnectionTimeout".
        for (const std::string_view word : {"imeout", "Read", "Write"})
            if (error.find(word) != std::string::npos) return AsrStatus::timeout;
        return AsrStatus::unavailable;
    }
    if (status >= 200 && status <= 299) return AsrStatus::ok;
    switch (status) {
        case 400:
        case 404:
            return AsrStatus::unsupported;
        case 422:
            return unprocessable == Unprocessable::unsupported ? AsrStatus::unsupported : AsrStatus::failed;
        case 401:
        case 403:
            return AsrStatus::unauthorised;
        case 408:
            return AsrStatus::timeout;
        case 413:
            return AsrStatus::tooLarge;
        case 429:
            // Quota or payment wording makes a 429 unauthorised, because trying again will not
            // help; any other 429 is unavailable, like a 5xx.
            return streaming::outOfCredit(response.body) ? AsrStatus::unauthorised : AsrStatus::unavailable;
        default:
            // For example 418 gives failed and 503 gives unavailable; 1xx and 3xx codes also give
            // failed.
            return status >= 500 ? AsrStatus::unavailable : AsrStatus::failed;
    }
}

std::string errorSentence(const core::HttpResponse& response, std::string serviceText) {
    if (!serviceText.empty()) return serviceText;
    // The service's own text always wins; with no answer the transport's error is returned as is,
    // and it may be empty.
    if (response.status != 0) return "the provider answered " + std::to_string(response.status);
    return response.error;
}

std::string withoutSecret(std::string text, std::string_view secret) {
    // Secrets shorter than 8 characters are left in place.
    if (secret.size() < 8) return text;
    static constexpr std::string_view kMask = "…";
    // Searching resumes just past the inserted mask, so the mask is never scanned again;
    // "keyABCDEFGHkey" with secret "ABCDEFGH" becomes "key…key".
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kMask.size()))
        text.replace(at, secret.size(), kMask);
    return text;
}

}  // namespace kelvane::http
