#pragma once

#include <string>

#include "platform/interface/LiveObject.h"

namespace Platform {

class GameObject;
class RectTransform;
class TemplateProperties;

// Base of everything attached to a scene object. The runtime calls the virtual
// members below, each guarded: an exception that escapes one is logged with the
// component's type and the runtime goes on.
//
// Life of a component:
//   Awake          once, synchronously inside AddComponent or Instantiate (after the
//                  whole template tree exists), whether or not the object is active.
//   OnEnable       whenever it becomes enabled with its object active in the
//                  hierarchy (first right after Awake); OnDisable on the way back.
//   Start          once, at the beginning of the first frame in which it is active
//                  and enabled; so a component made during a frame starts in the next.
//   FixedUpdate, Update, LateUpdate
//                  each frame, only after Start, only while active and enabled, and
//                  never once Destroy has been asked for it or its object.
//   OnApplicationPause(bool)
//                  when the application is paused (true) and resumed (false), for
//                  active and enabled components.
//   OnDestroy      once, when it or its object is destroyed (after OnDisable when
//                  it was enabled). The memory goes only after every OnDestroy of the
//                  destroyed subtree has run.
// Do cleanup in OnDestroy, not in the destructor: by then the owner may be gone.
class Component : public LiveObject {
public:
    ~Component() override = default;

    GameObject& Owner() const { return *_owner; }
    RectTransform& Transform() const;
    // The owner's name.
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }
    // Destroy was asked for this component or an object above it; it gets no more frame calls.
    bool IsDestroying() const;
    // The C++ class name, as the logs show it.
    std::string TypeName() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}
    // Called by Instantiate with the component's template properties, after the
    // whole tree exists and before any Awake of it.
    virtual void LoadProperties(const TemplateProperties& properties) { (void)properties; }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // OnEnable ran last (no OnDisable since): keeps the two strictly alternating.
    bool _enableNotified = false;
    bool _destroyQueued = false;
    bool _destroyingNow = false;
    bool _destroyed = false;
};

}  // namespace Platform
