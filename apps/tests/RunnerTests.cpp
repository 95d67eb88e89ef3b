/*
 * Checks the runner's three text interfaces: the command line, the input script and the trace. The
 * parsers hand back either a value or error text, so the good cases compare the whole parsed value
 * and the bad ones the exact message. That makes the wording of each message part of what is
 * tested. Script tests run mostly on strings in memory, with a temporary folder for reading from
 * disk, and the trace tests write to a string stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/runner/InputScript.h"
#include "apps/runner/RunnerOptions.h"
#include "platform/interface/Trace.h"
#include "platform/tests/TempFolder.h"

using namespace Brewvale;
using Platform::Trace;

namespace {

// Takes a vector so that a test can write its arguments as a braced list. The arguments are views,
// so the text behind them has to outlive the call, as string literals do.
RunnerOptionsParse Parse(std::vector<std::string_view> args) {
    return ParseRunnerOptions(args);
}

// -- options
// ----------------------------------------------------------------------------------------------------

TEST(RunnerOptions, GoodCommandLines) {
    // Each expected value starts from the defaults and sets only what its command line changes, so
    // an option that disturbs a field it does not own shows up in the comparison.
    RunnerOptions everything;
    everything.Headless = true;
    everything.Frames = 600;
    everything.Dt = 0.02f;
    everything.Seed = 42;
    everything.PrefsPath = "/tmp/prefs.json";
    everything.InputPath = "run.txt";
    everything.Trace = true;
    // The value is split at its first colon only: "300:b:c.png" is frame 300 and the path
    // "b:c.png".
    everything.Screenshots = {{120, "/tmp/a.png"}, {300, "b:c.png"}};
    // The networks come back in ascending order whatever order they were typed in: "2,0:skipped:3"
    // gives networks 0 and 2, the outcome skipped and 3 frames.
    everything.Ads = AdsSetting{{0, 2}, Platform::AdOutcome::Skipped, 3};
    everything.AnalyticsPath = "/tmp/a.jsonl";
    everything.AnalyticsStatus = Platform::AnalyticsStatus::UnavailableUpdating;
    everything.ServicesPath = "/tmp/s.json";
    everything.ServicesFailSignIn = true;
    everything.ServicesFailReport = true;

    RunnerOptions oneNetwork;
    // With the outcome and the frames left out, "1" means completed after 1 frame.
    oneNetwork.Ads = AdsSetting{{1}, Platform::AdOutcome::Completed, 1};
    oneNetwork.AnalyticsStatus = Platform::AnalyticsStatus::UnavailableOther;
    // Unlike the other options, --services-fail may be repeated. Two different values set both
    // flags, as in the first case, and the same value twice, as here, is no error.
    oneNetwork.ServicesFailReport = true;

    RunnerOptions never;
    // "2,1,0,1:never" names network 1 twice; the repeat is dropped and the rest sorted, which
    // leaves 0, 1, 2.
    never.Ads = AdsSetting{{0, 1, 2}, Platform::AdOutcome::Never, 1};
    never.AnalyticsStatus = Platform::AnalyticsStatus::Available;

    // The outermost accepted values: the smallest frame count, the largest time step, which is
    // inclusive, and the largest 64-bit seed. One more than that seed is refused in the bad cases
    // below.
    RunnerOptions limits;
    limits.Frames = 1;
    limits.Dt = 1.0f;
    limits.Seed = 18446744073709551615ull;

    RunnerOptions help;
    // Help wins over mistakes on either side of it: a bad frame count before it and an unknown
    // option after it both still give the plain help result, with no error.
    help.Help = true;

    struct Case {
        std::vector<std::string_view> args;
        RunnerOptions expected;
    };
    const Case cases[] = {
        {{}, RunnerOptions{}},
        {{"--headless",
          "--frames",
          "600",
          "--dt",
          "0.02",
          "--seed",
          "42",
          "--prefs",
          "/tmp/prefs.json",
          "--input",
          "run.txt",
          "--trace",
          "--screenshot",
          "120:/tmp/a.png",
          "--screenshot=300:b:c.png",
          "--ads",
          "2,0:skipped:3",
          "--analytics",
          "/tmp/a.jsonl",
          "--analytics-status",
          "updating",
          "--services",
          "/tmp/s.json",
          "--services-fail",
          "signin",
          "--services-fail=report"},
         everything},
        {{"--ads", "1", "--analytics-status=other", "--services-fail", "report", "--services-fail", "report"},
         oneNetwork},
        {{"--ads=2,1,0,1:never", "--analytics-status", "available"}, never},
        {{"--frames=1", "--dt=1", "--seed=18446744073709551615"}, limits},
        {{"--frames", "nonsense", "--help"}, help},
        {{"-h", "--unknown"}, help},
    };
    for (const Case& c : cases) {
        RunnerOptionsParse parsed = Parse(c.args);
        // The options are dereferenced next, so a failed parse has to stop the test here.
        ASSERT_TRUE(parsed.Options) << parsed.Error;
        EXPECT_EQ(*parsed.Options, c.expected);
        EXPECT_TRUE(parsed.Error.empty());
    }
}

TEST(RunnerOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // The cases pin down some less obvious rules. An argument that starts with two dashes is not
    // taken as a value, so "--frames --trace" lacks one, whereas "-3" is taken and then refused
    // for its range. An unknown option is reported without its "=60". A number must fill the whole
    // argument, so "12x" and "0.1s" fail, and names of outcomes and states are case-sensitive.
    const Case cases[] = {
        {{"--fps", "60"}, "unknown option '--fps'"},
        {{"--fps=60"}, "unknown option '--fps'"},
        {{"frames"}, "unexpected argument 'frames'"},
        {{"-x"}, "unexpected argument '-x'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--trace"}, "--frames needs a value"},
        {{"--prefs="}, "--prefs needs a value"},
        {{"--frames", "0"}, "--frames expects a whole number of at least 1, not '0'"},
        {{"--frames", "-3"}, "--frames expects a whole number of at least 1, not '-3'"},
        {{"--frames", "12x"}, "--frames expects a whole number of at least 1, not '12x'"},
        {{"--frames", "99999999999999999999"},
         "--frames expects a whole number of at least 1, not '99999999999999999999'"},
        {{"--dt", "0"}, "--dt expects seconds above 0 and at most 1, not '0'"},
        {{"--dt", "2"}, "--dt expects seconds above 0 and at most 1, not '2'"},
        {{"--dt", "nan"}, "--dt expects seconds above 0 and at most 1, not 'nan'"},
        {{"--dt", "inf"}, "--dt expects seconds above 0 and at most 1, not 'inf'"},
        {{"--dt", "0.1s"}, "--dt expects seconds above 0 and at most 1, not '0.1s'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed expects a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'"},
        {{"--screenshot", "120"}, "--screenshot expects FRAME:PATH with a frame of at least 1, not '120'"},
        {{"--screenshot", "x:a.png"},
         "--screenshot expects FRAME:PATH with a frame of at least 1, not 'x:a.png'"},
        {{"--screenshot", "0:a.png"},
         "--screenshot expects FRAME:PATH with a frame of at least 1, not '0:a.png'"},
        {{"--screenshot", "5:"}, "--screenshot expects FRAME:PATH with a frame of at least 1, not '5:'"},
        {{"--trace=yes"}, "--trace takes no value"},
        {{"--frames", "1", "--frames=2"}, "--frames is given more than once"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--ads", "0", "--ads", "1"}, "--ads is given more than once"},
        {{"--analytics"}, "--analytics needs a value"},
        {{"--analytics-status", "none"},
         "--analytics-status expects available, missing, updating or other, not 'none'"},
        {{"--analytics-status", "Available"},
         "--analytics-status expects available, missing, updating or other, not 'Available'"},
        {{"--services-fail", "both"}, "--services-fail expects signin or report, not 'both'"},
        {{"--services="}, "--services needs a value"},
    };
    // Whatever part is wrong, the message is the same one and quotes the whole value. Empty parts
    // count as wrong: "0,", ",1" and "0,,1" lack a network, "0:" an outcome and "0:skipped:" a
    // frame count.
    const char* badAds[] = {"3",
                            "-1",
                            "0,",
                            ",1",
                            "0,,1",
                            "a",
                            "0:maybe",
                            "0:Completed",
                            "0:completed:0",
                            "0:never:-2",
                            "0:completed:1:2",
                            "0:",
                            "0:skipped:",
                            "1x"};
    for (const char* value : badAds) {
        RunnerOptionsParse parsed = Parse({"--ads", value});
        EXPECT_FALSE(parsed.Options) << value;
        EXPECT_EQ(parsed.Error,
                  "--ads expects NETWORKS[:OUTCOME[:FRAMES]]: networks 0 to 2 separated by commas, an "
                  "outcome completed, skipped or never, at least 1 frame; not '" +
                      std::string(value) + "'");
    }
    for (const Case& c : cases) {
        RunnerOptionsParse parsed = Parse(c.args);
        EXPECT_FALSE(parsed.Options) << c.error;
        EXPECT_EQ(parsed.Error, c.error);
    }
    // The usage text lists this code for callers, so a change here is visible to scripts that run
    // the program.
    EXPECT_EQ(RunnerOptionsParse::kUsageExitCode, 2);
}

TEST(RunnerOptions, ArgvSkipsTheProgramName) {
    const char* argv[] = {"brewvale", "--headless", "--frames", "3"};
    // The count of 4 includes the program name. Were it parsed too, "brewvale" would be refused as
    // an unexpected argument.
    RunnerOptionsParse parsed = ParseRunnerOptions(4, argv);
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_TRUE(parsed.Options->Headless);
    EXPECT_EQ(parsed.Options->Frames, 3);
}

TEST(RunnerOptions, TheUsageGivesDefaultsEnvironmentExitCodesAndTheCanvas) {
    // The search is for exact text, line breaks and indentation included: the fact about the
    // origin spans two lines, so rewrapping the usage text means changing it here as well.
    const std::string usage = RunnerUsage("brewvale");
    for (const char* fact :
         {"--screenshot FRAME:PATH", "default 600 headless", "default 0 headless", "default 1/60 headless",
          "BREWVALE_PREFS", "BREWVALE_RESOURCES", "  0  ", "  1  ", "  2  ",
          "origin is\n                           the lower left corner, with y up",
          "a pointer down in its frame and an up (the click) in the next",
          "--ads NETWORKS[:OUTCOME[:FRAMES]]", "--analytics FILE",
          "--analytics-status available|missing|updating|other", "--services FILE",
          "--services-fail signin|report", "analytics.jsonl beside the preference file",
          "services.json beside the preference file"})
        EXPECT_NE(usage.find(fact), std::string::npos) << fact;
}

// -- input script
// -----------------------------------------------------------------------------------------------

TEST(InputScript, ReadsEveryKindOfEventAndSkipsCommentsAndBlanks) {
    // A '#' opens a comment only where a word would start. "Btn#2" therefore stays one name, while
    // the "#a" after the tab begins a comment. The text also mixes CRLF with plain line ends and
    // tabs with runs of spaces, none of which may end up in a word.
    const std::string text =
        "\xEF\xBB\xBF# opening\r\n"
        "\r\n"
        "12 tap 315 560.5 # the start button\r\n"
        "   # indented comment\n"
        "30\tpress   Btn#2\t#a name may hold '#'\n"
        "12 key down space\n"
        "13 key up escape #\n"
        "5 tap -1e1 0\n";
    InputScriptParse parsed = ParseInputScript(text, "run.txt");
    ASSERT_TRUE(parsed.Script);
    EXPECT_TRUE(parsed.Errors.empty());
    const InputScript& script = *parsed.Script;

    InputEvent tap{12, InputAction::Tap, 315, 560.5f, "", InputKey::Space, 3};
    InputEvent press{30, InputAction::Press, 0, 0, "Btn#2", InputKey::Space, 5};
    InputEvent down{12, InputAction::KeyDown, 0, 0, "", InputKey::Space, 6};
    InputEvent up{13, InputAction::KeyUp, 0, 0, "", InputKey::Escape, 7};
    // The exponent form is read as a number, so "-1e1" is -10. Coordinates may be negative.
    InputEvent early{5, InputAction::Tap, -10, 0, "", InputKey::Space, 8};
    EXPECT_EQ(std::vector<InputEvent>(script.Events().begin(), script.Events().end()),
              (std::vector<InputEvent>{early, tap, down, up, press}));

    auto at12 = script.EventsAt(12);
    EXPECT_EQ(std::vector<InputEvent>(at12.begin(), at12.end()), (std::vector<InputEvent>{tap, down}));
    // A frame between two events and a frame past the last one both give an empty range, not the
    // nearest event.
    EXPECT_TRUE(script.EventsAt(11).empty());
    EXPECT_TRUE(script.EventsAt(31).empty());
    EXPECT_EQ(script.LastFrame(), 30);

    // A script with nothing but comments is valid. It has no events and its last frame is 0, a
    // number no event can have since frames start at 1.
    InputScriptParse empty = ParseInputScript("# nothing\n\n", "run.txt");
    ASSERT_TRUE(empty.Script);
    EXPECT_TRUE(empty.Script->Events().empty());
    EXPECT_EQ(empty.Script->LastFrame(), 0);
}

TEST(InputScript, ABadLineNamesItsFileAndNumber) {
    struct Case {
        std::string line;
        std::string problem;
    };
    // Comments are removed before the words are counted, so "12 tap 1 # 2" has one coordinate and
    // fails on the count. In "2#3" the '#' is inside a word, so the count is right and the number
    // fails instead. Coordinate errors quote both words, even when just one is bad.
    const Case cases[] = {
        {"tap 1 2", "the frame must be a whole number of at least 1, not 'tap'"},
        {"0 tap 1 2", "the frame must be a whole number of at least 1, not '0'"},
        {"-4 tap 1 2", "the frame must be a whole number of at least 1, not '-4'"},
        {"1.5 tap 1 2", "the frame must be a whole number of at least 1, not '1.5'"},
        {"12", "an action (tap, press or key) must follow the frame"},
        {"12 # tap 1 2", "an action (tap, press or key) must follow the frame"},
        {"12 jump", "unknown action 'jump' (tap, press or key)"},
        {"12 TAP 1 2", "unknown action 'TAP' (tap, press or key)"},
        {"12 tap 1", "tap takes two coordinates: tap X Y"},
        {"12 tap 1 # 2", "tap takes two coordinates: tap X Y"},
        {"12 tap 1 2 3", "tap takes two coordinates: tap X Y"},
        {"12 tap x 2", "tap coordinates must be numbers, not 'x' '2'"},
        {"12 tap 1 nan", "tap coordinates must be numbers, not '1' 'nan'"},
        {"12 tap 1,5 2", "tap coordinates must be numbers, not '1,5' '2'"},
        {"12 tap 1 2#3", "tap coordinates must be numbers, not '1' '2#3'"},
        {"12 press", "press takes one object name: press NAME"},
        {"12 press Btn Start", "press takes one object name: press NAME"},
        {"12 key down", "key takes a direction and a key: key down|up space|escape"},
        {"12 key press space", "a key goes down or up, not 'press'"},
        {"12 key down enter", "the key must be space or escape, not 'enter'"},
        {"12 key down space#x", "the key must be space or escape, not 'space#x'"},
    };
    for (const Case& c : cases) {
        InputScriptParse parsed =
            ParseInputScript("# header\n1 tap 0 0\n" + c.line + "\n2 tap 0 0\n", "s.txt");
        EXPECT_FALSE(parsed.Script) << c.line;
        EXPECT_EQ(parsed.Errors, (std::vector<std::string>{"s.txt:3: " + c.problem})) << c.line;
    }
}

TEST(InputScript, EveryBadLineIsReportedAndUnreadableFilesSayWhy) {
    InputScriptParse parsed = ParseInputScript("1 tap 0 0\nx\n\n4 key down shift\r\n", "a/run.txt");
    ASSERT_FALSE(parsed.Script);
    EXPECT_EQ(parsed.Errors, (std::vector<std::string>{
                                 "a/run.txt:2: the frame must be a whole number of at least 1, not 'x'",
                                 "a/run.txt:4: the key must be space or escape, not 'shift'"}));

    // The first 20 bad lines are reported one by one and the rest as a count: 25 lines give 20
    // messages and one saying that 5 more are bad, 21 in all. The closing message carries no line
    // number.
    std::string many;
    for (int i = 0; i < 25; ++i) many += "bad\n";
    parsed = ParseInputScript(many, "many.txt");
    ASSERT_EQ(parsed.Errors.size(), 21u);
    EXPECT_TRUE(parsed.Errors[19].starts_with("many.txt:20: "));
    EXPECT_EQ(parsed.Errors[20], "many.txt: 5 more bad lines");

    PlatformTesting::TempFolder folder;
    folder.Write("run.txt", "# a script on disk\n3 press StartButton # by name\n");
    const std::string path = (folder.Path() / "run.txt").string();
    parsed = LoadInputScript(path);
    ASSERT_TRUE(parsed.Script);
    EXPECT_EQ(parsed.Script->Events()[0].Name, "StartButton");

    const std::string missing = (folder.Path() / "missing.txt").string();
    const std::string folderPath = folder.Path().string();
    struct Case {
        std::string path;
        std::string error;
    };
    // The two failures come at different steps. A missing file cannot be opened, whereas a folder
    // can be opened for reading and fails at the first read. The ends of the messages are the
    // system's own error texts.
    const Case unreadable[] = {
        {missing, missing + ": cannot open the input script: No such file or directory"},
        {folderPath, folderPath + ": cannot read the input script: Is a directory"},
    };
    for (const Case& c : unreadable) {
        parsed = LoadInputScript(c.path);
        EXPECT_FALSE(parsed.Script);
        EXPECT_EQ(parsed.Errors, std::vector<std::string>{c.error});
    }
}

// -- trace
// ------------------------------------------------------------------------------------------------------

TEST(Trace, OneLinePerEventStartingWithTheFrame) {
    std::ostringstream out;
    Trace trace(out);
    ASSERT_TRUE(trace.Enabled());
    trace.Line(12, "start", "DemoObject.Mover");
    trace.Line(311, "score", 1200, std::string("combo"), int64_t{-3});
    // Numbers are written in their shortest form, so the float 0.1f appears as 0.1 and not as the
    // digits of its nearest double.
    trace.Line(5, "marker", 0.1f, 0.25, true);
    // A line break inside a text would split one event over two lines, so line breaks, tabs,
    // backslashes and control characters are escaped. An empty text is written as a pair of
    // quotes, as otherwise the field would vanish from the line.
    trace.Line(6, "text", "two\nlines\tand a \\ slash", "", "\x01");
    // With no fields the line is the frame number alone, without a trailing space.
    trace.Line(7);
    EXPECT_EQ(out.str(),
              "12 start DemoObject.Mover\n"
              "311 score 1200 combo -3\n"
              "5 marker 0.1 0.25 true\n"
              "6 text two\\nlines\\tand a \\\\ slash \"\" \\x01\n"
              "7\n");
}

// An argument that counts how often it is turned into text. The counter is held by pointer because
// the conversion is const and the object itself may be a temporary.
struct CountingText {
    int* Conversions;
    operator std::string_view() const {
        ++*Conversions;
        return "costly";
    }
};

// A trace without a stream must cost callers nothing, so they can pass values that are slow to
// convert without asking first whether it is on. The same call on a live trace converts exactly
// once, which shows that the counter works and that no argument is formatted twice.
TEST(Trace, OffFormatsNothing) {
    int conversions = 0;
    Trace off;
    EXPECT_FALSE(off.Enabled());
    off.Line(1, CountingText{&conversions});
    off.Flush();
    EXPECT_EQ(conversions, 0);

    std::ostringstream out;
    Trace on(out);
    on.Line(1, CountingText{&conversions});
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(out.str(), "1 costly\n");
}

}  // namespace
