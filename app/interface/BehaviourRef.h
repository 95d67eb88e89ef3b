#pragma once

#include <cstddef>

#include "app/interface/KiroBehaviour.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/Ref.h"

namespace Kiro::App {

// A weak handle to a framework component whose class may be only declared where
// the handle is declared (the fields of the service holders name the classes of
// every layer without including them). It reads null once the component is
// destroyed. The typed accessors need the complete class where they are used;
// Behaviour() does not.
template <class T>
class BehaviourRef {
public:
    BehaviourRef() = default;
    BehaviourRef(std::nullptr_t) {}
    BehaviourRef(T* target) : _ref(static_cast<KiroBehaviour*>(target)) {}

    // The component, null when never set or destroyed.
    T* Get() const { return static_cast<T*>(_ref.Get()); }
    // The same seen as its base, usable where T is incomplete.
    KiroBehaviour* Behaviour() const { return _ref.Get(); }

    explicit operator bool() const { return _ref.Get() != nullptr; }
    // Throws NullReferenceException when never set, the platform's missing-reference
    // error when the component has been destroyed.
    T* operator->() const {
        KiroBehaviour* target = _ref.Get();
        if (target == nullptr) {
            if (_ref.RawGeneration() == 0)
                throw NullReferenceException("Object reference not set to an instance of an object.");
            Platform::ThrowMissingReference();
        }
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const BehaviourRef& other) const { return _ref == other._ref; }
    bool operator==(std::nullptr_t) const { return _ref.Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { _ref.Reset(); }

    // A handle that names a stand-in of another class, for tests that play a
    // component whose real class they do not link; only Behaviour() may be used.
    static BehaviourRef StandInForTests(KiroBehaviour* standIn) {
        BehaviourRef ref;
        ref._ref = standIn;
        return ref;
    }

private:
    Platform::Ref<KiroBehaviour> _ref;
};

}  // namespace Kiro::App
