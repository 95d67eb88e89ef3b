#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "app/interface/Delegate.h"
#include "app/interface/ICommunityEvent.h"

namespace Kiro::App {

// The event type of a registration: its short name and that name's hash.
struct CommunityEventType {
    std::string_view TypeName;
    int32_t TypeHash = 0;

    template <class T>
    static constexpr CommunityEventType Of() {
        return {T::TypeName, T::TypeHash};
    }
    friend bool operator==(const CommunityEventType&, const CommunityEventType&) = default;
};

// A handler of one event type, seen by the bus through the event base. Two
// handlers compare equal when they name the same method of the same object.
using CommunityHandler = Delegate<void(ICommunityEvent&)>;

namespace Inner {

template <class T, auto Method, class C>
void TypedHandlerThunk(void* target, ICommunityEvent& e) {
    (static_cast<C*>(target)->*Method)(static_cast<T&>(e));
}

template <class T, auto Function>
void TypedFunctionThunk(void*, ICommunityEvent& e) {
    Function(static_cast<T&>(e));
}

}  // namespace Inner

// The handler `Method` of `target` for events of type T (a method taking a T&
// or a const T&). The dispatcher of T hands its events over as T.
template <class T, auto Method, class C>
CommunityHandler MakeCommunityHandler(C* target) {
    Platform::Ref<Platform::LiveObject> live;
    bool tracksLive = false;
    if constexpr (std::is_base_of_v<Platform::LiveObject, C>) {
        live = Platform::Ref<Platform::LiveObject>(static_cast<Platform::LiveObject*>(target));
        tracksLive = true;
    }
    return CommunityHandler::FromThunk(static_cast<void*>(target), &Inner::TypedHandlerThunk<T, Method, C>,
                                       live, tracksLive);
}

// The same for a free or static function taking a T&.
template <class T, auto Function>
CommunityHandler MakeCommunityHandler() {
    return CommunityHandler::FromThunk(nullptr, &Inner::TypedFunctionThunk<T, Function>);
}

// One registration: the event type, an order that is stored and used for no
// ordering, and the handler.
struct CommunityDelegate {
    CommunityEventType Type;
    int32_t Order = 0;
    CommunityHandler Call;

    CommunityDelegate() = default;
    CommunityDelegate(CommunityEventType type, int32_t order, CommunityHandler call)
        : Type(type), Order(order), Call(call) {}

    // The usual registration: `Method` of `target` for events of type T.
    template <class T, auto Method, class C>
    static CommunityDelegate Of(C* target, int32_t order = 0) {
        return CommunityDelegate(CommunityEventType::Of<T>(), order, MakeCommunityHandler<T, Method>(target));
    }
};

}  // namespace Kiro::App
