#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Exceptions.h"
#include "base/interface/ILocalization.h"

namespace Kiro::App {

// The pieces every generated constant table shares. A table is a closed,
// numbered list of named rows: its facade and extension class call callables
// that its binder binds by name, at the table's first use, to the static
// functions of its implementation class in the layer's generated assembly.
// The generated code holds the rows; the rules common to all tables are here.
class ConstantTable {
public:
    ConstantTable() = delete;

    // Tables bind public static functions.
    static constexpr int BindingFlags = KiroSystem::Static | KiroSystem::Public;

    // One entry of a table's names in ordinal order, for the lookup by name.
    template <class E>
    struct NamedRow {
        std::string_view Name;
        E Value;
    };

    // Calls a bound callable. One that could not be bound (a function of
    // another signature) is empty, and every call through it fails.
    template <class R, class... Params, class... Args>
    static R Call(const std::function<R(Params...)>& fn, Args&&... args) {
        if (!fn) throw NullReferenceException("Object reference not set to an instance of an object.");
        return fn(std::forward<Args>(args)...);
    }

    template <class T>
    static T& Deref(const std::unique_ptr<T>& object) {
        if (!object) throw NullReferenceException("Object reference not set to an instance of an object.");
        return *object;
    }

    // The row of exactly that name (ordinal, case-sensitive, whole text), else
    // None. rows is sorted by name; a null name is the empty view and matches nothing.
    template <class E, size_t N>
    static E FindByName(const NamedRow<E> (&rows)[N], std::string_view name) {
        const NamedRow<E>* end = rows + N;
        const NamedRow<E>* it = std::lower_bound(
            rows, end, name, [](const NamedRow<E>& row, std::string_view key) { return row.Name < key; });
        return it != end && it->Name == name ? it->Value : E::None;
    }

    // The name of position index, formatted at its first request and then the
    // same text object on every call. The cache is made with one entry per
    // position at the first call; a position outside the table fails and
    // stores nothing.
    template <size_t N>
    static const std::string& CachedName(std::unique_ptr<std::optional<std::string>[]>& cache, int32_t index,
                                         const std::string_view (&names)[N]) {
        if (!cache) cache = std::make_unique<std::optional<std::string>[]>(N);
        if (index < 0 || static_cast<size_t>(index) >= N)
            throw IndexOutOfRangeException("Index was outside the bounds of the array.");
        std::optional<std::string>& entry = cache[static_cast<size_t>(index)];
        if (!entry) entry.emplace(names[index]);
        return *entry;
    }

    // Makes the text store of a text table from its class in the store assembly.
    // A missing class fails; a class that is no text store gives an empty store.
    static std::unique_ptr<KiroSystem::ILocalization> CreateTextStore(
        const KiroSystem::LoadedAssembly& assembly, std::string_view className) {
        std::unique_ptr<KiroSystem::Object> object = assembly.CreateInstance(className);
        if (!object)
            throw NullReferenceException("The text store " + std::string(className) +
                                         " is not in the assembly " + assembly.Name() + ".");
        auto* store = dynamic_cast<KiroSystem::ILocalization*>(object.get());
        if (store == nullptr) return nullptr;
        object.release();
        return std::unique_ptr<KiroSystem::ILocalization>(store);
    }
};

}  // namespace Kiro::App
