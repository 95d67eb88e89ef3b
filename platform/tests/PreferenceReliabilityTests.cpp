#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 8;

std::string Key(int i) {
    return "k" + std::to_string(i % kKeys);
}

// The text written with value i: it names i and grows with it, so that later
// files take longer to write and a kill is likelier to land inside a write.
std::string GrowingText(int i) {
    return std::to_string(i) + ":" + std::string(static_cast<size_t>(std::min(i * 4, 60000)), 'x');
}

std::optional<int> GrowingValue(const std::string& text) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    int value = std::stoi(text.substr(0, colon));
    if (text != GrowingText(value)) return std::nullopt;
    return value;
}

// The highest value of the "k" keys, -1 when there is none.
int Highest(const IPreferenceStore& store) {
    int highest = -1;
    for (int j = 0; j < kKeys; ++j) highest = std::max(highest, store.GetInt(Key(j)).value_or(-1));
    return highest;
}

// Runs in the child until killed: value i goes to key "k<i%8>", then the
// growing text names i, and only then is i reported as done. A child starts
// where the file it finds leaves off, finishing a round cut in half first.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd) {
    FilePreferenceStore store(path);
    int next = Highest(store) + 1;
    if (next > 0 && store.GetString("grow") != GrowingText(next - 1))
        store.SetString("grow", GrowingText(next - 1));
    for (int i = next; i < next + 1000000; ++i) {
        if (!store.SetInt(Key(i), i) || !store.SetString("grow", GrowingText(i))) _exit(3);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

struct TemporaryDirectory {
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "prefs-kill-XXXXXX").string();
        if (mkdtemp(pattern.data())) Path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!Path.empty()) fs::remove_all(Path, ignored);
    }
    fs::path Path;
};

// Reads every whole report; false once the writer's end is closed.
bool ReadReports(int fd, std::string& pending, int& lastReported) {
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    pending.append(buffer, static_cast<size_t>(n));
    size_t whole = pending.size() / sizeof(int) * sizeof(int);
    for (size_t at = 0; at < whole; at += sizeof(int))
        std::memcpy(&lastReported, pending.data() + at, sizeof(int));
    pending.erase(0, whole);
    return true;
}

}  // namespace

// A writer killed at any moment leaves a file that opens cleanly and holds at
// least every write it had finished: the state after some whole write.
TEST(PreferenceReliability, AWriterKilledAtAnyMomentLosesNoFinishedWrite) {
    TemporaryDirectory temporary;
    ASSERT_FALSE(temporary.Path.empty());
    const fs::path directory = temporary.Path;
    const std::string path = (directory / "preferences.json").string();

    std::mt19937 random(20261229);
    constexpr int kRounds = 50;
    int finishedBeforeReopen = -1;
    int killedMidWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Mostly a few milliseconds, sometimes at once, sometimes longer.
        int delayUs = round % 10 == 0
                          ? 0
                          : std::uniform_int_distribution<int>(50, round % 7 == 0 ? 60000 : 25000)(random);

        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(path, fds[1]);
        }
        close(fds[1]);

        int lastReported = -1;
        std::string pending;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs);
        // On a loaded machine a writer may not finish a write within a short delay; apart from the
        // rounds that kill at once, wait (a bounded time) for at least one report so every round
        // still tests a file that was being written.
        const bool needsReport = delayUs > 0;
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            auto now = std::chrono::steady_clock::now();
            if (needsReport && lastReported < 0 && now < patience && now >= deadline)
                deadline = now + std::chrono::milliseconds(1);
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - now);
            if (left.count() <= 0) break;
            pollfd wait{fds[0], POLLIN, 0};
            int timeoutMs = static_cast<int>((left.count() + 999) / 1000);
            if (poll(&wait, 1, timeoutMs) > 0 && !ReadReports(fds[0], pending, lastReported)) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (ReadReports(fds[0], pending, lastReported)) {
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        for (const auto& entry : fs::directory_iterator(directory)) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++killedMidWrite;
        }

        std::vector<std::string> logged;
        LogWriter previous =
            SetLogWriter([&](LogSeverity, std::string_view message) { logged.emplace_back(message); });
        FilePreferenceStore store(path);
        SetLogWriter(std::move(previous));
        ASSERT_TRUE(logged.empty()) << logged.front();
        ASSERT_EQ(store.DamagedFilePath(), "");

        int highest = Highest(store);
        ASSERT_GE(highest, lastReported);
        if (highest < 0) {
            EXPECT_FALSE(store.HasKey("grow"));
            continue;
        }
        // Each key holds the last value that went to it up to the highest.
        for (int j = 0; j < kKeys; ++j) {
            int expected = highest - ((highest - j) % kKeys + kKeys) % kKeys;
            if (expected < 0) {
                EXPECT_FALSE(store.HasKey(Key(j))) << Key(j);
            } else {
                EXPECT_EQ(store.GetInt(Key(j)), expected) << Key(j);
            }
        }
        // Killed between the very first two writes, the growing text is not there yet.
        auto grow = store.HasKey("grow") ? GrowingValue(store.GetString("grow").value_or(""))
                                         : std::optional<int>(-1);
        ASSERT_TRUE(grow) << "the growing text is not one that was written";
        EXPECT_TRUE(*grow == highest || *grow == highest - 1) << *grow << " beside " << highest;
        if (highest == lastReported) {
            EXPECT_EQ(*grow, highest) << "the last reported write is not whole";
        }
        ASSERT_GE(*grow, finishedBeforeReopen) << "the file went back to an older state";
        finishedBeforeReopen = *grow;
    }
    RecordProperty("KilledMidWrite", killedMidWrite);
    RecordProperty("FinishedWrites", finishedBeforeReopen);
    EXPECT_GE(finishedBeforeReopen, kRounds * 8 / 10) << "the writers hardly wrote; the test proved little";

    // Nothing was moved aside, and the last opening cleared the killed writers' temporaries.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"preferences.json"});
}
