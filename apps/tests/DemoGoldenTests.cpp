// The demo scene rendered headless in each of the four languages, against
// committed images. KIRO_UPDATE_GOLDEN=1 rewrites them from the current build.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apps/runner/Main.h"
#include "platform/interface/Image.h"
#include "platform/testing/ImageCompare.h"
#include "platform/interface/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Calls the runner's entry point in this process. The program name is inserted before the pointers
// are taken, because argv points into the strings of args, which must not move afterwards. A
// failed run adds its error text to the test and still returns its code.
int RunBrewvale(std::vector<std::string> args) {
    args.insert(args.begin(), "brewvale");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    int code = Brewvale::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    if (code != 0) ADD_FAILURE() << err.str();
    return code;
}

}  // namespace

TEST(DemoGolden, EachLanguageRendersAsCommitted) {
    const fs::path golden = fs::path(KIRO_APPS_SOURCE_DIR) / "tests" / "golden";
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("brewvale-golden-" + std::to_string(::getpid()));
    fs::create_directories(work);
    // Being set is enough; the value is not looked at.
    const bool update = std::getenv("KIRO_UPDATE_GOLDEN") != nullptr;
    // The position is the number stored as the preference, so KR is 1; reordering the list would
    // pair pictures with the wrong language.
    const char* languages[] = {"US", "KR", "JP", "TW"};
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(languages[language]);
        // The run's language is the saved preference, as a player's would be.
        const fs::path prefs = work / (std::string(languages[language]) + ".json");
        {
            // The block ends the store's life before the runner opens the same file.
            Platform::FilePreferenceStore store(prefs.string());
            store.SetInt("Localization", language);
        }
        const fs::path shot = work / (std::string("demo_") + languages[language] + ".png");
        // Frame 80 is also the last frame, so the run is no longer than the picture needs.
        ASSERT_EQ(RunBrewvale({"--headless", "--frames", "80", "--prefs", prefs.string(), "--screenshot",
                               "80:" + shot.string()}),
                  0);
        const fs::path expected = golden / shot.filename();
        if (update) {
            // Updating skips the comparison, so such a run checks only that each language renders.
            fs::copy_file(shot, expected, fs::copy_options::overwrite_existing);
            continue;
        }
        Platform::Image actual, wanted;
        std::string error;
        ASSERT_TRUE(Platform::Image::LoadPng(shot.string(), actual, &error)) << error;
        ASSERT_TRUE(Platform::Image::LoadPng(expected.string(), wanted, &error)) << error;
        PlatformTesting::ImageCompareOptions options;
        // The match need not be exact: small channel differences and a limited number of differing
        // pixels are accepted.
        options.ChannelTolerance = 8;
        options.MaxDifferentPixels = 200;
        options.DiffPath = (work / (std::string("diff_") + languages[language] + ".png")).string();
        PlatformTesting::ImageCompareResult result =
            PlatformTesting::ImageCompare::Compare(actual, wanted, options);
        EXPECT_TRUE(result) << result.Message << " (diff: " << options.DiffPath << ")";
    }
    // After a failure the folder stays, so the screenshots and difference images can be looked at.
    if (!::testing::Test::HasFailure()) fs::remove_all(work);
}
