/*
 * Runs the text helpers against tables of inputs and expected results: line and bracket scanners,
 * name trimmers, number and date parsers, and small conversions. Positions count UTF-16 units
 * although the texts are UTF-8. Some helpers keep caches or settings for the whole process, such
 * as the time grid behind Text::D() and the thousands separator. The fixture therefore resets the
 * base and the platform state around each test, and checks on cache contents depend on that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/ProcessState.h"
#include "base/interface/System.h"
#include "base/interface/Text.h"
#include "base/interface/Type.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/ProcessState.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        ::Platform::ResetProcessState();
    }
    void TearDown() override {
        ResetProcessState();
        ::Platform::ResetProcessState();
    }
};

}  // namespace

// Scanners never fail on a bad index; they give the nearest position inside the text. With no
// further line, NextLine gives the last unit, so index 4 of the five units of "ab\ncd" yields 4.
TEST_F(TextTest, LineScannersCountUtf16UnitsAndClampTheirResults) {
    struct Case {
        std::string text;
        int32_t index;
        int32_t start, next;
    };
    // Each row holds text, index, line start and next line. A line feed already counts as part of
    // the line after it: in "ab\ncd" index 2 gives 3 for both. In "a\n" index 1 would lead to 2,
    // past the end, and is held at 1.
    const Case cases[] = {
        {"ab\ncd", 4, 3, 4},
        {"ab\ncd", 1, 0, 3},
        {"ab\ncd", 2, 3, 3},
        {"ab\ncd", 0, 0, 3},
        {"abc", 0, 0, 2},
        {"abc", -5, 0, 0},
        {"abc", 99, 2, 2},
        {"", 0, 0, 0},
        {"a\n", 1, 1, 1},
        // U+1F600 is two units: a, D83D, DE00, line feed, b.
        {"a\xF0\x9F\x98\x80\nb", 4, 4, 4},
        {"a\xF0\x9F\x98\x80\nb", 2, 0, 4},
        {"\xED\x95\x9C\n\xEA\xB8\x80", 2, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::StartLine(c.text, c.index), c.start) << c.text << " @" << c.index;
        EXPECT_EQ(Text::NextLine(c.text, c.index), c.next) << c.text << " @" << c.index;
    }
}

// The search counts nesting: in "a(b(c)d)e" from 1 the depth goes 1, 2, 1, 0 and ends at 7.
TEST_F(TextTest, MatchingBracketsSkipDoubleBackslashLines) {
    struct Case {
        std::string text;
        int32_t from;
        int32_t match;
    };
    // Without a match the answer is the last index, so "a(b" gives 2, and a negative start gives
    // 0. After a double backslash the rest of the line is ignored: the bracket at 6 is passed over
    // and the one at 16, behind the line feed, is taken.
    const Case cases[] = {
        {"a(b(c)d)e", 1, 7}, {"a(b", 1, 2}, {"a(b(c)d)e", -3, 0}, {"(x \\\\ ) skipped\n)", 0, 16},
        {"(\\", 0, 1},       {"", 0, 0},    {")(", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::NextMatchIndex(c.text, c.from, u'(', u')'), c.match) << c.text;
}

// Unlike the scanners, GetLine throws on a bad index.
TEST_F(TextTest, GetLineLeavesTheLineEndsOut) {
    const std::string text = "one\r\ntwo\nthree";
    EXPECT_EQ(Text::GetLine(text, 6), "two");
    EXPECT_EQ(Text::GetLine(text, 1), "one");
    EXPECT_EQ(Text::GetLine(text, 12), "three");
    EXPECT_EQ(Text::GetLine(text, 8), "three");  // a line feed starts the next line
    EXPECT_EQ(Text::GetLine("\n\n", 1), "");
    EXPECT_EQ(Text::GetLine("\r", 0), "");
    // An empty text is the exception: it gives an empty line even for index 3.
    EXPECT_EQ(Text::GetLine("", 3), "");
    // The text has 14 units, so 13 is the last valid index and 14 is already outside.
    EXPECT_THROW(Text::GetLine(text, 14), ArgumentOutOfRangeException);
    EXPECT_THROW(Text::GetLine(text, -1), ArgumentOutOfRangeException);
}

TEST_F(TextTest, TrimmingNamesAndTheirOpenCases) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> result;
    };
    // The digits at the end go, and then one more character, whatever it is: "Item_12" loses its
    // underscore, but "Stage3" becomes "Stag" and "abc" becomes "ab". A Hangul syllable counts as
    // one character here and goes with all three bytes.
    const Case removeLastNumber[] = {
        {"Item_12", "Item"},
        {"Stage3", "Stag"},
        {"abc", "ab"},
        {"123", ""},
        {"", ""},
        {std::nullopt, std::nullopt},
        {"\xED\x95\x9C"
         "7",
         ""},
        {"a\xED\x95\x9C"
         "7",
         "a"},
    };
    for (const Case& c : removeLastNumber) EXPECT_EQ(Text::RemoveLastNumber(c.text), c.result);

    struct Prefix {
        const char* toGet;
        const char* check;
        const char* result;
    };
    // If the shared start holds a dot, the cut falls behind the last shared dot: "Kiro.App" shares
    // eight characters with "Kiro.App.Foo" but loses only "Kiro.". Without a dot the first
    // differing character goes too, so "abcd" against "abxy" leaves "d". A single shared letter,
    // as with "axyz", removes nothing.
    const Prefix prefixes[] = {
        {"Kiro.App.Foo", "Kiro.App.Bar", "Foo"},
        {"Kiro.App.Foo", "Kiro.View.Bar", "App.Foo"},
        {"abcd", "abxy", "d"},
        {"abcd", "axyz", "abcd"},
        {"Kiro", "", "Kiro"},
        {"Kiro.App", "Kiro.App.Foo", "App"},
        {"Kiro.App.", "Kiro.App.Foo", ""},
        {"abc", "abcdef", ""},
        {"abc", "abd", ""},
    };
    for (const Prefix& p : prefixes)
        EXPECT_EQ(Text::RemoveDuplicateAtStart(p.toGet, p.check), p.result) << p.toGet;

    EXPECT_EQ(Text::EndBy("path", '/'), "path/");
    EXPECT_EQ(Text::EndBy("path/", '/'), "path/");
    EXPECT_EQ(Text::EndBy("", '/'), "/");
    EXPECT_EQ(Text::EndBy(std::nullopt, '/'), "/");

    EXPECT_EQ(TextExtention::PluralToSingleNoun("ItemList"), "Item");
    EXPECT_EQ(TextExtention::PluralToSingleNoun("Itemlist"), "Item");
    EXPECT_EQ(TextExtention::PluralToSingleNoun("Items"), "Item");
    EXPECT_EQ(TextExtention::PluralToSingleNoun("Data"), "Data");
    EXPECT_EQ(TextExtention::PluralToSingleNoun(std::nullopt), std::nullopt);

    EXPECT_EQ(Text::PrivateMemberValueFormat("Score"), "_score");
    // There is no first letter to lower in an empty text, and null fails with a different
    // exception.
    EXPECT_THROW(Text::PrivateMemberValueFormat(""), IndexOutOfRangeException);
    EXPECT_THROW(Text::PrivateMemberValueFormat(std::nullopt), NullReferenceException);
}

TEST_F(TextTest, SpreadsheetColumnsTheSystemsWay) {
    struct Case {
        int32_t row;
        const char* letters;
    };
    // The number is written in base 26 with A as 1 and "@", the character before A, as 0. So 26 is
    // one 26 and no ones, "A@", not "Z", and 703 = 676 + 26 + 1 is "AAA". At 676 the empty middle
    // place shows as a space.
    const Case cases[] = {{1, "A"},   {25, "Y"}, {27, "AA"},   {703, "AAA"},
                          {26, "A@"}, {0, "@"},  {676, "A @"}, {52, "B@"}};
    for (const Case& c : cases) EXPECT_EQ(TextExtention::IntToExcelRow(c.row), c.letters) << c.row;
    EXPECT_EQ(TextExtention::IntToExcelRow(INT32_MIN).size(), 3u);
}

TEST_F(TextTest, SimpleTimeTextsAreCachedInsideTheGrid) {
    EXPECT_EQ(Text::SimpleTimeFormat(0, 0), "00:00");
    EXPECT_EQ(Text::D().SimpleTimeForamt[0][0], "00:00");
    EXPECT_EQ(Text::SimpleTimeFormat(0, 0), "00:00");
    EXPECT_EQ(Text::SimpleTimeFormat(5, 7), "05:07");
    EXPECT_EQ(Text::SimpleTimeFormat(60, 60), "60:60");
    // 60 is the last cached index, since the grid has 61 places each way. Larger or negative
    // values are formatted as well, but have no slot.
    EXPECT_EQ(Text::D().SimpleTimeForamt[60][60], "60:60");
    EXPECT_EQ(Text::SimpleTimeFormat(100, 5), "100:05");
    EXPECT_EQ(Text::SimpleTimeFormat(-1, 5), "-1:05");
    EXPECT_EQ(Text::SimpleTimeFormat(INT32_MIN, INT32_MAX), "-2147483648:2147483647");
    // Slots are filled on request, so a time nobody asked for is still empty.
    EXPECT_TRUE(Text::D().SimpleTimeForamt[1][1].empty());
    EXPECT_EQ(Text::C::Number()[0], "0");
    EXPECT_EQ(Text::C::Number()[99], "99");
    EXPECT_EQ(Text::C::MaxSimpleTimeformat, 61);
}

TEST_F(TextTest, NumbersWithThousandsSeparators) {
    struct Case {
        std::optional<std::string> text;
        int32_t value;
    };
    // INT32_MIN marks a refusal: signs, spaces, a leading separator, decimals, null and anything
    // above 2,147,483,647 end there.
    const Case cases[] = {
        {"1,234", 1234},
        {"1234", 1234},
        {"2,147,483,647", INT32_MAX},
        {"2147483648", INT32_MIN},
        {"-5", INT32_MIN},
        {" 5", INT32_MIN},
        {"5 ", INT32_MIN},
        {"", INT32_MIN},
        {",5", INT32_MIN},
        {"1.5", INT32_MIN},
        {"0", 0},
        {std::nullopt, INT32_MIN},
        {"99999999999999999999", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::GetIntNumberN0(c.text), c.value) << c.text.value_or("null");
    // The separator holds for the whole process. Once it is a dot, the comma is refused like any
    // other stray character, until the reset brings the comma back.
    Text::SetThousandsSeparator(".");
    EXPECT_EQ(Text::GetIntNumberN0("1.234"), 1234);
    EXPECT_EQ(Text::GetIntNumberN0("1,234"), INT32_MIN);
    ResetProcessState();
    EXPECT_EQ(Text::ThousandsSeparator(), ",");
}

TEST_F(TextTest, DatesAreParsedExactlyWithTheTwoDigitYearWindow) {
    ::Platform::VirtualDeviceClock clock(DateTime(2020, 1, 1).Ticks(), 0);
    ::Platform::SetDeviceClock(&clock);
    struct Case {
        const char* text;
        DateTime utc;
    };
    // Two-digit years up to 29 fall in the 2000s and from 30 on in the 1900s, so 29 is 2029 but 30
    // is 1930.
    const Case cases[] = {
        {"20/01/02 03:04:05", DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc)},
        {"29/12/31 23:59:59", DateTime(2029, 12, 31, 23, 59, 59, DateTimeKind::Utc)},
        {"30/01/01 00:00:00", DateTime(1930, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        {"00/02/29 12:00:00", DateTime(2000, 2, 29, 12, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::GetDateTimeFormat(c.text, true), c.utc) << c.text;
        for (int32_t offset : {0, 9 * 60, 5 * 60 + 30}) {
            clock.SetOffsetMinutes(offset);
            // With false the text is read as device local time and turned into UTC. At 540 minutes
            // "20/01/02 03:04:05" becomes 18:04:05 on 1 January.
            EXPECT_EQ(Text::GetDateTimeFormat(c.text, false), c.utc.AddMinutes(-offset)) << c.text;
        }
    }
    // The rows break different rules: a missing digit, month 13, 29 February outside a leap year,
    // hour 24, a trailing space, wrong separators, no text and day 0.
    for (const char* bad : {"20/1/02 03:04:05", "20/13/02 03:04:05", "21/02/29 00:00:00", "20/01/02 24:00:00",
                            "20/01/02 03:04:05 ", "20-01-02 03:04:05", "", "20/01/00 00:00:00"})
        EXPECT_THROW(Text::GetDateTimeFormat(bad, true), FormatException) << bad;
    EXPECT_THROW(Text::GetDateTimeFormat(std::nullopt, true), ArgumentNullException);
}

TEST_F(TextTest, SmallOperations) {
    // 0xFF cannot occur in UTF-8, so it turns into the replacement character U+FFFD, three bytes
    // long.
    EXPECT_EQ(Text::FromBytes(std::vector<uint8_t>{'h', 'i', 0xFF}), "hi\xEF\xBF\xBD");
    EXPECT_EQ(Text::FromBytes(nullptr), "");
    EXPECT_TRUE(Text::IsEqureForBigText("same text", "same text"));
    EXPECT_FALSE(Text::IsEqureForBigText("same text", "same texT"));
    EXPECT_FALSE(Text::IsEqureForBigText("ab", "\xED\x95\x9C"));
    EXPECT_EQ(Text::MakeFlagDisplay(7, SS::System::Type()), "");
    EXPECT_EQ(Text::DisplayString(INT64_MIN), "-9223372036854775808");
    EXPECT_TRUE(Text::IsExist({"a", "b"}, "b"));
    EXPECT_FALSE(Text::IsExist({"a", "b"}, "B"));
    // One "b" on the right accounts for both on the left, so neither is reported as left over.
    const auto match = Text::ContainerMatch({"a", "b", "b", "c"}, {"b", "d"});
    EXPECT_EQ(match.LhsOverflow, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(match.RhsOverflow, (std::vector<std::string>{"d"}));

    const std::string& first = Text::ScriptInitComplete(SS::System::Type());
    EXPECT_EQ(first, "Kiro.KiroSystem.TypeScriptInitComplete");
    // The same address twice shows that the text is stored once and handed out by reference.
    EXPECT_EQ(&Text::ScriptInitComplete(SS::System::Type()), &first);
    EXPECT_EQ(Text::D().ScriptInitComplete.size(), 1u);
}
