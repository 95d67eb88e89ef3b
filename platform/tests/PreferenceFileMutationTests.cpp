// Damaged preference files: whatever a mutated file holds, the store opens,
// keeps what it can read, keeps the original aside when it could not read it
// all, takes a write, and reopens to exactly what it held.

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"
#include "platform/testing/Mutator.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
using namespace PlatformTesting;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kSamples = {
    R"({
  "BGM": {
    "kind": "float",
    "value": 0.75
  },
  "BestScore": {
    "kind": "int",
    "value": 2147483647
  },
  "Localization": {
    "kind": "int",
    "value": 1
  },
  "Mute": {
    "kind": "float",
    "value": "nan"
  },
  "PlayerName": {
    "kind": "string",
    "value": "양조사 \"Brew\" \\ 🍺"
  }
}
)",
    R"({"Localization": 1, "SFX": 0.5, "Record": "{\"best\":12}", "Low": {"kind": "float", "value": "-inf"}})",
    "{}\n",
};

// Whether the store gives every entry's value, floats by their bits (NaN included).
::testing::AssertionResult Answers(const IPreferenceStore& store,
                                   const MemoryPreferenceStore::Entries& entries) {
    for (const auto& [key, value] : entries) {
        bool same = false;
        if (const int32_t* number = std::get_if<int32_t>(&value))
            same = store.GetInt(key) == *number;
        else if (const float* real = std::get_if<float>(&value))
            same = store.GetFloat(key) &&
                   std::bit_cast<uint32_t>(*store.GetFloat(key)) == std::bit_cast<uint32_t>(*real);
        else
            same = store.GetString(key) == std::get<std::string>(value);
        if (!same)
            return ::testing::AssertionFailure() << "the store does not give the entry \"" << key << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Equal values, floats by their bits (NaN included).
bool SameEntries(const MemoryPreferenceStore::Entries& a, const MemoryPreferenceStore::Entries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const float* x = std::get_if<float>(&i->second)) {
            if (std::bit_cast<uint32_t>(*x) != std::bit_cast<uint32_t>(std::get<float>(j->second)))
                return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

class PreferenceFileMutationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        SetDeviceClock(&_clock);
        _previousWriter = SetLogWriter([this](LogSeverity, std::string_view) { ++Logged; });
    }
    void TearDown() override {
        SetLogWriter(std::move(_previousWriter));
        ResetProcessState();
    }

    // Every case syncs the file several times.
    TempFolder Folder{TempFolder::InMemory};
    int Logged = 0;

private:
    VirtualDeviceClock _clock{639000000000000000LL};
    LogWriter _previousWriter;
};

}  // namespace

TEST_F(PreferenceFileMutationTest, EveryDamagedFileOpensKeepsWhatItCanAndLosesNothing) {
    const fs::path file = Folder.Path() / "preferences.json";
    Mutator mutator(20260103, kSamples);
    MutationTally tally = FeedMutations(mutator, 2000, [&](const std::string& text) {
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove(entry.path());
        std::ofstream(file, std::ios::binary) << text;
        const int loggedBefore = Logged;

        FilePreferenceStore store(file.string());
        const bool damaged = !store.DamagedFilePath().empty();
        if (damaged) {
            EXPECT_EQ(ReadBytes(store.DamagedFilePath()), text) << "the original is kept byte for byte";
            EXPECT_GT(Logged, loggedBefore) << "the damage is logged";
        }
        EXPECT_TRUE(store.SetInt("Probe", 7));
        EXPECT_TRUE(store.IsSaved());

        // The file the store left reads whole, and both the store and a new
        // one opened on it answer every entry of it.
        std::string why;
        std::optional<MemoryPreferenceStore::Entries> saved =
            FilePreferenceStore::Parse(ReadBytes(file), &why);
        EXPECT_TRUE(saved && why.empty()) << why;
        if (!saved) return !damaged;
        EXPECT_EQ(saved->count("Probe"), 1u);
        FilePreferenceStore reopened(file.string());
        EXPECT_TRUE(reopened.DamagedFilePath().empty());
        EXPECT_TRUE(Answers(store, *saved));
        EXPECT_TRUE(Answers(reopened, *saved));
        return !damaged;
    });
    EXPECT_GT(tally.Values, 0) << "some damage leaves a file that reads whole";
    EXPECT_GT(tally.Errors, 0);
}

// The file's reading alone, without the disk: many more texts.
TEST_F(PreferenceFileMutationTest, EveryDamagedTextReadsOrSaysWhy) {
    Mutator mutator(20260104, kSamples);
    MutationTally tally = FeedMutations(mutator, 4000, [&](const std::string& text) {
        std::string why;
        std::optional<MemoryPreferenceStore::Entries> entries = FilePreferenceStore::Parse(text, &why);
        if (!entries) {
            EXPECT_FALSE(why.empty());
            return false;
        }
        // What was read is written so that it reads back the same.
        std::optional<MemoryPreferenceStore::Entries> again =
            FilePreferenceStore::Parse(FilePreferenceStore::Serialize(*entries));
        EXPECT_TRUE(again && SameEntries(*again, *entries));
        return why.empty();
    });
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}
