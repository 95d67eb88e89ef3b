/*
 * Checks preference storage from the values themselves to the file that holds them and the
 * process-wide store that callers reach. Most tests write through one FilePreferenceStore and read
 * through a second one opened on the same path, so the answers come from disk and not from memory.
 * The fixture gives each test its own directory, a clock that stands still unless advanced and a
 * captured log, so moved-aside file names and log lines can be checked exactly. Damaged, blocked
 * or cut-short files are made by hand to show what is kept, what is reported and what is left
 * untouched. The last tests cover path lookup, installing a store and the in-memory store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"
#include "platform/tests/NonRegularPaths.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
namespace fs = std::filesystem;
using PlatformTesting::FileNames;
using PlatformTesting::ReadBytes;

namespace {

// Owns a copy of the message, because the log writer is handed only a view.
struct LoggedLine {
    LogSeverity Severity;
    std::string Message;
};

// Replaces earlier content. The length comes from the view, so NUL bytes and empty text are
// written exactly.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Converts a UTC date to clock ticks, ten million to the second. The tm fields count years from
// 1900 and months from 0, so December 2026 is stored as 126 and 11. timegm reads them as UTC, so
// the machine's time zone has no effect.
int64_t TicksAt(int year, int month, int day, int hour, int minute, int second) {
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    return 621355968000000000LL + static_cast<int64_t>(timegm(&utc)) * 10000000LL;
}

// Compares floats by representation: as numbers, 0.0 equals -0.0 and a NaN does not equal itself.
uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

// A private directory per test, a fixed device clock and a captured platform log.
class FilePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Directory = pattern;
        File = Directory / "preferences.json";
        ResetProcessState();
        SetDeviceClock(&Clock);
        // The writer captures the fixture, so TearDown has to hand back the previous writer before
        // the fixture goes away.
        _previousWriter = SetLogWriter([this](LogSeverity severity, std::string_view message) {
            Logged.push_back({severity, std::string(message)});
        });
    }
    void TearDown() override {
        SetLogWriter(std::move(_previousWriter));
        ResetProcessState();
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(Directory, ignored);
    }

    fs::path Directory;
    fs::path File;
    // This moment is where the 20261229T120000Z in the expected names of moved-aside files comes
    // from.
    VirtualDeviceClock Clock{TicksAt(2026, 12, 29, 12, 0, 0)};
    std::vector<LoggedLine> Logged;

private:
    LogWriter _previousWriter;
};

}  // namespace

TEST_F(FilePreferenceStoreTest, EveryKindSurvivesReopeningExactly) {
    // Values that decimal text easily loses: fractions with no exact binary form, signed zeros,
    // the extremes, the smallest normal and denormal, and the infinities and NaN, for which JSON
    // has no number.
    const float floats[] = {0.7f,
                            1.0f / 3.0f,
                            0.1f,
                            -0.0f,
                            0.0f,
                            16777216.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 10 counts three letters, the NUL and six more letters; without it the
    // string would end at the NUL. The last string looks like an entry of the file format and must
    // come back as plain text.
    const std::string strings[] = {"", "안녕하세요, 양조장 🍺", "quote \" backslash \\ newline \n tab \t",
                                   std::string("nul\0inside", 10), "{\"kind\":\"int\",\"value\":1}"};
    {
        FilePreferenceStore store(File.string());
        EXPECT_TRUE(store.SetInt("min", std::numeric_limits<int32_t>::min()));
        EXPECT_TRUE(store.SetInt("max", std::numeric_limits<int32_t>::max()));
        EXPECT_TRUE(store.SetInt("Localization", 1));
        for (size_t i = 0; i < std::size(floats); ++i)
            EXPECT_TRUE(store.SetFloat("f" + std::to_string(i), floats[i]));
        for (size_t i = 0; i < std::size(strings); ++i) {
            EXPECT_TRUE(store.SetString("s" + std::to_string(i), strings[i]));
        }
        EXPECT_TRUE(store.SetString("", "empty key"));
        EXPECT_TRUE(store.SetString("사용자", "키도 한국어"));
    }
    // The first store is gone by now, so everything read below comes from the file.
    FilePreferenceStore reopened(File.string());
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened.GetInt("Localization"), 1);
    for (size_t i = 0; i < std::size(floats); ++i) {
        auto value = reopened.GetFloat("f" + std::to_string(i));
        ASSERT_TRUE(value) << i;
        EXPECT_EQ(Bits(*value), Bits(floats[i])) << "float " << i << " = " << floats[i];
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(reopened.GetString("s" + std::to_string(i)), strings[i]);
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_EQ(reopened.GetString("사용자"), "키도 한국어");
    // Kinds are kept with the keys.
    EXPECT_EQ(reopened.GetString("Localization"), std::nullopt);
    // Asking for another kind gives no value, not a converted one.
    EXPECT_EQ(reopened.GetFloat("Localization"), std::nullopt);
    EXPECT_EQ(reopened.GetInt("f0"), std::nullopt);
    EXPECT_EQ(reopened.GetInt("s0"), std::nullopt);
    EXPECT_TRUE(Logged.empty());
    EXPECT_EQ(reopened.DamagedFilePath(), "");
    // The file stays readable by people: the short form of a float when it is exact.
    EXPECT_NE(ReadBytes(File).find("\"value\": 0.7\n"), std::string::npos) << ReadBytes(File);
}

TEST_F(FilePreferenceStoreTest, AnyFloatBitPatternSurvivesTheFileText) {
    // A fixed seed makes a failure repeatable. Each draw is 32 bits wide, so it can land on any
    // float, NaNs and denormals included.
    std::mt19937 random(12345);
    MemoryPreferenceStore::Entries entries;
    for (int i = 0; i < 5000; ++i)
        entries.emplace("f" + std::to_string(i), std::bit_cast<float>(static_cast<uint32_t>(random())));
    // Goes through the text form alone, without touching a file.
    auto parsed = FilePreferenceStore::Parse(FilePreferenceStore::Serialize(entries));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), entries.size());
    for (const auto& [key, value] : entries) {
        float written = std::get<float>(value);
        float read = std::get<float>(parsed->at(key));
        if (std::isnan(written)) {
            EXPECT_TRUE(std::isnan(read)) << key;  // a NaN's payload is not kept
        } else {
            // Stops at the first mismatch instead of printing thousands.
            ASSERT_EQ(Bits(read), Bits(written)) << key << " = " << written;
        }
    }
}

TEST_F(FilePreferenceStoreTest, EveryChangeIsOnDiskWhenTheCallReturns) {
    FilePreferenceStore writer(File.string());
    EXPECT_FALSE(fs::exists(File));  // opening writes nothing
    writer.SetInt("PlayCount", 1);
    // Opens a second store while the writer is still open, so a value held back until closing
    // would be missed.
    EXPECT_EQ(FilePreferenceStore(File.string()).GetInt("PlayCount"), 1);
    writer.SetInt("PlayCount", 2);
    writer.SetString("UserInfo", "{}");
    EXPECT_EQ(FilePreferenceStore(File.string()).GetInt("PlayCount"), 2);
    writer.DeleteKey("PlayCount");
    {
        FilePreferenceStore reader(File.string());
        EXPECT_FALSE(reader.HasKey("PlayCount"));
        EXPECT_EQ(reader.GetString("UserInfo"), "{}");
    }
    writer.DeleteAll();
    EXPECT_FALSE(FilePreferenceStore(File.string()).HasKey("UserInfo"));
    EXPECT_TRUE(writer.IsSaved());
    EXPECT_EQ(FileNames(Directory),
              std::vector<std::string>{"preferences.json"});  // no temporary left behind
    // Only the owner may read or write the file, and nobody may execute it.
    EXPECT_EQ(fs::status(File).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Logged.empty());
}

TEST_F(FilePreferenceStoreTest, CreatesMissingDirectories) {
    // Two directory levels are missing here. Looking up a key copes with that, and the first write
    // creates them, open to the owner only.
    fs::path nested = Directory / "data" / "brewvale" / "preferences.json";
    FilePreferenceStore store(nested.string());
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_TRUE(store.SetInt("x", 5));
    EXPECT_EQ(FilePreferenceStore(nested.string()).GetInt("x"), 5);
    EXPECT_EQ(fs::status(Directory / "data").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(Logged.empty());
}

TEST_F(FilePreferenceStoreTest, FilesThatAreNotJsonAreMovedAsideKeptAndLogged) {
    // A proper file as the store writes it; half of it serves below as a file cut short.
    std::string valid =
        FilePreferenceStore::Serialize({{"PlayCount", 12}, {"UserInfo", std::string("{\"a\":1}")}});
    std::mt19937 random(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"random bytes", noise},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"not UTF-8", "{\"UserInfo\": {\"kind\": \"string\", \"value\": \"\xff\xfe\"}}"},
    };
    const std::string movedTo = File.string() + ".damaged-20261229T120000Z";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers over the whole test, so each case clears it to count its own lines.
        Logged.clear();
        WriteBytes(File, c.bytes);

        FilePreferenceStore store(File.string());
        EXPECT_EQ(store.DamagedFilePath(), movedTo);
        // The damaged file is moved, not copied, so its old name stays free until the next write.
        EXPECT_FALSE(fs::exists(File));
        EXPECT_EQ(ReadBytes(movedTo), c.bytes);
        EXPECT_FALSE(store.HasKey("PlayCount"));
        EXPECT_EQ(store.GetInt("PlayCount"), std::nullopt);
        ASSERT_EQ(Logged.size(), 1u);
        EXPECT_EQ(Logged[0].Severity, LogSeverity::Warning);
        // The trailing space matters: the moved-to path begins with the same text, so without it
        // that path alone would satisfy the check.
        EXPECT_NE(Logged[0].Message.find(File.string() + " "), std::string::npos) << Logged[0].Message;
        EXPECT_NE(Logged[0].Message.find(movedTo), std::string::npos) << Logged[0].Message;

        // The store carries on with a fresh file.
        EXPECT_TRUE(store.SetInt("PlayCount", 1));
        EXPECT_EQ(FilePreferenceStore(File.string()).GetInt("PlayCount"), 1);
        // Both files go before the next case; a leftover moved-aside file would take the name and
        // force a numbered one.
        fs::remove(File);
        fs::remove(movedTo);
    }
}

TEST_F(FilePreferenceStoreTest, AnUnreadableEntryCostsOnlyItsOwnValue) {
    struct Case {
        const char* name;
        const char* value;
    };
    // Covers both spellings of an entry: the object with a kind and a value, and the bare value.
    const Case cases[] = {
        {"string where an int belongs", R"({"kind": "int", "value": "12"})"},
        {"fraction where an int belongs", R"({"kind": "int", "value": 1.5})"},
        {"int beyond 32 bits", R"({"kind": "int", "value": 3000000000})"},
        {"number where a string belongs", R"({"kind": "string", "value": 5})"},
        {"float beyond 32 bits", R"({"kind": "float", "value": 1e300})"},
        {"boolean where a float belongs", R"({"kind": "float", "value": true})"},
        {"unknown kind", R"({"kind": "bool", "value": true})"},
        {"no value", R"({"kind": "int"})"},
        {"null value", R"({"kind": "int", "value": null})"},
        {"bare integer beyond 32 bits", "3000000000"},
        {"bare float beyond 32 bits", "-1e39"},
        {"bare boolean", "true"},
        {"bare null", "null"},
        {"bare list", "[1]"},
        {"object without a kind", R"({"value": 1})"},
    };
    const std::string keptAt = File.string() + ".damaged-20261229T120000Z";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logged.clear();
        // The bad entry comes first, followed by one good entry in each spelling, so reading has
        // to carry on past the damage.
        const std::string bytes = std::string(R"({"Bad": )") + c.value +
                                  R"(, "PlayCount": {"kind": "int", "value": 12}, "UserInfo": "{}"})";
        WriteBytes(File, bytes);

        FilePreferenceStore store(File.string());
        EXPECT_FALSE(store.HasKey("Bad"));
        EXPECT_EQ(store.GetInt("PlayCount"), 12);
        EXPECT_EQ(store.GetString("UserInfo"), "{}");
        EXPECT_EQ(store.DamagedFilePath(), keptAt);
        // The original bytes are kept aside in full, so the unreadable value can still be
        // recovered by hand.
        EXPECT_EQ(ReadBytes(keptAt), bytes);
        ASSERT_EQ(Logged.size(), 1u);
        EXPECT_EQ(Logged[0].Severity, LogSeverity::Warning);
        EXPECT_NE(Logged[0].Message.find("\"Bad\""), std::string::npos) << Logged[0].Message;
        EXPECT_NE(Logged[0].Message.find(keptAt), std::string::npos) << Logged[0].Message;

        // The file now holds the readable entries, and opens cleanly.
        Logged.clear();
        // A clean second opening shows that the file was rewritten at once, without waiting for a
        // change.
        FilePreferenceStore reopened(File.string());
        EXPECT_EQ(reopened.GetInt("PlayCount"), 12);
        EXPECT_EQ(reopened.GetString("UserInfo"), "{}");
        EXPECT_EQ(reopened.DamagedFilePath(), "");
        EXPECT_TRUE(Logged.empty());
        fs::remove(File);
        fs::remove(keptAt);
    }
}

TEST_F(FilePreferenceStoreTest, HandWrittenBareValuesReadAsTheKindTheyPlainlyAre) {
    // A fraction or an exponent makes a bare number a float, so 1 is an int while 1.0 and 1e3 are
    // floats. The lowest int is spelled as a subtraction because 2147483648 alone does not fit an
    // int.
    const std::pair<const char*, PreferenceValue> cases[] = {
        {"1", int32_t{1}},
        {"-2147483648", int32_t{-2147483647 - 1}},
        {"0.5", 0.5f},
        {"1.0", 1.0f},
        {"1e3", 1000.0f},
        {R"("text")", std::string("text")},
        {R"("")", std::string()},
    };
    std::string text = "{";
    MemoryPreferenceStore::Entries expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        text += "\"k" + std::to_string(i) + "\": " + cases[i].first + ", ";
        expected.emplace("k" + std::to_string(i), cases[i].second);
    }
    // A stated kind wins over the look of the number: the value 1 in "written" is a float, while
    // the bare 1 before it is an int.
    text += R"("Localization": 1, "written": {"kind": "float", "value": 1}})";
    expected.emplace("Localization", int32_t{1});
    expected.emplace("written", 1.0f);
    WriteBytes(File, text);

    FilePreferenceStore store(File.string());
    EXPECT_EQ(store.GetInt("Localization"), 1);
    EXPECT_EQ(store.GetFloat("Localization"), std::nullopt);
    // Comparing the whole map also catches extra entries and wrong kinds.
    EXPECT_EQ(FilePreferenceStore::Parse(text), expected);
    EXPECT_TRUE(Logged.empty());
    EXPECT_EQ(store.DamagedFilePath(), "");
    EXPECT_EQ(ReadBytes(File), text);  // opening a readable file rewrites nothing
}

TEST_F(FilePreferenceStoreTest, APathThatIsNotAFileIsLeftAloneAndNothingIsSaved) {
    for (const PlatformTesting::NonRegularPath& other : PlatformTesting::MakeNonRegularPaths(Directory)) {
        SCOPED_TRACE(other.Case);
        Logged.clear();
        // Taken before the store opens and compared after it is destroyed, so a change made while
        // closing would show too.
        const std::string before = PlatformTesting::Snapshot(Directory);
        {
            FilePreferenceStore store(other.Path.string());
            ASSERT_EQ(Logged.size(), 1u);
            EXPECT_EQ(Logged[0].Severity, LogSeverity::Error);
            EXPECT_NE(Logged[0].Message.find(other.Path.string() + " is "), std::string::npos)
                << Logged[0].Message;
            // The result tells whether the value reached the disk. The value is still kept in
            // memory and can be read back.
            EXPECT_FALSE(store.SetInt("PlayCount", 3));
            EXPECT_EQ(store.GetInt("PlayCount"), 3);
            EXPECT_FALSE(store.IsSaved());
            EXPECT_EQ(store.DamagedFilePath(), "");
            // The refused change adds no second error to the one logged on opening.
            EXPECT_EQ(Logged.size(), 1u);
        }
        EXPECT_EQ(PlatformTesting::Snapshot(Directory), before);
    }
}

TEST_F(FilePreferenceStoreTest, AMovedAsideFileNeverReplacesAnEarlierOne) {
    const std::string stem = File.string() + ".damaged-20261229T120000Z";
    for (const char* bytes : {"first", "second", "third"}) {
        WriteBytes(File, bytes);
        // Opening is enough to move the damaged file aside. The clock stands still, so all three
        // want the same name and the later two get -2 and -3.
        FilePreferenceStore store(File.string());
    }
    EXPECT_EQ(ReadBytes(stem), "first");
    EXPECT_EQ(ReadBytes(stem + "-2"), "second");
    EXPECT_EQ(ReadBytes(stem + "-3"), "third");

    // 61 seconds take 12:00:00 to 12:01:01, which gives a new stem with no number.
    Clock.Advance(61);
    WriteBytes(File, "later");
    EXPECT_EQ(FilePreferenceStore(File.string()).DamagedFilePath(),
              File.string() + ".damaged-20261229T120101Z");
}

// The name has 245 characters and the moved-aside suffix adds 25, making 270, over the usual limit
// of 255 for one name. The original then holds the only copy, so the store must give up saving.
TEST_F(FilePreferenceStoreTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // A file name so long that the moved-aside name is longer than a name may be.
    fs::path longFile = Directory / (std::string(240, 'p') + ".json");
    // One text is not JSON at all and the other has a single unreadable entry; both would need a
    // copy put aside before the file may be rewritten.
    for (const char* damaged : {"damaged", R"({"A": 1, "B": null})"}) {
        SCOPED_TRACE(damaged);
        Logged.clear();
        WriteBytes(longFile, damaged);
        FilePreferenceStore store(longFile.string());
        ASSERT_EQ(Logged.size(), 1u);
        EXPECT_EQ(Logged[0].Severity, LogSeverity::Error);
        EXPECT_NE(Logged[0].Message.find(longFile.string()), std::string::npos) << Logged[0].Message;

        EXPECT_FALSE(store.SetInt("PlayCount", 3));
        EXPECT_EQ(store.GetInt("PlayCount"), 3);
        EXPECT_FALSE(store.IsSaved());
        EXPECT_EQ(ReadBytes(longFile), damaged);
        // Here the refused write logs a line of its own after the one from opening.
        EXPECT_EQ(Logged.size(), 2u);
        EXPECT_EQ(FileNames(Directory), std::vector<std::string>{longFile.filename().string()});
    }
}

TEST_F(FilePreferenceStoreTest, AFailedWriteIsReportedAndTheValueKeptForTheNextWrite) {
    // A regular file where the store's directory should be: nothing can be created below it.
    fs::path blocker = Directory / "blocker";
    WriteBytes(blocker, "");
    fs::path path = blocker / "preferences.json";
    // Opening logs nothing; the single error counted below comes from the writes.
    FilePreferenceStore store(path.string());

    EXPECT_FALSE(store.SetInt("PlayCount", 4));
    EXPECT_FALSE(store.SetString("UserInfo", "{}"));
    EXPECT_FALSE(store.SetInt("PlayCount", 4));  // unchanged, but still not saved
    EXPECT_EQ(store.GetInt("PlayCount"), 4);
    EXPECT_FALSE(store.IsSaved());
    ASSERT_EQ(Logged.size(), 1u);  // one error for the whole run of failures
    EXPECT_EQ(Logged[0].Severity, LogSeverity::Error);
    EXPECT_NE(Logged[0].Message.find(path.string()), std::string::npos) << Logged[0].Message;

    fs::remove(blocker);
    // The value equals the one in memory, yet it is written because the earlier attempts never
    // reached the disk.
    EXPECT_TRUE(store.SetInt("PlayCount", 4));
    EXPECT_TRUE(store.IsSaved());
    ASSERT_EQ(Logged.size(), 2u);
    // The recovery is logged too, as information, closing the run of failures.
    EXPECT_EQ(Logged[1].Severity, LogSeverity::Info);
    FilePreferenceStore reopened(path.string());
    EXPECT_EQ(reopened.GetInt("PlayCount"), 4);
    // This string was set only while writing failed, so a successful write saves all waiting
    // values and not just the latest.
    EXPECT_EQ(reopened.GetString("UserInfo"), "{}");
}

TEST_F(FilePreferenceStoreTest, AWriteCutShortByAFullDeviceLeavesTheOldFileWhole) {
    FilePreferenceStore store(File.string());
    ASSERT_TRUE(store.SetString("UserInfo", "old"));
    const std::string before = ReadBytes(File);

    // A file size limit makes the device look full to this process.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Leaves 16 bytes more than the old file, far too little for the 4096 characters to come. Only
    // the soft limit is lowered, so it can be raised again.
    small.rlim_cur = before.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = store.SetString("UserInfo", std::string(4096, 'n'));
    // Restored before the checks, because the limit applies to every file this process writes,
    // test output included.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(store.GetString("UserInfo"), std::string(4096, 'n'));
    // The old bytes are intact, so the partial text never went under the file's own name; the
    // listing below shows that it was also cleaned up.
    EXPECT_EQ(ReadBytes(File), before);
    EXPECT_EQ(FileNames(Directory), std::vector<std::string>{"preferences.json"});
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_EQ(Logged[0].Severity, LogSeverity::Error);
}

TEST_F(FilePreferenceStoreTest, LeftoverTemporariesOfEndedProcessesAreRemoved) {
    // Yields the id of a process known to have ended.
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    // _exit leaves at once, without running the exit handlers or flushing the buffers copied from
    // the test process.
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child still occupies its id and could pass for a live
    // process.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    const std::string dead = "preferences.json.tmp-" + std::to_string(ended);
    // The parent is a running process other than this one, so its temporary may still be in use.
    const std::string alive = "preferences.json.tmp-" + std::to_string(getppid());
    WriteBytes(Directory / dead, "partial");
    WriteBytes(Directory / alive, "someone else's");
    WriteBytes(Directory / "preferences.json.tmp-notes", "not ours");
    FilePreferenceStore store(File.string());
    // Only the ended process's file is gone. The notes file shares the prefix but has no process
    // id after it, so it is kept as well.
    EXPECT_EQ(FileNames(Directory), (std::vector<std::string>{alive, "preferences.json.tmp-notes"}));
    EXPECT_TRUE(Logged.empty());
}

TEST_F(FilePreferenceStoreTest, TextThatIsNotUtf8IsSavedWithReplacementsAndAWarning) {
    FilePreferenceStore store(File.string());
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    EXPECT_TRUE(store.SetString("bad",
                                "a\xff"
                                "b"));
    // Memory keeps the bytes as given. Only the file gets U+FFFD, the bytes EF BF BD, so the value
    // differs once the store is reopened.
    EXPECT_EQ(store.GetString("bad"),
              "a\xff"
              "b");
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_EQ(Logged[0].Severity, LogSeverity::Warning);
    EXPECT_EQ(FilePreferenceStore(File.string()).GetString("bad"),
              "a\xef\xbf\xbd"
              "b");
}

namespace {

// Sets or clears environment variables for one test and puts them back after.
class ScopedEnvironment {
public:
    // An empty optional means the variable did not exist, so it is removed again and not set to an
    // empty string.
    ~ScopedEnvironment() {
        for (auto& [name, value] : _saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A null value clears the variable. Only the first call for a name saves the old value; a
    // later one would otherwise save what the test itself had set.
    void Set(const std::string& name, const char* value) {
        if (_saved.find(name) == _saved.end()) {
            const char* current = std::getenv(name.c_str());
            // Copied into a string, since the pointer from getenv may not stay valid after the
            // setenv below.
            _saved[name] = current ? std::optional<std::string>(current) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    // Each changed variable with its value from before the test, or nothing if it was unset.
    std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace

TEST(PreferencesPath, OptionThenEnvironmentThenDataDirectoryThenHome) {
    ScopedEnvironment environment;
    environment.Set("BREWVALE_PREFS", "/env/prefs.json");
    environment.Set("XDG_DATA_HOME", "/xdg");
    environment.Set("HOME", "/home/player");
    // An option wins over everything else and is returned as given, even when relative; an empty
    // option counts as none.
    EXPECT_EQ(ResolvePreferencesPath("/option/prefs.json"), "/option/prefs.json");
    EXPECT_EQ(ResolvePreferencesPath("relative.json"), "relative.json");
    EXPECT_EQ(ResolvePreferencesPath(""), "/env/prefs.json");
    EXPECT_EQ(ResolvePreferencesPath(), "/env/prefs.json");

    // An empty variable is treated like an unset one, here and for XDG_DATA_HOME below.
    environment.Set("BREWVALE_PREFS", "");
    EXPECT_EQ(ResolvePreferencesPath(), "/xdg/brewvale/preferences.json");
    environment.Set("BREWVALE_PREFS", nullptr);
    EXPECT_EQ(ResolvePreferencesPath(), "/xdg/brewvale/preferences.json");

    // A relative data directory is ignored and the lookup falls through to HOME.
    environment.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(ResolvePreferencesPath(), "/home/player/.local/share/brewvale/preferences.json");
    environment.Set("XDG_DATA_HOME", "");
    EXPECT_EQ(ResolvePreferencesPath(), "/home/player/.local/share/brewvale/preferences.json");
    environment.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ResolvePreferencesPath(), "/home/player/.local/share/brewvale/preferences.json");
    EXPECT_EQ(ResolvePreferencesPath("/option/prefs.json"), "/option/prefs.json");

    // Without HOME the user database still knows the home directory.
    environment.Set("HOME", nullptr);
    std::string fromDatabase = ResolvePreferencesPath();
    const std::string tail = "/.local/share/brewvale/preferences.json";
    // Guards the subtraction below, which would wrap around if the path were shorter than the
    // tail. The home directory itself depends on who runs the test, so only the ending is
    // compared.
    ASSERT_GT(fromDatabase.size(), tail.size());
    EXPECT_EQ(fromDatabase.substr(fromDatabase.size() - tail.size()), tail);
}

TEST(ProcessPreferences, InMemoryUntilAFileStoreIsInstalled) {
    // Checks the concrete type, since the interface alone would not show that the default store
    // lives in memory.
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&Preferences()), nullptr);
    MemoryPreferenceStore mine;
    // SetPreferences returns the store it replaces, and passing null puts the default one back.
    IPreferenceStore* before = SetPreferences(&mine);
    EXPECT_EQ(&Preferences(), &mine);
    EXPECT_EQ(SetPreferences(nullptr), &mine);
    EXPECT_EQ(&Preferences(), before);
    {
        // Installs the store for this block only; the previous one is current again after it.
        ScopedPreferences scoped(mine);
        Preferences().SetInt("k", 1);
        EXPECT_EQ(mine.GetInt("k"), 1);
    }
    EXPECT_EQ(&Preferences(), before);
    // The key went to the scoped store and must not have leaked into the default one.
    EXPECT_FALSE(Preferences().HasKey("k"));
}

TEST(MemoryPreferences, KindsAndChanges) {
    MemoryPreferenceStore store;
    // Put and Remove report whether anything changed, which is why repeating either gives false.
    EXPECT_TRUE(store.Put("k", 1));
    EXPECT_FALSE(store.Put("k", 1));
    EXPECT_TRUE(store.Put("k", 1.0f));  // another kind is a change
    EXPECT_EQ(store.GetInt("k"), std::nullopt);
    EXPECT_EQ(store.GetFloat("k"), 1.0f);
    EXPECT_TRUE(store.Put("k", -0.0f));  // equal as numbers, not as bits
    EXPECT_TRUE(store.Put("k", std::numeric_limits<float>::quiet_NaN()));
    // The same NaN again is no change, although a NaN never equals itself as a number; this
    // follows from comparing bits.
    EXPECT_FALSE(store.Put("k", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(store.Remove("k"));
    EXPECT_FALSE(store.Remove("k"));
    // The store is already empty, so there is nothing to remove and the answer is false.
    EXPECT_FALSE(store.RemoveAll());
}
