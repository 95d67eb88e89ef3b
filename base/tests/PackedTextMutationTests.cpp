// Damaged packed text tables: every mutated table, whether its bytes were
// damaged after packing or its text before, unpacks to texts or fails with one
// of the reader's named errors, leaving the caller's texts as they were.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/interface/Compression.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"
#include "platform/testing/Mutator.h"

using Kiro::KiroSystem::EnumSystem;
using PlatformTesting::FeedMutations;
using PlatformTesting::MutationTally;
using PlatformTesting::Mutator;
using Language = Kiro::K::KiroSystem::Localization;

namespace {

const std::vector<std::string> kTexts = {
    R"(["RESULT","DIFFICULTY","NoUse","ILLUST [{0}]","","","MOVE","NEW RECORD!!",null,"▲\\nBest Record"])",
    R"(["게임 결과","<color=#FFC200FF>{0}</color>난이도 달성률 <color=#E0DD00FF>{1:F0}%</color> 이상","설정",)"
    R"("\u00e9\"quoted\"","{0}위"])",
    R"(["ゲーム結果","難易度の選択","確認")",  // the packing step may drop the closing bracket
    "[]",
};

std::string Pack(std::string_view text) {
    std::vector<uint8_t> packed = Kiro::SS::System::Compression().Compress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return std::string(packed.begin(), packed.end());
}

// Unpacks one table as a text store does. True for texts, false for a named error.
bool Unpack(const std::string& bytes) {
    const std::span<const uint8_t> table(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::array<std::span<const uint8_t>, 1> tables = {table};
    const std::vector<std::optional<std::string>> before = {std::string("kept")};
    std::vector<std::optional<std::string>> texts = before;
    try {
        EnumSystem::DecompressAndGetTexts(Language::US, tables, texts);
        return true;
    } catch (const Kiro::IndexOutOfRangeException&) {
    } catch (const Kiro::InvalidDataException&) {
    } catch (const Kiro::FormatException&) {
    } catch (const Kiro::InvalidCastException&) {
    }
    EXPECT_EQ(texts, before) << "a failed unpack changes nothing";
    return false;
}

}  // namespace

TEST(PackedTextMutation, EveryTableWithDamagedBytesUnpacksOrFailsByName) {
    std::vector<std::string> packed;
    for (const std::string& text : kTexts) packed.push_back(Pack(text));
    Mutator mutator(20260107, packed);
    MutationTally tally = FeedMutations(mutator, 4000, Unpack);
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}

TEST(PackedTextMutation, EveryTableWithDamagedTextUnpacksOrFailsByName) {
    Mutator mutator(20260108, kTexts);
    MutationTally tally = FeedMutations(
        mutator, 4000, [](const std::string& text) { return Unpack(text.empty() ? text : Pack(text)); });
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}
