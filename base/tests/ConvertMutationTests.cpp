// Damaged byte arrays, start indices and ends through every reader of the
// converters: each ends in a value (the one decoded or the default) or in an
// IndexOutOfRangeException for a negative start, and the sanitizers of the
// asan build watch every read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/interface/Convert.h"
#include "base/interface/Exceptions.h"
#include "platform/testing/Mutator.h"

using Kiro::KiroSystem::Convert;
using PlatformTesting::FeedMutations;
using PlatformTesting::MutationTally;
using PlatformTesting::Mutator;

namespace {

std::string Word(int32_t value) {
    std::string bytes;
    for (uint8_t b : Convert::ToBytes(value)) bytes += static_cast<char>(b);
    return bytes;
}

// An input is a start index and an end, four bytes each, then the array.
std::string Sample(int32_t start, int32_t end, const std::vector<uint8_t>& bytes) {
    return Word(start) + Word(end) + std::string(bytes.begin(), bytes.end());
}

int32_t WordAt(const std::vector<uint8_t>& input, int32_t at) {
    return Convert::ToInt32(input, 0, at);
}

// Every reader on the array after the header; false when one of them refused a negative start.
bool ReadAll(const std::string& input) {
    const std::vector<uint8_t> all(input.begin(), input.end());
    const int32_t start = WordAt(all, 0);
    const int32_t end = WordAt(all, 4);
    const std::vector<uint8_t> bytes(all.begin() + std::min<size_t>(8, all.size()), all.end());
    try {
        Convert::ToInt64(bytes, 1, start, end);
        Convert::ToUInt64(bytes, 1, start, end);
        Convert::ToInt32(bytes, 1, start, end);
        Convert::ToUInt32(bytes, 1, start, end);
        Convert::ToInt16(bytes, 1, start, end);
        Convert::ToUInt16(bytes, 1, start, end);
        Convert::ToByte(bytes, 1, start, end);
        Convert::ToBool(bytes, 1, start, end);
        Convert::ToFloat(bytes, 1, start, static_cast<float>(end));
        Convert::ToDouble(bytes, 1, start, static_cast<double>(end));
        Convert::ToInt32(nullptr, 1, start, end);
    } catch (const Kiro::IndexOutOfRangeException&) {
        EXPECT_LT(start, 0);
        return false;
    }
    return true;
}

}  // namespace

TEST(ConvertMutation, EveryReaderEndsInAValueOrANamedError) {
    const std::vector<std::string> samples = {
        Sample(0, INT32_MAX, Convert::ToBytes(int64_t{-2})),
        Sample(4, 8, {0, 0, 0, 0, 0, 0, 1, 0}),
        Sample(INT32_MAX - 3, INT32_MAX, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
        Sample(-1, 16, Convert::ToBytes(1.0)),
        Sample(2, 3, {0xFF}),
        Sample(0, 0, {}),
    };
    Mutator mutator(20260107, samples, 64);
    MutationTally tally = FeedMutations(mutator, 20000, ReadAll);
    EXPECT_GT(tally.Values, 0);
    EXPECT_GT(tally.Errors, 0);
}
