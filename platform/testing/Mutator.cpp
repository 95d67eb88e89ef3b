/*
 * Turns valid samples into damaged inputs, repeatably from a seed. Next picks a sample and hands
 * it to Mutate one to four times, and each step appends what it did to _recipe. Each choice draws
 * from Random, so adding, removing or reordering a draw changes every input that follows for a
 * given seed.
 */
#include "platform/testing/Mutator.h"

#include <algorithm>
#include <cstdio>

namespace PlatformTesting {
namespace {

// Bytes that the project's text formats give a meaning, and the leads of
// multi-byte UTF-8 sequences; a replaced or inserted byte is often one of them.
using namespace std::string_view_literals;
// The sv suffix keeps the NUL byte and what follows it; a view made from a plain char pointer
// would end there.
constexpr std::string_view kTelling =
    "{}[]\":,\\/#-+.eE0123456789 \t\r\n"
    "\x00\x7f\x80\xbf\xc0\xc3\xe0\xed\xef\xf0\xf4\xff"
    "tfnu"sv;

}  // namespace

// A limit of 0 becomes 1, and an empty sample list gets one empty sample, so Next always has
// something to index.
Mutator::Mutator(uint64_t seed, std::vector<std::string> samples, size_t maxSize)
    : _state(seed), _samples(std::move(samples)), _maxSize(std::max<size_t>(maxSize, 1)) {
    if (_samples.empty()) _samples.emplace_back();
}

// splitmix64: small, fast, and the same everywhere.
uint64_t Mutator::Random() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The result lies in 0 to bound - 1. A bound of 0 returns without drawing, so the state does not
// advance.
size_t Mutator::Below(size_t bound) {
    return bound == 0 ? 0 : static_cast<size_t>(Random() % bound);
}

std::string Mutator::Next() {
    size_t sample = Below(_samples.size());
    std::string input = _samples[sample];
    _recipe = "case " + std::to_string(_case++) + ": sample " + std::to_string(sample);
    // 1 + Below(4) gives one to four rounds.
    for (size_t n = 1 + Below(4); n > 0; --n) Mutate(input);
    if (input.size() > _maxSize) {
        input.resize(_maxSize);
        _recipe += ", capped " + std::to_string(_maxSize);
    }
    return input;
}

void Mutator::Mutate(std::string& input) {
    auto telling = [&] {
        // One time in three any byte at all, otherwise one from kTelling.
        return Below(3) == 0 ? static_cast<char>(Random()) : kTelling[Below(kTelling.size())];
    };
    // SIZE_MAX stands for no second number: note("cut", 40) adds ", cut 40" and note("flip", 17,
    // 3) adds ", flip 17.3".
    auto note = [&](const char* what, size_t a, size_t b = SIZE_MAX) {
        _recipe += std::string(", ") + what + " " + std::to_string(a);
        if (b != SIZE_MAX) _recipe += "." + std::to_string(b);
    };
    switch (Below(7)) {
        case 0: {  // flip
            // An empty input has no byte to change, so the round passes without a note in the
            // recipe.
            if (input.empty()) break;
            size_t at = Below(input.size());
            size_t bit = Below(8);
            input[at] = static_cast<char>(input[at] ^ (1 << bit));
            note("flip", at, bit);
            break;
        }
        case 1: {  // byte
            if (input.empty()) break;
            size_t at = Below(input.size());
            input[at] = telling();
            note("byte", at);
            break;
        }
        case 2: {  // insert
            // The + 1 lets the insertion point be the very end, which is also the one valid point
            // in an empty input.
            size_t at = Below(input.size() + 1);
            // Half the time a single byte, otherwise one to eight.
            size_t count = 1 + Below(Below(2) == 0 ? 1 : 8);
            std::string run;
            for (size_t i = 0; i < count; ++i) run += telling();
            input.insert(at, run);
            note("insert", at, count);
            break;
        }
        case 3: {  // cut
            size_t at = Below(input.size() + 1);
            input.resize(at);
            note("cut", at);
            break;
        }
        case 4: {  // drop
            if (input.empty()) break;
            size_t at = Below(input.size());
            // Limited to what is left after at, and to 16 bytes.
            size_t count = 1 + Below(std::min<size_t>(input.size() - at, 16));
            input.erase(at, count);
            note("drop", at, count);
            break;
        }
        case 5: {  // repeat
            if (input.empty()) break;
            size_t from = Below(input.size());
            size_t count = 1 + Below(std::min<size_t>(input.size() - from, 64));
            // One time in four up to 32 copies, otherwise one or two.
            size_t times = 1 + Below(Below(4) == 0 ? 32 : 2);
            std::string run = input.substr(from, count);
            std::string copies;
            // Stops once the copies alone fill the size limit, since more would be cut off below.
            for (size_t i = 0; i < times && copies.size() < _maxSize; ++i) copies += run;
            size_t to = Below(input.size() + 1);
            input.insert(to, copies);
            note("repeat", from, count);
            _recipe += "x" + std::to_string(times) + "@" + std::to_string(to);
            break;
        }
        default: {  // splice
            size_t other = Below(_samples.size());
            const std::string& tail = _samples[other];
            size_t at = Below(input.size() + 1);
            size_t from = Below(tail.size() + 1);
            // Builds a new string, so a sample spliced with itself is read from the untouched copy
            // in _samples.
            input = input.substr(0, at) + tail.substr(from);
            note("splice", at);
            _recipe += " sample " + std::to_string(other) + " from " + std::to_string(from);
            break;
        }
    }
    if (input.size() > _maxSize) input.resize(_maxSize);
}

std::string Mutator::Quoted(std::string_view input) {
    std::string out = "\"";
    for (unsigned char c : input) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            // The empty pair of quotes ends the literal after each hex escape. Without it a
            // following digit would join the escape: byte 01 and then '2' must not read as \x012.
            // The text takes six characters and a NUL, which fits the eight bytes.
            std::snprintf(escaped, sizeof escaped, "\\x%02x\"\"", c);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace PlatformTesting
