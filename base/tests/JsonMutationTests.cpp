// Damaged JSON through the facade: every mutated text is a tree or a
// FormatException; a tree is written and read back to itself, sorted or
// refused unchanged. Files add byte-order marks and UTF-16.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/Json.h"
#include "base/interface/Utf.h"
#include "platform/testing/Mutator.h"
#include "platform/tests/TempFolder.h"

using Kiro::KiroSystem::Json;
using PlatformTesting::FeedMutations;
using PlatformTesting::MutationTally;
using PlatformTesting::Mutator;

namespace {

// The starting texts for the mutations gather what a parser finds hard: the largest unsigned and
// smallest signed 64-bit integers, a surrogate pair written as escapes, Korean text, deep and
// empty nesting, mixed arrays, and blanks with CR LF.
const std::vector<std::string> kSamples = {
    R"({"Nickname": "양조사", "BestScore": 1200, "Ratio": 0.125, "Big": 18446744073709551615,
        "Small": -9223372036854775808, "Tiny": 1e-300, "Flags": [true, false, null],
        "Nested": {"b": {"z": 1, "a": [3, 1, 2]}, "a": "\u00e9\ud83d\ude00\n\t\"\\/"}})",
    R"([{"time": 0, "value": 1.5e3}, [1, -2.25, 3e-2], "text", 7, -0.0])",
    R"({"a": [], "b": {}, "c": "", "d": [[[[]]]], "e": {"f": {"g": {}}}})",
    R"(["b", "a", "C", null, "가"])",
    "  {\r\n  \"spaced\" :\t[ 1 , 2 ]\r\n}  ",
};

// Parses `text` through the facade. True for a tree, false for a FormatException;
// anything else escapes to FeedMutations.
bool ReadAndExercise(const Json& json, std::string_view text) {
    Json::Token token;
    try {
        token = json.ToObject(text);
    } catch (const Kiro::FormatException&) {
        // Both entry points must agree on refusal: what ToObject rejects, Parse rejects too.
        EXPECT_THROW(json.Parse(text), Kiro::FormatException);
        return false;
    }
    // ToObject accepts any JSON value at the top, Parse only an object. For [1] the first gives a
    // tree and the second throws.
    if (token.is_object()) {
        EXPECT_EQ(json.Parse(text), token);
    } else {
        EXPECT_THROW(json.Parse(text), Kiro::FormatException);
    }
    // Compact and indented output must both read back to an equal tree.
    for (bool indent : {false, true}) EXPECT_EQ(json.ToObject(Json::Write(token, indent)), token);
    if (token.is_object() || token.is_array()) {
        // Sorting works on a copy, so the original remains for comparison when the sort is
        // refused.
        Json::Token sorted = token;
        try {
            json.Sort(sorted);
            // Sorting may reorder entries but not lose or add any at the top level.
            EXPECT_EQ(sorted.size(), token.size());
        } catch (const Kiro::InvalidOperationException&) {
            EXPECT_EQ(sorted, token) << "a refused sort leaves the tree as it was";
        }
    }
    if (token.is_object()) {
        EXPECT_EQ(json.GetKeys(token).size(), token.size());
    }
    return true;
}

}  // namespace

TEST(JsonMutation, EveryDamagedTextIsATreeOrAFormatError) {
    Json json;
    Mutator mutator(20260105, kSamples);
    MutationTally tally =
        FeedMutations(mutator, 5000, [&](const std::string& text) { return ReadAndExercise(json, text); });
    // Both outcomes have to occur; a run with only errors would never reach the checks on trees.
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}

// The same through files, which may start with a byte-order mark and hold UTF-16.
TEST(JsonMutation, EveryDamagedFileIsATreeOrAFormatError) {
    std::vector<std::string> files;
    // Both samples are objects, since the file reader is expected to deliver nothing else.
    for (const std::string& sample : {kSamples[0], kSamples[2]}) {
        files.push_back("\xEF\xBB\xBF" + sample);
        // The mark FF FE announces the low byte first, FE FF the high byte first.
        std::string little = "\xFF\xFE", big = "\xFE\xFF";
        for (char16_t unit : Kiro::KiroSystem::Utf8ToUtf16(sample)) {
            // The brace 007B becomes 7B 00 here and 00 7B in the big-endian text.
            little += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
            big += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        }
        files.push_back(little);
        files.push_back(big);
    }
    PlatformTesting::TempFolder folder(PlatformTesting::TempFolder::InMemory);
    const std::filesystem::path file = folder.Path() / "mutated.json";
    Json json;
    Mutator mutator(20260106, files);
    MutationTally tally = FeedMutations(mutator, 1500, [&](const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read. Truncation keeps the tail of a longer earlier text from
        // remaining.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        try {
            EXPECT_TRUE(json.ParseFromPath(file).is_object());
            return true;
        } catch (const Kiro::FormatException&) {
            // Only a FormatException counts as a refusal; other exceptions leave the lambda and
            // reach FeedMutations.
            return false;
        }
    });
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}
