#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// A component that takes the events an animator's clips raise. When the play head
// reaches an event, the animator calls OnAnimationEvent on every receiver among
// the components of its own object, in component order; each answers whether it
// knows the function. An event that no receiver knows is reported once per
// animator and function name. An exception thrown by a receiver is logged and
// the animation goes on.
//
// A receiver may do anything from the call, even set the animator's parameters,
// play another state or destroy the object; the animator stops the rest of its
// step when its state was changed under it or it is going away.
//
// Implement it next to Component:
//   bool OnAnimationEvent(std::string_view function, int32_t argument) override {
//       if (function != "AnimationEvent") return false;
//       AnimationEvent(argument);
//       return true;
//   }
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    virtual bool OnAnimationEvent(std::string_view functionName, int32_t intParameter) = 0;
};

}  // namespace Platform
