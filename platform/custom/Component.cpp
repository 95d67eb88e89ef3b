/*
 * Answers a component's questions about name, transform and activity through its owner object, and
 * passes its routine calls on to Routines(). Transform and Name need an owner, while SetEnabled,
 * IsActiveAndEnabled and IsDestroying also work without one.
 */
#include "platform/interface/Component.h"

#include <typeinfo>

#include "platform/interface/GameObject.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/PlatformLog.h"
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
    // Stored before SyncEnabled, so the scene finds the new state on the component.
    _enabled = enabled;
    if (_owner) _owner->OwnerScene().SyncEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner && _owner->ActiveInHierarchy();
}

bool Component::IsDestroying() const {
    // Destruction counts from the moment it is queued, and an owner being destroyed counts too.
    return _destroyQueued || _destroyed || (_owner && _owner->IsDestroying());
}

std::string Component::TypeName() const {
    return TypeDisplayName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A routine of a hidden object would be ended by the next activation change
    // anyway; refusing it here makes the mistake visible at the call.
    if (IsDestroying() || !Owner().ActiveInHierarchy()) {
        Log(LogSeverity::Warning, "StartRoutine: " + TypeName() + " on '" + Owner().HierarchyPath() +
                                      "' is inactive or being destroyed; the routine is not started");
        return {};
    }
    // The component is passed along with the routine, and StopAllRoutines later names the same
    // pointer.
    return Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Routines().StopAll(this);
}

}  // namespace Platform
