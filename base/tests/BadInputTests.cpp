/*
 * Feeds random bytes, indices and texts to the converters, line scanners and number and date
 * parsers. Draws shapes the input so that it often lands near a boundary or close to valid text,
 * where plain noise would seldom reach. Each test owns a Draws with a fixed seed and runs 20000
 * rounds. Most calls only have to return or throw a Kiro::Exception; a few results are also held
 * to a range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/interface/Convert.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Text.h"
#include "base/interface/Utf.h"
#include "platform/interface/RandomSource.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

// Random input through the readers, scanners and parsers: each call ends in a
// value or in one of the framework's named errors, and the sanitizers of the
// asan build watch every read.
namespace {

class Draws {
public:
    explicit Draws(uint64_t seed) : _source(seed) {}

    uint32_t Below(uint32_t bound) { return _source.NextBelow(bound); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }

    // Mostly near the data, sometimes at the ends of the 32-bit range.
    int32_t Index(int32_t size) {
        // Half of the cases fall to the default. For size 10 it draws 0 to 21 and subtracts 6,
        // giving -6 to 15, which covers both edges of the data. The first two cases stay within 8
        // of the 32-bit limits, where adding a width to an index would overflow.
        switch (Below(6)) {
            case 0:
                return INT32_MAX - static_cast<int32_t>(Below(9));
            case 1:
                return INT32_MIN + static_cast<int32_t>(Below(9));
            case 2:
                return static_cast<int32_t>(_source.NextUInt32());
            default:
                return static_cast<int32_t>(Below(static_cast<uint32_t>(size) + 12)) - 6;
        }
    }

    std::vector<uint8_t> Bytes() {
        // Zero to 23 bytes, so empty arrays and arrays shorter than an eight-byte integer both
        // occur.
        std::vector<uint8_t> bytes(Below(24));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(_source.NextUInt32());
        return bytes;
    }

    // Characters the scanners and parsers react to, mixed with any byte.
    std::string Text() {
        static constexpr char kSpecial[] = "\n\r\\()/:, 0123456789.-+abc";
        std::string text(Below(32), ' ');
        for (char& c : text) {
            // About one character in four is an arbitrary byte, so the text is often not valid
            // UTF-8. The "- 1" leaves out the literal's closing NUL.
            c = OneIn(4) ? static_cast<char>(_source.NextUInt32())
                         : kSpecial[Below(static_cast<uint32_t>(sizeof kSpecial - 1))];
        }
        return text;
    }

    // A valid date text with a few characters replaced.
    std::string DateText() {
        std::string text = "20/01/02 03:04:05";
        // Makes zero to two replacements. One may hit the same place twice or put back the
        // character already there, so some texts stay valid and reach the end of the parser.
        for (uint32_t n = Below(3); n > 0; --n)
            text[Below(static_cast<uint32_t>(text.size()))] = "0912/: x"[Below(8)];
        return text;
    }

private:
    ::Platform::RandomSource _source;
};

// Discards the result and swallows only the framework's own exceptions. Anything else, such as
// std::out_of_range, passes through and fails the test.
template <class F>
void EndsInAValueOrANamedError(F&& call) {
    try {
        call();
    } catch (const Kiro::Exception&) {
    }
}

}  // namespace

TEST(BadInput, EveryReaderTakesRandomArraysIndicesAndEnds) {
    Draws draw(0xC0FFEE);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<uint8_t> bytes = draw.Bytes();
        // A null array and an empty one are separate cases; about one round in eight passes null.
        // The indices are still drawn around the size of the bytes that were generated.
        const Convert::Bytes input = draw.OneIn(8) ? Convert::Bytes(nullptr) : Convert::Bytes(bytes);
        const int32_t size = static_cast<int32_t>(bytes.size());
        const int32_t start = draw.Index(size);
        const int32_t end = draw.Index(size);
        EndsInAValueOrANamedError([&] { Convert::ToInt64(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToUInt64(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToInt32(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToUInt32(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToInt16(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToUInt16(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToByte(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToBool(input, 1, start, end); });
        EndsInAValueOrANamedError([&] { Convert::ToFloat(input, 1, start, static_cast<float>(end)); });
        EndsInAValueOrANamedError([&] { Convert::ToDouble(input, 1, start, static_cast<double>(end)); });
        // Only a negative start may end in an error. From zero upwards, even a start far past the
        // end or a null array has to give a value.
        if (start < 0) continue;
        // A start inside the data gives a value or the default, never an error.
        EXPECT_NO_THROW(Convert::ToInt32(input, 1, start, end));
    }
}

TEST(BadInput, TheLineScannersTakeRandomTextsAndIndices) {
    Draws draw(0xBADC0DE);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = draw.Text();
        const std::u16string units = Utf8ToUtf16(text);
        // Drawn around the count of UTF-16 units, not bytes, as the results below are bounded in
        // units too.
        const int32_t index = draw.Index(static_cast<int32_t>(units.size()));
        // Zero for an empty text, where size - 1 would be -1; the scanners must then return 0.
        const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(units.size()) - 1);
        for (int32_t found : {Text::StartLine(text, index), Text::NextLine(text, index),
                              Text::NextMatchIndex(text, index, u'(', u')')}) {
            // The range holds for every index drawn, negative or far beyond the text, so callers
            // can use the result as a position whenever the text is not empty.
            EXPECT_GE(found, 0);
            EXPECT_LE(found, last);
        }
        EndsInAValueOrANamedError([&] { Text::GetLine(text, index); });
        EndsInAValueOrANamedError([&] { Text::RemoveLastNumber(text); });
        EndsInAValueOrANamedError([&] { Text::RemoveDuplicateAtStart(text, draw.Text()); });
        EndsInAValueOrANamedError([&] { TextExtention::IntToExcelRow(index); });
    }
}

TEST(BadInput, NumberAndDateParsersTakeRandomTexts) {
    Draws draw(0x5EED);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = draw.Text();
        const int32_t number = Text::GetIntNumberN0(text);
        // INT32_MIN is the one negative result allowed. A long run of digits that wrapped round to
        // some other negative number would fail here, and the text is printed with the failure.
        EXPECT_TRUE(number >= 0 || number == INT32_MIN) << text;
        EndsInAValueOrANamedError([&] { Text::GetDateTimeFormat(text, true); });
        // Pure noise rarely gets past the first field of a date, so this call uses a nearly valid
        // one, with the flag drawn both ways.
        EndsInAValueOrANamedError([&] { Text::GetDateTimeFormat(draw.DateText(), draw.OneIn(2)); });
    }
}
