#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/interface/GuardedCall.h"

namespace Platform {

// A list of listeners that a widget calls when something happens to it: a
// button's click, a slider's new value. Listeners are called in the order they
// were added, each guarded, so one that throws is logged and the others still
// run. Listeners may add and remove listeners while the list is being called:
// a removed one is not called again, even later in the same call; an added one
// is called from the next call on. Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UIEvent() = default;
    // A widget copied from a template starts without the original's listeners.
    UIEvent(const UIEvent&) : UIEvent() {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;

    // The id removes it again. An empty function is not added (id 0).
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = ++_nextId;
        // While the list runs its entries must not move: the running listener lives in one.
        (_running > 0 ? _added : _entries).push_back({id, std::move(listener), false});
        return id;
    }
    // True when the listener was there.
    bool RemoveListener(ListenerId id) {
        for (auto* list : {&_entries, &_added}) {
            for (auto& entry : *list) {
                if (entry.Id != id || entry.Removed) continue;
                entry.Removed = true;
                _hasRemoved = true;
                Settle();
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto* list : {&_entries, &_added}) {
            for (auto& entry : *list) entry.Removed = true;
        }
        _hasRemoved = true;
        Settle();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto* list : {&_entries, &_added}) {
            for (const auto& entry : *list) n += entry.Removed ? 0 : 1;
        }
        return n;
    }

    void Invoke(Args... args) {
        ++_running;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (_entries[i].Removed) continue;
            const Listener& call = _entries[i].Call;
            GuardedCall(std::string_view("UIEvent listener"), [&] { call(args...); });
        }
        --_running;
        Settle();
    }

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
        bool Removed;
    };

    void Settle() {
        if (_running > 0) return;
        if (!_added.empty()) {
            for (auto& entry : _added) _entries.push_back(std::move(entry));
            _added.clear();
        }
        if (!_hasRemoved) return;
        std::erase_if(_entries, [](const Entry& e) { return e.Removed; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    ListenerId _nextId = 0;
    int _running = 0;
    bool _hasRemoved = false;
};

}  // namespace Platform
