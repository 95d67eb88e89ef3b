#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Bad input for readers, made from good input: a seeded, deterministic stream
// of mutated copies of valid samples, for tests that hold a reader to ending
// every input in a value or a named error.
namespace PlatformTesting {

class Mutator {
public:
    // Inputs never grow past `maxSize` bytes.
    Mutator(uint64_t seed, std::vector<std::string> samples, size_t maxSize = 4096);

    // The next input: a sample with one to four mutations, each one of
    //   flip      one bit flipped
    //   byte      one byte replaced, often by one that text formats give meaning
    //             ('{', '"', ',', '\\', '#', '-', a digit, a line break, NUL, a UTF-8 lead)
    //   insert    such a byte, or a short run of them, inserted
    //   cut       the input truncated
    //   drop      a run deleted
    //   repeat    a run copied elsewhere, so nestings and lists deepen
    //   splice    the input up to a point, then another sample from a point on
    // Same seed and samples, same inputs, on every machine: the generator and
    // its ranges are this class's own, not the standard library's
    // distributions, whose results differ between implementations.
    std::string Next();

    // How the last input was made, for failure messages:
    // "case 12: sample 1, flip 17.3, cut 40".
    const std::string& Recipe() const { return _recipe; }

    // The input as a C++ string literal, so a failure can be pasted into a test.
    static std::string Quoted(std::string_view input);

private:
    uint64_t Random();
    size_t Below(size_t bound);  // 0 when bound is 0
    void Mutate(std::string& input);

    uint64_t _state;
    std::vector<std::string> _samples;
    size_t _maxSize;
    uint64_t _case = 0;
    std::string _recipe;
};

// What a reader made of the inputs it was fed.
struct MutationTally {
    int Values = 0;
    int Errors = 0;
};

// Feeds `count` inputs of the mutator to `read`, which returns true when the
// input gave a value and false when it gave a named error (checking what it
// got with gtest's assertions). Anything that escapes `read` is a failure that
// names the case and its input.
template <class Read>
MutationTally FeedMutations(Mutator& mutator, int count, Read read) {
    MutationTally tally;
    for (int i = 0; i < count; ++i) {
        std::string input = mutator.Next();
        SCOPED_TRACE(mutator.Recipe() + ": " + Mutator::Quoted(input));
        try {
            ++(read(input) ? tally.Values : tally.Errors);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "escaped: something not derived from std::exception";
        }
    }
    return tally;
}

}  // namespace PlatformTesting
