#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/interface/Delegate.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"

namespace Kiro::App {

// One list of the update registry: the callbacks of one point of the frame, at
// most one per component, run in ascending priority (equal priorities in the
// order of their entries) for components that are alive, may update and are
// active in the scene.
//
// Entries are never removed: a removed registration leaves a free entry that the
// next registration takes, so a removal made inside a callback never shifts the
// walk. The list is sorted at the start of the first run after a change, not
// during the run that saw it.
//
// Behaviour is the framework component (KiroBehaviour); it needs CanUpdate() and
// Owner().ActiveInHierarchy().
template <class Behaviour>
class UpdateRegistryList {
public:
    struct UpdateInfo {
        Platform::Ref<Behaviour> KiroBehavior;
        App::Action Action;
        int32_t Priority = 0;
        bool IsUsing = false;
    };

    // The comparison of the sort: x's priority against y's.
    static int32_t SortUpdateEventContainer(const UpdateInfo& x, const UpdateInfo& y) {
        return x.Priority < y.Priority ? -1 : (x.Priority > y.Priority ? 1 : 0);
    }

    void Add(Behaviour* component, App::Action action, int32_t priority) {
        const Platform::Ref<Behaviour> behaviour(component);
        // Free entries name none, and so does a destroyed component: a destroyed one
        // matches a free entry and registers nothing.
        for (const UpdateInfo& entry : _entries) {
            if (entry.KiroBehavior == behaviour) return;
        }
        UpdateInfo* slot = nullptr;
        for (UpdateInfo& entry : _entries) {
            if (!entry.IsUsing) {
                slot = &entry;
                break;
            }
        }
        if (!slot) slot = &_entries.emplace_back();
        slot->Action = action;
        slot->IsUsing = true;
        slot->Priority = priority;
        slot->KiroBehavior = behaviour;
        _isChanged = true;
    }

    void Remove(const App::Action& action) {
        for (UpdateInfo& entry : _entries) {
            if (!entry.IsUsing || !(entry.Action == action)) continue;
            entry = UpdateInfo{};
            _isChanged = true;
            return;
        }
    }

    // Unguarded: an exception from a callback leaves the run, and the entries after
    // it wait for the next run.
    void Run() {
        if (_isChanged) {
            SortStable();
            _isChanged = false;
        }
        // By index, re-reading the size: callbacks may append entries (which this
        // walk reaches) and the vector may move. Each entry is copied before its call.
        for (size_t i = 0; i < _entries.size(); ++i) {
            const UpdateInfo entry = _entries[i];
            Behaviour* behaviour = entry.KiroBehavior.Get();
            if (!behaviour || !entry.IsUsing) continue;
            if (!behaviour->CanUpdate() || !behaviour->Owner().ActiveInHierarchy()) continue;
            entry.Action();
        }
    }

    const std::vector<UpdateInfo>& Entries() const { return _entries; }
    bool IsChanged() const { return _isChanged; }

private:
    // Insertion sort: stable, allocation-free, and the lists hold a handful of entries.
    void SortStable() {
        for (size_t i = 1; i < _entries.size(); ++i) {
            UpdateInfo moving = _entries[i];
            size_t j = i;
            while (j > 0 && SortUpdateEventContainer(moving, _entries[j - 1]) < 0) {
                _entries[j] = _entries[j - 1];
                --j;
            }
            _entries[j] = moving;
        }
    }

    std::vector<UpdateInfo> _entries;
    bool _isChanged = false;
};

}  // namespace Kiro::App
