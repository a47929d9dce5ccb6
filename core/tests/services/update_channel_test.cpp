/*
 * Checks how update manifests become releases, how channel addresses are read from blank-separated
 * texts and ordered per country, and when a channel counts as configured or able to replace
 * itself. readManifest returns an empty result with one fixed complaint sentence for each fault,
 * and clears the complaint on success. buildChannel takes an environment lookup, so tests decide
 * whether APPIMAGE is set without touching the process environment. The shipped build's addresses
 * and key are checked for shape.
 */
#include "kelvane/core/services/update_channel.h"

#include <gtest/gtest.h>

#include "enum_round_trip.h"

namespace kelvane::core {
namespace {

using UpdateChannelStrings = std::vector<std::string>;

// The version is inserted raw, so callers add quotes themselves, which lets tests pass non-string
// versions such as 1.2.
std::string manifestWith(const std::string& packages, const std::string& version = "\"1.2.0\"") {
    return "{\"version\":" + version + ",\"notes\":\"fixes\",\"packages\":" + packages + "}";
}

// A complete deb package with size 12, reused wherever one usable entry is needed.
const std::string kPackage = R"({"format":"deb","url":"https://u.example/k.deb","sha256":"ab","size":12})";

TEST(UpdateManifest, ReadsAReleaseAndItsPackages) {
    // Pre-filled to show that a successful read clears it.
    std::string complaint = "left over";
    const auto release = readManifest(
        manifestWith(R"([{"format":"installer","url":"https://u.example/Setup.exe","sha256":"ab"},)" + kPackage +
                     R"(,{"format":"zip","url":"https://u.example/k.zip","sha256":"cd","extra":1}])"),
        complaint);
    ASSERT_TRUE(release) << complaint;
    EXPECT_EQ(complaint, "");
    EXPECT_EQ(release->version, (Version{1, 2, 0}));
    EXPECT_EQ(release->versionText, "1.2.0");
    EXPECT_EQ(release->notes, "fixes");
    ASSERT_EQ(release->packages.size(), 3u);
    EXPECT_EQ(release->packages[0].format, "installer");
    EXPECT_EQ(release->packages[0].url, "https://u.example/Setup.exe");
    EXPECT_EQ(release->packages[0].sha256, "ab");
    // A package without a size reads as 0.
    EXPECT_EQ(release->packages[0].size, 0u);
    EXPECT_EQ(release->packages[1].size, 12u);
    // A format outside the deliveries stays in the release and is never picked.
    EXPECT_EQ(release->packages[2].format, "zip");
    // packageFor returns a pointer into packages, so it compares equal to the address of element
    // 1.
    EXPECT_EQ(release->packageFor(Delivery::deb), &release->packages[1]);
    EXPECT_EQ(release->packageFor(Delivery::appimage), nullptr);

    // Leading zeros stay in versionText but vanish from the numeric version: "01.002.0003" gives
    // 1.2.3.
    const auto leading = readManifest(manifestWith("[" + kPackage + "]", "\"01.002.0003\""), complaint);
    ASSERT_TRUE(leading);
    EXPECT_EQ(leading->versionText, "01.002.0003");
    EXPECT_EQ(leading->version, (Version{1, 2, 3}));
}

// A size that is not a non-negative integer reads as 0 instead of rejecting the package.
TEST(UpdateManifest, OddSizesGiveZeroAndKeepThePackage) {
    for (const std::string size : {"-5", "1.5", "\"12\"", "null", "true", "[1]"}) {
        std::string complaint;
        const auto release = readManifest(
            manifestWith(R"([{"format":"deb","url":"https://u.example/k","sha256":"ab","size":)" + size + "}]"),
            complaint);
        ASSERT_TRUE(release) << size << ": " << complaint;
        ASSERT_EQ(release->packages.size(), 1u);
        EXPECT_EQ(release->packages[0].size, 0u) << size;
    }
}

// Notes that are not a string read as empty, and the release is still accepted.
TEST(UpdateManifest, NotesOfAnotherTypeAreNoNotes) {
    std::string complaint;
    const auto release =
        readManifest(R"({"version":"1.2.0","notes":["a"],"packages":[)" + kPackage + "]}", complaint);
    ASSERT_TRUE(release) << complaint;
    EXPECT_EQ(release->notes, "");
}

TEST(UpdateManifest, EachFaultHasItsSentence) {
    const std::string incomplete = "no package in the manifest is complete enough to use";
    const struct {
        const char* what;
        std::string text;
        std::string complaint;
    } cases[] = {
        {"not JSON", "version 1.2.0", "the manifest is not a JSON object"},
        {"an array", "[" + kPackage + "]", "the manifest is not a JSON object"},
        {"a comment", "/* signed */" + manifestWith("[" + kPackage + "]"), "the manifest is not a JSON object"},
        {"the empty text", "", "the manifest is not a JSON object"},
        {"no version", R"({"packages":[)" + kPackage + "]}", "the manifest names no version"},
        {"a number as version", manifestWith("[" + kPackage + "]", "1.2"), "the manifest names no version"},
        {"two numbers", manifestWith("[" + kPackage + "]", "\"1.2\""), "the version is not major.minor.patch: 1.2"},
        {"a suffix", manifestWith("[" + kPackage + "]", "\"1.2.0-rc1\""),
         "the version is not major.minor.patch: 1.2.0-rc1"},
        {"no packages", R"({"version":"1.2.0"})", "the manifest lists no packages"},
        {"packages as an object", manifestWith(kPackage), "the manifest lists no packages"},
        {"an empty list", manifestWith("[]"), incomplete},
        {"only entries that are not objects", manifestWith(R"(["x",1,null])"), incomplete},
        {"plain HTTP", manifestWith(R"([{"format":"deb","url":"http://u.example/k","sha256":"ab"}])"), incomplete},
        {"capital scheme", manifestWith(R"([{"format":"deb","url":"HTTPS://u.example/k","sha256":"ab"}])"),
         incomplete},
        {"no format", manifestWith(R"([{"url":"https://u.example/k","sha256":"ab"}])"), incomplete},
        {"an empty format", manifestWith(R"([{"format":"","url":"https://u.example/k","sha256":"ab"}])"),
         incomplete},
        {"no digest", manifestWith(R"([{"format":"deb","url":"https://u.example/k"}])"), incomplete},
        {"a digest of another type", manifestWith(R"([{"format":"deb","url":"https://u.example/k","sha256":1}])"),
         incomplete},
        {"an address of another type", manifestWith(R"([{"format":"deb","url":["https://u"],"sha256":"ab"}])"),
         incomplete},
    };
    for (const auto& c : cases) {
        // A fresh complaint per case, so a sentence cannot carry over from the last one.
        std::string complaint;
        EXPECT_FALSE(readManifest(c.text, complaint)) << c.what;
        EXPECT_EQ(complaint, c.complaint) << c.what;
    }
}

TEST(UpdateManifest, DeliveryTextsRoundTrip) {
    // The 5 matches the Delivery values used in this file: installer, appimage, deb, source and
    // dmg.
    testing::expectRoundTrip<Delivery>(5, parseDelivery, "source", "source");
    EXPECT_EQ(toString(Delivery::appimage), "appimage");
    EXPECT_EQ(toString(Delivery::installer), "installer");
}

// Hosts split on runs of blanks. Country entries split at the first '=', and repeated countries
// collect addresses in order. "RU=" (empty address), "=x" (empty country) and "nothing" (no '=')
// are dropped, and "x==y" gives country x the address "=y".
TEST(UpdateChannelAddresses, ReadsBlankSeparatedTexts) {
    const auto read = readChannelAddresses("  https://a/m.json https://b/m.json  ",
                                           "RU= =x RU=https://r1/m.json  DE=https://d/m.json RU=https://r2/m.json "
                                           "nothing x==y");
    EXPECT_EQ(read.hosts, (UpdateChannelStrings{"https://a/m.json", "https://b/m.json"}));
    ASSERT_EQ(read.hostsByCountry.size(), 3u);
    EXPECT_EQ(read.hostsByCountry.at("RU"), (UpdateChannelStrings{"https://r1/m.json", "https://r2/m.json"}));
    EXPECT_EQ(read.hostsByCountry.at("DE"), (UpdateChannelStrings{"https://d/m.json"}));
    EXPECT_EQ(read.hostsByCountry.at("x"), (UpdateChannelStrings{"=y"}));

    // Texts made only of dropped entries leave both lists empty.
    const auto empty = readChannelAddresses("", "RU= =x ");
    EXPECT_TRUE(empty.hosts.empty());
    EXPECT_TRUE(empty.hostsByCountry.empty());
}

// hostsFor puts shared hosts before country hosts, and downloadHostsFor puts country hosts first.
// Both keep only the first place of a repeated address: {a,b,a} with RU {r,b} gives a,b,r and
// r,b,a. An empty or unknown country yields only the shared hosts.
TEST(UpdateChannelAddresses, ARepeatedAddressKeepsItsFirstPlace) {
    UpdateChannel channel;
    channel.hosts = {"https://a", "https://b", "https://a"};
    channel.hostsByCountry["RU"] = {"https://r", "https://b"};
    EXPECT_EQ(channel.hostsFor("RU"), (UpdateChannelStrings{"https://a", "https://b", "https://r"}));
    EXPECT_EQ(channel.downloadHostsFor("RU"), (UpdateChannelStrings{"https://r", "https://b", "https://a"}));
    EXPECT_EQ(channel.hostsFor(""), (UpdateChannelStrings{"https://a", "https://b"}));
    EXPECT_EQ(channel.downloadHostsFor("DE"), (UpdateChannelStrings{"https://a", "https://b"}));
}

TEST(UpdateChannelAddresses, ConfiguredAndSelfReplacing) {
    UpdateChannel channel;
    // configured needs a public key and at least one shared host; country hosts alone are not
    // enough.
    EXPECT_FALSE(channel.configured());
    channel.hosts = {"https://a"};
    EXPECT_FALSE(channel.configured());
    channel.publicKey = "k";
    EXPECT_TRUE(channel.configured());
    channel.hosts.clear();
    channel.hostsByCountry["RU"] = {"https://r"};
    EXPECT_FALSE(channel.configured());

    // An installer replaces itself without an image path, an AppImage only with one, and deb,
    // source and dmg do not in these cases.
    const struct {
        Delivery delivery;
        const char* image;
        bool selfReplacing;
    } cases[] = {{Delivery::installer, "", true},       {Delivery::appimage, "/opt/K.AppImage", true},
                 {Delivery::appimage, "", false},       {Delivery::deb, "/opt/K.AppImage", false},
                 {Delivery::source, "", false},         {Delivery::dmg, "", false}};
    for (const auto& c : cases) {
        UpdateChannel made;
        made.delivery = c.delivery;
        made.image = c.image;
        EXPECT_EQ(made.selfReplacing(), c.selfReplacing) << toString(c.delivery) << " " << c.image;
    }
}

// The standard alphabet's value of each character, for counting a key's bytes.
std::size_t base64Bytes(std::string_view text) {
    // Counts six bits per alphabet character up to the first '=', then whole bytes. For example,
    // 43 characters plus one '=' give 258 bits, which is 32 bytes. Any other character returns 0.
    const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        if (alphabet.find(c) == std::string_view::npos) return 0;
        bits += 6;
    }
    return bits / 8;
}

EnvironmentLookup environmentWith(std::optional<std::string> appImage) {
    // Answers only APPIMAGE: nullopt means unset, while an empty string means set but empty.
    return [appImage](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "APPIMAGE") return appImage;
        return std::nullopt;
    };
}

TEST(ShippedUpdateChannel, TwoSecureDefaultsOneCountryAndAKey) {
    // A tree built for tests names no update server, so what a shipped build asks is read from its settings.
    UpdateChannel channel = buildChannel(environmentWith(std::nullopt));
    EXPECT_TRUE(channel.hosts.empty() && channel.hostsByCountry.empty()) << "a test tree must ask no real server";
    ChannelAddresses shipped = readChannelAddresses(KELVANE_SHIPPED_UPDATE_HOSTS, KELVANE_SHIPPED_COUNTRY_HOSTS);
    channel.hosts = std::move(shipped.hosts);
    channel.hostsByCountry = std::move(shipped.hostsByCountry);
    // Checks the shipped address texts: exactly two distinct https manifest hosts plus one for RU.
    ASSERT_EQ(channel.hosts.size(), 2u);
    for (const auto& host : channel.hosts) {
        EXPECT_TRUE(host.starts_with("https://")) << host;
        EXPECT_TRUE(host.ends_with("/downloads/linux/manifest.json")) << host;
    }
    EXPECT_NE(channel.hosts[0], channel.hosts[1]);
    ASSERT_EQ(channel.hostsByCountry.size(), 1u);
    ASSERT_EQ(channel.hostsByCountry.count("RU"), 1u);
    const UpdateChannelStrings russian = channel.hostsByCountry.at("RU");
    ASSERT_EQ(russian.size(), 1u);
    EXPECT_TRUE(russian[0].starts_with("https://"));
    EXPECT_TRUE(russian[0].ends_with("/downloads/linux/manifest.json"));
    // A 44-character text that decodes to 32 bytes is the shape of the key this test accepts.
    EXPECT_EQ(channel.publicKey.size(), 44u);
    EXPECT_EQ(base64Bytes(channel.publicKey), 32u);
    EXPECT_TRUE(channel.configured());

    // With the shipped data the orderings follow the same rule as in
    // ARepeatedAddressKeepsItsFirstPlace.
    EXPECT_EQ(channel.hostsFor("RU"), (UpdateChannelStrings{channel.hosts[0], channel.hosts[1], russian[0]}));
    EXPECT_EQ(channel.downloadHostsFor("RU"), (UpdateChannelStrings{russian[0], channel.hosts[0], channel.hosts[1]}));
    EXPECT_EQ(channel.hostsFor(""), channel.hosts);
    EXPECT_EQ(channel.hostsFor("DE"), channel.hosts);
}

TEST(ShippedUpdateChannel, AnAppImageNamedByTheEnvironmentReplacesItself) {
    // Otherwise the delivery is the build's own ("source" for a build tree).
    const auto built = parseDelivery(packageFormat());
    ASSERT_TRUE(built);
    EXPECT_NE(*built, Delivery::installer);
    EXPECT_NE(*built, Delivery::dmg);
    const UpdateChannel unset = buildChannel(environmentWith(std::nullopt));
    EXPECT_EQ(unset.delivery, *built);
    EXPECT_TRUE(unset.image.empty());
    EXPECT_FALSE(unset.selfReplacing());

    // An empty APPIMAGE counts as unset.
    const UpdateChannel empty = buildChannel(environmentWith(std::string()));
    EXPECT_EQ(empty.delivery, *built);
    EXPECT_TRUE(empty.image.empty());
    EXPECT_FALSE(empty.selfReplacing());

    // A non-empty APPIMAGE switches the delivery to appimage and keeps the path, which is what
    // makes selfReplacing true.
    const UpdateChannel image = buildChannel(environmentWith(std::string("/home/u/Kelvane-x86_64.AppImage")));
    EXPECT_EQ(image.delivery, Delivery::appimage);
    EXPECT_EQ(image.image, std::filesystem::path("/home/u/Kelvane-x86_64.AppImage"));
    EXPECT_TRUE(image.selfReplacing());
}

TEST(ShippedUpdateChannel, TheFirstPackageOfTheDeliveryIsPicked) {
    Release release;
    release.packages = {{"deb", "https://u/a.deb", 0, "aa"},
                        {"installer", "https://u/first.exe", 0, "bb"},
                        {"installer", "https://u/second.exe", 0, "cc"}};
    ASSERT_NE(release.packageFor(Delivery::installer), nullptr);
    // With two installer entries, packageFor returns the first in list order.
    EXPECT_EQ(release.packageFor(Delivery::installer)->url, "https://u/first.exe");
    EXPECT_EQ(release.packageFor(Delivery::dmg), nullptr);
}

}  // namespace
}  // namespace kelvane::core
