#include "base/interface/Reflection.h"

#include <any>
#include <exception>
#include <string>
#include <vector>

#include "base/interface/Exceptions.h"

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
    const TypeInfo* type = AssemblyRegistry::Process().FindTypeOf(obj);
    if (type == nullptr) {
        throw InvalidOperationException(std::string("No loaded assembly registers the class ") +
                                        typeid(obj).name() + ".");
    }
    return *type;
}

std::vector<const MemberInfo*> Select(const TypeInfo& type, bool properties, int flags) {
    std::vector<const MemberInfo*> selected;
    for (const MemberInfo& member : type.Members()) {
        if (member.IsProperty == properties && MatchesFlags(FlagsOf(member), flags))
            selected.push_back(&member);
    }
    return selected;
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
