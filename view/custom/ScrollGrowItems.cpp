/*
 * Component side of a scroll list: it holds the references to contents, viewport, scroll rect and
 * owner group together with the layout settings, and hands its per-frame work to a custom inner
 * object. InitKiroBehavior joins the update list and DeInitKiroBehavior leaves it, so the two
 * belong together as a pair. Contents and viewport are stored as game objects and turned into
 * transforms on each read.
 */
#include "view/interface/ScrollGrowItems.h"

#include <algorithm>

#include "platform/interface/TemplateProperties.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/UpdateList.h"

namespace Kiro::View {

void ScrollGrowItems::InitKiroBehavior() {
    JoinUpdateList<&ScrollGrowItems::Kiro_Update>(this);
}

void ScrollGrowItems::DeInitKiroBehavior() {
    LeaveUpdateList<&ScrollGrowItems::Kiro_Update>(this);
}

App::ValidResult ScrollGrowItems::Validity(App::ValidMode mode) {
    auto* passive = dynamic_cast<IScrollGrowItemsPassive*>(PassiveRaw());
    // A list without a passive part of the expected type counts as NotInit, and that result is
    // returned before the base class is asked.
    const App::ValidResult own =
        passive != nullptr ? passive->Validity(this, mode) : App::ValidResult::NotInit;
    if (own == App::ValidResult::NotInit) return own;
    // The larger enum value wins, so the order in which ValidResult declares its values decides
    // the outcome here.
    return std::max(own, SplitComponent::Validity(mode));
}

void ScrollGrowItems::Kiro_Update() {
    if (IScrollGrowItemsInner_Custom* inner = _customInner()) inner->Kiro_Update();
}

Platform::RectTransform* ScrollGrowItems::Contents() const {
    Platform::GameObject* object = _contents.Get();
    return object != nullptr ? &object->Transform() : nullptr;
}

void ScrollGrowItems::SetContents(Platform::RectTransform* contents) {
    // The object is kept rather than its transform; a null transform clears the reference.
    _contents = contents != nullptr ? &contents->Owner() : nullptr;
}

Platform::RectTransform* ScrollGrowItems::Viewport() const {
    Platform::GameObject* object = _viewport.Get();
    return object != nullptr ? &object->Transform() : nullptr;
}

void ScrollGrowItems::SetViewport(Platform::RectTransform* viewport) {
    _viewport = viewport != nullptr ? &viewport->Owner() : nullptr;
}

IViewGroup* ScrollGrowItems::ViewGroupOwner() const {
    return _owner.Get();
}

void ScrollGrowItems::SetViewGroupOwner(IViewGroup* owner) {
    _owner = owner;
}

void ScrollGrowItems::LoadProperties(const Platform::TemplateProperties& properties) {
    // A missing key leaves its reference as it was.
    if (properties.Has("_contents")) _contents = properties.GetObject("_contents");
    if (properties.Has("_viewport")) _viewport = properties.GetObject("_viewport");
    if (properties.Has("_scrollRect"))
        _scrollRect = properties.GetComponent<Platform::UIScrollRect>("_scrollRect");
    if (properties.Has("_owner")) _owner = properties.GetComponent<IViewGroup>("_owner");
    // Passing true makes the settings load from names such as _perLineCount.
    ScrollGrowLayout::ReadSettings(properties, true, _settings);
}

}  // namespace Kiro::View
