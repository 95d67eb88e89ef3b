/*
 * Maps type names to factories in one process-wide table, from which Create builds components by
 * name.
 */
#include "platform/interface/ComponentRegistry.h"

namespace Platform {

ComponentRegistry& ComponentRegistry::Process() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Register(std::string typeName, Factory factory) {
    auto [it, added] = _factories.insert_or_assign(std::move(typeName), std::move(factory));
    (void)it;
    // False means the name was taken; the new factory has replaced the old one all the same.
    return added;
}

bool ComponentRegistry::Unregister(std::string_view typeName) {
    auto it = _factories.find(typeName);
    if (it == _factories.end()) return false;
    _factories.erase(it);
    return true;
}

bool ComponentRegistry::Contains(std::string_view typeName) const {
    return _factories.find(typeName) != _factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = _factories.find(typeName);
    // An empty factory under a known name also gives null, though Contains reports that name.
    if (it == _factories.end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace Platform
