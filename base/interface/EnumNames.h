#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The one way the base library gives an enumeration its names: a list macro
// names each value once, `KIRO_ENUM_MEMBER` makes the enumeration's members
// from it and `KIRO_DEFINE_ENUM_NAME` its `EnumName`, which formatted text and
// the log use. A value without a name shows as its number.
//
//     #define KIRO_FRUIT(X) X(None, -1) X(Apple, 0) X(Pear, 1)
//     enum class Fruit : int32_t { KIRO_FRUIT(KIRO_ENUM_MEMBER) };
//     std::string_view EnumName(Fruit value);             // header
//     KIRO_DEFINE_ENUM_NAME(Fruit, KIRO_FRUIT)            // source, same namespace
//
// An enumeration whose members are looked at by name (parsing, ranges, the
// registry's enumeration entries) also gets `EnumMembers` from the same list:
//
//     std::span<const Kiro::EnumMember> EnumMembers(Fruit);   // header
//     KIRO_DEFINE_ENUM_MEMBERS(Fruit, KIRO_FRUIT)             // source

namespace Kiro {

// The decimal text of a value that has no name. The text lives for the
// process, so an `EnumName` may hand it out as a view.
std::string_view UnnamedEnumText(int64_t value);
// Keeps a text made at run time for the life of the process (a list of flags).
std::string_view InternedText(std::string text);

// One named value of an enumeration.
struct EnumMember {
    std::string_view Name;
    int64_t Value = 0;
    friend bool operator==(const EnumMember&, const EnumMember&) = default;
};

// The members in value order; members of equal value keep the list's order.
std::vector<EnumMember> InValueOrder(std::initializer_list<EnumMember> members);

// An enumeration whose namespace declares `EnumMembers(E)`.
template <class E>
concept EnumWithMembers = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember>>;
};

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

#define KIRO_ENUM_MEMBER_ENTRY(name, value) \
    ::Kiro::EnumMember{#name, static_cast<int64_t>(KiroEnumType::name)},

#define KIRO_DEFINE_ENUM_MEMBERS(Type, LIST)                      \
    std::span<const ::Kiro::EnumMember> EnumMembers(Type) {       \
        using KiroEnumType = Type;                                \
        static const std::vector<::Kiro::EnumMember> s_members =  \
            ::Kiro::InValueOrder({LIST(KIRO_ENUM_MEMBER_ENTRY)}); \
        return s_members;                                         \
    }
