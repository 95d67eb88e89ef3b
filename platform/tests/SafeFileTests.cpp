/*
 * Exercises SafeFile against real files in a scratch folder and reads the results back through
 * separate helpers, so a mistake shared by its reader and writer cannot hide itself. The fixture
 * puts a virtual clock in the process for the length of each case, which makes the time stamps in
 * damaged-file names predictable. Cases move from whole-file replacement through failures and name
 * clashes to links and paths that are not regular files.
 */
#include "platform/interface/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/interface/DeviceClock.h"
#include "platform/tests/NonRegularPaths.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
using PlatformTesting::TempFolder;
namespace fs = std::filesystem;
using PlatformTesting::FileNames;
using PlatformTesting::ReadBytes;

namespace {

// 2026-12-29 12:00:00 UTC in 100-ns ticks since 0001-01-01.
constexpr int64_t kNoonTicks = 639341424000000000LL;

// SetUp installs the fixture's own clock and TearDown hands back the earlier one. gtest calls
// TearDown before the members are destroyed, so the process never keeps a pointer to a dead Clock.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override { _previousClock = SetDeviceClock(&Clock); }
    void TearDown() override { SetDeviceClock(_previousClock); }

    std::string PathOf(const std::string& name) const { return (Folder.Path() / name).string(); }

    TempFolder Folder;
    VirtualDeviceClock Clock{kNoonTicks};

private:
    IDeviceClock* _previousClock = nullptr;
};

}  // namespace

TEST_F(SafeFileTest, ReplacesTheWholeFileAndReadsItBackExactly) {
    const std::string path = PathOf("store.json");
    EXPECT_EQ(SafeFile::Read(path).State, SafeFile::Status::Missing);
    // The lengths go 100000, 11, 0, 5, so a replacement that overwrote without shortening would
    // leave an old tail behind. The explicit 11 is needed because the literal holds a zero byte,
    // where a plain C string would end after "nul".
    const std::string contents[] = {std::string(100000, 'x'), std::string("nul\0inside\xff", 11), "",
                                    "short"};
    for (const std::string& bytes : contents) {
        SafeFile::Result written = SafeFile::Replace(path, bytes);
        ASSERT_TRUE(written.Ok()) << written.Error;
        SafeFile::ReadResult read = SafeFile::Read(path);
        ASSERT_TRUE(read.Ok()) << read.Error;
        EXPECT_EQ(read.Bytes, bytes);
    }
    EXPECT_EQ(FileNames(Folder.Path()), std::vector<std::string>{"store.json"});  // no temporary left
    // Without a Permissions option the file ends up readable and writable by its owner alone. The
    // mask removes nothing but bits outside the permission set, so the comparison is exact.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const uint8_t wav[] = {'R', 'I', 'F', 'F', 0, 1};
    ASSERT_TRUE(
        SafeFile::Replace(PathOf("sound.wav"), std::span<const uint8_t>(wav), {.Permissions = 0644}).Ok());
    EXPECT_EQ(ReadBytes(PathOf("sound.wav")), std::string("RIFF\0\1", 6));
}

TEST_F(SafeFileTest, FailuresAreAnsweredWithTheStepAndThePath) {
    // Neither data nor data/brewvale exists yet. The first replacement must therefore fail at its
    // temporary file, whose path is the target plus ".tmp-", and the error has to show that path.
    const std::string nested = PathOf("data/brewvale/records.json");
    SafeFile::Result refused = SafeFile::Replace(nested, "{}");
    EXPECT_EQ(refused.State, SafeFile::Status::Failed);
    EXPECT_NE(refused.Error.find(nested + ".tmp-"), std::string::npos) << refused.Error;

    ASSERT_TRUE(SafeFile::Replace(nested, "{}", {.CreateDirectories = true}).Ok());
    EXPECT_EQ(ReadBytes(nested), "{}");
    // Directories made on request are open to their owner alone.
    EXPECT_EQ(fs::status(Folder.Path() / "data").permissions() & fs::perms::all, fs::perms::owner_all);

    // A file where a directory belongs.
    Folder.Write("blocker", "");
    const std::string below = PathOf("blocker/records.json");
    // Asking for directories cannot help here: blocker is a regular file, so nothing can be
    // created below it and both settings must fail.
    for (bool create : {false, true}) {
        SafeFile::Result failed = SafeFile::Replace(below, "{}", {.CreateDirectories = create});
        EXPECT_EQ(failed.State, SafeFile::Status::Failed);
        EXPECT_NE(failed.Error.find(below), std::string::npos) << failed.Error;
    }
}

TEST_F(SafeFileTest, MovedAsideFilesTakeTheNextFreeDamagedName) {
    const std::string path = PathOf("preferences.json");
    const std::string stem = path + ".damaged-20261229T120000Z";
    EXPECT_EQ(SafeFile::MoveAside(path).State, SafeFile::Status::Missing);
    // The clock stands still, so both passes want the same stamped name. The first gets it and the
    // second, finding it taken, gets "-2".
    for (const char* bytes : {"first", "second"}) {
        Folder.Write("preferences.json", bytes);
        SafeFile::AsideResult moved = SafeFile::MoveAside(path);
        ASSERT_TRUE(moved.Ok()) << moved.Error;
    }
    // A copy leaves the file where it is and takes the same kind of name.
    Folder.Write("preferences.json", "still used");
    // The copy's bytes come from the caller and not from the file, which is why "as it was" lands
    // in the "-3" file while the original still says "still used".
    SafeFile::AsideResult copy = SafeFile::CopyAside(path, "as it was");
    ASSERT_TRUE(copy.Ok()) << copy.Error;
    EXPECT_EQ(copy.Path, stem + "-3");
    EXPECT_EQ(ReadBytes(stem), "first");
    EXPECT_EQ(ReadBytes(stem + "-2"), "second");
    EXPECT_EQ(ReadBytes(stem + "-3"), "as it was");
    EXPECT_EQ(ReadBytes(path), "still used");

    // 61 seconds turn 12:00:00 into 12:01:01. That stamp is unused, so no number follows it, and
    // the folder holds the three earlier files plus this one.
    Clock.Advance(61);
    EXPECT_EQ(SafeFile::MoveAside(path).Path, path + ".damaged-20261229T120101Z");
    EXPECT_EQ(FileNames(Folder.Path()).size(), 4u);
}

TEST_F(SafeFileTest, ALinkToAFileIsReadThroughAndReplacedByAFile) {
    Folder.Write("real.json", "old");
    fs::create_symlink("real.json", Folder.Path() / "link.json");
    const std::string link = PathOf("link.json");
    EXPECT_EQ(SafeFile::Read(link).Bytes, "old");
    // Replacing swaps the directory entry instead of writing through the link, so real.json keeps
    // its old bytes.
    ASSERT_TRUE(SafeFile::Replace(link, "new").Ok());
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(link), "new");
    EXPECT_EQ(ReadBytes(PathOf("real.json")), "old");
}

TEST_F(SafeFileTest, WhatIsNotARegularFileIsLeftExactlyAsItWas) {
    for (const PlatformTesting::NonRegularPath& other : PlatformTesting::MakeNonRegularPaths(Folder.Path())) {
        SCOPED_TRACE(other.Case);
        const std::string before = PlatformTesting::Snapshot(Folder.Path());
        const std::string path = other.Path.string();
        // Braced initialisers run from left to right, so all three operations have been tried
        // before the snapshot is compared. Converting to the plain Result lets one loop check
        // them.
        std::vector<SafeFile::Result> results = {SafeFile::Read(path), SafeFile::Replace(path, "{}"),
                                                 SafeFile::MoveAside(path)};
        for (const SafeFile::Result& result : results) {
            EXPECT_EQ(result.State, SafeFile::Status::NotRegular);
            EXPECT_NE(result.Error.find(path + " is "), std::string::npos) << result.Error;
            EXPECT_NE(result.Error.find("not a regular file"), std::string::npos) << result.Error;
        }
        EXPECT_EQ(PlatformTesting::Snapshot(Folder.Path()), before);
    }
}
