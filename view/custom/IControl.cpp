/*
 * Forwards position, scale, rotation and parent changes to the platform object only when they
 * differ from what it already has, and keeps a cached name and template-loaded settings beside
 * them.
 */
#include "view/interface/IControl.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/ChangeTest.h"

namespace Kiro::View::Contol {

// The name is read from the owner on the first call only, so a later rename of the owner does not
// show here.
const std::string& IControl::GetName() {
    if (!_getName) _getName = Owner().Name();
    return *_getName;
}

void IControl::SetParent(Platform::RectTransform* parent) {
    // A null parent is a valid request and detaches the owner.
    Platform::GameObject* wanted = parent != nullptr ? &parent->Owner() : nullptr;
    if (Owner().Parent() != wanted) Owner().SetParent(wanted, true);
}

void IControl::SetPosition(Platform::Vector3 value) {
    if (ChangeTest::Moved(Transform().Position(), value)) Transform().SetPosition(value);
}

void IControl::SetLocalPosition(Platform::Vector3 value) {
    if (ChangeTest::Moved(Transform().LocalPosition(), value)) Transform().SetLocalPosition(value);
}

void IControl::SetLocalScale(Platform::Vector3 value) {
    if (ChangeTest::Moved(Transform().LocalScale(), value)) Transform().SetLocalScale(value);
}

void IControl::SetRotation(Platform::Quaternion value) {
    if (ChangeTest::Turned(Transform().Rotation(), value)) Transform().SetRotation(value);
}

void IControl::SetLocalRotation(Platform::Quaternion value) {
    if (ChangeTest::Turned(Transform().LocalRotation(), value)) Transform().SetLocalRotation(value);
}

// Each current value is passed as the fallback, so a template that leaves out a key keeps the
// setting as it was.
void IControl::LoadProperties(const Platform::TemplateProperties& properties) {
    AnimatorName = properties.GetString("AnimatorName", AnimatorName);
    IsAnimationIndependent = properties.GetBool("IsAnimationIndependent", IsAnimationIndependent);
    ScrollItemUseDepth = properties.GetInt("ScrollItemUseDepth", ScrollItemUseDepth);
}

}  // namespace Kiro::View::Contol
