#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/interface/CommunityCatalogue.h"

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
        constexpr size_t slot = static_cast<size_t>(CommunityCatalogue::SlotOfType<T>());
        T* taken = nullptr;
        // Every T before the type's search start is in use, and entries are never
        // emptied, so the walk may begin there: the first fitting entry is the same,
        // and a frame of n posts costs n steps instead of n squared.
        size_t i = _searchFrom[slot];
        for (; i < CommunityEvents.size() && !taken; ++i) {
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
            i = CommunityEvents.size();
        }
        _searchFrom[slot] = static_cast<uint32_t>(i);
        taken->IsUsing = true;
        taken->Hash = T::TypeHash;
        taken->Order = 0;
        taken->Call = CommunityDispatcher<T>::Make();
        Platform::TraceEvent("bus-post", T::TypeName);
        return *taken;
    }

    // Frees every event for reuse; the objects stay in their entries.
    void ReleaseAll() {
        for (const std::unique_ptr<ICommunityEvent>& e : CommunityEvents) {
            if (e) e->IsUsing = false;
        }
        _searchFrom.fill(0);
    }

    // Entries were moved (sorted): the walks begin at the start again.
    void Reordered() { _searchFrom.fill(0); }

private:
    // Per event slot: where a post's walk for a free object of that type begins.
    std::array<uint32_t, CommunityCatalogue::CommunityLength> _searchFrom{};
};

// One frame buffer: a container per calling time, indexed by the row number of
// K::App::CommunityCallingTime (BeforeUpdate 0, AfterUpdate 1).
using CommunityEventContainers = std::array<CommunityEventContainer, 2>;

}  // namespace Kiro::App
