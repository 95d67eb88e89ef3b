#pragma once

#include <cstdint>
#include <string>

#include "app/interface/CustomHalf.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"
#include "view/interface/SingleTouch.h"
#include "view/interface/ViewView.h"

namespace Kiro::View {

// The hand-written half of the view root service ("Kiro.View.ViewView_Custom" in
// "ViewCustom"). Its mapping is computed once, at Init, from SS::View::Info and
// the screen's pixel size: the design canvas is centred in the screen, so the
// screen's centre maps to (315, 560).
class ViewView_Custom final : public App::CustomHalf<ViewView, IViewView_Custom, IViewViewInner_Custom> {
public:
    void Init(ViewView* component) override;

    // The object "ViewRoot": the one kept while it lives, else the scene's
    // object of that name, else a new one at the scene's top level.
    Platform::GameObject* ViewRoot() override;
    // The view root is found or made, never set.
    void SetViewRoot(Platform::GameObject* root) override { (void)root; }
    bool IsTouchUp() override;
    bool IsTouching() override;
    Platform::Vector2 GetTouchPos() override;
    int32_t GetSortintOrder(ViewDepth viewDepth, int32_t addSortintOrder) override {
        return SortingOrderOf(viewDepth, addSortintOrder);
    }

    Platform::Vector2 ScreenPosToGamePos(Platform::Vector2 screenPos) const;
    Platform::Vector3 ScreenPosToGamePos(Platform::Vector3 screenPos) const;

    std::string SourcePathCustom() const override;
    static void DescribeMembers(KiroSystem::TypeInfo& type);

    Platform::Vector2 AddPosition{0, 0};
    Platform::Vector2 MulPosition{0, 0};

private:
    SingleTouch _touch;
    Platform::Ref<Platform::GameObject> _viewRoot;
};

}  // namespace Kiro::View
