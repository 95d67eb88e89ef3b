#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/interface/ICommunityEvent.h"
#include "platform/interface/Trace.h"

namespace Kiro::App {

template <class T>
struct CommunityDispatcher;

// The event pool of one frame buffer and one calling time: objects of every
// type in the order their entries were first made. Entries are never removed;
// a released object is reused by the next post of its type.
class CommunityEventContainer {
public:
    std::vector<std::unique_ptr<ICommunityEvent>> CommunityEvents;

    // The object for a new post of T: the first empty entry or released T,
    // else a new one at the end; marked in use, with T's hash, order 0 and T's
    // dispatcher. The caller then sets every payload field.
    template <class T>
    T& Take() {
        T* taken = nullptr;
        for (size_t i = 0; i < CommunityEvents.size() && !taken; ++i) {
            std::unique_ptr<ICommunityEvent>& entry = CommunityEvents[i];
            if (!entry) {
                entry = std::make_unique<T>();
                taken = static_cast<T*>(entry.get());
            } else if (entry->Hash == T::TypeHash && !entry->IsUsing) {
                // Only T's own objects carry T's hash.
                taken = static_cast<T*>(entry.get());
            }
        }
        if (!taken) {
            CommunityEvents.push_back(std::make_unique<T>());
            taken = static_cast<T*>(CommunityEvents.back().get());
        }
        taken->IsUsing = true;
        taken->Hash = T::TypeHash;
        taken->Order = 0;
        taken->Call = CommunityDispatcher<T>::Make();
        Platform::TraceEvent("bus-post", T::TypeName);
        return *taken;
    }
};

// One frame buffer: a container per calling time, indexed by the row number of
// K::App::CommunityCallingTime (BeforeUpdate 0, AfterUpdate 1).
using CommunityEventContainers = std::array<CommunityEventContainer, 2>;

}  // namespace Kiro::App
