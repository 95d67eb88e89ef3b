#include "base/interface/Reflection.h"

#include <any>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/interface/Exceptions.h"
#include "base/interface/Format.h"
#include "base/interface/TypeNames.h"

namespace Kiro::KiroSystem {

namespace {

// Both kinds of the entry must be asked for: static or instance, and public or not.
bool MatchesFlags(int entryFlags, int requested) {
    constexpr int kinds = Static | Instance;
    constexpr int visibilities = Public | NonPublic;
    return (entryFlags & requested & kinds) != 0 && (entryFlags & requested & visibilities) != 0;
}

int FlagsOf(const MemberInfo& member) {
    return (member.IsStatic ? Static : Instance) | (member.IsPublic ? Public : NonPublic);
}

[[noreturn]] void ThrowNullReference() {
    throw NullReferenceException("Object reference not set to an instance of an object.");
}

const TypeInfo& RegisteredTypeOf(const Object& obj) {
    return AssemblyRegistry::Process().RequireType(typeid(obj));
}

std::vector<const MemberInfo*> Select(const TypeInfo& type, bool properties, int flags) {
    std::vector<const MemberInfo*> selected;
    for (const MemberInfo& member : type.Members()) {
        if (member.IsProperty == properties && MatchesFlags(FlagsOf(member), flags))
            selected.push_back(&member);
    }
    return selected;
}

const MemberInfo* FindMember(const TypeInfo& type, std::string_view name, bool properties, int flags) {
    for (const MemberInfo* member : Select(type, properties, flags)) {
        if (member->Name == name) return member;
    }
    return nullptr;
}

std::any Read(const MemberInfo& member, Object* obj) {
    if (!member.Get) throw ArgumentException("The member " + member.Name + " cannot be read.");
    return member.Get(obj);
}

void Write(const MemberInfo& member, Object* obj, const std::any& value) {
    if (!member.Set) throw ArgumentException("The member " + member.Name + " cannot be written.");
    member.Set(obj, value);
}

[[noreturn]] void ThrowArrayIndex(int32_t index) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array: " + std::to_string(index));
}

bool InRange(const CollectionAccess& collection, const std::any& value, int32_t index) {
    return index >= 0 && index < collection.Count(value);
}

using Token = Reflection::JsonToken;

template <class I>
std::any FittedInteger(const Token& token) {
    if (token.is_number_unsigned()) {
        const auto v = token.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(v);
    } else {
        const auto v = token.get<int64_t>();
        if (v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
            (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<I>::max())))
            return static_cast<I>(v);
    }
    throw InvalidCastException("The JSON number " + token.dump() + " does not fit the member.");
}

// A JSON value as a value of the type a member or element holds: scalars as
// that type when they fit it (a JSON number of another kind throws
// InvalidCastException), trees as they are; a value for any other type in its
// natural form (integers as int64_t, numbers as double), which the member's
// writer then takes or refuses.
std::any PlainValue(const Token& token, std::type_index target) {
    if (token.is_null()) return {};
    if (token.is_structured()) return token;
    if (token.is_boolean()) return token.get<bool>();
    if (token.is_string()) return token.get<std::string>();
    if (token.is_number_integer()) {
        if (target == typeid(int8_t)) return FittedInteger<int8_t>(token);
        if (target == typeid(uint8_t)) return FittedInteger<uint8_t>(token);
        if (target == typeid(int16_t)) return FittedInteger<int16_t>(token);
        if (target == typeid(uint16_t)) return FittedInteger<uint16_t>(token);
        if (target == typeid(int32_t)) return FittedInteger<int32_t>(token);
        if (target == typeid(uint32_t)) return FittedInteger<uint32_t>(token);
        if (target == typeid(uint64_t)) return FittedInteger<uint64_t>(token);
        if (target == typeid(float)) return static_cast<float>(token.get<double>());
        if (target == typeid(double)) return token.get<double>();
        if (token.is_number_unsigned() && token.get<uint64_t>() > uint64_t{INT64_MAX})
            return token.get<uint64_t>();
        return token.get<int64_t>();
    }
    // A number with a fraction.
    if (target == typeid(float)) return static_cast<float>(token.get<double>());
    for (std::type_index whole : {std::type_index(typeid(int8_t)), std::type_index(typeid(uint8_t)),
                                  std::type_index(typeid(int16_t)), std::type_index(typeid(uint16_t)),
                                  std::type_index(typeid(int32_t)), std::type_index(typeid(uint32_t)),
                                  std::type_index(typeid(int64_t)), std::type_index(typeid(uint64_t))}) {
        if (target == whole) throw InvalidCastException("The JSON number " + token.dump() + " is not whole.");
    }
    return token.get<double>();
}

// The text of a scalar item of a nested array, as a list of texts holds it.
std::string ItemText(const Token& item) {
    if (item.is_string()) return item.get<std::string>();
    if (item.is_null()) return "";
    if (item.is_boolean()) return item.get<bool>() ? "True" : "False";
    if (item.is_number_float()) {
        std::string text;
        FormatArg(item.get<double>()).AppendTo(text, {});
        return text;
    }
    return item.dump();
}

void AssignFromJson(Object* lhs, const Token* token, int flags, bool properties) {
    if (lhs == nullptr || token == nullptr) return;
    if (!token->is_object()) throw InvalidCastException("The JSON token is not an object.");
    for (const MemberInfo* member : Select(RegisteredTypeOf(*lhs), properties, flags)) {
        auto found = token->find(member->Name);
        if (found == token->end()) continue;
        if (!found->is_array()) {
            std::any value = PlainValue(*found, member->ValueType);
            if (value.has_value()) Write(*member, lhs, value);
            continue;
        }
        std::any collection = member->Collection != nullptr ? Read(*member, lhs) : std::any();
        if (!collection.has_value()) {
            throw NullReferenceException("The member " + member->Name + " holds no list to fill.");
        }
        const CollectionAccess& access = *member->Collection;
        if (access.Clear == nullptr) throw NotSupportedException("Collection was of a fixed size.");
        access.Clear(collection);
        for (const Token& element : *found) {
            if (properties && element.is_array()) {
                std::vector<std::string> texts;
                for (const Token& item : element) texts.push_back(ItemText(item));
                access.Add(collection, texts);
            } else {
                access.Add(collection, PlainValue(element, access.ElementType));
            }
        }
        Write(*member, lhs, collection);
    }
}

void AssignBetween(Object* lhs, Object* rhs, int flags, bool properties) {
    if (lhs == nullptr || rhs == nullptr || typeid(*lhs) != typeid(*rhs)) return;
    for (const MemberInfo* member : Select(RegisteredTypeOf(*lhs), properties, flags))
        Write(*member, lhs, Read(*member, rhs));
}

// One attempt to carry source's value over to receiver; false when it cannot be done.
bool TryCopy(const MemberInfo& receiver, Object* lhs, const MemberInfo& source, Object* rhs) {
    if (!source.Get || !receiver.Set) return false;
    std::any value = source.Get(rhs);
    // Only a value the receiver's member can hold as it is; no conversions.
    if (!value.has_value() || value.type() != receiver.ValueType) return false;
    receiver.Set(lhs, value);
    return true;
}

}  // namespace

const StaticFunctionInfo& Reflection::FindStaticFunctionInfo(const LoadedAssembly* assm,
                                                             std::string_view typeFullName,
                                                             std::string_view methodName, int flags) {
    if (assm == nullptr) ThrowNullReference();
    const TypeInfo* type = assm->FindType(typeFullName);
    if (type == nullptr) ThrowNullReference();

    const StaticFunctionInfo* found = nullptr;
    for (const StaticFunctionInfo& fn : type->Functions()) {
        if (fn.Name != methodName || !MatchesFlags(fn.Flags, flags)) continue;
        if (found != nullptr) {
            throw AmbiguousMatchException("Ambiguous match found for '" + type->FullName() + "." +
                                          std::string(methodName) + "'.");
        }
        found = &fn;
    }
    if (found == nullptr) {
        throw ArgumentException("Cannot bind to the target method: " + type->FullName() +
                                " has no function " + std::string(methodName) + " with the given flags.");
    }
    return *found;
}

void Reflection::CopyMembers(Object* lhs, Object* rhs, bool properties, int flags) {
    if (lhs == nullptr || rhs == nullptr) ThrowNullReference();
    const std::vector<const MemberInfo*> receivers = Select(RegisteredTypeOf(*lhs), properties, flags);
    const std::vector<const MemberInfo*> sources = Select(RegisteredTypeOf(*rhs), properties, flags);

    for (const MemberInfo* a : receivers) {
        for (const MemberInfo* b : sources) {
            if (a->Name != b->Name) continue;
            try {
                if (TryCopy(*a, lhs, *b, rhs)) break;
            } catch (const std::exception&) {
                // A member that cannot be carried over keeps its value; the next
                // same-named source member, if any, gets its chance.
            }
        }
    }
}

void Reflection::AssignMemberValues(Object* lhs, Object* rhs, int flags) {
    AssignProperties(lhs, rhs, flags);
    AssignFields(lhs, rhs, flags);
}

void Reflection::AssignProperties(Object* lhs, Object* rhs, int flags) {
    AssignBetween(lhs, rhs, flags, true);
}

void Reflection::AssignFields(Object* lhs, Object* rhs, int flags) {
    AssignBetween(lhs, rhs, flags, false);
}

void Reflection::AssignMemberValuesByJsonObject(Object* lhs, const JsonToken* token, int flags) {
    AssignPropertiesByJsonObject(lhs, token, flags);
    AssignFieldsByJsonObject(lhs, token, flags);
}

void Reflection::AssignPropertiesByJsonObject(Object* lhs, const JsonToken* token, int flags) {
    AssignFromJson(lhs, token, flags, true);
}

void Reflection::AssignFieldsByJsonObject(Object* lhs, const JsonToken* token, int flags) {
    AssignFromJson(lhs, token, flags, false);
}

std::vector<const MemberInfo*> Reflection::GetMemberInfos(const TypeInfo& type, int flags) {
    std::vector<const MemberInfo*> members = Select(type, false, flags);
    for (const MemberInfo* property : Select(type, true, flags)) members.push_back(property);
    return members;
}

std::any Reflection::GetField(Object* obj, std::string_view fieldName, int flags) {
    if (obj == nullptr) ThrowNullReference();
    return GetField(RegisteredTypeOf(*obj), obj, fieldName, flags);
}

std::any Reflection::GetField(const TypeInfo& type, Object* obj, std::string_view fieldName, int flags) {
    const MemberInfo* field = FindMember(type, fieldName, false, flags);
    return field != nullptr ? Read(*field, obj) : std::any();
}

void Reflection::SetField(Object* obj, std::string_view fieldName, const std::any& value, int flags) {
    if (obj == nullptr) ThrowNullReference();
    SetField(RegisteredTypeOf(*obj), obj, fieldName, value, flags);
}

void Reflection::SetField(const TypeInfo& type, Object* obj, std::string_view fieldName,
                          const std::any& value, int flags) {
    if (const MemberInfo* field = FindMember(type, fieldName, false, flags)) Write(*field, obj, value);
}

std::any Reflection::GetValue(const MemberInfo* member, Object* obj, int32_t index) {
    if (member == nullptr) return {};
    std::any value = Read(*member, obj);
    if (index == NoIndex) return value;
    if (member->Collection == nullptr || !value.has_value()) return {};
    const CollectionAccess& collection = *member->Collection;
    if (InRange(collection, value, index)) return collection.GetAt(value, index);
    if (collection.Kind == CollectionKind::Array) ThrowArrayIndex(index);
    return {};
}

void Reflection::SetValue(const MemberInfo* member, Object* obj, const std::any& value, int32_t index) {
    if (member == nullptr) return;
    if (index == NoIndex) {
        Write(*member, obj, value);
        return;
    }
    std::any current = Read(*member, obj);
    // Only a collection changes; any other value would be written back as it was read.
    if (!current.has_value() || member->Collection == nullptr) return;
    const CollectionAccess& collection = *member->Collection;
    if (!InRange(collection, current, index)) {
        if (collection.Kind == CollectionKind::Array) ThrowArrayIndex(index);
        return;
    }
    collection.SetAt(current, index, value);
    Write(*member, obj, current);
}

std::any Reflection::PropertyValue(Object* obj, const std::string& name) {
    if (obj == nullptr) ThrowNullReference();
    const MemberInfo* property = FindMember(RegisteredTypeOf(*obj), name, true, PublicInstance);
    return property != nullptr ? Read(*property, obj) : std::any();
}

int32_t Reflection::MaxNumber(const TypeInfo& type, std::string_view name) {
    // Every trailing digit goes, and nothing before them.
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
    int32_t count = 0;
    while (count < INT32_MAX &&
           FindMember(type, std::string(name) + std::to_string(count + 1), true, PublicInstance) != nullptr)
        ++count;
    return count;
}

bool Reflection::IsList(std::string_view typeFullName) {
    return typeFullName.substr(0, TypeNames::ListOfOne.size()) == TypeNames::ListOfOne;
}

bool Reflection::IsPrimitive(std::type_index type) {
    return TypeNames::IsPrimitive(type);
}

void Reflection::CopyFieldInstance(Object* lhs, Object* rhs) {
    CopyMembers(lhs, rhs, false, InstanceMembers);
}
void Reflection::CopyFieldStatic(Object* lhs, Object* rhs) {
    CopyMembers(lhs, rhs, false, StaticMembers);
}
void Reflection::CopyPropertyInstance(Object* lhs, Object* rhs) {
    CopyMembers(lhs, rhs, true, InstanceMembers);
}
void Reflection::CopyPropertyStatoc(Object* lhs, Object* rhs) {
    CopyMembers(lhs, rhs, true, StaticMembers);
}

}  // namespace Kiro::KiroSystem
