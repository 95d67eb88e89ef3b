/*
 * Turns C++ types into the full type names and assembly names that the registry works with. Fixed
 * tables answer for built-in types, while other types are looked up in the process-wide
 * AssemblyRegistry, with the demangled C++ name as the fallback. Generic joins names already
 * resolved into the name of a constructed generic type. Answers for registered types depend on
 * which assemblies are loaded at the time of the call.
 */
#include "base/interface/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/DateTime.h"

namespace Kiro::KiroSystem::TypeNames {

// Matches exact types only: plain char is distinct from int8_t and uint8_t, so it gives nullopt.
std::optional<std::string_view> BuiltIn(std::type_index type) {
    struct Entry {
        std::type_index Type;
        std::string_view Name;
    };
    static const Entry s_entries[] = {
        {typeid(bool), Boolean},       {typeid(int8_t), SByte},
        {typeid(uint8_t), Byte},       {typeid(char16_t), Char},
        {typeid(int16_t), Int16},      {typeid(uint16_t), UInt16},
        {typeid(int32_t), Int32},      {typeid(uint32_t), UInt32},
        {typeid(int64_t), Int64},      {typeid(uint64_t), UInt64},
        {typeid(float), Single},       {typeid(double), Double},
        {typeid(std::string), String}, {typeid(KiroSystem::DateTime), DateTime},
    };
    for (const Entry& e : s_entries) {
        if (e.Type == type) return e.Name;
    }
    return std::nullopt;
}

// Narrower than BuiltIn's table: int8_t, uint8_t, char16_t, std::string and DateTime give false
// here.
bool IsPrimitive(std::type_index type) {
    static const std::type_index s_primitives[] = {
        typeid(bool),    typeid(int16_t),  typeid(uint16_t), typeid(int32_t), typeid(uint32_t),
        typeid(int64_t), typeid(uint64_t), typeid(float),    typeid(double),
    };
    for (const std::type_index& p : s_primitives) {
        if (p == type) return true;
    }
    return false;
}

// Definition "Foo" with arguments A from X and B from Y gives "Foo`2[[A, X],[B, Y]]"; the brackets
// around each argument keep the comma before its assembly apart from the comma between arguments.
std::string Generic(std::string_view definition, const std::vector<Argument>& arguments) {
    std::string name(definition);
    name += '`';
    name += std::to_string(arguments.size());
    name += '[';
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) name += ',';
        name += '[';
        name += arguments[i].FullName;
        name += ", ";
        name += arguments[i].Assembly;
        name += ']';
    }
    name += ']';
    return name;
}

namespace {

// "Kiro::Foo::Bar" for a type no assembly registers, with "." between scopes.
std::string CppName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete. On
    // failure the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon of the pair; a single colon is copied as it is.
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

std::string RegisteredFullName(std::type_index type) {
    if (const TypeInfo* info = AssemblyRegistry::Process().FindType(type)) return info->FullName();
    return CppName(type);
}

// Makes the same lookup as RegisteredFullName, so both describe the same registered entry; an
// unregistered type is assigned to RuntimeAssembly.
std::string RegisteredAssembly(std::type_index type) {
    if (const TypeInfo* info = AssemblyRegistry::Process().FindType(type)) return info->AssemblyName();
    return std::string(RuntimeAssembly);
}

}  // namespace Kiro::KiroSystem::TypeNames
