#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one way the base library gives an enumeration its names: a list macro
// names each value once, `KIRO_ENUM_MEMBER` makes the enumeration's members
// from it and `KIRO_DEFINE_ENUM_NAME` its `EnumName`, which formatted text and
// the log use. A value without a name shows as its number.
//
//     #define KIRO_FRUIT(X) X(None, -1) X(Apple, 0) X(Pear, 1)
//     enum class Fruit : int32_t { KIRO_FRUIT(KIRO_ENUM_MEMBER) };
//     std::string_view EnumName(Fruit value);             // header
//     KIRO_DEFINE_ENUM_NAME(Fruit, KIRO_FRUIT)            // source, same namespace

namespace Kiro {

// The decimal text of a value that has no name. The text lives for the
// process, so an `EnumName` may hand it out as a view.
std::string_view UnnamedEnumText(int64_t value);
// Keeps a text made at run time for the life of the process (a list of flags).
std::string_view InternedText(std::string text);

}  // namespace Kiro

#define KIRO_ENUM_MEMBER(name, value) name = value,

#define KIRO_ENUM_NAME_CASE(name, value) \
    case KiroEnumType::name:             \
        return #name;

#define KIRO_DEFINE_ENUM_NAME(Type, LIST)                            \
    std::string_view EnumName(Type value) {                          \
        using KiroEnumType = Type;                                   \
        switch (value) { LIST(KIRO_ENUM_NAME_CASE) }                 \
        return ::Kiro::UnnamedEnumText(static_cast<int64_t>(value)); \
    }
