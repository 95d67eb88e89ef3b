/*
 * A scroll list that is component, settings and scroll state in one object, which is why the
 * layout calls receive *this in both roles. Parts finds the contents, viewport and rows when first
 * needed and caches them, and each layout call goes through it. Kiro_Update has to run regularly
 * for the rows to follow the scroll position.
 */
#include "view/interface/ScrollGrowItemsOld.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/IViewGroup.h"

namespace Kiro::View {

ScrollGrowItemsOld::ScrollGrowItemsOld() {
    // A list resting at 0 differs from -1 by more than the 0.01 that Track ignores, so its first
    // update is not skipped.
    LastUpdateScrollPos = -1;
    // Stands in until SetContentSizeByItemCount works out the real threshold from the item size.
    NormPos = 100;
    MoveDif = 10;
    // Far from any real first line, so the first pass of Track sees a jump of more than one line
    // and refills all rows.
    LastStartDisplayIndex = -10000;
}

void ScrollGrowItemsOld::Registe(int32_t assetBundleRHash, std::function<void()> action) {
    (void)assetBundleRHash;
    (void)action;
}

void ScrollGrowItemsOld::ScrollTempleteInActive() {
    Platform::Component* templete = Templete.Get();
    if (templete != nullptr && templete->Owner().ActiveSelf()) templete->Owner().SetActive(false);
}

ScrollGrowParts ScrollGrowItemsOld::Parts() {
    if (!_contents) _contents = Owner().Parent();
    Platform::GameObject* contents = _contents.Get();
    if (contents != nullptr && !_viewport) {
        Platform::GameObject* at = contents->Parent();
        // The nearest ancestor of the contents with a scroll rect becomes the viewport. The search
        // stops after 100 levels, and when it finds nothing it is repeated on the next call.
        for (int level = 0; at != nullptr && level < 100; ++level, at = at->Parent()) {
            if (at->GetComponent<Platform::UIScrollRect>() != nullptr) {
                _viewport = at;
                break;
            }
        }
    }
    // Collected only while the cache is empty, so children added after that are not picked up
    // here.
    if (contents != nullptr && _childes.empty()) _childes = ScrollGrowLayout::CollectRows(*contents);
    Platform::GameObject* viewport = _viewport.Get();
    return {contents != nullptr ? &contents->Transform() : nullptr,
            viewport != nullptr ? &viewport->Transform() : nullptr, OwnerViewGroup.Get(), &_childes};
}

void ScrollGrowItemsOld::SetContentSizeByItemCount(int32_t itemCount) {
    ScrollGrowLayout::SetContentSize(*this, *this, Parts(), itemCount);
}

void ScrollGrowItemsOld::ForceUpdateIfShowings() {
    ScrollGrowLayout::ForceUpdateIfShowings(*this, *this, Parts());
}

void ScrollGrowItemsOld::ForceUpdateIfShowing(int32_t index) {
    ScrollGrowLayout::ForceUpdateIfShowing(*this, *this, Parts(), index);
}

void ScrollGrowItemsOld::Kiro_Update() {
    ScrollGrowLayout::Track(*this, *this, Parts());
}

void ScrollGrowItemsOld::MoveToTop() {
    ScrollGrowLayout::MoveToTop(*this, Parts());
}

void ScrollGrowItemsOld::MoveToBottom() {
    ScrollGrowLayout::MoveToBottom(*this, Parts());
}

bool ScrollGrowItemsOld::IsContentsLargeThanViewport() {
    return ScrollGrowLayout::IsContentsLargeThanViewport(*this, Parts());
}

void ScrollGrowItemsOld::LoadProperties(const Platform::TemplateProperties& properties) {
    if (properties.Has("Templete")) {
        if (Platform::GameObject* object = properties.GetObject("Templete")) {
            // The reference is to the object's first component; an object without components
            // clears it, while a missing object leaves it unchanged.
            Templete = object->ComponentCount() > 0 ? object->ComponentAt(0) : nullptr;
        }
    }
    if (properties.Has("Owner")) OwnerViewGroup = properties.GetComponent<IViewGroup>("Owner");
    if (properties.Has("ScrollRect"))
        ScrollRect = properties.GetComponent<Platform::UIScrollRect>("ScrollRect");
    // Passing false reads the settings under their plain names, such as PerLineCount.
    ScrollGrowLayout::ReadSettings(properties, false, *this);
}

}  // namespace Kiro::View
