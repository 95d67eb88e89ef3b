// Damaged input scripts: every mutated script is a script of events in frame
// order, or is refused with at least one error naming the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/runner/InputScript.h"
#include "platform/testing/Mutator.h"

using namespace Brewvale;
using PlatformTesting::FeedMutations;
using PlatformTesting::MutationTally;
using PlatformTesting::Mutator;

namespace {

// The samples hold what the reader has to cope with before any damage: a byte order mark, CRLF
// endings, a blank line, trailing comments and exponents. The last one gives frames 5, 3, 5, so
// reading it in frame order takes a sort.
const std::vector<std::string> kSamples = {
    "# the start button, then a pause\n"
    "12 tap 315 560     # the start button\n"
    "30 press Btn_Start\n"
    "45 key down space\n"
    "46 key up space\n"
    "\n"
    "60 key down escape\r\n"
    "61 key up escape\n",
    "\xEF\xBB\xBF"
    "1 tap 0 0\n2 tap 629.5 1119.5\n2 tap -1e3 3.25\n900 press StartButton\n",
    "5 tap 1 2\n3 press A\n5 key down space\n",
};

}  // namespace

TEST(InputScriptMutation, EveryDamagedScriptIsReadOrRefusedWithItsLines) {
    Mutator mutator(20260109, kSamples);
    MutationTally tally = FeedMutations(mutator, 4000, [](const std::string& text) {
        InputScriptParse parse = ParseInputScript(text, "script.txt");
        if (!parse.Script) {
            EXPECT_FALSE(parse.Errors.empty());
            // Searching backwards from position 0 can only match at the very start, so the file
            // name has to open the message and not merely occur in it.
            for (const std::string& error : parse.Errors)
                EXPECT_EQ(error.rfind("script.txt:", 0), 0u) << error;
            return false;
        }
        EXPECT_TRUE(parse.Errors.empty());
        // Starting at 0 also fits a script without events, whose last frame is 0.
        int64_t previous = 0;
        for (const InputEvent& event : parse.Script->Events()) {
            EXPECT_GE(event.Frame, 1);
            EXPECT_GE(event.Frame, previous);
            previous = event.Frame;
            bool found = false;
            for (const InputEvent& same : parse.Script->EventsAt(event.Frame)) found |= same == event;
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(parse.Script->LastFrame(), previous);
        return true;
    });
    // Both counts must be above zero, or one branch of the lambda would have gone untested.
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}
