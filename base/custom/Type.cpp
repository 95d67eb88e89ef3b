/*
 * Answers questions about types for code generation and finds implementations at run time. One
 * part maps type names or C++ type indexes to the words that generated code uses, mostly from
 * small tables searched in order; GetAccessType is its centre, and GetAccessTypeAtGenerate and
 * JsonConvertText switch on its answer. The other part goes through the assemblies of the process
 * registry, to list the types that fit a target or to create such objects one at a time.
 * MemberValueConfigs derives field and member names from its settings.
 */
#include "base/interface/Type.h"

#include <array>

#include "base/interface/DateTime.h"
#include "base/interface/TypeNames.h"

namespace Kiro::KiroSystem {

KIRO_DEFINE_ENUM_NAME(Type::MemberValueConfigs::AccessType, KIRO_ACCESS_TYPE)
KIRO_DEFINE_ENUM_NAME(Type::MemberValueConfigs::StorageMemberKind, KIRO_STORAGE_MEMBER_KIND)
KIRO_DEFINE_ENUM_MEMBERS(Type::MemberValueConfigs::AccessType, KIRO_ACCESS_TYPE)
KIRO_DEFINE_ENUM_MEMBERS(Type::MemberValueConfigs::StorageMemberKind, KIRO_STORAGE_MEMBER_KIND)

namespace {

using AccessType = Type::MemberValueConfigs::AccessType;

// Changes ASCII letters only, so the result does not depend on a locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The type words that name the built-in types, in lower case, and the full name
// that names each as well.
struct Word {
    // Short and Long are compared with lower-cased input and must be in lower case themselves;
    // FullName is compared with the input as given.
    std::string_view Short;
    std::string_view Long;
    std::string_view FullName;
    AccessType Access;
};
constexpr std::array<Word, 7> kWords{{
    {"int", "int32", TypeNames::Int32, AccessType::Int},
    {"uint", "uint32", TypeNames::UInt32, AccessType::UInt},
    {"long", "int64", TypeNames::Int64, AccessType::Long},
    {"bool", "boolean", TypeNames::Boolean, AccessType::Bool},
    {"f32", "float", TypeNames::Single, AccessType::Float},
    {"f64", "double", TypeNames::Double, AccessType::Double},
    {"string", "string", TypeNames::String, AccessType::String},
}};

// A type named by its full name, among the built-in types and every loaded assembly.
const TypeInfo* FindRegistered(std::string_view fullName) {
    // The first assembly that knows the name decides; null means that none does.
    for (const auto& assembly : AssemblyRegistry::Process().Assemblies()) {
        if (const TypeInfo* type = assembly->FindType(fullName)) return type;
    }
    return nullptr;
}

struct TypeWord {
    std::type_index Type;
    std::string_view Word;
};

std::optional<std::string_view> WordOf(std::span<const TypeWord> words, std::type_index type) {
    for (const TypeWord& w : words) {
        if (w.Type == type) return w.Word;
    }
    return std::nullopt;
}

// Builds one comparison as source text: "t" and "Date" give "t == ", the enumeration's name and
// ".Date".
std::string TokenTest(std::string_view compareText, std::string_view kind) {
    std::string test(compareText);
    test += " == ";
    test += Type::TokenKindEnumeration;
    test += '.';
    test += kind;
    return test;
}

}  // namespace

namespace TypeDetail {

ImplementingWalk::ImplementingWalk(std::string target, bool targetIsInterface, std::vector<std::any> args)
    : _target(std::move(target)), _targetIsInterface(targetIsInterface), _args(std::move(args)) {}

// Creates one object per call and picks up where the last call stopped. _assembly and _type hold
// the position, and null comes when no matching type is left.
std::unique_ptr<Object> ImplementingWalk::Next() {
    const auto& assemblies = AssemblyRegistry::Process().Assemblies();
    // _type goes back to 0 only when an assembly is finished, so a walk resumed in the middle of
    // one keeps its place.
    for (; _assembly < assemblies.size(); ++_assembly, _type = 0) {
        const auto& types = assemblies[_assembly]->Types();
        while (_type < types.size()) {
            // The position moves on before the type is tested or created, so the next call starts
            // after it, even if creation throws.
            const TypeInfo& type = *types[_type++];
            if (type.IsInterface() || type.IsAbstract()) continue;
            // A class that derives from a class target (not the target itself),
            // or one that implements an interface target.
            const bool derives =
                !_targetIsInterface && type.FullName() != _target && type.Implements(_target);
            const bool implements = _targetIsInterface && type.Implements(_target);
            if (derives || implements) return type.CreateInstance(_args);
        }
    }
    return nullptr;
}

}  // namespace TypeDetail

std::vector<const TypeInfo*> Type::AssignableFroms(const TypeInfo& target) {
    std::vector<const TypeInfo*> found;
    for (const auto& assembly : AssemblyRegistry::Process().Assemblies()) {
        for (const auto& type : assembly->Types()) {
            // Interfaces and abstract types are listed too, unlike in ImplementingWalk. The
            // pointers are borrowed; the assemblies keep the types.
            if (type->Implements(target.FullName())) found.push_back(type.get());
        }
    }
    return found;
}

bool Type::IsPremitiveType(std::type_index type) const {
    return TypeNames::IsPrimitive(type);
}

std::string Type::TypeToFullNameUpper(std::type_index type) const {
    // DateTime shares the word of int64_t, so a date is read as a 64-bit number. Types outside the
    // table give "Unknown".
    static const TypeWord s_readers[] = {
        {typeid(bool), "ToBool"},       {typeid(uint8_t), "ToByte"},    {typeid(int16_t), "ToInt16"},
        {typeid(uint16_t), "ToUInt16"}, {typeid(int32_t), "ToInt32"},   {typeid(uint32_t), "ToUInt32"},
        {typeid(int64_t), "ToInt64"},   {typeid(uint64_t), "ToUInt64"}, {typeid(float), "ToFloat"},
        {typeid(double), "ToDouble"},   {typeid(DateTime), "ToInt64"},
    };
    return std::string(WordOf(s_readers, type).value_or("Unknown"));
}

std::string Type::TypeToFullName(std::type_index type) const {
    static const TypeWord s_aliases[] = {
        {typeid(bool), "bool"},    {typeid(int16_t), "short"}, {typeid(int32_t), "int"},
        {typeid(int64_t), "long"}, {typeid(uint32_t), "uint"}, {typeid(uint64_t), "ulong"},
        {typeid(float), "float"},  {typeid(double), "double"}, {typeid(std::string), "string"},
    };
    // The short alias wins over the built-in full name, and the registry is asked last, when
    // neither knows the type.
    if (auto word = WordOf(s_aliases, type)) return std::string(*word);
    if (auto builtIn = TypeNames::BuiltIn(type)) return std::string(*builtIn);
    return TypeNames::RegisteredFullName(type);
}

Type::MemberValueConfigs::AccessType Type::GetAccessType(std::string_view type, bool isFlag,
                                                         bool isEnum) const {
    // The two flags decide before the name is looked at, and isFlag wins when both are set.
    if (isFlag) return AccessType::UInt;
    if (isEnum) return AccessType::Enum;
    if (type == TypeNames::DateTime) return AccessType::Date;
    const std::string lower = Lower(type);
    for (const Word& w : kWords) {
        // The short words match in any letter case, so "Int32" and "INT" both give Int, while a
        // full name must match exactly.
        if (lower == w.Short || lower == w.Long || type == w.FullName) return w.Access;
    }
    // The other built-in types are value types.
    for (std::string_view builtIn : {TypeNames::SByte, TypeNames::Byte, TypeNames::Char, TypeNames::Int16,
                                     TypeNames::UInt16, TypeNames::UInt64}) {
        if (type == builtIn) return AccessType::Struct;
    }
    const TypeInfo* found = FindRegistered(type);
    // A type that no assembly knows counts as Object.
    return found != nullptr && found->IsValueType() ? AccessType::Struct : AccessType::Object;
}

std::string Type::GetAccessTypeAtGenerate(std::string_view type, bool isFlag, bool isEnum) const {
    switch (GetAccessType(type, isFlag, isEnum)) {
        case AccessType::Bool:
            return "bool";
        case AccessType::Float:
            return "float";
        case AccessType::Double:
            return "double";
        case AccessType::Int:
            return "int";
        case AccessType::Long:
            return "long";
        case AccessType::UInt:
            return "uint";
        case AccessType::String:
            return "string";
        // Enums and objects keep the name as the caller wrote it.
        case AccessType::Enum:
        case AccessType::Object:
            return std::string(type);
        // These kinds give an empty text.
        case AccessType::Date:
        case AccessType::Struct:
        case AccessType::None:
            break;
    }
    return "";
}

std::string Type::GetFunctionName(bool isGet, bool isEnum, bool isFlag, std::string_view type) const {
    // Here isEnum wins when both flags are set.
    if (isEnum) return isGet ? "GetInt32" : "SetInt32";
    if (isFlag) return isGet ? "GetUInt32" : "SetUInt32";
    struct Stem {
        std::string_view A;
        std::string_view B;
        std::string_view Stem;
    };
    // The stems lack their first letter, so that one table serves both directions: "long" gives
    // "GetInt64" with isGet and "SetInt64" without.
    static constexpr Stem s_stems[] = {
        {"bool", "boolean", "etBoolean"}, {"int", "int32", "etInt32"},  {"uint", "uint32", "etUInt32"},
        {"int64", "long", "etInt64"},     {"float", "f32", "etFloat"},  {"double", "f64", "etDouble"},
        {"string", "string", "etString"}, {"flag", "flag", "etUInt32"},
    };
    const std::string lower = Lower(type);
    for (const Stem& s : s_stems) {
        if (lower == s.A || lower == s.B) return (isGet ? "G" : "S") + std::string(s.Stem);
    }
    return isGet ? "Get" : "Set" + std::string(type);
}

std::string Type::GetCodeGenerateType(std::string_view type,
                                      std::optional<std::string_view> nameSpace) const {
    // The known words are tried before the namespace, so "int" gets no prefix. "Item" with "Game"
    // gives "Game.Item", and a null or empty namespace leaves the name bare.
    const std::string lower = Lower(type);
    if (lower == "int" || lower == "int32") return std::string(CodeInt32);
    if (lower == "string") return std::string(CodeString);
    if (lower == "bool" || lower == "boolean") return std::string(CodeBoolean);
    if (lower == "flag") return std::string(CodeUInt32);
    if (nameSpace && !nameSpace->empty()) return std::string(*nameSpace) + "." + std::string(type);
    return std::string(type);
}

std::string Type::JsonConvertText(std::string_view type, bool isFlag, bool isEnum,
                                  std::string_view compareText) const {
    switch (GetAccessType(type, isFlag, isEnum)) {
        case AccessType::Bool:
            return TokenTest(compareText, "Boolean");
        // Enums are tested as strings, but a flag arrives as UInt and is tested as a number.
        case AccessType::Enum:
        case AccessType::String:
            return TokenTest(compareText, "String");
        case AccessType::Float:
        case AccessType::Double:
        case AccessType::Int:
        case AccessType::Long:
        case AccessType::UInt:
            // Either token kind is accepted for every number type. The two tests are joined
            // without parentheses, so text that adds an && has to supply them.
            return TokenTest(compareText, "Float") + " || " + TokenTest(compareText, "Integer");
        case AccessType::Date:
            return TokenTest(compareText, "Date");
        case AccessType::Object:
        case AccessType::None:
        case AccessType::Struct:
            break;
    }
    return TokenTest(compareText, "Object");
}

Type::MemberValueConfigs::StorageMemberKind Type::MemberValueConfigs::GetStorageMember() const {
    // Carries the 32 bits over unchanged, with no check that the enum has such a member.
    return static_cast<StorageMemberKind>(static_cast<int32_t>(static_cast<uint32_t>(StorageMember)));
}

// A suffix goes only when the settings agree: "ItemArray" becomes "Item" if ArrayLengthOrType is
// set, and "ItemList" needs IsList. At most one suffix is removed.
std::string Type::MemberValueConfigs::WithoutArrayOrListSuffix(std::string_view name) const {
    if (!ArrayLengthOrType.empty() && EndsWith(name, "Array"))
        return std::string(name.substr(0, name.size() - 5));
    if (IsList && EndsWith(name, "List")) return std::string(name.substr(0, name.size() - 4));
    return std::string(name);
}

std::string Type::MemberValueConfigs::GetFieldNameInner(std::string_view raw) const {
    // Only serialized fields are renamed, "Count" to "_count". An empty name throws for them, and
    // otherwise comes back as it is.
    if (!IsSerializeField) return std::string(raw);
    if (raw.empty()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return "_" + Lower(raw.substr(0, 1)) + std::string(raw.substr(1));
}

std::string Type::MemberValueConfigs::GetFieldNameWithoutArraySuffixInner(std::string_view raw) const {
    // The field name is formed first and the suffix cut after it: a serialized array "ItemArray"
    // becomes "_itemArray" and then "_item".
    return WithoutArrayOrListSuffix(GetFieldNameInner(raw));
}

std::string Type::MemberValueConfigs::GetMemberdNameWithoutArrayOrListSuffixInner(
    std::string_view raw) const {
    return WithoutArrayOrListSuffix(raw);
}

bool Type::MemberValueConfigs::IsFlagType() const {
    return Lower(Type) == "flag";
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

// The same instance is returned on every call, made on the first one.
KiroSystem::Type& System::Type() {
    static KiroSystem::Type type;
    return type;
}

}  // namespace Kiro::SS
