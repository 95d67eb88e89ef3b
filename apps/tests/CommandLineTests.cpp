// The executable's command line, case by case: what each option does in a
// window (SDL's dummy video driver, OpenAL's null device) and headless, and
// what is refused before the run, with its exit code and message.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The environments of a case; a run never sees the tester's own preference file or resource folder.
const std::string kHeadless = "env -u BREWVALE_PREFS -u BREWVALE_RESOURCES";
// The preference file lies in the case's own folder, so runs in a window can store values without
// touching the user's. Expand fills in {dir}.
const std::string kWindow =
    "env -u BREWVALE_RESOURCES SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null BREWVALE_PREFS={dir}/prefs.json";
// With these variables unset SDL finds no display to open. That serves the case where the window
// fails, and also the cases that must be refused earlier: if the window were opened first, they
// would end with code 1 and the window's message instead of code 2.
const std::string kNoDisplay =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u BREWVALE_RESOURCES "
    "BREWVALE_PREFS={dir}/prefs.json";

// Replaces each {dir} and {exe} in the text. The search resumes after the inserted text, so a
// replacement that contained its own placeholder would not be expanded again without end.
std::string Expand(std::string text, const std::string& dir) {
    for (auto [from, to] : {std::pair<std::string, std::string>{"{dir}", dir}, {"{exe}", BREWVALE_EXE}}) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// A file that cannot be opened gives no lines, and a final newline adds no empty line.
std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A wanted line ending in '*' matches every line that starts with the rest.
bool Matches(const std::string& line, const std::string& wanted) {
    // For example, "brewvale: cannot open a window: *" accepts any reason after the colon and
    // space, since that part comes from the system.
    if (wanted.ends_with('*')) return line.starts_with(wanted.substr(0, wanted.size() - 1));
    return line == wanted;
}

// The wanted lines appear in `lines` in their order.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    // Counts the wanted lines found so far. Other lines may stand between them: a, x, b satisfies
    // the wanted a, b, but b, a does not. One line meets at most one wanted line, and an empty
    // wanted list is always met.
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < wanted.size() && Matches(line, wanted[next])) ++next;
    return next == wanted.size();
}

// Lists the names directly in the folder, without entering subfolders. Preference files, including
// names that extend prefs.json, and the captured stdout and stderr are left out, as any case may
// create them.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.json") && !name.starts_with("std")) names.insert(name);
    }
    return names;
}

// Puts the output back together for failure messages.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One run of the executable and what it must leave behind. Environment is the env command put in
// front of the executable, and the texts may hold {dir} and {exe}, which are expanded just before
// use.
struct Case {
    const char* What;
    std::string Environment;
    std::string Args;
    // 0 for a run that finished, 1 for one that failed, 2 for one refused before it began.
    int Code;
    // Standard error: exactly these lines when the run was refused (2), else these among others in order.
    std::vector<std::string> Err;
    // Standard output: these lines in order, the last of them the last line; none: nothing at all.
    std::vector<std::string> Out;
    std::set<std::string> Written = {};  // what the run adds to the case's folder
};

// Cases share one folder and run in table order. Each is a real process started through the shell,
// so exit codes and both output streams are checked as a user would see them.
TEST(CommandLine, EachCaseEndsWithItsExitCodeAndMessages) {
    PlatformTesting::TempFolder folder;
    const std::string dir = folder.Path().string();
    folder.Write("good.txt", "# a tap on the button in both modes\n2 tap 315 300 # StartButton\n");
    folder.Write("bad.txt",
                 "1 tap 315 300   # fine\n"
                 "2 jump          # no such action\n"
                 "\n"
                 "3 tap 1 # 2     (a comment takes the rest of the line)\n"
                 "# 4 jump: a comment line\n"
                 "5 press A B\n");
    folder.Write("nobody.txt", "# no such button\n2 press Nobody\n");
    // The placeholder file makes the R folder exist, which is what counts as a pack; the folder
    // named empty has none.
    folder.Write("pack/R/.keep", "");
    fs::create_directories(folder.Path() / "empty");

    // Shared by the cases that read bad.txt, so headless runs, windows and the combined case must
    // report the same faults in the same order.
    const std::vector<std::string> badScript = {
        "{dir}/bad.txt:2: unknown action 'jump' (tap, press or key)",
        "{dir}/bad.txt:4: tap takes two coordinates: tap X Y",
        "{dir}/bad.txt:6: press takes one object name: press NAME",
    };
    // A tap at frame 2 is expected as a click at frame 3, because the release comes one frame
    // after the press. Frame limits are inclusive: with --frames 5 a screenshot of frame 6 is
    // refused, while a screenshot of frame 3 in a run of three frames is taken.
    const Case cases[] = {
        // Every option is honoured in a window as well as headless.
        {"headless run", kHeadless, "--headless --frames 5 --trace", 0, {}, {"5 exit 0"}},
        {"window run", kWindow, "--frames 5 --trace", 0, {}, {"1 start Probe", "5 exit 0"}},
        {"headless input",
         kHeadless,
         "--headless --frames 4 --trace --input {dir}/good.txt",
         0,
         {},
         {"3 click StartButton 1", "4 exit 0"}},
        {"window input",
         kWindow,
         "--frames 4 --trace --input {dir}/good.txt",
         0,
         {},
         {"3 click StartButton 1", "4 exit 0"}},
        {"headless screenshot",
         kHeadless,
         "--headless --frames 3 --trace --screenshot 2:{dir}/h.png",
         0,
         {},
         {"2 screenshot {dir}/h.png", "3 exit 0"},
         {"h.png"}},
        {"window screenshot",
         kWindow,
         "--frames 3 --trace --screenshot 2:{dir}/w.png --screenshot=3:{dir}/w3.png",
         0,
         {},
         {"2 screenshot {dir}/w.png", "3 screenshot {dir}/w3.png", "3 exit 0"},
         {"w.png", "w3.png"}},
        {"a resource folder with a pack",
         kHeadless,
         "--headless --frames 1 --trace --resources {dir}/pack",
         0,
         {},
         {"1 exit 0"}},
        {"BREWVALE_RESOURCES without a pack is looked past",
         kHeadless + " BREWVALE_RESOURCES={dir}/empty",
         "--headless --frames 1",
         0,
         {"[warning] Resource folder {dir}/empty (BREWVALE_RESOURCES) holds no R/ folder; looking further."},
         {}},

        // Refused before the run: nothing runs, nothing is written, standard output stays empty.
        {"--resources without a pack",
         kHeadless,
         "--headless --trace --resources {dir}/empty",
         2,
         {"brewvale: --resources {dir}/empty holds no resource pack (no R/ folder)"},
         {}},
        {"--resources checked before the window",
         kNoDisplay,
         "--resources {dir}/missing",
         2,
         {"brewvale: --resources {dir}/missing holds no resource pack (no R/ folder)"},
         {}},
        {"screenshot after the headless default of 600 frames",
         kHeadless,
         "--headless --trace --screenshot 601:{dir}/late.png",
         2,
         {"brewvale: --screenshot 601:{dir}/late.png is after the last frame (600)"},
         {}},
        {"screenshot after --frames in a window",
         kWindow,
         "--frames 5 --screenshot 6:{dir}/late.png",
         2,
         {"brewvale: --screenshot 6:{dir}/late.png is after the last frame (5)"},
         {}},
        {"script faults, comments skipped",
         kHeadless,
         "--headless --trace --input {dir}/bad.txt",
         2,
         badScript,
         {}},
        {"script faults in a window", kWindow, "--trace --input {dir}/bad.txt", 2, badScript, {}},
        {"a script that cannot be opened",
         kHeadless,
         "--headless --input {dir}/none.txt",
         2,
         {"{dir}/none.txt: cannot open the input script: No such file or directory"},
         {}},
        {"a script that is a folder",
         kHeadless,
         "--headless --input {dir}/empty",
         2,
         {"{dir}/empty: cannot read the input script: Is a directory"},
         {}},
        {"every fault at once",
         kHeadless,
         "--headless --frames 9 --resources {dir}/empty --screenshot 10:{dir}/x.png --input {dir}/bad.txt",
         2,
         {"brewvale: --resources {dir}/empty holds no resource pack (no R/ folder)",
          "brewvale: --screenshot 10:{dir}/x.png is after the last frame (9)", badScript[0], badScript[1],
          badScript[2]},
         {}},
        {"an option without its value",
         kHeadless,
         "--headless --frames",
         2,
         {"brewvale: --frames needs a value", "Try '{exe} --help'."},
         {}},
        {"a bad value of a service option, headless",
         kHeadless,
         "--headless --ads 3",
         2,
         {"brewvale: --ads expects NETWORKS[:OUTCOME[:FRAMES]]: networks 0 to 2 separated by commas, an "
          "outcome "
          "completed, skipped or never, at least 1 frame; not '3'",
          "Try '{exe} --help'."},
         {}},
        {"a bad value of a service option, before the window",
         kNoDisplay,
         "--analytics-status maybe",
         2,
         {"brewvale: --analytics-status expects available, missing, updating or other, not 'maybe'",
          "Try '{exe} --help'."},
         {}},
        {"a bad service failure in a window",
         kWindow,
         "--services-fail everything",
         2,
         {"brewvale: --services-fail expects signin or report, not 'everything'", "Try '{exe} --help'."},
         {}},

        // The outside services' options in both modes; an analytics service that is not ready says so once.
        {"headless services",
         kHeadless,
         "--headless --frames 3 --trace --ads 0,1:skipped:2 --analytics {dir}/h.jsonl --analytics-status "
         "other "
         "--services {dir}/h.json --services-fail signin --services-fail report",
         0,
         {"[error] ^^^ Could not resolve all Firebase dependencies: UnavailableOther"},
         {"0 ads-load any Level_Complete", "0 ads-load any Game_Over", "0 ads-load any Achievements",
          "3 exit 0"}},
        {"window services",
         kWindow,
         "--frames 3 --trace --ads 2:never --analytics-status updating",
         0,
         {"[error] ^^^ Could not resolve all Firebase dependencies: UnavailableUpdating"},
         {"0 ads-load any Achievements", "3 exit 0"}},
        {"an unknown option, before the window",
         kNoDisplay,
         "--no-such-option",
         2,
         {"brewvale: unknown option '--no-such-option'", "Try '{exe} --help'."},
         {}},

        // Objects exist only once the run is on: a press of a missing one is reported, not refused.
        {"a press of no object",
         kHeadless,
         "--headless --frames 3 --trace --input {dir}/nobody.txt",
         0,
         {"[warning] {dir}/nobody.txt:2: no active object named 'Nobody' at frame 2"},
         {"2 press-missing Nobody", "3 exit 0"}},

        // Runs that fail: the trace's last line says so too.
        {"no display",
         kNoDisplay,
         "--frames 5 --trace",
         1,
         {"brewvale: cannot open a window: *",
          "brewvale: to play without a display, run it with --headless (see --help)."},
         {"0 exit 1"}},
        {"a screenshot that cannot be written",
         kHeadless,
         "--headless --frames 3 --trace --screenshot 2:{dir}/none/x.png",
         1,
         {"brewvale: screenshot of frame 2 to {dir}/none/x.png failed: *"},
         {"3 exit 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Taken anew for each case, since files written by earlier cases stay in the folder.
        const std::set<std::string> before = NamesIn(folder.Path());
        // The redirections truncate stdout and stderr, so a case never reads the output of the one
        // before it.
        const std::string command =
            Expand(c.Environment + " {exe} " + c.Args, dir) + " >" + dir + "/stdout 2>" + dir + "/stderr";
        const int raw = std::system(command.c_str());
        const std::vector<std::string> out = LinesOf(folder.Path() / "stdout");
        const std::vector<std::string> err = LinesOf(folder.Path() / "stderr");
        // std::system returns a wait status, not the exit code, so it has to be decoded. A shell
        // that did not exit normally counts as -1, which no case expects.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.Code) << Joined(err);

        std::vector<std::string> wantedErr, wantedOut;
        // The messages contain the temporary folder's path, which is known only now.
        for (const std::string& line : c.Err) wantedErr.push_back(Expand(line, dir));
        for (const std::string& line : c.Out) wantedOut.push_back(Expand(line, dir));
        if (c.Code == 2) {
            // Equal counts together with InOrder mean that each line matches its counterpart, so
            // an extra message fails the case.
            EXPECT_EQ(err.size(), wantedErr.size()) << Joined(err);
            EXPECT_TRUE(InOrder(err, wantedErr)) << Joined(err);
            EXPECT_TRUE(out.empty()) << Joined(out);
        } else {
            // Other lines are allowed here, because a run may log more than the case is about.
            EXPECT_TRUE(InOrder(err, wantedErr)) << Joined(err);
            EXPECT_TRUE(InOrder(out, wantedOut)) << Joined(out);
            // InOrder alone would accept output after the final wanted line; this check requires
            // the exit line to end the trace. Both lists must be non-empty before back() may be
            // called.
            if (!wantedOut.empty() && !out.empty()) {
                EXPECT_EQ(out.back(), wantedOut.back());
            }
        }

        // Only names that are new count, so each case that writes a file needs a name no earlier
        // case has used.
        std::set<std::string> added;
        for (const std::string& name : NamesIn(folder.Path()))
            if (!before.contains(name)) added.insert(name);
        // An empty set is a check too: a refused screenshot must leave no file, and the headless
        // services case names h.jsonl and h.json but expects neither to appear.
        EXPECT_EQ(added, c.Written);
    }
}

// The analytics identifier a run stored in its preference file; empty when there is none.
std::string StoredUserId(const std::string& prefsFile) {
    // Static, so the pattern is compiled once. The raw string needs its own delimiter because the
    // pattern contains a closing parenthesis followed by a quote, which would end a plain one.
    static const std::regex entry(
        R"re("FireBaseUserId":\s*\{\s*"kind":\s*"string",\s*"value":\s*"([^"]*)")re");
    std::smatch found;
    // Kept in a variable because the match refers to positions inside this text.
    const std::string text = PlatformTesting::ReadBytes(prefsFile);
    return std::regex_search(text, found, entry) ? found[1].str() : std::string();
}

// Separates the two sources of an identifier: without a seed, fresh window runs must differ; with
// one, the seed alone decides, whatever the mode. An identifier already in the file wins over
// making a new one.
TEST(CommandLine, WindowStartsWithoutASeedStoreDifferentIdentifiersAndHeadlessRunsRepeatTheirs) {
    PlatformTesting::TempFolder folder;
    const std::string dir = folder.Path().string();
    // Runs three frames on the named preference file and returns the identifier found there
    // afterwards. A new file name means a first start, and a repeated name means a later start of
    // the same player.
    auto identifier = [&](const std::string& environment, const std::string& args, const std::string& prefs) {
        const std::string command = Expand(
            environment + " {exe} " + args + " --frames 3 --prefs {dir}/" + prefs + " >/dev/null 2>&1", dir);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return StoredUserId(dir + "/" + prefs);
    };
    const std::string firstWindow = identifier(kWindow, "", "w1.json");
    const std::string secondWindow = identifier(kWindow, "", "w2.json");
    // The length check also catches a run that stored nothing, since StoredUserId then returns an
    // empty string. Two empty strings would otherwise pass as equal further down.
    EXPECT_EQ(firstWindow.size(), 20u) << firstWindow;
    EXPECT_EQ(secondWindow.size(), 20u) << secondWindow;
    EXPECT_NE(firstWindow, secondWindow);

    const std::string headless = identifier(kHeadless, "--headless --seed 5", "h1.json");
    EXPECT_EQ(headless.size(), 20u) << headless;
    // A different file, so the equal value comes from the seed and not from storage.
    EXPECT_EQ(identifier(kHeadless, "--headless --seed 5", "h2.json"), headless);
    // The same seed in a window gives the headless value, so the mode has no part in it.
    EXPECT_EQ(identifier(kWindow, "--seed 5", "w3.json"), headless);
    // A stored one is kept.
    EXPECT_EQ(identifier(kWindow, "", "w1.json"), firstWindow);
}

// What one run left behind: the trace text and the raw bytes of its PNG.
struct RunResult {
    std::string Trace;
    std::string Picture;
};

// Runs the same script in both modes and compares everything they produce. The locale, time step
// and seed are fixed because each of them would otherwise change the trace or the picture.
TEST(CommandLine, AWindowWithAFixedStepAndSeedRunsAsHeadless) {
    PlatformTesting::TempFolder folder;
    const std::string dir = folder.Path().string();
    // Covers a press by name, a held key and a tap by position, so each kind of scripted input
    // goes through both modes.
    folder.Write("input.txt", "3 press StartButton\n10 key down space\n12 key up space\n40 tap 315 300\n");
    // Both modes write to the same file names, so the results are read into memory before the next
    // run overwrites them. The shared screenshot path is also needed because the trace prints it;
    // separate names would make the traces differ.
    auto run = [&](const std::string& environment, const std::string& mode) {
        const std::string command =
            Expand(environment + " LC_ALL=C {exe} " + mode +
                       " --frames 70 --dt 0.016666668 --seed 7 --input {dir}/input.txt --trace"
                       " --screenshot 70:{dir}/shot.png >{dir}/trace",
                   dir);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return RunResult{folder.Read("trace"), folder.Read("shot.png")};
    };
    const RunResult headless = run(kHeadless, "--headless");
    const RunResult window = run(kWindow, "");
    // Shows that the script took effect, so the comparison below cannot succeed on two traces that
    // both lack the input.
    EXPECT_NE(headless.Trace.find("4 click StartButton 1"), std::string::npos) << headless.Trace;
    EXPECT_NE(headless.Trace.find("10 key-down space roll"), std::string::npos) << headless.Trace;
    EXPECT_NE(headless.Trace.find("4 sfx EnableBtn 0"), std::string::npos) << headless.Trace;
    // Which pool slot a short sound takes depends on whether the earlier ones still play, and a sound
    // device plays on its own clock, which a fixed frame time does not drive: slots are left out.
    const std::regex slot("( sfx \\S+) \\d+\n");
    // The replacement turns "4 sfx EnableBtn 0" into "4 sfx EnableBtn" in both traces; the frame
    // and the sound's name must still agree.
    EXPECT_EQ(std::regex_replace(window.Trace, slot, "$1\n"),
              std::regex_replace(headless.Trace, slot, "$1\n"));
    // Without this, two missing screenshots would compare as equal.
    EXPECT_FALSE(headless.Picture.empty());
    // Compares the files byte for byte. A plain true or false keeps the PNG bytes out of the
    // failure message.
    EXPECT_TRUE(window.Picture == headless.Picture);
}

}  // namespace
