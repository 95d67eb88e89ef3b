#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/interface/CommunityDelegate.h"
#include "base/interface/Exceptions.h"

namespace Kiro::App {

// The handlers of one event type, in registration order. An unregistered
// handler leaves an empty entry in place: the list never shrinks and empty
// entries are not reused, so a handler added or removed during a delivery
// neither shifts nor repeats any other.
class CommunityDelegateContainer {
public:
    bool IsSorted = false;
    int32_t Hash = 0;
    std::vector<std::optional<CommunityDelegate>> CommunityDelegates;

    // Hands the event to every handler in order, without a guard: an exception
    // from a handler ends this event's delivery. A handler appended during the
    // delivery is called for the same event. A handler whose component has been
    // destroyed without unregistering is passed over: its memory is gone, and the
    // handlers after it still get the event.
    template <class T>
    void Deliver(T& e) const {
        for (size_t i = 0; i < CommunityDelegates.size(); ++i) {
            const std::optional<CommunityDelegate> entry = CommunityDelegates[i];
            if (!entry) continue;
            if (!entry->Call)
                throw NullReferenceException("Object reference not set to an instance of an object.");
            if (!entry->Call.TargetAlive()) continue;
            if (entry->Type.TypeHash != T::TypeHash)
                throw InvalidCastException("Unable to cast a handler of another event type to a handler of " +
                                           std::string(T::TypeName) + ".");
            entry->Call(e);
        }
    }
};

}  // namespace Kiro::App
