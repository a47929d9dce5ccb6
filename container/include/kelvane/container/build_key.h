#pragma once

#include <string>
#include <string_view>

namespace kelvane::container {

// Libraries of one build pass standard-library types to each other, so a library may only be loaded into a
// program built with the same compiler, standard library, system and processor, against the same container.
struct BuildKey {
    std::string container{};
    std::string compiler{};
    std::string stdlib{};
    std::string system{};
    std::string machine{};
    std::string qt{};  // filled only in the keys of interface modules and of the program that loads them

    friend bool operator==(const BuildKey&, const BuildKey&) = default;
};

// The container's own key; "qt" is empty.
BuildKey thisBuild();

// "name=value" pieces joined by ";"; unknown names and pieces without "=" are skipped. Never fails.
BuildKey parseBuildKey(std::string_view text);

// All six entries, "container=...;compiler=...;...;qt=...".
std::string toString(const BuildKey& key);

// Empty when the keys agree, otherwise one sentence naming every field that differs. The loading
// program's key comes first, the key of the library being loaded second.
std::string mismatch(const BuildKey& program, const BuildKey& library);

}  // namespace kelvane::container

// The key text of the library that compiles this header, taken from its own compiler and standard library;
// a plugin puts it in its entry record, so the loader sees how the plugin itself was built.
#ifndef KELVANE_CONTAINER_VERSION
#error "KELVANE_CONTAINER_VERSION comes with the kelvane_container target"
#endif
#ifndef KELVANE_QT_VERSION
#error "KELVANE_QT_VERSION comes with the kelvane_container target"
#endif

#define KELVANE_KEY_TEXT_(x) #x
#define KELVANE_KEY_TEXT(x) KELVANE_KEY_TEXT_(x)

#if defined(__clang__)
#define KELVANE_COMPILER_ID "clang-" KELVANE_KEY_TEXT(__clang_major__) "0" KELVANE_KEY_TEXT(__clang_minor__)
#elif !defined(__GNUC__)
#error "the build key knows only GCC and Clang"
#elif __GNUC_MINOR__ < 10
#define KELVANE_COMPILER_ID "gcc-" KELVANE_KEY_TEXT(__GNUC__) "0" KELVANE_KEY_TEXT(__GNUC_MINOR__)
#else
#define KELVANE_COMPILER_ID "gcc-" KELVANE_KEY_TEXT(__GNUC__) KELVANE_KEY_TEXT(__GNUC_MINOR__)
#endif

#if !defined(__GLIBCXX__)
#error "the build key knows only libstdc++"
#endif
#define KELVANE_STDLIB_ID "libstdc++-" KELVANE_KEY_TEXT(_GLIBCXX_RELEASE) "-" KELVANE_KEY_TEXT(__GLIBCXX__)

#if !defined(__linux__) || !defined(__x86_64__)
#error "the build key knows only Linux on x86_64"
#endif

#define KELVANE_BUILD_KEY_TEXT                                                                           \
    "container=" KELVANE_CONTAINER_VERSION ";compiler=" KELVANE_COMPILER_ID ";stdlib=" KELVANE_STDLIB_ID \
    ";system=linux;machine=x86_64"

namespace kelvane::container {

// Internal linkage on purpose: every library holds its own text, never one borrowed from the program.
constexpr char kBuildKeyText[] = KELVANE_BUILD_KEY_TEXT;
// The key of interface-module libraries and of the program that loads them: the Qt of this build added.
constexpr char kInterfaceBuildKeyText[] = KELVANE_BUILD_KEY_TEXT ";qt=" KELVANE_QT_VERSION;

}  // namespace kelvane::container
