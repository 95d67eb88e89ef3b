#include "platform/interface/LiveObject.h"

#include "platform/interface/Ref.h"

namespace Platform {
namespace Detail {
namespace {

struct HandleTable {
    std::vector<HandleSlot> Slots = std::vector<HandleSlot>(1);
    std::vector<uint32_t> Free;
};

// Never destroyed: objects that outlive static destruction (the default scene)
// still release their slots safely.
HandleTable& Table() {
    static HandleTable* table = new HandleTable();
    return *table;
}

}  // namespace

std::vector<HandleSlot>& HandleSlots() {
    return Table().Slots;
}

}  // namespace Detail

LiveObject::LiveObject() {
    Detail::HandleTable& table = Detail::Table();
    if (!table.Free.empty()) {
        _handleIndex = table.Free.back();
        table.Free.pop_back();
    } else {
        _handleIndex = static_cast<uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
    }
    Detail::HandleSlot& slot = table.Slots[_handleIndex];
    slot.Target = this;
    _handleGeneration = slot.Generation;
}

LiveObject::~LiveObject() {
    Detail::HandleTable& table = Detail::Table();
    Detail::HandleSlot& slot = table.Slots[_handleIndex];
    slot.Target = nullptr;
    // Generation 0 is what a default handle carries; skip it when the counter wraps.
    if (++slot.Generation == 0) slot.Generation = 1;
    table.Free.push_back(_handleIndex);
}

void ThrowMissingReference() {
    throw MissingReferenceException("The object behind this reference has been destroyed");
}

}  // namespace Platform
