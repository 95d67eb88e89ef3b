#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

class LiveObject;

namespace Detail {

// One entry of the process's handle table. A handle names a slot and the
// generation it was taken at; the slot's generation moves on when its object
// dies, so every older handle stops matching instead of pointing at freed memory.
struct HandleSlot {
    LiveObject* Target = nullptr;
    uint32_t Generation = 1;
};

// Slot 0 is never given out: a default handle names it and always reads null.
std::vector<HandleSlot>& HandleSlots();

}  // namespace Detail

// Base of everything a weak handle (`Ref`) can point at: scene objects and
// components. Not copyable: identity is what the handle tracks.
// Main thread only, like the whole scene.
class LiveObject {
public:
    LiveObject();
    virtual ~LiveObject();
    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;

    uint32_t HandleIndex() const { return _handleIndex; }
    uint32_t HandleGeneration() const { return _handleGeneration; }

private:
    uint32_t _handleIndex;
    uint32_t _handleGeneration;
};

}  // namespace Platform
