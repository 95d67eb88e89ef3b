#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitBinding.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/Ref.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/ViewGroupId.h"

namespace Kiro::View {

class ViewGroupPopupControl;

// The abstract base of the popup stack's hand-written half.
class IViewGroupPopupControl_Custom : public KiroSystem::Object {
public:
    virtual int32_t Count() = 0;
    virtual void SetCount(int32_t value) = 0;
    virtual void DestoryAll() = 0;
    virtual void DestoryFront() = 0;
    virtual IViewGroup* GetByIndex(int32_t index) = 0;
    virtual ViewGroupId GetFrontViewGroupId() = 0;
    virtual bool CanAddPopupViewGroup() = 0;
    virtual void AddNewPopupViewGroup(bool isDestoryStack, IViewGroup* newViewGroup) = 0;
    virtual void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) = 0;
    virtual void Kiro_Update_FromViewViewGroup() = 0;
    virtual void Kiro_EndOfFrame_FromViewViewGroup() = 0;
};

class IViewGroupPopupControlInner_Custom : public App::IInnerCustom<ViewGroupPopupControl> {};

class IViewGroupPopupControlPassive
    : public App::IPassiveHalf<ViewGroupPopupControl, IViewGroupPopupControl_Custom> {};

// The stack of popups above the main screens, bottom first; the last is the
// front popup. A spawned popup goes on top and is shown at the end of that
// frame; closing the front popup hides it and takes it off. While any popup is
// on the stack the registry's dim background fades in behind them, and it fades
// out and is switched off when the stack empties. Owned by the screen registry,
// which drives it every frame and at the end of each frame.
class ViewGroupPopupControl final
    : public App::SplitBinding<ViewGroupPopupControl, IViewGroupPopupControl_Custom,
                               IViewGroupPopupControlInner_Custom, IViewGroupPopupControlPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ViewGroupPopupControl", App::Layers::View};

    ViewGroupPopupControl() { CreationStep(); }

    int32_t Count() { return Forward().Count(); }
    void DestoryAll() { Forward().DestoryAll(); }
    void DestoryFront() { Forward().DestoryFront(); }
    IViewGroup* GetByIndex(int32_t index) { return Forward().GetByIndex(index); }
    ViewGroupId GetFrontViewGroupId() { return Forward().GetFrontViewGroupId(); }
    bool CanAddPopupViewGroup() { return Forward().CanAddPopupViewGroup(); }
    void AddNewPopupViewGroup(bool isDestoryStack, IViewGroup* newViewGroup) {
        Forward().AddNewPopupViewGroup(isDestoryStack, newViewGroup);
    }
    void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) {
        Forward().SetInMemoryViewGroups_FromViewViewGroup(std::move(inMemoryViewGroups));
    }
    void Kiro_Update_FromViewViewGroup() { Forward().Kiro_Update_FromViewViewGroup(); }
    void Kiro_EndOfFrame_FromViewViewGroup() { Forward().Kiro_EndOfFrame_FromViewViewGroup(); }
};

using ViewGroupPopupControl_Passive = App::PassiveHalf<ViewGroupPopupControl>;

}  // namespace Kiro::View
