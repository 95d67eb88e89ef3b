#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/interface/LiveObject.h"
#include "platform/interface/Ref.h"

namespace Kiro::App {

template <class Sig>
class Delegate;

// A callback that names its target object and its method, so that two callbacks
// made separately for the same method of the same object compare equal: the
// update lists and the event bus remove registrations by such a comparison.
//
// It is trivially copyable, so lists of delegates may be walked while the
// callbacks themselves register or remove entries: the walker copies an entry
// and calls the copy.
//
// A target that is a scene object or component is also tracked by a weak
// handle: calling a delegate whose live target has been destroyed throws
// Platform::MissingReferenceException instead of touching freed memory, and a
// new object that happens to reuse the old address never equals the old target.
//
//     auto update = Delegate<void()>::Of<&Mover::Tick>(mover);
//     auto handler = Delegate<void(Event&)>::Of<&Screen::OnEvent>(screen);
//     auto plain = Delegate<void()>::Of<&FreeFunction>();
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Thunk = R (*)(void*, Args...);

    Delegate() = default;

    // A member function of an object.
    template <auto Method, class C>
    static Delegate Of(C* target) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Of<&C::Method>(object)");
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(target));
        d._thunk = &MemberThunk<Method, C>;
        if constexpr (std::is_base_of_v<Platform::LiveObject, C>) {
            d._live = Platform::Ref<Platform::LiveObject>(
                const_cast<Platform::LiveObject*>(static_cast<const Platform::LiveObject*>(target)));
            d._tracksLive = true;
        }
        return d;
    }

    // A free or static function.
    template <auto Function>
    static Delegate Of() {
        static_assert(!std::is_member_function_pointer_v<decltype(Function)>, "Of<&Function>()");
        Delegate d;
        d._thunk = &FreeThunk<Function>;
        return d;
    }

    // Made from a thunk of one's own, for adapters that convert arguments (the bus's
    // typed handlers). The thunk is the method's identity.
    static Delegate FromThunk(void* target, Thunk thunk, Platform::Ref<Platform::LiveObject> live = {},
                              bool tracksLive = false) {
        Delegate d;
        d._target = target;
        d._thunk = thunk;
        d._live = live;
        d._tracksLive = tracksLive;
        return d;
    }

    explicit operator bool() const { return _thunk != nullptr; }
    // The target still stands (always true for a target that is not a live object).
    bool TargetAlive() const { return !_tracksLive || static_cast<bool>(_live); }
    void* Target() const { return _target; }

    R operator()(Args... args) const {
        if (!_thunk) throw Platform::MissingReferenceException("The delegate has no method.");
        if (!TargetAlive())
            throw Platform::MissingReferenceException("The object of the delegate has been destroyed.");
        return _thunk(_target, std::forward<Args>(args)...);
    }

    // Same target object and same method.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._thunk == b._thunk && a._target == b._target && a._tracksLive == b._tracksLive &&
               a._live.RawIndex() == b._live.RawIndex() && a._live.RawGeneration() == b._live.RawGeneration();
    }

private:
    template <auto Method, class C>
    static R MemberThunk(void* target, Args... args) {
        return (static_cast<C*>(target)->*Method)(std::forward<Args>(args)...);
    }
    template <auto Function>
    static R FreeThunk(void*, Args... args) {
        return Function(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Thunk _thunk = nullptr;
    Platform::Ref<Platform::LiveObject> _live;
    bool _tracksLive = false;
};

// The callback of the update lists: no arguments, no result.
using Action = Delegate<void()>;

}  // namespace Kiro::App
