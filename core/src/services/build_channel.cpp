/*
 * Assembles the update channel from the compiled-in hosts and key, the package format and the
 * process environment.
 */
#include "kelvane/core/services/update_channel.h"

// The build's settings (core/CMakeLists.txt); these fallbacks only serve a compile outside it.
#ifndef KELVANE_UPDATE_HOSTS
#define KELVANE_UPDATE_HOSTS ""
#endif
#ifndef KELVANE_UPDATE_COUNTRY_HOSTS
#define KELVANE_UPDATE_COUNTRY_HOSTS ""
#endif
#ifndef KELVANE_UPDATE_KEY
#define KELVANE_UPDATE_KEY ""
#endif

namespace kelvane::core {

UpdateChannel buildChannel() {
    return buildChannel(processEnvironment());
}

UpdateChannel buildChannel(const EnvironmentLookup& environment) {
    ChannelAddresses addresses = readChannelAddresses(KELVANE_UPDATE_HOSTS, KELVANE_UPDATE_COUNTRY_HOSTS);
    UpdateChannel channel;
    channel.hosts = std::move(addresses.hosts);
    channel.hostsByCountry = std::move(addresses.hostsByCountry);
    channel.publicKey = KELVANE_UPDATE_KEY;
    // An unknown or unparsable package format falls back to source delivery.
    channel.delivery = parseDelivery(packageFormat()).value_or(Delivery::source);
    // A non-empty APPIMAGE variable overrides the package format and records the image path; an
    // empty one is ignored.
    if (const auto image = environment("APPIMAGE"); image && !image->empty()) {
        channel.delivery = Delivery::appimage;
        channel.image = fromUtf8(*image);
    }
    return channel;
}

}  // namespace kelvane::core
