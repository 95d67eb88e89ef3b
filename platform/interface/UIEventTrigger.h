#pragma once

#include <deque>

#include "platform/interface/Component.h"
#include "platform/interface/UIEvent.h"
#include "platform/interface/UIEventHandlers.h"

namespace Platform {

enum class UIEventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Pointer events of any graphic as listener lists: add an entry for a kind of
// event and listen to it. The entries of a kind are called in the order they
// were added. It takes drags only while it has an entry for a drag event, so
// a trigger for presses inside a scroll view leaves dragging to the view.
// The handlers are virtual, so a derived trigger can pass events elsewhere.
class UIEventTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    struct Entry {
        UIEventTriggerType EventId = UIEventTriggerType::PointerDown;
        UIEvent<UIPointerEventData&> Callback;
    };

    // A new entry at the end of the list.
    Entry& AddEntry(UIEventTriggerType eventId);
    std::deque<Entry>& Triggers() { return _triggers; }

    void OnPointerDown(UIPointerEventData& data) override { Run(UIEventTriggerType::PointerDown, data); }
    void OnPointerUp(UIPointerEventData& data) override { Run(UIEventTriggerType::PointerUp, data); }
    void OnPointerClick(UIPointerEventData& data) override { Run(UIEventTriggerType::PointerClick, data); }
    void OnBeginDrag(UIPointerEventData& data) override { Run(UIEventTriggerType::BeginDrag, data); }
    void OnDrag(UIPointerEventData& data) override { Run(UIEventTriggerType::Drag, data); }
    void OnEndDrag(UIPointerEventData& data) override { Run(UIEventTriggerType::EndDrag, data); }
    bool AcceptsDrag() const override;

protected:
    // Runs the entries of a kind, in order.
    void Run(UIEventTriggerType eventId, UIPointerEventData& data);

private:
    // A deque: entries stay where they are when one is added, also while one runs.
    std::deque<Entry> _triggers;
};

}  // namespace Platform
