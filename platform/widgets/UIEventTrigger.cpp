#include "platform/interface/UIEventTrigger.h"

#include "platform/interface/Ref.h"

namespace Platform {

UIEventTrigger::Entry& UIEventTrigger::AddEntry(UIEventTriggerType eventId) {
    Entry& entry = _triggers.emplace_back();
    entry.EventId = eventId;
    return entry;
}

bool UIEventTrigger::AcceptsDrag() const {
    for (const Entry& entry : _triggers) {
        if (entry.EventId == UIEventTriggerType::BeginDrag || entry.EventId == UIEventTriggerType::Drag ||
            entry.EventId == UIEventTriggerType::EndDrag) {
            return true;
        }
    }
    return false;
}

void UIEventTrigger::Run(UIEventTriggerType eventId, UIPointerEventData& data) {
    // By index: a listener may add entries, which join at the end and run in the next event.
    // A listener may also destroy the trigger: then the rest is not run.
    const Ref<UIEventTrigger> self(this);
    const size_t count = _triggers.size();
    for (size_t i = 0; self && i < count; ++i) {
        if (_triggers[i].EventId == eventId) _triggers[i].Callback.Invoke(data);
    }
}

}  // namespace Platform
