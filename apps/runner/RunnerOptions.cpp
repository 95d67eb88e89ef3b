/*
 * Turns the command line into a set of options, or into one message about the first fault. A scan
 * for the help switch goes first; then each argument is looked up in a table whose row either
 * points at a bool to set or names a function that checks and stores the value. Those functions
 * return an empty string for success, and any other text becomes the parse's error. Paths are only
 * stored, so parsing opens no files.
 */
#include "apps/runner/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Brewvale {
namespace {

// Accepts a text only when all of it is the number; from_chars skips no leading space, takes no
// plus sign and reports an overflow as an error, so '12x', ' 5' and '+5' all give nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Each takes the value and either stores it or says what is wrong with it.
using Store = std::string (*)(RunnerOptions&, std::string_view);

std::string StoreFrames(RunnerOptions& o, std::string_view v) {
    auto frames = ParseNumber<int64_t>(v);
    if (!frames || *frames < 1) return "--frames expects a whole number of at least 1, not " + Quoted(v);
    o.Frames = frames;
    return {};
}

std::string StoreDt(RunnerOptions& o, std::string_view v) {
    auto dt = ParseNumber<float>(v);
    // The finite check matters for 'nan', which from_chars accepts and which would pass both range
    // tests, as these comparisons with it are false.
    if (!dt || !std::isfinite(*dt) || *dt <= 0 || *dt > 1) {
        return "--dt expects seconds above 0 and at most 1, not " + Quoted(v);
    }
    o.Dt = dt;
    return {};
}

std::string StoreSeed(RunnerOptions& o, std::string_view v) {
    auto seed = ParseNumber<uint64_t>(v);
    // The type is unsigned, so from_chars rejects '-1' instead of wrapping it round.
    if (!seed) return "--seed expects a whole number from 0 to 18446744073709551615, not " + Quoted(v);
    o.Seed = seed;
    return {};
}

std::string StorePrefs(RunnerOptions& o, std::string_view v) {
    o.PrefsPath = v;
    return {};
}

// The folder is not looked at here; PlanRun does that, as it does for the input script.
std::string StoreResources(RunnerOptions& o, std::string_view v) {
    o.ResourcesPath = v;
    return {};
}

std::string StoreInput(RunnerOptions& o, std::string_view v) {
    o.InputPath = v;
    return {};
}

std::string StoreScreenshot(RunnerOptions& o, std::string_view v) {
    // Splits at the first colon, so a path may hold more: '120:out/a:b.png' gives frame 120 and
    // path 'out/a:b.png'.
    const size_t colon = v.find(':');
    const auto frame =
        colon == std::string_view::npos ? std::nullopt : ParseNumber<int64_t>(v.substr(0, colon));
    // The last test catches an empty path: in '120:' the colon is at 3 and the size is 4. Without
    // a colon, frame is empty and the first test already ends it.
    if (!frame || *frame < 1 || colon + 1 == v.size()) {
        return "--screenshot expects FRAME:PATH with a frame of at least 1, not " + Quoted(v);
    }
    o.Screenshots.push_back({*frame, std::string(v.substr(colon + 1))});
    return {};
}

// The parts of text between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // A text without separators gives itself as the only part, so callers can count on parts[0];
    // '0::5' gives '0', an empty part and '5'.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// '1,0,1:skipped:30' becomes networks 0 and 1, the outcome Skipped and 30 frames. Parts left off
// the end keep the defaults of AdsSetting.
std::string StoreAds(RunnerOptions& o, std::string_view v) {
    const std::string error =
        "--ads expects NETWORKS[:OUTCOME[:FRAMES]]: networks 0 to 2 separated by commas, an outcome "
        "completed, "
        "skipped or never, at least 1 frame; not " +
        Quoted(v);
    const std::vector<std::string_view> parts = Split(v, ':');
    if (parts.size() > 3) return error;
    AdsSetting ads;
    // An empty item is no number, so '0,,1', a trailing comma and an empty network part are all
    // errors.
    for (std::string_view item : Split(parts[0], ',')) {
        const std::optional<int> network = ParseNumber<int>(item);
        if (!network || *network < 0 || *network > 2) return error;
        ads.Networks.push_back(*network);
    }
    std::sort(ads.Networks.begin(), ads.Networks.end());
    // unique drops only neighbours that are equal, which is why the sort comes first.
    ads.Networks.erase(std::unique(ads.Networks.begin(), ads.Networks.end()), ads.Networks.end());
    if (parts.size() > 1) {
        if (parts[1] == "completed") {
            ads.Outcome = Platform::AdOutcome::Completed;
        } else if (parts[1] == "skipped") {
            ads.Outcome = Platform::AdOutcome::Skipped;
        } else if (parts[1] == "never") {
            ads.Outcome = Platform::AdOutcome::Never;
        } else {
            return error;
        }
    }
    if (parts.size() > 2) {
        const std::optional<int> frames = ParseNumber<int>(parts[2]);
        if (!frames || *frames < 1) return error;
        ads.Frames = *frames;
    }
    // Stored only after each part has passed, so an error leaves the options as they were.
    o.Ads = std::move(ads);
    return {};
}

std::string StoreAnalytics(RunnerOptions& o, std::string_view v) {
    o.AnalyticsPath = v;
    return {};
}

std::string StoreAnalyticsStatus(RunnerOptions& o, std::string_view v) {
    // Words are matched exactly, case included. A status added here also has to go into the
    // message below and into RunnerUsage.
    const std::pair<std::string_view, Platform::AnalyticsStatus> statuses[] = {
        {"available", Platform::AnalyticsStatus::Available},
        {"missing", Platform::AnalyticsStatus::UnavailableMissing},
        {"updating", Platform::AnalyticsStatus::UnavailableUpdating},
        {"other", Platform::AnalyticsStatus::UnavailableOther},
    };
    for (const auto& [name, status] : statuses) {
        if (v != name) continue;
        o.AnalyticsStatus = status;
        return {};
    }
    return "--analytics-status expects available, missing, updating or other, not " + Quoted(v);
}

std::string StoreServices(RunnerOptions& o, std::string_view v) {
    o.ServicesPath = v;
    return {};
}

// Sets one flag per call and clears neither, so giving the option twice, once with signin and once
// with report, sets both.
std::string StoreServicesFail(RunnerOptions& o, std::string_view v) {
    if (v == "signin") {
        o.ServicesFailSignIn = true;
    } else if (v == "report") {
        o.ServicesFailReport = true;
    } else {
        return "--services-fail expects signin or report, not " + Quoted(v);
    }
    return {};
}

// One row of the option table. Exactly one of the two pointers is set: the parser tests Flag first
// and, when it is null, calls StoreValue without a further check.
struct Option {
    std::string_view Name;
    bool* (*Flag)(RunnerOptions&);  // set for options without a value
    Store StoreValue;               // set for options with one
    bool Repeatable;
};

// Adding an option takes a row here and a line in RunnerUsage. --help has no row, because it is
// handled before the table is consulted.
const Option kOptions[] = {
    {"--headless", [](RunnerOptions& o) { return &o.Headless; }, nullptr, false},
    {"--trace", [](RunnerOptions& o) { return &o.Trace; }, nullptr, false},
    {"--frames", nullptr, StoreFrames, false},
    {"--dt", nullptr, StoreDt, false},
    {"--seed", nullptr, StoreSeed, false},
    {"--prefs", nullptr, StorePrefs, false},
    {"--input", nullptr, StoreInput, false},
    {"--resources", nullptr, StoreResources, false},
    {"--screenshot", nullptr, StoreScreenshot, true},
    {"--ads", nullptr, StoreAds, false},
    {"--analytics", nullptr, StoreAnalytics, false},
    {"--analytics-status", nullptr, StoreAnalyticsStatus, false},
    {"--services", nullptr, StoreServices, false},
    {"--services-fail", nullptr, StoreServicesFail, true},
};

}  // namespace

RunnerOptionsParse ParseRunnerOptions(std::span<const std::string_view> args) {
    // Goes through the arguments before any is parsed, so help is given even when others are
    // wrong, and also when it stands where a value should, as in '--prefs --help'.
    for (std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            RunnerOptions help;
            help.Help = true;
            return {help, {}};
        }
    }

    RunnerOptions options;
    std::vector<std::string_view> seen;
    auto fail = [](std::string message) { return RunnerOptionsParse{std::nullopt, std::move(message)}; };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Values given as separate words are consumed below together with their option, so a word
        // met here belongs to none, like the 'yes' in '--trace yes'.
        if (!arg.starts_with("--")) return fail("unexpected argument " + Quoted(arg));

        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& candidate : kOptions) {
            if (candidate.Name == name) option = &candidate;
        }
        if (!option) return fail("unknown option " + Quoted(name));
        // Repeatable options skip this check because their store functions add to what is there;
        // for the rest a second value would silently replace the first.
        if (!option->Repeatable) {
            for (std::string_view earlier : seen) {
                if (earlier == name) return fail(std::string(name) + " is given more than once");
            }
            seen.push_back(option->Name);
        }

        if (option->Flag) {
            if (equals != std::string_view::npos) return fail(std::string(name) + " takes no value");
            *option->Flag(options) = true;
            continue;
        }
        // A value follows an equals sign or is the next argument. The next argument counts only if
        // it does not begin with two dashes, so '--prefs --trace' reports a missing value, while
        // '--prefs=--trace' is taken as written. '--dt -1' has one dash and so reaches StoreDt,
        // which names the range.
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            value = args[++i];
        } else {
            return fail(std::string(name) + " needs a value");
        }
        // Catches '--prefs=' as well as an empty argument. The preference, resource and input
        // paths use empty to mean not given, so an empty value must not be stored.
        if (value.empty()) return fail(std::string(name) + " needs a value");
        if (std::string error = option->StoreValue(options, value); !error.empty())
            return fail(std::move(error));
    }
    return {options, {}};
}

RunnerOptionsParse ParseRunnerOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program's name; with argc 0 the list is simply empty.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseRunnerOptions(args);
}

// Written by hand, tied neither to kOptions nor to the constants behind the defaults: a change to
// an option, a limit or a default has to be repeated here.
std::string RunnerUsage(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [options]\n"
           "\n"
           "Plays Brewvale in a window, or with --headless without one: on virtual clocks (the device\n"
           "clock starts at 2026-01-01 00:00 UTC), with silent audio, the same run for the same options.\n"
           "Every option works in both; scripted input in a window joins the player's own.\n"
           "\n"
           "  --headless               run without a window\n"
           "  --frames N               stop after N frames (N >= 1; default 600 headless,\n"
           "                           until closed in a window)\n"
           "  --dt SECONDS             fixed frame time (default 1/60 headless, measured in a window)\n"
           "  --seed N                 seed of the random source (default 0 headless, from the device\n"
           "                           in a window)\n"
           "  --prefs PATH             preference file to read and write (default BREWVALE_PREFS, else\n"
           "                           in memory headless and the player's own file in a window)\n"
           "  --input FILE             script of inputs per frame (below)\n"
           "  --resources DIR          folder holding the resource pack's R/ tree (default\n"
           "                           BREWVALE_RESOURCES, else beside the executable, the install tree)\n"
           "  --trace                  write what happens to standard output, one line per event, each\n"
           "                           starting with its frame; the last line is 'FRAME exit CODE'\n"
           "  --screenshot FRAME:PATH  save the canvas as drawn at that frame as a PNG (may be repeated)\n"
           "  --ads NETWORKS[:OUTCOME[:FRAMES]]\n"
           "                           rewarded advertisements: the networks (0 to 2, comma-separated)\n"
           "                           whose loads fill, the outcome of every show (completed, the\n"
           "                           default, skipped or never) and the frames until it arrives\n"
           "                           (default 1); without it no advertisement is ever ready\n"
           "  --analytics FILE         append the analytics events to FILE, one JSON line each (default\n"
           "                           in memory headless, analytics.jsonl beside the preference file\n"
           "                           in a window)\n"
           "  --analytics-status available|missing|updating|other\n"
           "                           what the analytics service's readiness check answers (default\n"
           "                           available)\n"
           "  --services FILE          the local leaderboard and achievement store (default in memory\n"
           "                           headless, services.json beside the preference file in a window)\n"
           "  --services-fail signin|report\n"
           "                           the sign-in fails, or every score report completes with failure\n"
           "                           (may be repeated)\n"
           "  --help                   show this text\n"
           "\n"
           "Input script: one event per line; a word starting with '#' starts a comment.\n"
           "  FRAME tap X Y            a tap at X, Y on the 630 x 1120 design canvas, whose origin is\n"
           "                           the lower left corner, with y up\n"
           "  FRAME press NAME         a tap at the centre of the object of that name\n"
           "  FRAME key down|up space|escape\n"
           "A tap or press is a pointer down in its frame and an up (the click) in the next.\n"
           "\n"
           "Environment:\n"
           "  BREWVALE_PREFS           the preference file when --prefs is not given\n"
           "  BREWVALE_RESOURCES       the resource folder when --resources is not given\n"
           "\n"
           "Exit codes:\n"
           "  0  the run ended cleanly\n"
           "  1  the run failed: no window could be opened, a screenshot was not written\n"
           "  2  the command line, the resource folder or the input script cannot be used;\n"
           "     nothing was run\n";
}

}  // namespace Brewvale
