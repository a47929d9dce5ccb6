/*
 * Describes where an update channel's hosts live and maps delivery kinds to and from their text
 * names. A channel has default hosts plus extra hosts per country. hostsFor lists the defaults
 * first for manifest checks, downloadHostsFor puts the country's hosts first, and both drop
 * repeats, keeping the first. readChannelAddresses builds these lists from blank-separated text,
 * and Release::packageFor picks a release's package by the delivery's text name.
 */
#include "kelvane/core/services/update_channel.h"

#include <algorithm>

namespace kelvane::core {
namespace {

// Index i is the text of Delivery value i; toString and parseDelivery both rely on this order.
constexpr std::string_view kDeliveryTexts[] = {"source", "deb", "appimage", "installer", "dmg"};

// Appends in order and skips any address already present, so the first place an address appears
// wins.
void updateChannelAddOnce(std::vector<std::string>& list, const std::vector<std::string>& more) {
    for (const auto& address : more)
        if (std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
}

const std::vector<std::string>* countryHosts(const UpdateChannel& channel, const std::string& country) {
    // An empty country, or one with no entry, adds nothing.
    if (country.empty()) return nullptr;
    const auto found = channel.hostsByCountry.find(country);
    return found == channel.hostsByCountry.end() ? nullptr : &found->second;
}

// The pieces between single blanks, empty ones skipped.
std::vector<std::string_view> blankSeparated(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The <= lets a last piece with no blank after it be taken. "a  b" gives "a", then nothing for
    // the empty gap, then "b", and the loop ends when start reaches 5; an empty text gives no
    // pieces.
    while (start <= text.size()) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        if (blank > start) pieces.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return pieces;
}

}  // namespace

std::string_view toString(Delivery delivery) {
    const auto index = static_cast<std::int32_t>(delivery);
    // An out-of-range value maps to "source".
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kDeliveryTexts))) return kDeliveryTexts[0];
    return kDeliveryTexts[index];
}

std::optional<Delivery> parseDelivery(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kDeliveryTexts); ++i)
        if (kDeliveryTexts[i] == text) return static_cast<Delivery>(i);
    return std::nullopt;
}

bool UpdateChannel::configured() const {
    // Hosts given only for countries do not make a channel configured.
    return !hosts.empty() && !publicKey.empty();
}

bool UpdateChannel::selfReplacing() const {
    // The same two cases that UpdateService::apply accepts.
    return delivery == Delivery::installer || (delivery == Delivery::appimage && !image.empty());
}

std::vector<std::string> UpdateChannel::hostsFor(const std::string& country) const {
    std::vector<std::string> list;
    updateChannelAddOnce(list, hosts);
    if (const auto* local = countryHosts(*this, country)) updateChannelAddOnce(list, *local);
    return list;
}

std::vector<std::string> UpdateChannel::downloadHostsFor(const std::string& country) const {
    std::vector<std::string> list;
    if (const auto* local = countryHosts(*this, country)) updateChannelAddOnce(list, *local);
    updateChannelAddOnce(list, hosts);
    return list;
}

// byCountry takes entries like "XX=h1 XX=h2 YY=h3", giving XX two hosts and YY one. Entries
// without '=', with nothing before it or with nothing after it are skipped. The split is at the
// first '=', so a host may itself contain '='.
ChannelAddresses readChannelAddresses(std::string_view defaults, std::string_view byCountry) {
    ChannelAddresses addresses;
    for (const auto piece : blankSeparated(defaults)) addresses.hosts.emplace_back(piece);
    for (const auto entry : blankSeparated(byCountry)) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == entry.size()) continue;
        addresses.hostsByCountry[std::string(entry.substr(0, equals))].emplace_back(entry.substr(equals + 1));
    }
    return addresses;
}

// The first package whose format equals the delivery's text, or nullptr when none matches.
const ReleasePackage* Release::packageFor(Delivery delivery) const {
    const std::string_view wanted = toString(delivery);
    for (const auto& package : packages)
        if (package.format == wanted) return &package;
    return nullptr;
}

}  // namespace kelvane::core
