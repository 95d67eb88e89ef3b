#pragma once

#include <cstdint>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/ViewEnums.h"
#include "platform/interface/Vector2.h"

namespace Platform {
class GameObject;
}

namespace Kiro::View {

class ViewView;

// The abstract base of the view root service's hand-written half.
class IViewView_Custom : public KiroSystem::Object {
public:
    virtual Platform::GameObject* ViewRoot() = 0;
    virtual void SetViewRoot(Platform::GameObject* root) = 0;
    virtual bool IsTouchUp() = 0;
    virtual bool IsTouching() = 0;
    virtual Platform::Vector2 GetTouchPos() = 0;
    virtual int32_t GetSortintOrder(ViewDepth viewDepth, int32_t addSortintOrder) = 0;
};

class IViewViewInner_Custom : public App::IInnerCustom<ViewView> {};

class IViewViewPassive : public App::IPassiveHalf<ViewView, IViewView_Custom> {};

// The view root service: the scene object "ViewRoot" every screen hangs under,
// the mapping from screen pixels to design units, the sorting order shared by
// main screens and popups, and single-touch queries (touch 0 is the platform's
// pointer). Stored as SS::View::View_; scene object "ViewView".
class ViewView final
    : public App::SplitComponent<ViewView, IViewView_Custom, IViewViewInner_Custom, IViewViewPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ViewView", App::Layers::View};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    Platform::GameObject* ViewRoot() { return Forward().ViewRoot(); }
    bool IsTouchUp() { return Forward().IsTouchUp(); }
    bool IsTouching() { return Forward().IsTouching(); }
    Platform::Vector2 GetTouchPos() { return Forward().GetTouchPos(); }
    int32_t GetSortintOrder(ViewDepth viewDepth, int32_t addSortintOrder) {
        return Forward().GetSortintOrder(viewDepth, addSortintOrder);
    }
};

using ViewView_Passive = App::PassiveHalf<ViewView>;
using ViewViewCreator = App::Creator<ViewView>;

// The sorting order of a screen in the band viewDepth, raised by addSortintOrder
// (a main screen's module index, 0 for popups): add + 20 x depth - 100.
constexpr int32_t SortingOrderOf(ViewDepth viewDepth, int32_t addSortintOrder) {
    return static_cast<int32_t>(static_cast<uint32_t>(addSortintOrder) +
                                20u * static_cast<uint32_t>(static_cast<int32_t>(viewDepth)) - 100u);
}

}  // namespace Kiro::View
