/*
 * Maps screen pixels to the game's design resolution and hands out touch state and the root object
 * for views. Init derives a scale and an offset, which ScreenPosToGamePos applies as pixel ×
 * MulPosition + AddPosition; GetTouchPos goes through the same mapping.
 */
#include "view/interface/ViewView_Custom.h"

#include <source_location>

#include "platform/interface/Scene.h"
#include "view/interface/SSView.h"

namespace Kiro::View {

void ViewView_Custom::Init(ViewView* component) {
    CustomHalf::Init(component);
    const InfoSystem design;
    // Falls back to a default InfoSystem while no Info is set.
    const InfoSystem& info = SS::View::Info ? *SS::View::Info : design;
    const ScreenPixels screen = CurrentScreenPixels();
    const float w = static_cast<float>(screen.Width);
    const float h = static_cast<float>(screen.Height);
    const float width = static_cast<float>(info.ResolutionWidth);
    const float height = static_cast<float>(info.ResolutionHeight);
    if (info.IsVerticalBigRate) {
        // Fits the height and centres the width. For a 1000 × 2000 design on a 600 × 1000 screen,
        // s is 2, the scaled width 1200 and the X offset -100, so the middle pixel 300 maps to
        // 500.
        const float s = height / h;
        AddPosition = {-(s * w - width) * 0.5f, 0};
        MulPosition = {s, height / h};
    } else {
        // Fits the width and centres the height. The same design on a 500 × 1200 screen gives s =
        // 2 and a Y offset of -200, so pixel 600 maps to 1000.
        const float s = width / w;
        AddPosition = {0, -(s * h - height) * 0.5f};
        MulPosition = {width / w, s};
    }
}

Platform::GameObject* ViewView_Custom::ViewRoot() {
    if (Platform::GameObject* kept = _viewRoot.Get()) return kept;
    // Reached at first use or once the kept object is gone. An existing object is looked for
    // first, so that no second "ViewRoot" is made.
    Platform::GameObject* root = Platform::GameObject::Find("ViewRoot");
    if (root == nullptr) root = Platform::GameObject::Create("ViewRoot");
    _viewRoot = root;
    return root;
}

bool ViewView_Custom::IsTouching() {
    return _touch.IsTouching();
}

bool ViewView_Custom::IsTouchUp() {
    return _touch.IsTouchUp();
}

Platform::Vector2 ViewView_Custom::GetTouchPos() {
    return ScreenPosToGamePos(_touch.Position());
}

Platform::Vector2 ViewView_Custom::ScreenPosToGamePos(Platform::Vector2 screenPos) const {
    return {screenPos.X * MulPosition.X + AddPosition.X, screenPos.Y * MulPosition.Y + AddPosition.Y};
}

// Z passes through unscaled, as the mapping is flat.
Platform::Vector3 ViewView_Custom::ScreenPosToGamePos(Platform::Vector3 screenPos) const {
    return {screenPos.X * MulPosition.X + AddPosition.X, screenPos.Y * MulPosition.Y + AddPosition.Y,
            screenPos.Z};
}

std::string ViewView_Custom::SourcePathCustom() const {
    // current() is evaluated in this function, so it names this source file; moved elsewhere, it
    // would report the other file.
    return std::source_location::current().file_name();
}

void ViewView_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    using KiroSystem::MemberAccess;
    using KiroSystem::Members::Field;
    // Each text repeats its member's name, so a rename has to change both.
    type.AddMember(Field("AddPosition", &ViewView_Custom::AddPosition))
        .AddMember(Field("MulPosition", &ViewView_Custom::MulPosition))
        .AddMember(Field("_touch", &ViewView_Custom::_touch, MemberAccess::Private))
        .AddMember(Field("_viewRoot", &ViewView_Custom::_viewRoot, MemberAccess::Private));
    CustomHalf::DescribeMembers(type);
}

}  // namespace Kiro::View
