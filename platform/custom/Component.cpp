#include "platform/interface/Component.h"

#include <typeinfo>

#include "platform/interface/GameObject.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/Scene.h"

namespace Platform {

RectTransform& Component::Transform() const {
    return _owner->Transform();
}

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_owner) _owner->OwnerScene().SyncEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner && _owner->ActiveInHierarchy();
}

bool Component::IsDestroying() const {
    return _destroyQueued || _destroyed || (_owner && _owner->IsDestroying());
}

std::string Component::TypeName() const {
    return TypeDisplayName(typeid(*this));
}

}  // namespace Platform
