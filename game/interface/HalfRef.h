#pragma once

#include "platform/interface/Ref.h"

namespace Kiro::Game {

// What a callback that arrives later (an advertisement's outcome, the analytics service's readiness, a score
// report's completion) holds instead of its half: it reaches the hand-written half Half of the component X
// only while X lives, and then the half X holds at that moment. Null once X is destroyed, so an answer of the
// outside service never reaches a half that is gone.
template <class X, class Half>
class HalfRef {
public:
    HalfRef() = default;
    explicit HalfRef(X* component) : _component(component) {}

    Half* Get() const {
        X* component = _component.Get();
        return component == nullptr ? nullptr : dynamic_cast<Half*>(component->Custom());
    }

private:
    Platform::Ref<X> _component;
};

}  // namespace Kiro::Game
