// Damaged texts through the line scanners (at indices in and around the
// text), the number and date parsers and the name trimmers: each ends in a
// value or a named error, and the scanners' indices stay inside the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/Text.h"
#include "base/interface/Utf.h"
#include "platform/testing/Mutator.h"

using Kiro::KiroSystem::Text;
using Kiro::KiroSystem::TextExtention;
using PlatformTesting::FeedMutations;
using PlatformTesting::MutationTally;
using PlatformTesting::Mutator;

namespace {

// The probes cover both ends of the text, one step beyond them and the limits of int32_t, where
// index arithmetic could overflow. An empty text makes some of them repeat, which does no harm.
std::vector<int32_t> IndicesFor(int32_t length) {
    return {INT32_MIN, -2, -1, 0, 1, length / 2, length - 1, length, length + 1, INT32_MAX};
}

bool Scan(const std::string& text) {
    // The scanners count UTF-16 units, not bytes: a Hangul syllable and a line feed are four bytes
    // of UTF-8 but a length of 2.
    const int32_t length = static_cast<int32_t>(Kiro::KiroSystem::Utf8ToUtf16(text).size());
    // An empty text has no last unit, so 0 is the only index allowed for it.
    const int32_t last = std::max(0, length - 1);
    bool refused = false;
    for (int32_t index : IndicesFor(length)) {
        for (int32_t found : {Text::StartLine(text, index), Text::NextLine(text, index),
                              Text::NextMatchIndex(text, index, u'(', u')')}) {
            EXPECT_GE(found, 0);
            EXPECT_LE(found, last);
        }
        try {
            Text::GetLine(text, index);
        } catch (const Kiro::ArgumentOutOfRangeException&) {
            // Only noted, so the remaining indices and the trimmers below still run.
            refused = true;
        }
        TextExtention::IntToExcelRow(index);
    }
    // The results are dropped: what counts here is that no exception escapes.
    Text::RemoveLastNumber(text);
    Text::RemoveDuplicateAtStart(text, "Kiro.App.Foo");
    Text::RemoveDuplicateAtStart("Kiro.App.Foo", text);
    TextExtention::PluralToSingleNoun(text);
    return !refused;
}

// INT32_MIN stands for "not a number". It cannot clash with a parsed value, because negative
// numbers are refused.
bool ParseNumber(const std::string& text) {
    const int32_t value = Text::GetIntNumberN0(text);
    EXPECT_TRUE(value >= 0 || value == INT32_MIN);
    return value != INT32_MIN;
}

// Only FormatException counts as a refusal; any other exception leaves this function.
bool ParseDate(const std::string& text) {
    try {
        Text::GetDateTimeFormat(text, true);
        Text::GetDateTimeFormat(text, false);
        return true;
    } catch (const Kiro::FormatException&) {
        return false;
    }
}

}  // namespace

TEST(TextMutation, TheLineScannersEndInsideTheText) {
    Mutator mutator(20260108,
                    {"line one\r\nline (two) \\\\ skip )\nthree", "a(b(c)d)e",
                     "\xED\x95\x9C\n\xF0\x9F\x98\x80\n", "Item_12", "Kiro.App.Bar"},
                    256);
    MutationTally tally = FeedMutations(mutator, 5000, Scan);
    EXPECT_GT(tally.Values, 0);
}

TEST(TextMutation, NumbersAndDatesAreAValueOrANamedError) {
    Mutator numbers(20260109, {"1,234", "2,147,483,647", "0", "99"}, 64);
    MutationTally counted = FeedMutations(numbers, 5000, ParseNumber);
    EXPECT_GT(counted.Values, 0);
    EXPECT_GT(counted.Errors, 0);

    Mutator dates(20260110, {"20/01/02 03:04:05", "29/12/31 23:59:59", "00/02/29 12:00:00"}, 64);
    MutationTally parsed = FeedMutations(dates, 5000, ParseDate);
    // Both outcomes have to occur, otherwise the run would have exercised just one path of the
    // parser.
    EXPECT_GT(parsed.Values, 0);
    EXPECT_GT(parsed.Errors, 0);
}
