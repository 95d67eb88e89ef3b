#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitBinding.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/Ref.h"
#include "view/generated/ViewTables.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/ViewGroupId.h"

namespace Kiro::View {

class ViewGroupModuleControl;

// One main screen and the dependency screens that open and close with it. Its
// members in member order are Main (member index -1), then Dependencies.
class ViewGroupModule {
public:
    explicit ViewGroupModule(IViewGroup* main);

    Platform::Ref<IViewGroup> Main;
    std::vector<Platform::Ref<IViewGroup>> Dependencies;

    // The members in member order, Main first; a destroyed member reads null.
    std::vector<IViewGroup*> Members() const;
};

// The abstract base of the module stack's hand-written half.
class IViewGroupModuleControl_Custom : public KiroSystem::Object {
public:
    virtual int32_t Count() = 0;
    virtual void SetCount(int32_t value) = 0;
    virtual bool IsAdding() = 0;
    virtual void SetIsAdding(bool value) = 0;
    virtual ViewGroupModule* CurrentViewGroupModule() = 0;
    virtual ViewGroupModule* GetByIndex(int32_t index) = 0;
    virtual ViewGroupModule* Find(ViewGroupId viewGroupId) = 0;
    virtual void Destory(ViewGroupId viewGroupId) = 0;
    virtual void BeginAddViewGroupModule(IViewGroup* main) = 0;
    virtual void EndAddViewGroupModule() = 0;
    virtual IViewGroup* AcquireNewOrExistDependencyViewGroup(K::View::ViewGroup::E viewGroupKind, std::any p0,
                                                             std::any p1, std::any p2, std::any p3) = 0;
    virtual void AddDependencyViewGroup(IViewGroup* viewGroup) = 0;
    virtual void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) = 0;
};

class IViewGroupModuleControlInner_Custom : public App::IInnerCustom<ViewGroupModuleControl> {};

class IViewGroupModuleControlPassive
    : public App::IPassiveHalf<ViewGroupModuleControl, IViewGroupModuleControl_Custom> {};

// The stack of main-screen modules, bottom first; the top module is the last.
// Opening a main screen opens a module on top and shows its members; closing
// it hides each member no other module still counts. A module's members get the
// sorting order of their band raised by the module's index, so later modules
// draw above earlier ones, which stay shown. Owned by the screen registry.
class ViewGroupModuleControl final
    : public App::SplitBinding<ViewGroupModuleControl, IViewGroupModuleControl_Custom,
                               IViewGroupModuleControlInner_Custom, IViewGroupModuleControlPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ViewGroupModuleControl", App::Layers::View};

    ViewGroupModuleControl() { CreationStep(); }

    int32_t Count() { return Forward().Count(); }
    bool IsAdding() { return Forward().IsAdding(); }
    ViewGroupModule* CurrentViewGroupModule() { return Forward().CurrentViewGroupModule(); }
    ViewGroupModule* GetByIndex(int32_t index) { return Forward().GetByIndex(index); }
    ViewGroupModule* Find(ViewGroupId viewGroupId) { return Forward().Find(viewGroupId); }
    void Destory(ViewGroupId viewGroupId) { Forward().Destory(viewGroupId); }
    void BeginAddViewGroupModule(IViewGroup* main) { Forward().BeginAddViewGroupModule(main); }
    void EndAddViewGroupModule() { Forward().EndAddViewGroupModule(); }
    IViewGroup* AcquireNewOrExistDependencyViewGroup(K::View::ViewGroup::E viewGroupKind, std::any p0 = {},
                                                     std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        return Forward().AcquireNewOrExistDependencyViewGroup(viewGroupKind, std::move(p0), std::move(p1),
                                                              std::move(p2), std::move(p3));
    }
    void AddDependencyViewGroup(IViewGroup* viewGroup) { Forward().AddDependencyViewGroup(viewGroup); }
    void SetInMemoryViewGroups_FromViewViewGroup(
        std::shared_ptr<std::vector<Platform::Ref<IViewGroup>>> inMemoryViewGroups) {
        Forward().SetInMemoryViewGroups_FromViewViewGroup(std::move(inMemoryViewGroups));
    }
};

using ViewGroupModuleControl_Passive = App::PassiveHalf<ViewGroupModuleControl>;

}  // namespace Kiro::View
