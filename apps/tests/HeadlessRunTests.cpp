/*
 * Drives the headless runner through its entry point and judges it by exit code, trace,
 * screenshots and the files it leaves. Tests write their scripts and preference files to the
 * temporary folder, run with RunMain, and look for whole trace lines with HasLine or compare
 * entire traces. The runs share this process, so a test that changes the locale or the log writer
 * has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/runner/Main.h"
#include "platform/interface/Image.h"
#include "platform/interface/PlatformLog.h"
#include "platform/tests/NonRegularPaths.h"
#include "platform/tests/TempFolder.h"

namespace {

// The exit code and both output streams of one run.
struct RunResult {
    int Code = 0;
    std::string Out;
    std::string Err;
};

RunResult RunMain(std::vector<std::string> args) {
    args.insert(args.begin(), "brewvale");
    // The pointers refer to the strings in args, so args must stay unchanged until Main returns.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    RunResult run;
    run.Code = Brewvale::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// Writes the text under a name that includes the process number and returns the path. The caller
// removes the file.
std::string WriteScript(const std::string& name, const std::string& text) {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brewvale-test-" + std::to_string(::getpid()) + "-" + name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a run reads it.
    std::ofstream(path) << text;
    return path.string();
}

// Compares whole lines, so looking for "4 click StartButton 1" does not accept "14 click
// StartButton 1" or "4 click StartButton 10".
bool HasLine(const std::string& trace, const std::string& line) {
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

}  // namespace

TEST(HeadlessRun, TraceShowsTheFrameOrder) {
    // The app layer's start-up picks the language from the locale; pin it.
    ::setenv("LC_ALL", "C", 1);
    RunResult run = RunMain({"--headless", "--trace", "--frames", "2", "--dt", "0.02"});
    ::unsetenv("LC_ALL");
    ASSERT_EQ(run.Code, 0) << run.Err;
    // The complete output is fixed, so an added, missing or moved line fails. Frame 0 is start-up;
    // start and init come once, at the beginning of frame 1, and destroy follows the last frame's
    // end.
    const std::string expected =
        "0 app-init US\n"
        "0 gamecore-init 0 0\n"
        "0 view-init\n"
        "0 ads-load any Level_Complete\n"
        "0 ads-load any Game_Over\n"
        "0 ads-load any Achievements\n"
        "0 awake Probe\n"
        "0 bgm Main\n"
        "1 start Probe\n"
        "1 init BusProbe\n"
        "1 fixed-update Probe\n"
        "1 update Probe\n"
        "1 late-update Probe\n"
        "1 end-of-frame Probe\n"
        "2 fixed-update Probe\n"
        "2 update Probe\n"
        "2 late-update Probe\n"
        "2 end-of-frame Probe\n"
        "2 destroy Probe\n"
        "2 exit 0\n";
    EXPECT_EQ(run.Out, expected);
}

TEST(HeadlessRun, ScriptedInputTakesTheRealPath) {
    // The tap at frame 3 hits the button and gives click 1 at frame 4. The tap at frame 5 misses,
    // so the count stays at 1 until the press at frame 7 gives click 2 at frame 8.
    std::string script = WriteScript("input.txt",
                                     "# taps inside and outside the button, a press by name, keys\n"
                                     "3 tap 315 300\n"
                                     "5 tap 10 10\n"
                                     "7 press StartButton\n"
                                     "9 press NoSuchButton\n"
                                     "10 key down space\n"
                                     "12 key up space\n"
                                     "13 key down escape\n");
    RunResult run = RunMain({"--headless", "--trace", "--frames", "70", "--input", script});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(HasLine(run.Out, "4 click StartButton 1")) << run.Out;  // the release lands a frame later
    EXPECT_TRUE(HasLine(run.Out, "8 click StartButton 2")) << run.Out;
    // Would appear if the tap at 10, 10 had reached the button.
    EXPECT_FALSE(HasLine(run.Out, "6 click StartButton 2")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "9 press-missing NoSuchButton")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "12 key-up space")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "13 key-down escape")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "61 routine Probe second 1")) << run.Out;
    std::filesystem::remove(script);
}

// The game core starts from the preference file: the records and the play count it holds, the title
// music faded in, and the button's sound on the first free slot of the pool.
TEST(HeadlessRun, TheGameCoreStartsFromThePreferencesAndPlaysTheDemosSounds) {
    // UserInfo is JSON stored as a string inside JSON, hence the escaped quotes. Its two records
    // and the play count of 5 are the "2 5" of the expected gamecore-init line.
    const std::string prefs =
        WriteScript("records.json", R"({"PlayCount": 5, "UserInfo": "{\"MyRecords\": [)"
                                    R"({\"Score\": 90, \"RecordTime\": \"2025-01-01T00:00:00Z\"}, )"
                                    R"({\"Score\": 40, \"RecordTime\": \"2025-01-02T00:00:00Z\"}]}"})");
    // The presses become clicks at frames 4 and 6. The first sound still holds slot 0 at the
    // second click, so that one takes slot 1.
    const std::string script = WriteScript("sounds.txt", "3 press StartButton\n5 press StartButton\n");
    auto trace = [&] {
        return RunMain({"--headless", "--trace", "--frames", "90", "--prefs", prefs, "--input", script}).Out;
    };
    const std::string first = trace();
    for (const char* line :
         {"0 gamecore-init 2 5", "0 bgm Main", "4 sfx EnableBtn 0", "6 sfx EnableBtn 1", "81 bgm-idle Main"})
        EXPECT_TRUE(HasLine(first, line)) << line << "\n" << first;
    // The second run reads the same preference file, so nothing the first run saved there may
    // change the trace.
    EXPECT_EQ(trace(), first);
    std::filesystem::remove(prefs);
    std::filesystem::remove(script);
}

// A click on the demo's button shows the framework's touch effect where the
// pointer went down: its white centre is drawn over the green button there.
TEST(HeadlessRun, TheButtonShowsTheTouchEffectWhereItWasTapped) {
    std::string script = WriteScript("effect.txt", "3 tap 220 330\n");
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("brewvale-effect-" + std::to_string(::getpid()) + ".png");
    // The tap at frame 3 spawns the effect at frame 4, and the picture is taken one frame later,
    // while it is visible.
    RunResult run = RunMain(
        {"--headless", "--trace", "--frames", "6", "--input", script, "--screenshot", "5:" + shot.string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(HasLine(run.Out, "4 effect-spawn NormalTouch__SP_0")) << run.Out;
    Platform::Image image;
    std::string error;
    ASSERT_TRUE(Platform::Image::LoadPng(shot.string(), image, &error)) << error;
    // Canvas y counts up from the bottom and image rows count down from the top, so y 330 on the
    // 1120 high canvas is row 790.
    const Platform::Rgba8 tapped = image.At(220, 1120 - 330);
    // The same row, 200 pixels to the right: still on the button but clear of the effect.
    const Platform::Rgba8 button = image.At(420, 1120 - 330);
    EXPECT_GT(tapped.R, 200);
    EXPECT_GT(tapped.G, 200);
    EXPECT_GT(tapped.B, 200);
    EXPECT_GT(button.G, button.R);  // the green button, away from the effect
    std::filesystem::remove(script);
    std::filesystem::remove(shot);
}

TEST(HeadlessRun, SameSeedAndScriptGiveTheSameTrace) {
    std::string script = WriteScript("seed.txt", "2 key down space\n4 key up space\n6 key down space\n");
    // Three events with two key-downs, each of which makes a roll that depends on the seed.
    auto trace = [&](const char* seed) {
        return RunMain({"--headless", "--trace", "--frames", "130", "--seed", seed, "--input", script}).Out;
    };
    std::string first = trace("42");
    EXPECT_EQ(first, trace("42"));
    EXPECT_NE(first, trace("43"));  // the rolls on the tap key follow the seed
    std::filesystem::remove(script);
}

TEST(HeadlessRun, ThePreferenceFileIsUsedWhenGiven) {
    // Text that does not parse as JSON stands for a damaged file; the run must still end with code
    // 0.
    std::string prefs = WriteScript("prefs.json", "not json");
    RunResult run = RunMain({"--headless", "--frames", "1", "--prefs", prefs});
    EXPECT_EQ(run.Code, 0);
    // The damaged file was moved aside, not lost, under a name from the run's own clock.
    const std::string movedTo = prefs + ".damaged-20260101T000000Z";
    EXPECT_TRUE(std::filesystem::exists(movedTo));
    EXPECT_FALSE(std::filesystem::exists(prefs));
    std::filesystem::remove(movedTo);
}

// Goes through paths that exist but are not regular files. Unlike a damaged file, such a path must
// not be moved or replaced.
TEST(HeadlessRun, APreferencePathThatIsNotAFileIsLeftAsItWasAndTheRunSaysWhy) {
    PlatformTesting::TempFolder folder;
    for (const PlatformTesting::NonRegularPath& other : PlatformTesting::MakeNonRegularPaths(folder.Path())) {
        SCOPED_TRACE(other.Case);
        // Describes the folder before the run, so the comparison at the end notices anything
        // added, removed or changed.
        const std::string before = PlatformTesting::Snapshot(folder.Path());
        std::vector<std::string> errors;
        // The writer refers to the local errors list, so it must be taken out before that list
        // goes away at the end of the loop body.
        Platform::LogWriter previous =
            Platform::SetLogWriter([&](Platform::LogSeverity severity, std::string_view m) {
                // The message is a view, so it is copied into a string to be read after the run.
                if (severity == Platform::LogSeverity::Error) errors.emplace_back(m);
            });
        RunResult run = RunMain({"--headless", "--frames", "3", "--prefs", other.Path.string()});
        // Restored before the checks, because a failing ASSERT leaves the test at once and would
        // keep the writer installed.
        Platform::SetLogWriter(std::move(previous));

        EXPECT_EQ(run.Code, 0) << run.Err;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(other.Path.string() + " is "), std::string::npos) << errors[0];
        EXPECT_EQ(PlatformTesting::Snapshot(folder.Path()), before);
    }
}
