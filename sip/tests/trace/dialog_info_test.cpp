/*
 * Tests dialogInfoIn, which takes a whole NOTIFY text and gives either a dialog-info notice
 * (whether it is full, and each dialog's id and line state) or nothing, and the readXml reader
 * beneath it. Fixture bodies come from files under sip/tests/dialog_info in the source tree, and
 * notify wraps a body in a small NOTIFY with the chosen line ending. The refusal test lists inputs
 * that must give nothing: entity declarations, undeclared entities, a prefixed root, a missing
 * blank line, malformed or duplicated structure, and bodies past the size or depth limit.
 */
#include "kelvane/sip/trace/dialog_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "trace/dialog_info_xml.h"

namespace kelvane::sip {
namespace {

using core::LineState;

std::string fixture(const std::string& name) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    // KELVANE_SOURCE_DIR roots the path; without it the path is taken relative to the working
    // directory.
    std::ifstream in(std::string(root == nullptr ? "." : root) + "/sip/tests/dialog_info/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    // A missing or unreadable file gives an empty string, which fails here instead of passing
    // later as an empty body.
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

std::string notify(const std::string& body, const std::string& lineEnd = "\r\n") {
    // The doubled line end is the blank line between headers and body; with "\n" the test checks
    // that bare newlines are accepted too.
    return "NOTIFY sip:alice@127.0.0.1 SIP/2.0" + lineEnd + "Event: dialog" + lineEnd +
           "Content-Type: application/dialog-info+xml" + lineEnd + lineEnd + body;
}

TEST(DialogInfo, ReadsDialogsAndTheirStates) {
    const auto notice = dialogInfoIn(notify(fixture("full_two_dialogs.xml")));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->full);
    // Dialogs come out in document order, each with its id and the LineState read from it,
    // including one with no state read as unknown.
    const std::vector<WatchedDialog> expected{{"as7d900as8", LineState::busy},
                                              {"x12", LineState::ringing},
                                              {"no-state", LineState::unknown},
                                              {"gone", LineState::idle}};
    EXPECT_EQ(notice->dialogs, expected);

    // A self-closed root with state="full" is still a valid full notice, with an empty list.
    const auto empty = dialogInfoIn(notify("<dialog-info state=\"full\" version=\"2\"/>", "\n"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->full);
    EXPECT_TRUE(empty->dialogs.empty());
    const auto partial =
        dialogInfoIn(notify("<dialog-info state=\"partial\"><dialog id=\"1\"/></dialog-info>"));
    ASSERT_TRUE(partial);
    // state="partial" makes full false.
    EXPECT_FALSE(partial->full);
}

TEST(DialogInfo, RefusesWhatItMustNotRead) {
    const std::string bigDialogs = [] {
        std::string body = "<dialog-info state=\"full\">";
        while (body.size() <= kDialogInfoLimit) body += "<dialog id=\"d\"><state>early</state></dialog>";
        return body + "</dialog-info>";
    }();
    struct Case {
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {"a document type with entities, expanded or fetched", notify(fixture("entity_expansion.xml"))},
        {"an entity nobody declared", notify(fixture("undeclared_entity.xml"))},
        {"a namespace prefix on the root", notify(fixture("prefixed_root.xml"))},
        {"no empty line before the body", "NOTIFY sip:a@b SIP/2.0\r\nEvent: dialog\r\n<dialog-info/>"},
        {"a body of ten characters", notify("<dialog-i/>")},
        {"no dialog-info anywhere", notify("<presence state=\"full\"></presence>")},
        {"another root", notify("<dialogs><dialog-info/></dialogs>")},
        {"not well-formed", notify("<dialog-info state=\"full\"><dialog id=\"1\"></dialog-info>")},
        {"unclosed", notify("<dialog-info state=\"full\"><dialog id=\"1\"/>")},
        {"two roots", notify("<dialog-info/><dialog-info/>")},
        {"a duplicated attribute", notify("<dialog-info state=\"full\" state=\"partial\"/>")},
        {"larger than the limit", notify(bigDialogs)},
        {"nested beyond the depth limit",
         notify("<dialog-info>" +
                std::string(200, '<').replace(0, 200,
                                              [] {
                                                  // replace(0, 200, ...) swaps out all 200 '<'
                                                  // characters, so the body is just 40 well-formed
                                                  // nested <a> elements, 41 deep counting the root.
                                                  std::string open;
                                                  for (int i = 0; i < 40; ++i) open += "<a>";
                                                  for (int i = 0; i < 40; ++i) open += "</a>";
                                                  return open;
                                              }()) +
                "</dialog-info>")},
    };
    // Every case must give nothing; the printed name tells which one did not.
    for (const auto& c : cases) EXPECT_FALSE(dialogInfoIn(c.message)) << c.name;
}

TEST(DialogInfo, XmlReaderKeepsReferencesItKnowsAndNothingElse) {
    // The input mixes a named entity and a hex reference in attributes, a named entity and a
    // decimal reference in text, a comment, a child element and a processing instruction.
    const auto element = readXml("<a x='1 &lt; 2' y=\"&#x263A;\">t&amp;&#65;<!-- c --><b/>u<?pi x?></a>");
    ASSERT_TRUE(element);
    EXPECT_EQ(*element->attribute("x"), "1 < 2");
    // &#x263A; comes out as the three UTF-8 bytes of U+263A.
    EXPECT_EQ(*element->attribute("y"), "\xE2\x98\xBA");
    // Text around the child is joined, "t", "&", "A" and then "u", while the comment and the
    // processing instruction add nothing.
    EXPECT_EQ(element->text, "t&Au");
    ASSERT_EQ(element->children.size(), 1u);
    EXPECT_EQ(element->children[0].name, "b");
    for (const char* refused :
         {"<a>&#0;</a>", "<a>&#xD800;</a>", "<a>&#x110000;</a>", "<a>&amp</a>", "<a x=\"<\"/>", "<a x=1/>",
          "<a><!DOCTYPE a></a>", "<a>--><!-- x -- y --></a>"}) {
        EXPECT_FALSE(readXml(refused)) << refused;
    }
}

}  // namespace
}  // namespace kelvane::sip
