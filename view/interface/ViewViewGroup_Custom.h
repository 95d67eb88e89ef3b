#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "platform/interface/Ref.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/ViewViewGroup.h"

namespace Kiro::View {

// The hand-written half of the screen registry ("Kiro.View.ViewViewGroup_Custom"
// in "ViewCustom"). Every screen object it knows stays in _inMemoryViewGroups, in
// the order it learned of them; entries are never removed. The module and popup
// controllers are made at their first use and share that list.
class ViewViewGroup_Custom final
    : public App::CustomHalf<ViewViewGroup, IViewViewGroup_Custom, IViewViewGroupInner_Custom> {
public:
    using ScreenList = std::vector<Platform::Ref<IViewGroup>>;

    ViewViewGroup_Custom();
    ~ViewViewGroup_Custom() override;

    // Takes over the screens that woke before view start-up ended.
    void Init(ViewViewGroup* component) override;

    ViewGroupModuleControl& ViewGroupModule() override;
    void SetViewGroupModule(ViewGroupModuleControl* control) override { (void)control; }
    ViewGroupPopupControl& Popup() override;
    void SetPopup(ViewGroupPopupControl* control) override { (void)control; }

    // 1. a kind that is no row: the empty identifier, nothing else;
    // 2. the first live screen of the kind that is hidden and on no popup stack
    //    entry is reused; 3. otherwise the kind's template is instantiated, named
    //    "<Kind>__VG" and its screen appended; 4. its one-time set-up when it has
    //    not had it; 5. Init with the parameters; 6. a new identifier; 7. the
    //    screen goes to the module or popup stack. A screen that is shown is never
    //    reused: spawning it again makes a second object of the kind.
    ViewGroupId SpawnViewGroup(K::View::ViewGroup::E viewGroup, std::any spawnParam0, std::any spawnParam1,
                               std::any spawnParam2, std::any spawnParam3) override;
    // A module's main screen closes its module; a popup is refused (popups close
    // through the popup stack); any other screen stays as it is.
    void DestoryViewGroup(ViewGroupId viewGroupId) override;
    bool IsExistViewGroup(ViewGroupId viewGroupId) override;
    IViewGroup* FindViewGroup(ViewGroupId viewGroupId) override;
    ViewGroupId ToViewGroupId(K::View::ViewGroup::E viewGroup) override;
    // Ends when the screen is in the state, or has no such identifier, or after 600 frames of waiting.
    Platform::Routine WaitState(ViewGroupId viewGroupId, K::View::ViewGroupState::E viewGroupState) override;

    void Kiro_Update() override;
    void Kiro_EndOfFrame() override;

    // Nothing calls it.
    void UpdateSortOrder(int32_t minIndex) { (void)minIndex; }

    const ScreenList& InMemoryViewGroups() const { return *_inMemoryViewGroups; }

    std::string SourcePathCustom() const override;

    // Kept, never read.
    bool IsUpdateCreateOrDestoryPopup = false;
    int32_t popupAllowCount = 2147483647;

private:
    static Platform::Routine WaitStateOf(Platform::Ref<IViewGroup> screen, K::View::ViewGroupState::E state);
    IViewGroup* Instantiate(K::View::ViewGroup::E viewGroup);

    std::shared_ptr<ScreenList> _inMemoryViewGroups;
    std::unique_ptr<ViewGroupModuleControl> _viewGroupModuleControl;
    std::unique_ptr<ViewGroupPopupControl> _viewGroupPopupControl;
};

}  // namespace Kiro::View
