/*
 * Checks that the mutator repeats its inputs for a given seed, respects its size limit and uses
 * every kind of mutation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/Mutator.h"

using PlatformTesting::Mutator;

namespace {

const std::vector<std::string> kSamples = {R"({"name": "Root", "children": [1, 2.5, "x"]})",
                                           "10 tap 315 560\n", ""};

std::vector<std::string> Inputs(uint64_t seed, int count) {
    Mutator mutator(seed, kSamples, 256);
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i) inputs.push_back(mutator.Next());
    return inputs;
}

}  // namespace

// A failing case is reproduced by its seed alone.
TEST(Mutator, TheSameSeedGivesTheSameInputs) {
    EXPECT_EQ(Inputs(7, 500), Inputs(7, 500));
    EXPECT_NE(Inputs(7, 500), Inputs(8, 500));
    // Pinned, so a change of the generator that would silently change every
    // reader test's inputs shows here.
    Mutator mutator(1, {"abcdef"});
    // The recipe can be followed by hand: byte 5 becomes 0x80, flipping bit 0 of byte 3 gives "e",
    // dropping two bytes from 3 leaves "abc" and 0x80, and flipping bit 0 of byte 2 turns "c" into
    // "b".
    EXPECT_EQ(mutator.Next(), "abb\x80");
    EXPECT_EQ(mutator.Recipe(), "case 0: sample 0, byte 5, flip 3.0, drop 3.2, flip 2.0");
}

TEST(Mutator, MakesEveryKindOfMutationWithinItsSize) {
    Mutator mutator(42, kSamples, 256);
    std::string recipes;
    for (int i = 0; i < 2000; ++i) {
        std::string input = mutator.Next();
        ASSERT_LE(input.size(), 256u) << mutator.Recipe();
        recipes += mutator.Recipe() + "\n";
    }
    for (const char* kind : {"flip", "byte", "insert", "cut", "drop", "repeat", "splice"})
        EXPECT_NE(recipes.find(std::string(", ") + kind + " "), std::string::npos) << kind;
}

TEST(Mutator, QuotesAnInputAsALiteral) {
    // The literal is closed and reopened after \x01, because a hex escape would swallow any hex
    // digits that follow it.
    EXPECT_EQ(Mutator::Quoted("a\"b\\\n\x01z"), "\"a\\\"b\\\\\\n\\x01\"\"z\"");
}
