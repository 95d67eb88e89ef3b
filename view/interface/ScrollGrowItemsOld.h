#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/interface/BehaviourRef.h"
#include "app/interface/KiroBehaviour.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/UIScrollRect.h"
#include "resources/interface/AfterAssetBundleLoadComplete.h"
#include "view/interface/IScrollGrowItem.h"
#include "view/interface/ScrollGrowLayout.h"

namespace Kiro::View {

class IViewGroup;

// The older, self-contained form of the recycling list on one component, kept
// for templates that still carry it; nothing in the game uses it. Its settings
// and state are public fields (ScrollGrowSettings, ScrollGrowState), and it
// computes as ScrollGrowItems does, with these differences: its content is the
// parent of its own object, its viewport the nearest ancestor of the content
// with a scroll view (up to 100 levels), its rows are the content's children,
// collected without initialising them, it has no update of its own (a caller
// runs Kiro_Update), and it has no MoveToIndex or ScrollItemLocalPosition.
//
// Template fields: "Templete" (an object path), "Owner" (the screen's object),
// "ScrollRect", and the settings by their field names.
class ScrollGrowItemsOld : public App::KiroBehaviour,
                           public R::AfterAssetBundleLoadComplete,
                           public ScrollGrowSettings,
                           public ScrollGrowState {
public:
    ScrollGrowItemsOld();

    void Registe(int32_t assetBundleRHash, std::function<void()> action) override;
    void Kiro_End() {}

    // Deactivates Templete when it is active.
    void ScrollTempleteInActive();
    void SetContentSizeByItemCount(int32_t itemCount);
    void ForceUpdateIfShowings();
    void ForceUpdateIfShowing(int32_t index);
    void Kiro_Update();
    void MoveToTop();
    void MoveToBottom();
    bool IsContentsLargeThanViewport();

    Platform::Ref<Platform::Component> Templete;
    // The screen that fills the rows (Owner is the scene object's).
    App::BehaviourRef<IViewGroup> OwnerViewGroup;
    Platform::Ref<Platform::UIScrollRect> ScrollRect;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    // Finds the content, the viewport and the rows at the first need.
    ScrollGrowParts Parts();

    std::vector<IScrollGrowItem*> _childes;
    Platform::Ref<Platform::GameObject> _contents;
    Platform::Ref<Platform::GameObject> _viewport;
};

}  // namespace Kiro::View
