/*
 * Tests for build keys, texts of "name=value" pairs separated by semicolons with six fields:
 * container, compiler, stdlib, system, machine and qt. They check this build's key against the
 * compiler's own macros, how odd texts parse, that printing reads back to the same key, and the
 * sentence that names each differing field.
 */
#include "kelvane/container/build_key.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvane::container;

TEST(BuildKey, ThisBuildNamesThisCompilerAndSystem) {
    const BuildKey key = thisBuild();
    EXPECT_EQ(key.container, "1.1.7");
    // The compiler field is major times 100 plus minor, so GCC 12.2 gives "gcc-1202".
    EXPECT_EQ(key.compiler, "gcc-" + std::to_string(__GNUC__ * 100 + __GNUC_MINOR__));
    EXPECT_EQ(key.stdlib,
              "libstdc++-" + std::to_string(_GLIBCXX_RELEASE) + "-" + std::to_string(__GLIBCXX__));
    EXPECT_EQ(key.system, "linux");
    EXPECT_EQ(key.machine, "x86_64");
    EXPECT_EQ(key.qt, "");
    EXPECT_EQ(parseBuildKey(kBuildKeyText), key);
    // qt prints last and is empty here, so ";qt=" ends the text and starts four characters before
    // its end.
    EXPECT_EQ(toString(key).rfind(";qt="), toString(key).size() - 4);
}

TEST(BuildKey, InterfaceKeyAddsTheQtOfThisBuild) {
    BuildKey key = parseBuildKey(kInterfaceBuildKeyText);
    EXPECT_EQ(key.qt, KELVANE_QT_VERSION);
    EXPECT_EQ(key.qt.substr(0, 2), "6.");
    // The first key is the program's, the second the library's; an empty library field reads
    // "missing".
    EXPECT_EQ(mismatch(key, thisBuild()),
              "it was built somewhere else: qt is missing and this phone is " + key.qt);
    key.qt.clear();
    EXPECT_EQ(key, thisBuild());
}

TEST(BuildKey, ParsesPiecesAndSkipsWhatItDoesNotKnow) {
    struct Case {
        std::string text;
        BuildKey expected;
    };
    // Keys match only exactly ("Compiler", " compiler" and "compiler " are skipped, as is
    // "machine" without "="), a later duplicate wins, the value runs from the first "=", and
    // unknown keys are ignored.
    const Case cases[] = {
        {"", {"", "", "", "", "", ""}},
        {"container=1.1.7;", {"1.1.7", "", "", "", "", ""}},
        {";;system=linux;;", {"", "", "", "linux", "", ""}},
        {"compiler=gcc-1202;compiler=gcc-1301", {"", "gcc-1301", "", "", "", ""}},
        {"Compiler=x; compiler=y;compiler =z;machine", {"", "", "", "", "", ""}},
        {"qt=;stdlib=a=b", {"", "", "a=b", "", "", ""}},
        {"other=1;machine=x86_64", {"", "", "", "", "x86_64", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseBuildKey(c.text), c.expected) << c.text;
}

TEST(BuildKey, PrintsAllSixEntriesAndReadsThemBack) {
    // All six fields print in a fixed order even when empty.
    EXPECT_EQ(toString(BuildKey{}), "container=;compiler=;stdlib=;system=;machine=;qt=");
    const BuildKey key{"1", "gcc-1202", "libstdc++-12-1", "linux", "x86_64", "6.4.2"};
    EXPECT_EQ(toString(key),
              "container=1;compiler=gcc-1202;stdlib=libstdc++-12-1;system=linux;machine=x86_64;qt=6.4.2");
    EXPECT_EQ(parseBuildKey(toString(key)), key);
    EXPECT_EQ(parseBuildKey(toString(thisBuild())), thisBuild());
}

TEST(BuildKey, MismatchNamesEveryDifferingField) {
    const BuildKey phone{"1.1.7", "gcc-1202", "libstdc++-12-20220819", "linux", "x86_64", ""};
    auto other = [&](auto change) {
        BuildKey key = phone;
        change(key);
        return key;
    };
    struct Case {
        BuildKey program;
        BuildKey library;
        std::string sentence;
    };
    const Case cases[] = {
        {phone, phone, ""},
        {phone,
         parseBuildKey("container=1.1.7;compiler=gcc-1202;stdlib=libstdc++-12-20220819;system=linux;"
                       "machine=x86_64"),
         ""},
        {phone, other([](BuildKey& k) { k.compiler = "gcc-1301"; }),
         "it was built somewhere else: compiler is gcc-1301 and this phone is gcc-1202"},
        {phone, other([](BuildKey& k) {
             k.compiler = "gcc-1301";
             k.stdlib = "libstdc++-13-1";
         }),
         "it was built somewhere else: compiler is gcc-1301 and this phone is gcc-1202, and stdlib is "
         "libstdc++-13-1 and this phone is libstdc++-12-20220819"},
        {phone, other([](BuildKey& k) {
             k.container = "1.2.0";
             k.system = "windows";
             k.machine = "arm64";
         }),
         "it was built somewhere else: container is 1.2.0 and this phone is 1.1.7, system is windows and "
         "this "
         "phone is linux, and machine is arm64 and this phone is x86_64"},
        {phone, BuildKey{},
         "it was built somewhere else: container is missing and this phone is 1.1.7, compiler is missing and "
         "this phone is gcc-1202, stdlib is missing and this phone is libstdc++-12-20220819, system is "
         "missing and this phone is linux, and machine is missing and this phone is x86_64"},
        {other([](BuildKey& k) { k.compiler.clear(); }), phone,
         "it was built somewhere else: compiler is gcc-1202 and this phone is none"},
    };
    for (const auto& c : cases) EXPECT_EQ(mismatch(c.program, c.library), c.sentence);
}
