#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
// is called from the next call on. A listener may even destroy the widget that
// owns the list: the call in progress finishes on the list's own storage.
// Main thread only.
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
        if (!_state) _state = std::make_shared<State>();
        State& s = *_state;
        const ListenerId id = ++s.NextId;
        // While the list runs its entries must not move: the running listener lives in one.
        (s.Running > 0 ? s.Added : s.Entries).push_back({id, std::move(listener), false});
        return id;
    }
    // True when the listener was there.
    bool RemoveListener(ListenerId id) {
        if (!_state) return false;
        for (auto* list : {&_state->Entries, &_state->Added}) {
            for (auto& entry : *list) {
                if (entry.Id != id || entry.Removed) continue;
                entry.Removed = true;
                _state->HasRemoved = true;
                _state->Settle();
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        if (!_state) return;
        for (auto* list : {&_state->Entries, &_state->Added}) {
            for (auto& entry : *list) entry.Removed = true;
        }
        _state->HasRemoved = true;
        _state->Settle();
    }
    size_t ListenerCount() const {
        if (!_state) return 0;
        size_t n = 0;
        for (const auto* list : {&_state->Entries, &_state->Added}) {
            for (const auto& entry : *list) n += entry.Removed ? 0 : 1;
        }
        return n;
    }

    void Invoke(Args... args) {
        if (!_state) return;
        // Held for the call: the owner may go while a listener runs.
        const std::shared_ptr<State> state = _state;
        ++state->Running;
        const size_t count = state->Entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (state->Entries[i].Removed) continue;
            const Listener& call = state->Entries[i].Call;
            GuardedCall(std::string_view("UIEvent listener"), [&] { call(args...); });
        }
        --state->Running;
        state->Settle();
    }

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
        bool Removed;
    };
    struct State {
        std::vector<Entry> Entries;
        std::vector<Entry> Added;
        ListenerId NextId = 0;
        int Running = 0;
        bool HasRemoved = false;

        void Settle() {
            if (Running > 0) return;
            if (!Added.empty()) {
                for (auto& entry : Added) Entries.push_back(std::move(entry));
                Added.clear();
            }
            if (!HasRemoved) return;
            std::erase_if(Entries, [](const Entry& e) { return e.Removed; });
            HasRemoved = false;
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace Platform
