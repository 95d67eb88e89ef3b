#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/interface/PackedTextStore.h"
#include "base/interface/Compression.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/ProcessState.h"
#include "base/interface/System.h"

namespace {

using namespace Kiro;
using Language = K::KiroSystem::Localization;

std::vector<uint8_t> Packed(std::string_view json) {
    return SS::System::Compression().Compress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// A store of two rows over packed tables made here: US is whole, KR is
// missing, JP has one text too few, TW has a null text.
class TwoRowStore final : public App::PackedTextStore {
public:
    TwoRowStore() : PackedTextStore("Test.TwoRowStore", 2, Spans()) {}

private:
    static std::span<const std::span<const uint8_t>> Spans() {
        static const std::vector<uint8_t> us = Packed(R"(["one","two"])");
        static const std::vector<uint8_t> jp = Packed(R"(["ichi"])");
        static const std::vector<uint8_t> tw = Packed(R"(["yi",null])");
        static const std::array<std::span<const uint8_t>, 4> spans = {us, {}, jp, tw};
        return spans;
    }
};

TEST(PackedTextStore, HoldsTheLastLanguageItDecoded) {
    TwoRowStore store;
    EXPECT_EQ(store.LoadedLocalization(), Language::None);
    EXPECT_EQ(store.Localization(0, Language::US), "");
    EXPECT_EQ(store.Localization(3, Language::US), "");
    EXPECT_EQ(store.LoadedLocalization(), Language::None) << "rows outside decode nothing";

    int64_t start = App::PackedTextStore::DecodeCountForTests();
    EXPECT_EQ(store.Localization(1, Language::US), "one");
    EXPECT_EQ(store.Localization(2, Language::US), "two");
    EXPECT_EQ(App::PackedTextStore::DecodeCountForTests(), start + 1);
    EXPECT_EQ(store.LoadedLocalization(), Language::US);

    EXPECT_EQ(store.Localization(2, Language::TW), "") << "a null text shows as nothing";
    EXPECT_EQ(store.Localization(1, Language::TW), "yi");
    EXPECT_EQ(App::PackedTextStore::DecodeCountForTests(), start + 2);
}

// A language that cannot be decoded into as many texts as the table has rows
// is reported and leaves the held texts and their language as they were, so
// the previous language's texts are never served as another language's.
TEST(PackedTextStore, ALanguageWithoutItsTextsFailsAndChangesNothing) {
    TwoRowStore store;
    ASSERT_EQ(store.Localization(2, Language::US), "two");
    EXPECT_THROW(store.Localization(2, Language::KR), InvalidDataException);
    EXPECT_THROW(store.Localization(1, Language::JP), InvalidDataException);
    EXPECT_EQ(store.LoadedLocalization(), Language::US);
    int64_t before = App::PackedTextStore::DecodeCountForTests();
    EXPECT_EQ(store.Localization(2, Language::US), "two");
    EXPECT_EQ(App::PackedTextStore::DecodeCountForTests(), before);
}

TEST(PackedTextStore, TheOneArgumentFormReadsTheCurrentLanguageAtTheCall) {
    TwoRowStore store;
    KiroSystem::EnumSystem::FocusLocalization = Language::US;
    EXPECT_EQ(store.LocalizationWithoutParam(1), "one");
    KiroSystem::EnumSystem::FocusLocalization = Language::TW;
    EXPECT_EQ(store.LocalizationWithoutParam(1), "yi");
    KiroSystem::ResetProcessState();
}

}  // namespace
