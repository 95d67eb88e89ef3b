/*
 * The Disk accessors are exercised against an in-memory preference store that the fixture installs
 * for the length of one test. Values go in through one typed setter and are read back through the
 * same or another getter, which shows that a slot remembers its kind and that a mismatch yields
 * the caller's default. Booleans and 64-bit integers travel as text in the string slot, so their
 * parsing is tested by storing raw strings. Some tests look into the store itself to pin key names
 * and to prove that reading writes nothing. The rest covers the file functions, which answer with
 * empty text, and the numbers and names of IOFolder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "base/interface/Disk.h"
#include "base/interface/Format.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"

using namespace Kiro;
using Kiro::K::KiroSystem::IOFolder;
using Disk = Kiro::KiroSystem::IO::Disk;
using IO = Kiro::KiroSystem::IO;

namespace {

// Every test gets an empty store of its own, and the process's store back after.
class DiskTest : public ::testing::Test {
protected:
    // The reset comes first because it also puts the process's own store back; run after
    // SetPreferences it would undo the installation.
    void SetUp() override {
        Platform::ResetProcessState();
        Platform::SetPreferences(&Store);
    }
    // Runs before the fixture's members are destroyed, so the process does not keep a pointer to a
    // dead Store.
    void TearDown() override { Platform::ResetProcessState(); }
    // The framework builds a new fixture object for each test, which is why the store starts
    // empty. The process holds only its address.
    Platform::MemoryPreferenceStore Store;
};

}  // namespace

TEST_F(DiskTest, GetBoolParsesTrueAndFalseOnlyInAnyCaseWithBlanks) {
    struct Case {
        const char* stored;
        std::optional<bool> parsed;  // nothing: the caller's default
    };
    // Blanks around the word and its letter case are ignored, but the word must be complete and
    // alone: "Tru" and "True x" both fall back, and so do the numbers 1 and 0.
    const Case cases[] = {
        {" true ", true}, {"TRUE", true},   {" False ", false}, {"tRuE", true}, {"\tfalse\r\n", false},
        {"True", true},   {"False", false}, {"1", {}},          {"0", {}},      {"yes", {}},
        {"", {}},         {"   ", {}},      {"True x", {}},     {"Tru", {}},
    };
    for (const Case& c : cases) {
        Disk::SetString("flag", c.stored);
        // Both defaults are tried because one cannot tell a parsed value from a fallback. Stored
        // "1" must answer false for default false and true for default true, while " true " must
        // answer true for both.
        for (bool fallback : {false, true}) {
            EXPECT_EQ(Disk::GetBool("flag", fallback), c.parsed.value_or(fallback))
                << "stored \"" << c.stored << "\", default " << fallback;
        }
    }
}

TEST_F(DiskTest, GetBoolOfMissingKeyOrOtherKindGivesDefault) {
    EXPECT_FALSE(Disk::HasKey("never"));
    EXPECT_TRUE(Disk::GetBool("never", true));
    EXPECT_FALSE(Disk::GetBool("never", false));
    EXPECT_FALSE(Disk::HasKey("never"));  // reading creates nothing

    Disk::SetInt("count", 1);
    Disk::SetFloat("ratio", 1.0f);
    for (bool fallback : {false, true}) {
        // The integer 1 is not taken as true: with default false the answer stays false.
        EXPECT_EQ(Disk::GetBool("count", fallback), fallback);
        EXPECT_EQ(Disk::GetBool("ratio", fallback), fallback);
    }
}

TEST_F(DiskTest, SetBoolStoresTheTextsTrueAndFalse) {
    Disk::SetBool("flag", false);
    EXPECT_EQ(Disk::GetString("flag", ""), "False");
    EXPECT_FALSE(Disk::GetBool("flag", true));
    Disk::SetBool("flag", true);
    EXPECT_EQ(Disk::GetString("flag", ""), "True");
    EXPECT_TRUE(Disk::GetBool("flag", false));
    // The text lives in the string slot, not as a number.
    EXPECT_EQ(Disk::GetInt("flag", -5), -5);
}

TEST_F(DiskTest, LongRoundTripsThroughDecimalText) {
    // The two limits show that the full 64-bit range survives, including the minimum, whose
    // magnitude has no positive counterpart in int64_t.
    for (int64_t value : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                          int64_t{0}, int64_t{-1}, int64_t{1234567890123}}) {
        Disk::SetLong("big", value);
        EXPECT_EQ(Disk::GetString("big", ""), std::to_string(value));
        EXPECT_EQ(Disk::GetLong("big", 77), value);
    }
    // Every pass wrote to the same key, so only the last value of the list is left.
    EXPECT_EQ(Disk::GetString("big", ""), "1234567890123");
}

TEST_F(DiskTest, GetLongParsesSignedDecimalOrGivesDefault) {
    constexpr int64_t kDefault = 77;
    struct Case {
        const char* stored;
        int64_t expected;
    };
    // Out-of-range text gives the default instead of wrapping or clamping. 9223372036854775808 is
    // one past the maximum, and 18446744073709551616 is 2 to the 64th, which would become 0 if the
    // digits were accumulated with wraparound. One sign, leading zeros and surrounding blanks are
    // accepted; separators, exponents, fractions, hex prefixes and non-ASCII digits are not.
    const Case cases[] = {
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", kDefault},
        {"-9223372036854775809", kDefault},
        {"18446744073709551616", kDefault},
        {"99999999999999999999999", kDefault},
        {" +42 ", 42},
        {"\t-7\n", -7},
        {"007", 7},
        {"-0", 0},
        {"1,000", kDefault},
        {"1 000", kDefault},
        {"", kDefault},
        {"+", kDefault},
        {"-", kDefault},
        {"+-1", kDefault},
        {"12a", kDefault},
        {"0x10", kDefault},
        {"1e3", kDefault},
        {"4.0", kDefault},
        {"\xd9\xa1\xd9\xa2", kDefault},  // Arabic-Indic digits one, two
    };
    for (const Case& c : cases) {
        Disk::SetString("n", c.stored);
        EXPECT_EQ(Disk::GetLong("n", kDefault), c.expected) << "stored \"" << c.stored << "\"";
    }
    EXPECT_EQ(Disk::GetLong("missing", kDefault), kDefault);
    Disk::SetInt("n", 5);  // an integer slot is no decimal text
    EXPECT_EQ(Disk::GetLong("n", kDefault), kDefault);
}

TEST_F(DiskTest, EachKindReadsOnlyThroughItsOwnAccess) {
    Disk::SetInt("i", 3);
    Disk::SetFloat("f", 0.5f);
    Disk::SetString("s", "3");
    EXPECT_EQ(Disk::GetInt("i", -1), 3);
    EXPECT_EQ(Disk::GetFloat("f", -1), 0.5f);
    EXPECT_EQ(Disk::GetString("s", "d"), "3");

    // No conversion happens between kinds: integer 3 is not readable as 3.0 or "3", and the text
    // "3" is not readable as a number.
    EXPECT_EQ(Disk::GetString("i", "d"), "d");
    EXPECT_EQ(Disk::GetFloat("i", -1), -1);
    EXPECT_EQ(Disk::GetInt("f", -1), -1);
    EXPECT_EQ(Disk::GetString("f", "d"), "d");
    EXPECT_EQ(Disk::GetInt("s", -1), -1);
    EXPECT_EQ(Disk::GetFloat("s", -1), -1);

    // Writing through another kind replaces the value and its kind.
    Disk::SetString("i", "now text");
    EXPECT_EQ(Disk::GetInt("i", -1), -1);
    EXPECT_EQ(Disk::GetString("i", ""), "now text");
}

TEST_F(DiskTest, DeleteKeyAndDeleteAll) {
    Disk::SetInt("a", 1);
    Disk::SetString("b", "x");
    Disk::SetFloat("c", 2);
    Disk::DeleteKey("a");
    // Deleting an absent key is accepted and leaves the other entries alone.
    Disk::DeleteKey("never there");
    EXPECT_FALSE(Disk::HasKey("a"));
    EXPECT_EQ(Disk::GetInt("a", 9), 9);
    EXPECT_TRUE(Disk::HasKey("b"));
    Disk::DeleteAll();
    EXPECT_FALSE(Disk::HasKey("b"));
    EXPECT_FALSE(Disk::HasKey("c"));
    EXPECT_TRUE(Store.Values().empty());
}

TEST_F(DiskTest, SoundVolumeDefaultsAndItsSixKeys) {
    // The starting values differ from every expected default, so an output that GetSoundVolume
    // failed to assign would show up.
    float bgm = -1, sfx = -1, voice = -1;
    bool bgmMute = true, sfxMute = true, voiceMute = true;
    Disk::GetSoundVolume(bgm, sfx, voice, bgmMute, sfxMute, voiceMute);
    EXPECT_EQ(bgm, 1.0f);
    EXPECT_EQ(sfx, 0.7f);
    EXPECT_EQ(voice, 0.7f);
    EXPECT_FALSE(bgmMute);
    EXPECT_FALSE(sfxMute);
    EXPECT_FALSE(voiceMute);
    // The defaults are only handed out; asking for them does not store them.
    EXPECT_TRUE(Store.Values().empty());

    Disk::SetSoundVolume(0.25f, 0.5f, 0.0f, true, false, true);
    // Read from the store directly, so that a key name misspelled alike in setter and getter
    // cannot pass unnoticed.
    EXPECT_EQ(Store.GetFloat("BgmVolume"), 0.25f);
    EXPECT_EQ(Store.GetFloat("SfxVolume"), 0.5f);
    EXPECT_EQ(Store.GetFloat("VoiceVolume"), 0.0f);
    EXPECT_EQ(Store.GetString("BgmMute"), "True");
    EXPECT_EQ(Store.GetString("SfxMute"), "False");
    EXPECT_EQ(Store.GetString("VoiceMute"), "True");
    // A volume of 0 and a mute of False are stored like other values and not left out.
    EXPECT_EQ(Store.Values().size(), 6u);

    Disk::GetSoundVolume(bgm, sfx, voice, bgmMute, sfxMute, voiceMute);
    EXPECT_EQ(bgm, 0.25f);
    EXPECT_EQ(sfx, 0.5f);
    // A stored 0 must come back as 0, not be mistaken for a missing key and replaced by 0.7.
    EXPECT_EQ(voice, 0.0f);
    EXPECT_TRUE(bgmMute);
    EXPECT_FALSE(sfxMute);
    EXPECT_TRUE(voiceMute);
}

TEST_F(DiskTest, FileOperationsAnswerEmptyAndWriteNothing) {
    EXPECT_EQ(IO::ReadFileSync(IOFolder::Disk, "UserInfo"), "");
    EXPECT_EQ(IO::ReadFileSync(IOFolder::None, ""), "");
    EXPECT_EQ(IO::Folder(IOFolder::DataFolder), "");
    IO::WriteFileSync(IOFolder::Disk, "UserInfo", "{}");
    // The write before this is dropped without an error, so the same name still reads as empty.
    EXPECT_EQ(IO::ReadFileSync(IOFolder::Disk, "UserInfo"), "");
    EXPECT_TRUE(Store.Values().empty());
}

TEST(IOFolder, NumbersAndNames) {
    EXPECT_EQ(static_cast<int>(IOFolder::None), -1);
    EXPECT_EQ(static_cast<int>(IOFolder::StreamAsset), 1);
    EXPECT_EQ(static_cast<int>(IOFolder::ThirdPartyBackUpRoot), 4);
    EXPECT_EQ(static_cast<int>(IOFolder::Disk), 5);
    EXPECT_EQ(static_cast<int>(IOFolder::APKFolder), 7);
    // The formatter prints an enum argument by its name, not its number.
    EXPECT_EQ(FormatComposite("{0} {1} {2}", {IOFolder::StreamAsset, IOFolder::APKFolder, IOFolder::None}),
              "StreamAsset APKFolder None");
    // Covers every number from None to APKFolder, so a value in that range without a text would
    // fail here.
    for (int value = -1; value <= 7; ++value)
        EXPECT_FALSE(EnumName(static_cast<IOFolder>(value)).empty()) << value;
    // The first number past the range has no name and is printed in decimal.
    EXPECT_EQ(EnumName(static_cast<IOFolder>(8)), "8");
}
