/*
 * Tables of compressed JSON arrays, one per language, are unpacked by
 * EnumSystem::DecompressAndGetTexts into a list of optional strings. Pack and Table build such
 * tables from readable JSON, and Read wraps the call so that a result can be compared in one
 * expression. The language value is the position in the table. The tests cover successful reads, a
 * language without data, a language beyond the table, and damaged data, where the caller's list
 * has to stay as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/interface/Compression.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"

using Kiro::KiroSystem::EnumSystem;
using Loc = Kiro::K::KiroSystem::Localization;
using Texts = std::vector<std::optional<std::string>>;
using Bytes = std::vector<uint8_t>;

namespace {

// Built-in tables keep their bytes in constant arrays; so do these.
constexpr uint8_t kOneText[] = {0x8B, 0x56, 0x4A, 0x54, 0x8A, 0x05, 0x00};                         // ["a"]
constexpr uint8_t kTwoTextsOpen[] = {0x8B, 0x56, 0x4A, 0x54, 0xD2, 0x51, 0x4A, 0x52, 0x02, 0x00};  // ["a","b"

// Takes the UTF-8 bytes as they are, so a test can also pack text that is incomplete or not JSON
// at all.
Bytes Pack(std::string_view json) {
    return Kiro::SS::System::Compression().Compress(Bytes(json.begin(), json.end()));
}

// A four-language table made of packed JSON texts; an empty text leaves the
// language without an array.
struct Table {
    // Spans point into the Packed vectors of this same object, so the Table has to outlive each
    // use of its spans.
    explicit Table(std::array<std::string_view, 4> json) {
        for (size_t i = 0; i < 4; ++i) {
            // A skipped language keeps a span of length zero, which differs from Pack(""): the
            // former keeps the previous texts, the latter is an index error.
            if (!json[i].empty()) Packed[i] = Pack(json[i]);
            Spans[i] = Packed[i];
        }
    }
    std::array<Bytes, 4> Packed;
    std::array<std::span<const uint8_t>, 4> Spans;
};

// The list is taken by value, so the caller's own list is untouched and can serve as the starting
// point of several reads.
Texts Read(Loc loc, std::span<const std::span<const uint8_t>> table, Texts texts = {}) {
    EnumSystem::DecompressAndGetTexts(loc, table, texts);
    return texts;
}

}  // namespace

TEST(EnumSystem, CurrentLanguageStartsKorean) {
    EXPECT_EQ(EnumSystem::FocusLocalization, Loc::KR);
}

TEST(EnumSystem, ReadsConstantTablesAndCompletesTheClosingBracket) {
    static constexpr std::array<std::span<const uint8_t>, 4> kTable = {
        std::span<const uint8_t>(kOneText), std::span<const uint8_t>(kTwoTextsOpen), {}, {}};
    EXPECT_EQ(Read(Loc::US, kTable), (Texts{"a"}));
    // The stored text of this language ends without its closing bracket, yet both strings are
    // read.
    EXPECT_EQ(Read(Loc::KR, kTable), (Texts{"a", "b"}));
}

TEST(EnumSystem, KeepsTextsAsStored) {
    // Korean written directly, an escaped backslash before n kept as the two
    // characters, a JSON null as a missing text, and a \u escape decoded.
    Table table({"", "[\"\xEC\x8B\x9C\xEC\x9E\x91\",\"one\\\\ntwo\",null,\"\\u0041\",\"\"]", "", ""});
    Texts texts = Read(Loc::KR, table.Spans);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "\xEC\x8B\x9C\xEC\x9E\x91");
    EXPECT_EQ(texts[1], "one\\ntwo");
    EXPECT_EQ(texts[2], std::nullopt);
    EXPECT_EQ(texts[3], "A");
    EXPECT_EQ(texts[4], "");
}

TEST(EnumSystem, LanguageWithoutAnArrayKeepsThePreviousTexts) {
    Table table({"[\"hello\"]", "", "[\"konnichiwa\"]", "[\"ni hao\"]"});
    Texts texts = Read(Loc::US, table.Spans);
    ASSERT_EQ(texts, (Texts{"hello"}));
    EXPECT_EQ(Read(Loc::KR, table.Spans, texts), (Texts{"hello"}));
    // A language with data replaces the earlier list and does not append to it.
    EXPECT_EQ(Read(Loc::JP, table.Spans, texts), (Texts{"konnichiwa"}));
}

TEST(EnumSystem, LanguageOutsideTheTableIsAnIndexError) {
    Table table({"[\"a\"]", "[\"b\"]", "[\"c\"]", "[\"d\"]"});
    // Positions are checked against the table's length on both sides, so a value before the first
    // entry is refused like one after the last.
    for (Loc loc : {Loc::End, Loc::None, static_cast<Loc>(100)}) {
        Texts texts{"kept"};
        EXPECT_THROW(EnumSystem::DecompressAndGetTexts(loc, table.Spans, texts),
                     Kiro::IndexOutOfRangeException);
        EXPECT_EQ(texts, (Texts{"kept"}));
    }
    // A shorter table: its last language is its last position.
    std::span<const std::span<const uint8_t>> two(table.Spans.data(), 2);
    Texts texts;
    EXPECT_THROW(EnumSystem::DecompressAndGetTexts(Loc::JP, two, texts), Kiro::IndexOutOfRangeException);
}

TEST(EnumSystem, FailuresLeaveTheTextsUnchanged) {
    struct Case {
        const char* Name;
        Bytes Packed;
        // One flag is true per row, naming the exception type expected for it.
        bool IsIndexError, IsDataError, IsFormatError, IsCastError;
    };
    // A text that begins as an object is completed too, so {"a":"b" becomes valid JSON and fails
    // only because it is no list. In the last row the final character is a blank, so the bracket
    // before it is not seen, a second one is added and the text no longer parses.
    const Case cases[] = {
        {"empty text", Pack(""), true, false, false, false},
        {"corrupt stream", Bytes{0x07, 0x00}, false, true, false, false},
        {"truncated stream", Bytes{0x8B, 0x56, 0x4A}, false, true, false, false},
        {"object completed with a brace", Pack("{\"a\":\"b\""), false, false, false, true},
        {"number among the texts", Pack("[\"a\",1]"), false, false, false, true},
        {"nested array", Pack("[[\"a\"]]"), false, false, false, true},
        {"not JSON", Pack("hello"), false, false, true, false},
        {"trailing blank defeats the completion", Pack("[\"a\"] "), false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::array<std::span<const uint8_t>, 4> table = {std::span<const uint8_t>(c.Packed), {}, {}, {}};
        Texts texts{"kept", std::nullopt};
        // An exception of a type not listed escapes the handlers and fails the test.
        try {
            EnumSystem::DecompressAndGetTexts(Loc::US, table, texts);
            ADD_FAILURE() << "no error";
        } catch (const Kiro::IndexOutOfRangeException&) {
            EXPECT_TRUE(c.IsIndexError);
        } catch (const Kiro::InvalidDataException&) {
            EXPECT_TRUE(c.IsDataError);
        } catch (const Kiro::FormatException&) {
            EXPECT_TRUE(c.IsFormatError);
        } catch (const Kiro::InvalidCastException&) {
            EXPECT_TRUE(c.IsCastError);
        }
        // In the row with a number, "a" is valid and comes first; it must not reach the caller's
        // list either.
        EXPECT_EQ(texts, (Texts{"kept", std::nullopt}));
    }
}
