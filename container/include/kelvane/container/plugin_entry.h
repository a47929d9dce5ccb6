#pragma once

// The entry block of a plugin library that the loader opens from the plugins directory. Use it once, in one
// source of the library, at global scope:
//
//     KELVANE_PLUGIN_ENTRY(kelvane::plugins::capture::CapturePlugin,
//     kelvane::plugins::capture::captureManifest)
//
// The manifest function returns a `kelvane::container::Manifest`; the library's build key is taken from the
// compiler that builds the library itself.

#include <new>
#include <string>

#include "kelvane/container/build_key.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"

#define KELVANE_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

#define KELVANE_PLUGIN_ENTRY(PluginClass, manifestFunction)                                 \
    namespace {                                                                             \
    const char* kelvanePluginManifestText() {                                               \
        static const std::string text = ::kelvane::container::toJson(manifestFunction());   \
        return text.c_str();                                                                \
    }                                                                                       \
    ::kelvane::container::IPlugin* kelvanePluginCreate() {                                  \
        return new (std::nothrow) PluginClass();                                            \
    }                                                                                       \
    void kelvanePluginDestroy(::kelvane::container::IPlugin* plugin) {                      \
        delete plugin;                                                                      \
    }                                                                                       \
    constexpr ::kelvane::container::PluginEntry kelvanePluginEntryRecord{                   \
        ::kelvane::container::kPluginInterfaceVersion, ::kelvane::container::kBuildKeyText, \
        &kelvanePluginManifestText, &kelvanePluginCreate, &kelvanePluginDestroy};           \
    }                                                                                       \
    KELVANE_PLUGIN_EXPORT const ::kelvane::container::PluginEntry* kelvane_plugin_entry() { \
        return &kelvanePluginEntryRecord;                                                   \
    }
