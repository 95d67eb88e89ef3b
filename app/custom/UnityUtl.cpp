/*
 * Helpers for scene transforms: showing and hiding through the owner's active flag, depth-first
 * walks over the children, and copying a prefab's layout onto an existing tree. The recursive
 * walks follow child order, which decides both the order of lists and which of several equal names
 * is found.
 */
#include "app/interface/UnityUtl.h"

#include "platform/interface/Quaternion.h"

namespace Kiro::App {

namespace {

// Two positions or scales are the same when the square of their distance is
// below (1e-5)^2, two rotations when their dot product is above 1 - 1e-6; the
// framework's templates were laid out under these tolerances.
constexpr float kSameSqrDistance = 9.99999944e-11f;
constexpr float kSameRotationDot = 0.99999899f;

// Compares squared lengths, which avoids a square root.
bool Differ(Platform::Vector3 a, Platform::Vector3 b) {
    return (a - b).SqrMagnitude() >= kSameSqrDistance;
}

// Opposite quaternions describe the same rotation but have a dot product near -1, so they count as
// different here and the rotation is written.
bool Differ(const Platform::Quaternion& a, const Platform::Quaternion& b) {
    const float dot = a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    return dot <= kSameRotationDot;
}

}  // namespace

void UnityUtl::MoveShowPos(Platform::RectTransform& t) {
    t.Owner().SetActive(true);
}

// Nothing is moved, despite the name; an owner already inactive is left untouched.
void UnityUtl::MoveHidePos(Platform::RectTransform& t) {
    if (t.Owner().ActiveSelf()) t.Owner().SetActive(false);
}

bool UnityUtl::IsHidePos(const Platform::RectTransform& t) {
    return !t.Owner().ActiveSelf();
}

// Parents come before their children: a root A with children B and D, where B has a child C, gives
// A, B, C, D.
std::vector<Platform::RectTransform*> UnityUtl::ChildAndMeToList(Platform::RectTransform& t) {
    std::vector<Platform::RectTransform*> list;
    list.push_back(&t);
    ChildAndMeToListInner(t, list);
    return list;
}

void UnityUtl::ChildAndMeToListInner(Platform::RectTransform& t,
                                     std::vector<Platform::RectTransform*>& list) {
    const Platform::GameObject& owner = t.Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        Platform::RectTransform& child = owner.Child(i)->Transform();
        list.push_back(&child);
        ChildAndMeToListInner(child, list);
    }
}

// The root itself is not tested, only its descendants; null means no match.
Platform::RectTransform* UnityUtl::FindChildByName(Platform::RectTransform& root, std::string_view name) {
    return FindChildByNameInner(root, name);
}

Platform::RectTransform* UnityUtl::FindChildByNameInner(Platform::RectTransform& t, std::string_view name) {
    const Platform::GameObject& owner = t.Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        Platform::RectTransform& child = owner.Child(i)->Transform();
        if (child.Owner().Name() == name) return &child;
        // The whole subtree of a child is searched before its next sibling, so a deep match under
        // the first child wins over a direct second child.
        if (Platform::RectTransform* found = FindChildByNameInner(child, name)) return found;
    }
    return nullptr;
}

// A transform without a parent yields its own owner's name.
std::string UnityUtl::TopParentName(const Platform::RectTransform& t) {
    const Platform::GameObject* top = &t.Owner();
    while (top->Parent() != nullptr) top = top->Parent();
    return top->Name();
}

void UnityUtl::MakePrefabTrasform(const Platform::RectTransform& prefab, Platform::RectTransform& target) {
    if (Differ(target.Position(), prefab.Position())) target.SetPosition(prefab.Position());
    if (Differ(target.LocalScale(), prefab.LocalScale())) target.SetLocalScale(prefab.LocalScale());
    if (Differ(target.Rotation(), prefab.Rotation())) target.SetRotation(prefab.Rotation());
    target.Owner().SetActive(prefab.Owner().ActiveSelf());

    const Platform::GameObject& from = prefab.Owner();
    const Platform::GameObject& to = target.Owner();
    // Children are paired by index, not by name. On unequal counts this node keeps what was just
    // copied, but nothing below it is touched.
    if (from.ChildCount() != to.ChildCount()) return;
    for (size_t i = 0; i < from.ChildCount(); ++i) {
        MakePrefabTrasform(from.Child(i)->Transform(), to.Child(i)->Transform());
    }
}

}  // namespace Kiro::App
