#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/interface/Component.h"

namespace Platform {

// Factories of components by type name: how templates and
// `GameObject::AddComponent(typeName)` make components they only know by name.
// Filled by explicit registration calls at start-up (self-registering globals in
// a static library would be dropped by the linker).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Process();

    // Registers or replaces the factory of `typeName`; true when the name was new.
    bool Register(std::string typeName, Factory factory);
    template <class T>
    bool Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "Register<T> needs T derived from Component");
        return Register(std::move(typeName), [] { return std::unique_ptr<Component>(new T()); });
    }
    bool Unregister(std::string_view typeName);
    bool Contains(std::string_view typeName) const;
    // A new component, not attached to anything; null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace Platform
