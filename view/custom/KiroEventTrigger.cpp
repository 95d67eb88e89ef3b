/*
 * Passes drag events that land on this trigger on to the scroll rect of a linked list, so that a
 * drag begun on the trigger still scrolls the list. The link is set in code or loaded from
 * template properties and is resolved again for each event. Without a list or its scroll rect the
 * drag is dropped and AcceptsDrag returns false.
 */
#include "view/interface/KiroEventTrigger.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/ScrollGrowItems.h"

namespace Kiro::View {
namespace {

Platform::UIScrollRect* ScrollViewOf(const View::ScrollGrowItems* list) {
    return list != nullptr ? list->ScrollRect() : nullptr;
}

}  // namespace

View::ScrollGrowItems* KiroEventTrigger::ScrollGrowItems() const {
    // The cast also gives null for a component of another type, which ScrollViewOf accepts.
    return dynamic_cast<View::ScrollGrowItems*>(_scrollGrowItems.Get());
}

void KiroEventTrigger::SetScrollGrowItems(View::ScrollGrowItems* list) {
    _scrollGrowItems = list;
}

void KiroEventTrigger::OnBeginDrag(Platform::UIPointerEventData& data) {
    if (Platform::UIScrollRect* view = ScrollViewOf(ScrollGrowItems())) view->OnBeginDrag(data);
}

void KiroEventTrigger::OnDrag(Platform::UIPointerEventData& data) {
    if (Platform::UIScrollRect* view = ScrollViewOf(ScrollGrowItems())) view->OnDrag(data);
}

void KiroEventTrigger::OnEndDrag(Platform::UIPointerEventData& data) {
    if (Platform::UIScrollRect* view = ScrollViewOf(ScrollGrowItems())) view->OnEndDrag(data);
}

bool KiroEventTrigger::AcceptsDrag() const {
    return ScrollViewOf(ScrollGrowItems()) != nullptr;
}

void KiroEventTrigger::LoadProperties(const Platform::TemplateProperties& properties) {
    UIEventTrigger::LoadProperties(properties);
    // A template without this key leaves the present link in place.
    if (properties.Has("ScrollGrowItems")) {
        _scrollGrowItems = properties.GetComponent<View::ScrollGrowItems>("ScrollGrowItems");
    }
}

}  // namespace Kiro::View
