/*
 * Checks the recipe parser and the renderer on recipes written inline as text. Parser tests
 * compare the fields of the parsed Recipe, or the error message, with values worked out by hand.
 * Render tests go on to Render and measure the samples (peak, RMS over a window, zero crossings,
 * steps between neighbours) instead of comparing them with stored audio. Their windows are sample
 * indexes at 22050 Hz, the rate a recipe gets here without a rate line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/Synth.h"

using namespace Kiro::SoundGen;

namespace {

// Returns an empty string when the text parses, so a case that expects a message then fails on the
// missing text. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::string& text) {
    try {
        ParseRecipe(text, "test.recipe");
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "";
}

// Root mean square over the half-open range from..to, as a fraction of full scale. The range must
// not be empty, which would divide by zero, and must lie inside the samples, which is not checked
// here.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from)) / 32768;
}

TEST(NoteFrequency, NamesSharpsFlatsAndHertz) {
    struct Case {
        const char* Name;
        double Hertz;
    };
    // Equal temperament around A4 = 440: C4 lies nine semitones below, 440 * 2^(-9/12) = 261.6256.
    // C#5 and Db5 are one pitch under two names.
    const Case cases[] = {{"A4", 440},       {"A3", 220},       {"C4", 261.6256}, {"C#5", 554.3653},
                          {"Db5", 554.3653}, {"Bb3", 233.0819}, {"B0", 30.8677},  {"C8", 4186.009},
                          {"330hz", 330},    {"27.5hz", 27.5}};
    for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.Name), c.Hertz, 1e-3) << c.Name;
    // C9 and 5hz are well formed but out of range, next to C8 and 27.5hz, which are accepted
    // above. The trailing blank in the last name shows that the whole string has to match.
    for (const char* bad : {"", "A", "H4", "a4", "C#", "C9", "C##4", "C4x", "5hz", "hz", "A4 "})
        EXPECT_THROW(NoteFrequency(bad), RecipeError) << "'" << bad << "'";
}

TEST(ParseRecipe, ErrorsNameTheLineAndTheProblem) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // Lines count from 1. A fault of the recipe as a whole, such as missing bounds, carries the
    // source name without a line number.
    const Case cases[] = {
        {"bounds 0 1\nbeep\n", "test.recipe:2: unknown command 'beep'"},
        {"bounds 0 1\nnote lead at=0 len=1 pitch=A4\n", "test.recipe:2: no instrument named 'lead'"},
        {"bounds 0 1\ninstrument a\nnote a at=1b len=1 pitch=A4\n", "test.recipe:3: '1b' counts in beats"},
        {"bounds 0 1\ninstrument a\nnote a at=0 len=1 pitch=A4\ntempo 120\n",
         "test.recipe:4: tempo must come before"},
        {"instrument a\nnote a at=0 len=1 pitch=A4\n", "test.recipe: the recipe has no 'bounds' line"},
        {"bounds 0 1\nloop\ninstrument a\nnote a at=0 len=1 pitch=A4\n", "a loop needs a 'length'"},
        {"bounds 0 1\ninstrument a wave=buzz\n", "test.recipe:2: unknown wave 'buzz'"},
        {"bounds 0 1\ninstrument a s=1.5\n", "test.recipe:2: sustain 1.5 is outside 0 to 1"},
        {"bounds 0 1\ninstrument a\ninstrument a\n", "test.recipe:3: instrument 'a' defined twice"},
        {"bounds 0 1\ninstrument a\nseq a step=0.1 C4\n", "test.recipe:3: seq needs '|'"},
        {"bounds 0 1\ninstrument a\nseq a step=0.1 | H4\n", "test.recipe:3: 'H4' is no note"},
        {"bounds 0 1\ninstrument n wave=noise\nnote n at=0 len=1 pitch=A4\n", "a noise instrument plays 'x'"},
        {"bounds 0 1\ninstrument a\nnote a at=0 len=1 pitch=x\n", "'x' needs a noise instrument"},
        {"bounds 0 1\ninstrument a\nnote a at=0 len=1 pitch=A4 pitch=B4\n", "option 'pitch' given twice"},
        {"bounds 0 1\ninstrument a\nnote a at=-1 len=1 pitch=A4\n", "at may not be negative"},
        {"bounds 1 1\n", "test.recipe:1: the lower bound must be below the upper bound"},
        {"bounds 0 1\n", "the recipe plays nothing"},
        {"bounds 0 1\nrate 48000\n", "test.recipe:2: rate must be 22050 or 44100"},
    };
    for (const Case& c : cases) {
        // Expected is only a part of the message, so the wording around it may change without
        // breaking a case.
        std::string error = ErrorOf(c.Text);
        EXPECT_NE(error.find(c.Expected), std::string::npos) << "got: " << error << "\nfor:\n" << c.Text;
    }
}

TEST(ParseRecipe, SequencesPlaceNotesChordsAndRestsInStepsAndContinue) {
    Recipe recipe = ParseRecipe(
        "tempo 120  # a beat is half a second\n"
        "bounds 0s 5s\n"
        "instrument a\n"
        "instrument b\n"
        "seq a step=0.5 legato=0.5 | C4 D4:2@0.5 . C#4+E4\n"
        "seq b at=3 step=1 | A4\n"
        "seq a step=0.5 transpose=12 repeat=2 | A3\n",
        "seq");
    struct Expected {
        std::size_t Instrument;
        double Start, Duration, Frequency, Velocity;
    };
    const Expected expected[] = {
        {0, 0.0, 0.125, 261.6256, 1}, {0, 0.25, 0.25, 293.6648, 0.5}, {0, 1.0, 0.125, 277.1826, 1},
        {0, 1.0, 0.125, 329.6276, 1}, {1, 1.5, 0.45, 440, 1},         {0, 1.25, 0.225, 440, 1},
        {0, 1.5, 0.225, 440, 1},
    };
    // Fatal on a mismatch, because the loop indexes expected by the position of the note.
    ASSERT_EQ(recipe.Notes.size(), std::size(expected));
    for (std::size_t i = 0; i < recipe.Notes.size(); ++i) {
        SCOPED_TRACE(i);
        const Note& note = recipe.Notes[i];
        EXPECT_EQ(note.InstrumentIndex, expected[i].Instrument);
        EXPECT_NEAR(note.Start, expected[i].Start, 1e-9);
        EXPECT_NEAR(note.Duration, expected[i].Duration, 1e-9);
        EXPECT_NEAR(note.Frequency, expected[i].Frequency, 1e-3);
        EXPECT_DOUBLE_EQ(note.Velocity, expected[i].Velocity);
    }
}

TEST(ParseRecipe, TimesTakeTheirUnitsAndEnvelopesStayInSeconds) {
    Recipe recipe = ParseRecipe(
        "tempo 120\nloop\nlength 2b\nbounds 250ms 3\n"
        "echo delay=0.5 feedback=0.5 mix=0.2\n"
        "instrument a a=10ms d=0.5 r=2\n"
        "note a at=0.5s len=1 pitch=220hz glide=A4\n",
        "units");
    // At tempo 120 a bare number in at, len, length or delay counts beats: delay=0.5 is 0.25 s. In
    // bounds and in the envelope it counts seconds, so the 3 and r=2 stay as written.
    EXPECT_DOUBLE_EQ(recipe.Length, 1.0);
    EXPECT_DOUBLE_EQ(recipe.MinSeconds, 0.25);
    EXPECT_DOUBLE_EQ(recipe.MaxSeconds, 3.0);
    EXPECT_DOUBLE_EQ(recipe.EchoEffect.Delay, 0.25);
    EXPECT_DOUBLE_EQ(recipe.Instruments[0].Attack, 0.01);
    EXPECT_DOUBLE_EQ(recipe.Instruments[0].Release, 2.0);
    EXPECT_DOUBLE_EQ(recipe.Notes[0].Start, 0.5);
    EXPECT_DOUBLE_EQ(recipe.Notes[0].Duration, 0.5);
    EXPECT_DOUBLE_EQ(recipe.Notes[0].GlideTo, 440.0);
}

// Ends in a newline, so a test can append further lines to it or put some in front.
const char* const OneShot =
    "bounds 0.1s 2s\n"
    "instrument tone wave=triangle a=0.01 d=0.2 s=0.6 r=0.1\n"
    "note tone at=0 len=0.5s pitch=A4\n";

TEST(Render, AOneShotHasItsPitchPeakAndLengthAndEndsInSilence) {
    Recipe recipe = ParseRecipe(OneShot, "one-shot");
    auto samples = Render(recipe);
    // 0.5 s held, 0.1 s release, trimmed where it fades out
    EXPECT_NEAR(static_cast<double>(samples.size()) / 22050, 0.6, 0.02);
    int peak = 0;
    for (auto sample : samples) peak = std::max(peak, std::abs(int(sample)));
    // The loudest sample is scaled to 0.8 of full scale: 0.8 * 32767 = 26213.6, rounded to 26214.
    EXPECT_EQ(peak, std::lround(0.8 * 32767));
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LE(std::abs(samples.back()), 30);

    // Upward zero crossings over the held part count the fundamental.
    int crossings = 0;
    // Starts 0.1 s in, past the attack, and ends at 0.5 s, where the release begins. The tolerance
    // of 2 below allows for crossings at the window's edges.
    for (std::size_t i = 2205; i < 2205 + 8820; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(crossings, 176, 2);  // 440 Hz over 0.4 s
}

TEST(Render, TheSameRecipeGivesTheSameSamples) {
    std::string text = std::string(OneShot) +
                       "instrument hiss wave=noise filter=bp:2000 d=0.1 s=0\n"
                       "note hiss at=0.1s len=0.2s pitch=x\n";
    // The two source names differ on purpose of the comparison: a name that leaked into the
    // samples would show.
    auto first = Render(ParseRecipe(text, "a"));
    auto second = Render(ParseRecipe(text, "b"));
    EXPECT_TRUE(first == second);
    auto reseeded = Render(ParseRecipe("seed 99\n" + text, "c"));
    EXPECT_FALSE(first == reseeded) << "the seed should change the noise";
}

TEST(Render, ALoopWrapsTheTailsOfItsNotesAndEchoesToItsStart) {
    // One-second loops; 22.05 samples a millisecond.
    Recipe tails = ParseRecipe(
        "loop\nlength 1s\nbounds 0.5s 2s\n"
        "instrument a wave=sine a=0.01 d=1 s=1 r=0.4\n"
        "note a at=0.7s len=0.2s pitch=A4\n",
        "tails");
    auto samples = Render(tails);
    // Fatal, because Rms does not check its range. It also shows that a tail past the end does not
    // lengthen the loop.
    ASSERT_EQ(samples.size(), 22050u);
    // The note is held from 0.7 to 0.9 s and released until 1.3 s, so its last 0.3 s fold onto the
    // start. The window takes the first 0.2 s of that.
    EXPECT_GT(Rms(samples, 0, 4410), 0.05) << "the release past 1 s belongs at the start";
    EXPECT_LT(Rms(samples, 7700, 14300), 1e-4) << "0.35 to 0.65 s holds nothing";

    Recipe echoes = ParseRecipe(
        "loop\nlength 1s\nbounds 0.5s 2s\n"
        "echo delay=0.6s mix=0.5\n"
        "instrument a wave=sine a=0.005 d=1 s=1 r=0.01\n"
        "note a at=0.6s len=0.05s pitch=A4\n",
        "echoes");
    samples = Render(echoes);
    // The note at 0.6 s repeats at 1.2 s, which is 0.2 s into the next turn.
    EXPECT_GT(Rms(samples, 4410, 5510), 0.05);
    // Stops at 0.19 s, just ahead of the echo at 0.2 s.
    EXPECT_LT(Rms(samples, 0, 4200), 1e-4);
    // Runs from 0.27 s, after the echo has been released at 0.26 s, to 0.59 s, before the note. A
    // third repeat at 2.4 s would fold to 0.4 s and land here, so without a feedback option it
    // must stay below the limit.
    EXPECT_LT(Rms(samples, 6000, 13000), 1e-4);
}

TEST(Render, ALoopStartsAtAnUpwardZeroCrossingSoItJoinsWithoutAJump) {
    // The note is held up to 1 s exactly and its release wraps, so the pad is sounding across the
    // join and the checks do not merely compare silence.
    Recipe recipe = ParseRecipe(
        "loop\nlength 1s\nbounds 0.5s 2s\n"
        "instrument pad wave=saw bright=800 detune=10 a=0.2 d=0.3 s=0.8 r=0.4\n"
        "note pad at=0.2s len=0.8s pitch=A3\n",
        "join");
    auto samples = Render(recipe);
    ASSERT_EQ(samples.size(), 22050u);
    int first = samples.front(), last = samples.back();
    // A negative last sample and a first one at or above zero put the upward crossing right at the
    // join.
    EXPECT_GE(first, 0);
    EXPECT_LT(last, 0);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // The join may step no further than neighbouring samples do elsewhere. The fixed limit after
    // it, 32768 / 50 = 655, keeps a large step inside the loop from excusing one at the join.
    EXPECT_LE(first - last, largestStep);
    EXPECT_LT(first - last, 32768 / 50);
}

TEST(Render, ALengthOutsideTheBoundsFailsTheBuild) {
    // Parsed outside the try, so that a RecipeError from the parser cannot pass for the one
    // expected from Render.
    Recipe recipe =
        ParseRecipe("bounds 1s 2s\ninstrument a\nnote a at=0 len=0.2s pitch=A4\n", "short.recipe");
    try {
        Render(recipe);
        FAIL() << "a 0.25 s sound passed bounds of 1 to 2 s";
    } catch (const RecipeError& error) {
        // Render repeats the source name given to ParseRecipe. The length is matched only up to
        // "0.", which leaves the exact trim point open.
        EXPECT_NE(std::string(error.what()).find("short.recipe: renders 0."), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("outside its bounds 1 to 2 s"), std::string::npos)
            << error.what();
    }
}

}  // namespace
