/*
 * Runs the whole runner in this process and checks the lines its trace prints for bus posts,
 * signals and the start-up language. Trace pins the locale and returns standard output, and Lines
 * narrows that text to the lines a test cares about, so an expectation covers their content, order
 * and number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/runner/Main.h"

namespace {

// Runs the headless runner in this process with LC_ALL set for the run.
std::string Trace(const char* locale, const char* frames) {
    const char* old = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("LC_ALL", locale, 1);
    const char* argv[] = {"brewvale", "--headless", "--trace", "--frames", frames};
    std::ostringstream out, err;
    const int code = Brewvale::Main(5, argv, out, err);
    // Restored before the exit code is checked, so later tests see the environment they started
    // with; a variable that was unset is unset again.
    if (saved)
        ::setenv("LC_ALL", saved->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    EXPECT_EQ(code, 0) << err.str();
    return out.str();
}

std::vector<std::string> Lines(const std::string& trace, const std::string& containing) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find(containing) != std::string::npos) lines.push_back(line);
    return lines;
}

// 125 frames cover the rounds that start at frames 60 and 120 and the waits that end at 122.
TEST(AppLayerRun, TheTraceShowsPostsDeliveriesAndSignalsFrameByFrame) {
    const std::string trace = Trace("C", "125");
    EXPECT_EQ(Lines(trace, "bus-"),
              (std::vector<std::string>{"60 bus-post TestComm", "61 bus-deliver TestComm",
                                        "120 bus-post TestComm", "121 bus-deliver TestComm"}));
    EXPECT_EQ(Lines(trace, "received"), (std::vector<std::string>{"61 received BusProbe TestComm true",
                                                                  "121 received BusProbe TestComm true"}));
    EXPECT_EQ(Lines(trace, "DemoTick"),
              (std::vector<std::string>{"60 signal-send DemoTick", "61 signal-seen DemoTick",
                                        "62 waited BusProbe DemoTick", "120 signal-send DemoTick",
                                        "121 signal-seen DemoTick", "122 waited BusProbe DemoTick"}));
}

TEST(AppLayerRun, RunsInOneProcessRepeatAndTheLocaleChoosesTheLanguage) {
    const std::string first = Trace("ko_KR.UTF-8", "70");
    EXPECT_EQ(Lines(first, "app-init"), (std::vector<std::string>{"0 app-init KR"}));
    // The full trace is compared, so state left over from the first run in this process would
    // show.
    EXPECT_EQ(Trace("ko_KR.UTF-8", "70"), first);
    EXPECT_EQ(Lines(Trace("zh_HK", "1"), "app-init"), (std::vector<std::string>{"0 app-init TW"}));
}

}  // namespace
