/*
 * Gives registration states and error categories their text forms, decides which errors are worth
 * retrying, and turns a raw registration outcome into a categorised RegistrationError. Both tables
 * are indexed by enum value. printing and parsing share them through registrationTextOf and
 * parseOf.
 */
#include <array>
#include <utility>

#include "kelvane/core/lines/registration.h"

namespace kelvane::core {

namespace {

constexpr std::array<std::string_view, 5> kStateTexts = {"offline", "registering", "registered", "failed",
                                                         "unregistering"};

constexpr std::array<std::string_view, 11> kCategoryTexts = {"none",
                                                             "invalid-configuration",
                                                             "password-unavailable",
                                                             "authentication-rejected",
                                                             "forbidden",
                                                             "account-not-found",
                                                             "registrar-unreachable",
                                                             "domain-not-resolved",
                                                             "server-unavailable",
                                                             "certificate-not-trusted",
                                                             "unknown"};

template <typename Enum, std::size_t N>
std::string_view registrationTextOf(const std::array<std::string_view, N>& texts, Enum value) {
    // The widening cast lets negative underlying values be caught too; any value outside the table
    // prints as "unknown".
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return "unknown";
    return texts[static_cast<std::size_t>(index)];
}

template <typename Enum, std::size_t N>
std::optional<Enum> parseOf(const std::array<std::string_view, N>& texts, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i] == text) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

std::string_view toString(RegistrationState state) {
    return registrationTextOf(kStateTexts, state);
}

std::optional<RegistrationState> parseRegistrationState(std::string_view text) {
    return parseOf<RegistrationState>(kStateTexts, text);
}

std::string_view toString(RegistrationErrorCategory category) {
    return registrationTextOf(kCategoryTexts, category);
}

std::optional<RegistrationErrorCategory> parseRegistrationErrorCategory(std::string_view text) {
    return parseOf<RegistrationErrorCategory>(kCategoryTexts, text);
}

bool RegistrationError::isTransient() const {
    // Network and server trouble, and errors nobody could classify, count as transient.
    // Credential, permission, account, certificate and configuration errors do not.
    switch (category) {
        case RegistrationErrorCategory::registrarUnreachable:
        case RegistrationErrorCategory::domainNotResolved:
        case RegistrationErrorCategory::serverUnavailable:
        case RegistrationErrorCategory::unknown:
            return true;
        default:
            return false;
    }
}

// A transport failure decides the category before the status is looked at. Examples with no
// transport failure: 408 gives registrarUnreachable, 503 gives serverUnavailable, and 486 or 0
// gives unknown.
RegistrationError classify(const RegistrationOutcome& outcome) {
    if (outcome.registered) return {};
    RegistrationError error;
    error.status = outcome.status;
    error.text = outcome.reason;
    switch (outcome.transportFailure) {
        case TransportFailure::timedOut:
        case TransportFailure::unreachable:
            error.category = RegistrationErrorCategory::registrarUnreachable;
            break;
        case TransportFailure::nameNotResolved:
            error.category = RegistrationErrorCategory::domainNotResolved;
            break;
        case TransportFailure::certificateNotTrusted:
            error.category = RegistrationErrorCategory::certificateNotTrusted;
            break;
        case TransportFailure::none:
            switch (outcome.status) {
                case 401:
                case 407:
                    error.category = RegistrationErrorCategory::authenticationRejected;
                    break;
                case 403:
                    error.category = RegistrationErrorCategory::forbidden;
                    break;
                case 404:
                    error.category = RegistrationErrorCategory::accountNotFound;
                    break;
                case 408:
                    error.category = RegistrationErrorCategory::registrarUnreachable;
                    break;
                default:
                    error.category = outcome.status >= 500 && outcome.status <= 599
                                         ? RegistrationErrorCategory::serverUnavailable
                                         : RegistrationErrorCategory::unknown;
                    break;
            }
            break;
        default:
            // Any other transport failure value leaves the category none, even though the outcome
            // failed.
            error.category = RegistrationErrorCategory::none;
            break;
    }
    return error;
}

}  // namespace kelvane::core
