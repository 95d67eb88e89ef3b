#pragma once

#include <any>
#include <memory>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Routine.h"
#include "platform/interface/UIImage.h"
#include "view/generated/ViewTables.h"
#include "view/interface/ViewGroupId.h"
#include "view/interface/ViewGroupSpawn.h"

namespace Kiro::View {

class IViewGroup;
class ViewGroupModuleControl;
class ViewGroupPopupControl;
class ViewViewGroup;

// The abstract base of the screen registry's hand-written half.
class IViewViewGroup_Custom : public KiroSystem::Object {
public:
    virtual ViewGroupModuleControl& ViewGroupModule() = 0;
    virtual void SetViewGroupModule(ViewGroupModuleControl* control) = 0;
    virtual ViewGroupPopupControl& Popup() = 0;
    virtual void SetPopup(ViewGroupPopupControl* control) = 0;
    virtual ViewGroupId SpawnViewGroup(K::View::ViewGroup::E viewGroup, std::any spawnParam0,
                                       std::any spawnParam1, std::any spawnParam2, std::any spawnParam3) = 0;
    virtual void DestoryViewGroup(ViewGroupId viewGroupId) = 0;
    virtual bool IsExistViewGroup(ViewGroupId viewGroupId) = 0;
    virtual IViewGroup* FindViewGroup(ViewGroupId viewGroupId) = 0;
    virtual ViewGroupId ToViewGroupId(K::View::ViewGroup::E viewGroup) = 0;
    virtual Platform::Routine WaitState(ViewGroupId viewGroupId,
                                        K::View::ViewGroupState::E viewGroupState) = 0;
};

// What the registry asks of its hand-written half beyond its own operations: the frame forwards.
class IViewViewGroupInner_Custom : public App::IInnerCustom<ViewViewGroup> {
public:
    virtual void Kiro_Update() = 0;
    virtual void Kiro_EndOfFrame() = 0;
};

class IViewViewGroupPassive : public App::IPassiveHalf<ViewViewGroup, IViewViewGroup_Custom> {
public:
    // NotInit before GameDataInit, Success after.
    virtual App::ValidResult Validity(ViewViewGroup* original, App::ValidMode mode) = 0;
    // The typed openers, a new object on every call.
    virtual std::unique_ptr<IViewGroupSpawn> Spawn() = 0;
};

// The screen registry: it spawns screens from their templates (reusing a hidden
// object of the kind), gives each spawn a new identifier and hands the screen to
// the module stack (main screens) or the popup stack, finds screens by identifier
// or kind, closes main screens, drives the popup stack every frame and at the end
// of each frame, and holds the dim background shown behind popups. Stored as
// SS::View::ViewGroup; scene object "ViewViewGroup", made from the component
// template "Behaviors_Resources/ViewViewGroup", whose "popupBG" names the image.
class ViewViewGroup final : public App::SplitComponent<ViewViewGroup, IViewViewGroup_Custom,
                                                       IViewViewGroupInner_Custom, IViewViewGroupPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ViewViewGroup", App::Layers::View};

    ViewGroupModuleControl& ViewGroupModule() { return Forward().ViewGroupModule(); }
    ViewGroupPopupControl& Popup() { return Forward().Popup(); }

    ViewGroupId SpawnViewGroup(K::View::ViewGroup::E viewGroup, std::any spawnParam0 = {},
                               std::any spawnParam1 = {}, std::any spawnParam2 = {},
                               std::any spawnParam3 = {}) {
        return Forward().SpawnViewGroup(viewGroup, std::move(spawnParam0), std::move(spawnParam1),
                                        std::move(spawnParam2), std::move(spawnParam3));
    }
    void DestoryViewGroup(ViewGroupId viewGroupId) { Forward().DestoryViewGroup(viewGroupId); }
    bool IsExistViewGroup(ViewGroupId viewGroupId) { return Forward().IsExistViewGroup(viewGroupId); }
    IViewGroup* FindViewGroup(ViewGroupId viewGroupId) { return Forward().FindViewGroup(viewGroupId); }
    ViewGroupId ToViewGroupId(K::View::ViewGroup::E viewGroup) { return Forward().ToViewGroupId(viewGroup); }
    // Yields the half's wait for the state, then ends.
    Platform::Routine WaitState(ViewGroupId viewGroupId, K::View::ViewGroupState::E viewGroupState);

    std::unique_ptr<IViewGroupSpawn> Spawn() { return _passive().Spawn(); }

    // The dim background; null when neither the template nor SetPopupBG gave one.
    Platform::UIImage* PopupBG() const { return _popupBG.Get(); }
    Platform::UIImage* _Inner_PopupBG() const { return _popupBG.Get(); }
    void Set_Inner_PopupBG(Platform::UIImage* image) { _popupBG = image; }
    void SetPopupBG(Platform::UIImage* image) { _popupBG = image; }

    // The generated half's answer first, then the hand-written half's.
    App::ValidResult Validity(App::ValidMode mode);

    void Kiro_Update();
    void Kiro_EndOfFrame();

    void InitKiroBehavior() override;
    void DeInitKiroBehavior() override;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    static Platform::Routine WaitStateOf(Platform::Ref<ViewViewGroup> self, ViewGroupId viewGroupId,
                                         K::View::ViewGroupState::E viewGroupState);

    Platform::Ref<Platform::UIImage> _popupBG;
};

// The registry's generated half, with the typed openers.
class ViewViewGroup_Passive final : public App::PassiveHalf<ViewViewGroup> {
public:
    App::ValidResult Validity(ViewViewGroup* original, App::ValidMode mode) override;
    std::unique_ptr<IViewGroupSpawn> Spawn() override;

    class ViewGroupSpawn;
    class ViewGroupSpawnMain;
    class ViewGroupSpawnPopup;
    class ViewGroupSpawnTutorial;
    class ViewGroupSpawnExtra;
};

using ViewViewGroupCreator = App::Creator<ViewViewGroup>;

}  // namespace Kiro::View
