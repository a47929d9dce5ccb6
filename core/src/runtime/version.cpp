#include "kelvane/core/runtime/version.h"

#include <string>

namespace kelvane::core {
namespace {

constexpr std::string_view kProduct = "kelvane";
constexpr std::string_view kVersion = "1.1.7";
constexpr std::string_view kPlatform = "linux";
// A build from this tree; packaged builds say how they were delivered.
constexpr std::string_view kPackageFormat = "source";

}  // namespace

std::string_view productName() {
    return kProduct;
}

std::string_view versionString() {
    return kVersion;
}

std::string_view platformName() {
    return kPlatform;
}

std::string_view userAgent() {
    static const std::string text = std::string(kProduct) + "/" + std::string(kVersion) + "-" +
                                    std::string(kPlatform) + "-" + std::string(kPackageFormat);
    return text;
}

}  // namespace kelvane::core
