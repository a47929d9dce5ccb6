#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/version.h"

namespace kelvane::core {

// How this build was installed, and the format of a package in a manifest.
enum class Delivery : std::int32_t { source = 0, deb = 1, appimage = 2, installer = 3, dmg = 4 };

// "source", "deb", "appimage", "installer", "dmg"; "source" for any other value.
std::string_view toString(Delivery delivery);
// Exactly those lower-case texts; nothing for any other.
std::optional<Delivery> parseDelivery(std::string_view text);

// Where updates come from. A default channel has no addresses and no key: it is not configured.
struct UpdateChannel {
    std::vector<std::string> hosts;  // full addresses of "manifest.json", asked in order
    std::map<std::string, std::vector<std::string>> hostsByCountry;  // "RU" -> that country's addresses
    std::string publicKey;           // base64 of the raw 32-byte Ed25519 key that signs the manifests
    Delivery delivery = Delivery::source;
    std::filesystem::path image;     // appimage only: the running image an update replaces

    // At least one default address and a key.
    bool configured() const;
    // An installer build, or an appimage build that knows its image.
    bool selfReplacing() const;
    // The default addresses, then the country's; a repeated address keeps its first place.
    std::vector<std::string> hostsFor(const std::string& country) const;
    // The country's addresses, then the default ones; a repeated address keeps its first place.
    std::vector<std::string> downloadHostsFor(const std::string& country) const;
};

// The addresses of a channel as two build texts give them.
struct ChannelAddresses {
    std::vector<std::string> hosts;
    std::map<std::string, std::vector<std::string>> hostsByCountry;
};

// `defaults`: addresses separated by blanks (empty pieces skipped). `byCountry`: entries separated by
// blanks, each a code, "=" and an address; an entry whose "=" is missing, first or last is skipped, and
// several entries of one code add to its list in order.
ChannelAddresses readChannelAddresses(std::string_view defaults, std::string_view byCountry);

// The channel fixed into this build. The delivery is the build's package format, unless APPIMAGE is set
// and not empty: then it is appimage, with that path as the image.
UpdateChannel buildChannel();
UpdateChannel buildChannel(const EnvironmentLookup& environment);

// One downloadable package of a release.
struct ReleasePackage {
    std::string format;      // a Delivery text
    std::string url;         // begins with "https://"
    std::uint64_t size = 0;  // bytes; 0 when the manifest gives none
    std::string sha256;      // as the manifest writes it
};

// One release named by a manifest.
struct Release {
    Version version;
    std::string versionText;  // exactly as the manifest writes it
    std::string notes;
    std::vector<ReleasePackage> packages;  // in manifest order

    // The first package of that delivery's format; null when there is none.
    const ReleasePackage* packageFor(Delivery delivery) const;
};

// Reads a manifest. On failure nothing, and `complaint` says why in one sentence; it is emptied first.
std::optional<Release> readManifest(std::string_view text, std::string& complaint);

}  // namespace kelvane::core
