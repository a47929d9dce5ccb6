/*
 * Checks the plugin id rule, manifest parsing and its error reporting, the problem texts and the
 * JSON writer. Parsing is tested both for what it fills in and for leaving the output untouched on
 * any refusal. The last test feeds toJson output back into parseManifest to show that writer and
 * parser agree.
 */
#include "kelvane/container/manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "printers.h"

using namespace kelvane::container;

// The cases pin the rule down: lowercase letters, digits and hyphens, a letter first, no hyphen
// last, a doubled hyphen allowed, and at most 40 characters, so 40 passes and 41 fails.
TEST(PluginId, FollowsTheIdRule) {
    struct Case {
        std::string id;
        bool valid;
    };
    const Case cases[] = {
        {"a", true},
        {"storage", true},
        {"blf-2", true},
        {"a--b", true},
        {std::string(40, 'x'), true},
        {std::string(41, 'x'), false},
        {"", false},
        {"a-", false},
        {"-a", false},
        {"1a", false},
        {"Storage", false},
        {"my_plugin", false},
        {"my plugin", false},
        {"@container", false},
        {"caf\xc3\xa9", false},
    };
    // The id is quoted in the failure message so an empty id still shows up.
    for (const auto& c : cases) EXPECT_EQ(isValidPluginId(c.id), c.valid) << '"' << c.id << '"';
}

TEST(Manifest, ReadsEveryField) {
    // Bytes ahead of the opening brace must be accepted, the unknown homepage key must be skipped,
    // and the extra note key in the capture object must not cause a failure.
    const std::string text =
        "\xEF\xBB\xBF"
        R"({
        "id": "prompter", "version": "2.1", "name": "Live prompter", "summary": "Hints während des Anrufs",
        "requires": ["storage", {"id": "telephone", "version": ">=1.0 <2"}, {"id": "capture", "note": 1}],
        "suggests": null, "required": true, "ui": true, "homepage": "https://example.org"
    })";
    Manifest manifest;
    ASSERT_EQ(parseManifest(text, manifest), ManifestProblem::none);
    EXPECT_EQ(manifest.id, "prompter");
    // A two-part version reads as having a zero third part.
    EXPECT_EQ(manifest.version, (Version{2, 1, 0}));
    EXPECT_EQ(manifest.name, "Live prompter");
    EXPECT_EQ(manifest.summary, "Hints während des Anrufs");
    ASSERT_EQ(manifest.requires_.size(), 3u);
    EXPECT_EQ(manifest.requires_[0], (Dependency{"storage", {}}));
    // The text >=1.0 <2 becomes a range with 1.0.0 as lower and 2.0.0 as upper bound.
    EXPECT_EQ(manifest.requires_[1], (Dependency{"telephone", {Version{1, 0, 0}, Version{2, 0, 0}}}));
    EXPECT_EQ(manifest.requires_[2], (Dependency{"capture", {}}));
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_TRUE(manifest.required);
    EXPECT_TRUE(manifest.ui);
}

TEST(Manifest, OptionalFieldsOfAnotherTypeAreIgnored) {
    Manifest manifest;
    ASSERT_EQ(parseManifest(R"({"id": "a", "version": "1", "name": 5, "summary": [], "required": "yes",
                                "ui": 1, "requires": null})",
                            manifest),
              ManifestProblem::none);
    // Only id and version survive; every mistyped optional field is left at its default, and
    // version 1 becomes 1.0.0.
    EXPECT_EQ(manifest, (Manifest{.id = "a", .version = {1, 0, 0}}));
}

TEST(Manifest, RefusesWithTheFirstProblemAndLeavesTheOutputAlone) {
    struct Case {
        std::string text;
        ManifestProblem problem;
    };
    // The cases also fix the order of checks: the id is looked at before the version, so an
    // uppercase id with a bad version gives badId, and a list that both repeats a name and names
    // the plugin itself gives dependsOnItself.
    const Case cases[] = {
        {"", ManifestProblem::malformed},
        {R"(["a"])", ManifestProblem::malformed},
        {R"({"id": "a", "version": "1"} x)", ManifestProblem::malformed},
        {R"({"id": "a", "version": "1"} {})", ManifestProblem::malformed},
        {"{\"id\": \"a\", /* no */ \"version\": \"1\"}", ManifestProblem::malformed},
        {"{\"id\": \"a\", \"version\": \"1\", \"name\": \"\xff\"}", ManifestProblem::malformed},
        {R"({"version": "1"})", ManifestProblem::noId},
        {R"({"id": 7, "version": "1"})", ManifestProblem::noId},
        {R"({"id": "A", "version": "x"})", ManifestProblem::badId},
        {R"({"id": "a"})", ManifestProblem::noVersion},
        {R"({"id": "a", "version": 1})", ManifestProblem::noVersion},
        {R"({"id": "a", "version": "1.x"})", ManifestProblem::badVersion},
        {R"({"id": "a", "version": "1", "requires": {"b": "1"}})", ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "requires": [{"id": "b", "version": 1}]})",
         ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "requires": [{"id": "b", "version": "=1"}]})",
         ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "requires": [{"version": ">=1"}]})", ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "requires": ["B"]})", ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "suggests": [3]})", ManifestProblem::badDependency},
        {R"({"id": "a", "version": "1", "requires": ["b", "b", "a"]})", ManifestProblem::dependsOnItself},
        {R"({"id": "a", "version": "1", "suggests": ["a"]})", ManifestProblem::dependsOnItself},
        {R"({"id": "a", "version": "1", "requires": ["b"], "suggests": [{"id": "b"}]})",
         ManifestProblem::dependencyNamedTwice},
        {R"({"id": "a", "version": "1", "suggests": ["c", "c"]})", ManifestProblem::dependencyNamedTwice},
    };
    // A filled-in manifest, so any field a refused parse wrote to would show as a difference.
    const Manifest before{.id = "kept", .version = {9, 9, 9}, .name = "untouched"};
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's writes from hiding another's.
        Manifest manifest = before;
        EXPECT_EQ(parseManifest(c.text, manifest), c.problem) << c.text;
        EXPECT_EQ(manifest, before) << c.text;
    }
}

TEST(Manifest, ProblemTexts) {
    EXPECT_EQ(toString(ManifestProblem::none), "none");
    EXPECT_EQ(toString(ManifestProblem::noId), "no id");
    EXPECT_EQ(toString(ManifestProblem::dependsOnItself), "depends on itself");
    EXPECT_EQ(toString(ManifestProblem::dependencyNamedTwice), "dependency named twice");
    // A value outside the enumeration still gets a text.
    EXPECT_EQ(toString(static_cast<ManifestProblem>(42)), "unknown");
}

TEST(Manifest, ToJsonWritesOnlyWhatIsSet) {
    // A manifest with only id and version set writes just those two keys, with two-space indents
    // and the version in three parts.
    EXPECT_EQ(toJson(Manifest{.id = "a", .version = {1, 2, 0}}),
              "{\n  \"id\": \"a\",\n  \"version\": \"1.2.0\"\n}");

    const Manifest full{.id = "prompter",
                        .version = {2, 1, 0},
                        .name = "Live prompter",
                        .summary = "Hints während des Anrufs",
                        .requires_ = {{"storage", {}}, {"telephone", {Version{1, 0, 0}, Version{2, 0, 0}}}},
                        .suggests = {{"capture", {std::nullopt, Version{3, 0, 0}}}},
                        .required = true,
                        .ui = true};
    // Keys come out in alphabetical order; a dependency with no range is a bare string and one
    // with a range is an object, and a range with only an upper bound writes just <3.0.0.
    EXPECT_EQ(toJson(full), R"({
  "id": "prompter",
  "name": "Live prompter",
  "required": true,
  "requires": [
    "storage",
    {
      "id": "telephone",
      "version": ">=1.0.0 <2.0.0"
    }
  ],
  "suggests": [
    {
      "id": "capture",
      "version": "<3.0.0"
    }
  ],
  "summary": "Hints während des Anrufs",
  "ui": true,
  "version": "2.1.0"
})");
    Manifest back;
    // Reading the written text back must give an equal manifest.
    ASSERT_EQ(parseManifest(toJson(full), back), ManifestProblem::none);
    EXPECT_EQ(back, full);
}
