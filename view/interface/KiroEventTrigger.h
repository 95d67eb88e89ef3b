#pragma once

#include "platform/interface/Ref.h"
#include "platform/interface/UIEventTrigger.h"

namespace Kiro::View {

class ScrollGrowItems;

// The event trigger of a row's button inside a recycling list: pointer-down
// runs its own entries (so the button reports its press), while drags that
// start on it are handed to the list's scroll view, so the list scrolls.
//
// Template field: "ScrollGrowItems" (an object path: the list).
class KiroEventTrigger : public Platform::UIEventTrigger {
public:
    View::ScrollGrowItems* ScrollGrowItems() const;
    void SetScrollGrowItems(View::ScrollGrowItems* list);

    void OnBeginDrag(Platform::UIPointerEventData& data) override;
    void OnDrag(Platform::UIPointerEventData& data) override;
    void OnEndDrag(Platform::UIPointerEventData& data) override;
    // It takes drags to pass them on while it has a list to pass them to.
    bool AcceptsDrag() const override;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Platform::Ref<Platform::Component> _scrollGrowItems;
};

}  // namespace Kiro::View
