#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "platform/interface/Routine.h"
#include "view/interface/ViewGroupPopupControl.h"

namespace Platform {
class UIImage;
}

namespace Kiro::View {

// The hand-written half of the popup stack ("Kiro.View.ViewGroupPopupControl_Custom" in "ViewCustom").
class ViewGroupPopupControl_Custom final
    : public App::CustomHalf<ViewGroupPopupControl, IViewGroupPopupControl_Custom,
                             IViewGroupPopupControlInner_Custom> {
public:
    // The dim background's top alpha, and its angular speed over pi per second.
    static constexpr float MaxPopupBGAlpha = 0.8f;
    static constexpr float PopupBGAnimationSpeed = 1.1f;

    ViewGroupPopupControl_Custom() = default;
    ~ViewGroupPopupControl_Custom() override { *_self = nullptr; }
    ViewGroupPopupControl_Custom(const ViewGroupPopupControl_Custom&) = delete;
    ViewGroupPopupControl_Custom& operator=(const ViewGroupPopupControl_Custom&) = delete;

    int32_t Count() override { return static_cast<int32_t>(SpawnPopups.size()); }
    void SetCount(int32_t value) override { (void)value; }
    // Hides every popup at once, front first, and empties the stack.
    void DestoryAll() override;
    // Hides and removes the front popup; one that waits before it hides is
    // removed, by identity, when its wait ends, and closing it again meanwhile
    // does nothing.
    void DestoryFront() override;
    // The popups under the front one, from the bottom; null for every other index.
    IViewGroup* GetByIndex(int32_t index) override;
    ViewGroupId GetFrontViewGroupId() override;
    bool CanAddPopupViewGroup() override { return true; }
    // Sorts the popup by its band and puts it on top; it is shown at the end of the frame.
    void AddNewPopupViewGroup(bool isDestoryStack, IViewGroup* newViewGroup) override;
    void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) override {
        _inMemoryViewGroups = std::move(inMemoryViewGroups);
    }
    // The dim background's fade, on the frame's unscaled time.
    void Kiro_Update_FromViewViewGroup() override;
    // Shows a front popup added during the frame.
    void Kiro_EndOfFrame_FromViewViewGroup() override;

    // Drops the first entry from the bottom whose screen was destroyed.
    void RemoveAllNullSpawnPopups();
    // The wait before a popup hides, then the hide and its removal.
    Platform::Routine UndisplayWithCorutine(int32_t popupIndex, IViewGroup* popup, bool calledFromPush,
                                            bool forceUndisplayForEditorMode);

    // One step of the fade: the alpha after t seconds from alpha, rising while
    // popups are shown (to at most MaxPopupBGAlpha), else falling; off tells
    // that the falling alpha reached 0 and the image goes off. A step longer
    // than the rest of a quarter turn ends at its end.
    struct FadeStep {
        float Alpha;
        bool Off;
    };
    static FadeStep Fade(float alpha, double seconds, bool rising);

    std::string SourcePathCustom() const override;

    std::vector<Platform::Ref<IViewGroup>> SpawnPopups;

private:
    static Platform::Routine UndisplayOf(Platform::Ref<IViewGroup> popup,
                                         std::shared_ptr<ViewGroupPopupControl_Custom*> owner,
                                         bool calledFromPush);
    bool IsClosing(const IViewGroup* popup) const;

    std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> _inMemoryViewGroups;
    bool _isAddPopup = false;
    bool _isDestoryStack = false;
    // Popups whose wait before hiding runs.
    std::vector<Platform::Ref<IViewGroup>> _closing;
    // Null once this half is gone, so a wait that outlives it touches nothing.
    std::shared_ptr<ViewGroupPopupControl_Custom*> _self =
        std::make_shared<ViewGroupPopupControl_Custom*>(this);
};

}  // namespace Kiro::View
