#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/interface/Exceptions.h"
#include "base/interface/Utf.h"

namespace Kiro::KiroSystem {

// The framework's name hash: a 64-bit multiplicative hash over the UTF-16
// code units of a name, with 32- and 16-bit forms. Generated tables hold its
// values as constants, so the function is part of their format. Everything
// is constexpr so generated code can check its constants at compile time.
//
// A `const char*` / `const char16_t*` argument that is null stands for a null
// text; a string_view is never null.
class Hash {
public:
    static constexpr uint64_t Seed = 0x2AAAAAAAAAAAAB67ull;
    static constexpr uint64_t Multiplier = 0x2AAAAAAAAAAAAB6Full;

    static constexpr int64_t MakeHash(std::string_view text, int32_t begin, int32_t length) {
        return MakeHashOf(
            Utf16Units(text), [&] { return Utf16Units::Count(text); }, begin, length);
    }
    static constexpr int64_t MakeHash(std::u16string_view text, int32_t begin, int32_t length) {
        return MakeHashOf(
            U16Units{text}, [&] { return static_cast<int32_t>(text.size()); }, begin, length);
    }
    static constexpr int64_t MakeHash(const char* text, int32_t begin, int32_t length) {
        if (text == nullptr)
            throw NullReferenceException("Object reference not set to an instance of an object.");
        return MakeHash(std::string_view(text), begin, length);
    }

    template <class Text>
    static constexpr int64_t Compute64(int64_t hash, const Text& text, int32_t begin = 0,
                                       int32_t length = 0) {
        if constexpr (std::is_null_pointer_v<Text>) {
            return hash;
        } else {
            if constexpr (std::is_pointer_v<Text>) {
                if (text == nullptr) return hash;
            }
            if (IsEmpty(text)) return 0;
            if (hash != 0) return hash;
            return MakeHash(AsView(text), begin, length);
        }
    }
    template <class Text>
    static constexpr int32_t Compute32(int32_t hash, const Text& text, int32_t begin = 0,
                                       int32_t length = 0) {
        return static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<uint64_t>(Compute64(hash, text, begin, length))));
    }
    template <class Text>
    static constexpr int16_t Compute16(int16_t hash, const Text& text, int32_t begin = 0,
                                       int32_t length = 0) {
        return static_cast<int16_t>(
            static_cast<uint16_t>(static_cast<uint64_t>(Compute64(hash, text, begin, length))));
    }

    // Shorthands for the common call: hash 0 over the whole text.
    static constexpr int32_t Of32(std::string_view text) { return Compute32(0, text); }
    static constexpr int64_t Of64(std::string_view text) { return Compute64(0, text); }

    struct Inner {
        // MD5 of the text's UTF-8 bytes; a null text is an argument error.
        static std::array<uint8_t, 16> PureHash(const char* text);
        static std::array<uint8_t, 16> PureHash(std::string_view text);
    };

private:
    struct U16Units {
        std::u16string_view text;
        size_t pos = 0;
        constexpr bool Next(char16_t& unit) {
            if (pos >= text.size()) return false;
            unit = text[pos++];
            return true;
        }
    };

    template <class Units, class CountFn>
    static constexpr int64_t MakeHashOf(Units units, CountFn count, int32_t begin, int32_t length) {
        int32_t total = -1;
        if (length <= 0) {
            total = count();
            length = total;
        }
        int32_t end = static_cast<int32_t>(static_cast<uint32_t>(begin) + static_cast<uint32_t>(length));
        if (end <= begin) return static_cast<int64_t>(Seed);
        if (begin < 0) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
        uint64_t h = Seed;
        int32_t index = 0;
        char16_t unit = 0;
        while (index < end) {
            if (!units.Next(unit))
                throw IndexOutOfRangeException("Index was outside the bounds of the array.");
            if (index >= begin) h = (h + static_cast<uint64_t>(unit)) * Multiplier;
            ++index;
        }
        return static_cast<int64_t>(h);
    }

    static constexpr bool IsEmpty(std::string_view t) { return t.empty(); }
    static constexpr bool IsEmpty(std::u16string_view t) { return t.empty(); }
    static constexpr bool IsEmpty(const char* t) { return *t == '\0'; }
    static constexpr bool IsEmpty(const char16_t* t) { return *t == u'\0'; }
    static constexpr std::string_view AsView(std::string_view t) { return t; }
    static constexpr std::u16string_view AsView(std::u16string_view t) { return t; }
    static constexpr std::string_view AsView(const char* t) { return t; }
    static constexpr std::u16string_view AsView(const char16_t* t) { return t; }
};

namespace T {

// A hash with the text it was made from. A null text is an empty optional.
template <class Int>
struct HashValue {
    Int Hash = 0;
    std::optional<std::string> Text;
};

struct Hash16 : HashValue<int16_t> {
    Hash16() = default;
    Hash16(int16_t hash, std::string_view text)
        : HashValue{KiroSystem::Hash::Compute16(hash, text), std::string(text)} {}
    Hash16(std::string_view text) : Hash16(0, text) {}
    Hash16(const char* text) : HashValue{0, {}} {
        if (text) *this = Hash16(std::string_view(text));
    }
    Hash16(const std::string& text) : Hash16(std::string_view(text)) {}
};

struct Hash32 : HashValue<int32_t> {
    Hash32() = default;
    Hash32(int32_t hash, std::string_view text)
        : HashValue{KiroSystem::Hash::Compute32(hash, text), std::string(text)} {}
    // The text is the `count` UTF-16 code units of `text` from `begin`.
    Hash32(int32_t hash, const char* text, int32_t begin, int32_t count);
    Hash32(std::string_view text) : Hash32(0, text) {}
    Hash32(const char* text) : HashValue{0, {}} {
        if (text) *this = Hash32(std::string_view(text));
    }
    Hash32(const std::string& text) : Hash32(std::string_view(text)) {}
};

struct Hash64 : HashValue<int64_t> {
    Hash64() = default;
    Hash64(int64_t hash, std::string_view text)
        : HashValue{KiroSystem::Hash::Compute64(hash, text), std::string(text)} {}
    Hash64(std::string_view text) : Hash64(0, text) {}
    Hash64(const char* text) : HashValue{0, {}} {
        if (text) *this = Hash64(std::string_view(text));
    }
    Hash64(const std::string& text) : Hash64(std::string_view(text)) {}
};

}  // namespace T

// Compile-time checks of the hash against known values.
static_assert(Hash::Compute32(0, "ContinueButton") == -882470306);
static_assert(static_cast<uint64_t>(Hash::Compute64(0, "abc")) == 0x48B0FCD76AD04747ull);

}  // namespace Kiro::KiroSystem
