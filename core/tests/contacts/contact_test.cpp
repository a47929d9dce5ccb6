/*
 * Checks how contact numbers become lookup keys, when two numbers count as the same, and how a
 * contact is validated. It then checks the ContactBook built on those rules and the asKnown
 * rewrite of call info. The book's lookup order is pinned by its cases: the exact key first, then
 * the last seven digits, with the earliest contact entered winning any tie. The reset and asKnown
 * tests show that every index is rebuilt, and which call field is read for each direction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/contacts/contact_book.h"

using namespace kelvane::core;

namespace {
// Sets only the name and number and leaves every other Contact field at its default, so each case
// varies just what validation and lookup read.
Contact contact(std::string name, std::string number) {
    Contact c;
    c.name = std::move(name);
    c.number = std::move(number);
    return c;
}
}  // namespace

TEST(Contact, NumberKey) {
    struct Case {
        const char* text;
        const char* key;
    };
    // From the cases, text made of digits, one leading '+' and spaces, tabs, '-', '.' or
    // parentheses collapses to those digits. A sip: or tel: scheme, any host after '@' and any
    // parameters after ';' are dropped first. Anything else is only lowercased, with its
    // punctuation kept. For example "tel:(030) 123.45;phone-context=x" gives "03012345", while
    // "0800-FLOWERS" keeps its dash.
    const std::vector<Case> cases{
        {"+4930 1234-5", "+493012345"},
        {"sip:+49 30 1234@pbx", "+49301234"},
        {"+49 30 1234", "+49301234"},
        {"tel:(030) 123.45;phone-context=x", "03012345"},
        {"\t0 30\t", "030"},
        {"Alice", "alice"},
        {"sip:Alice@host", "alice"},
        {"*31#", "*31#"},
        {"12+34", "12+34"},  // '+' only leads
        {"+ +49", "+ +49"},  // kept as typed
        {"0800-FLOWERS", "0800-flowers"},
        {"", ""},
        {"sip:@host", ""},
        {" - ", ""},  // separators only leave nothing
    };
    // The streamed input text labels each failure, so a broken case is named in the test output.
    for (const auto& c : cases) EXPECT_EQ(numberKey(c.text), c.key) << c.text;
}

TEST(Contact, NumbersMatch) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    // Two texts match when their keys are equal and non-empty, or when both are numbers of at
    // least seven digits that agree in their last seven. For example "+49 30 1234567" and
    // "1234567" share 1234567. A six-digit side ("123456" against "9123456") matches only exactly.
    const std::vector<Case> cases{
        {"+49 30 1234567", "030 1234567", true},
        {"+49 30 1234567", "1234567", true},
        {"sip:1234567@pbx", "tel:+1 999 123-4567", true},
        {"alice", "sip:Alice@host", true},
        {"alice", "alice2", false},
        {"*31#", "*31#", true},
        {"", "", false},
        {"sip:@host", "sip:@other", false},
        {"123456", "9123456", false},  // six digits on one side
        {"0123456", "123456", false},
        {"1234567", "1234568", false},
        {"x1234567", "1234567", false},  // not a number has no digits
    };
    // Each pair is checked in both orders, so the relation must stay symmetric.
    for (const auto& c : cases) {
        EXPECT_EQ(numbersMatch(c.a, c.b), c.match) << c.a << " / " << c.b;
        EXPECT_EQ(numbersMatch(c.b, c.a), c.match) << c.b << " / " << c.a;
    }
}

TEST(Contact, Validate) {
    // The name is checked before the number, so an empty Contact reports missingName rather than
    // missingNumber.
    EXPECT_EQ(validate(Contact{}), ContactProblem::missingName);
    EXPECT_EQ(validate(contact("", "123")), ContactProblem::missingName);
    EXPECT_EQ(validate(contact("Ann", "")), ContactProblem::missingNumber);
    EXPECT_EQ(validate(contact("Ann", "123")), ContactProblem::none);
    EXPECT_EQ(toString(ContactProblem::missingNumber), "missing-number");
    // The value 3 lies outside the enumeration and prints "unknown"; the parse below is
    // case-sensitive.
    EXPECT_EQ(toString(static_cast<ContactProblem>(3)), "unknown");
    EXPECT_EQ(parseContactProblem("missing-name"), ContactProblem::missingName);
    EXPECT_EQ(parseContactProblem("Missing-Name"), std::nullopt);
}

TEST(ContactBook, FindsByKeyThenByLastSevenDigits) {
    // The entries cover each lookup path. "Nobody" has an empty number and can never be found.
    // "First" and "Again" share the key +49301234567, and "Short" has only six digits.
    const ContactBook book({
        contact("Nobody", ""),
        contact("First", "+49 30 1234567"),
        contact("Second", "030/1234567"),  // not a number: only its own key
        contact("Twin", "(030) 1234567"),
        contact("Short", "123456"),
        contact("Alice", "sip:alice@example.org"),
        contact("Again", "+4930-1234567"),
    });

    struct Case {
        const char* number;
        const char* name;  // empty: nobody
    };
    // "0301234567" is Twin's exact key, even though First shares its last seven digits, which
    // shows that exact keys are tried first. "9123456" finds nobody because Short's six digits
    // never enter the seven-digit rule.
    const std::vector<Case> cases{
        {"+49301234567", "First"},
        {"+4930 1234567", "First"},   // same key as "Again": the first wins
        {"0301234567", "Twin"},       // exact key before the seven-digit rule
        {"+1 999 1234567", "First"},  // last seven: the first contact entered with them
        {"1234567", "First"},
        {"030/1234567", "Second"},
        {"123456", "Short"},
        {"9123456", ""},  // six digits match only exactly
        {"ALICE", "Alice"},
        {"sip:Alice@elsewhere", "Alice"},
        {"", ""},
        {"sip:@host", ""},
        {"bob", ""},
    };
    for (const auto& c : cases) {
        // find gives a pointer or null, and nameFor gives the empty string for nobody; both are
        // checked to agree on every case.
        const Contact* found = book.find(c.number);
        EXPECT_EQ(found ? found->name : std::string(), c.name) << c.number;
        EXPECT_EQ(book.nameFor(c.number), c.name) << c.number;
    }
}

TEST(ContactBook, ResetReplacesEveryContactAndIndex) {
    ContactBook book({contact("Old", "1234567"), contact("Alice", "alice")});
    // "+44 1234567" reaches Old only through its last seven digits, so this proves the seven-digit
    // index is filled before the reset.
    ASSERT_NE(book.find("+44 1234567"), nullptr);

    // After the reset, no key, seven-digit or letter entry of the old contacts may remain. "0
    // 7654321" still finds New through its last seven digits.
    book.reset({contact("New", "7654321")});
    EXPECT_EQ(book.find("1234567"), nullptr);
    EXPECT_EQ(book.find("+44 1234567"), nullptr);
    EXPECT_EQ(book.find("alice"), nullptr);
    EXPECT_EQ(book.nameFor("0 7654321"), "New");

    book.reset({});
    EXPECT_EQ(book.find("7654321"), nullptr);
    // A default-constructed book holds no contacts and finds nothing.
    EXPECT_EQ(ContactBook().find("1"), nullptr);
}

TEST(ContactBook, AsKnown) {
    // Ann's "030 1234567" is reachable by its last seven digits, Bob only by the letter key "bob",
    // and Cy by the exact three-digit key.
    const ContactBook book({contact("Ann", "030 1234567"), contact("Bob", "bob"), contact("Cy", "555")});

    CallInfo out;
    out.direction = CallDirection::outgoing;
    out.dialed = "1234567";
    out.remoteUri = "sip:bob@pbx";
    out.remoteName = "shown";
    // "1234567" finds Ann, so the shown name "shown" is replaced even though the address would
    // have found Bob.
    EXPECT_EQ(asKnown(out, book).remoteName, "Ann");  // the dialled text first

    out.dialed = "999";
    EXPECT_EQ(asKnown(out, book).remoteName, "Bob");  // then the address

    CallInfo in;
    in.direction = CallDirection::incoming;
    in.dialed = "1234567";  // not read for incoming calls
    in.remoteUri = "sip:777@pbx";
    in.remoteName = "Caller";
    // The address "sip:777@pbx" matches no one, and the dialled text would have found Ann but is
    // ignored here, so the call comes back equal to its input.
    EXPECT_EQ(asKnown(in, book), in);

    in.remoteUri.clear();
    in.remoteName = "555";  // no address: the display name is looked up
    EXPECT_EQ(asKnown(in, book).remoteName, "Cy");

    CallInfo unknown = in;
    unknown.remoteName = "Nobody";
    EXPECT_EQ(asKnown(unknown, book), unknown);
}
