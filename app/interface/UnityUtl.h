#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/interface/GameObject.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Vector3.h"

namespace Kiro::App {

// Small helpers over scene objects. Showing and hiding go through the object's
// own active flag, whatever the names say: nothing is moved. Every operation
// that takes a transform or a scene requires one.
class UnityUtl {
public:
    UnityUtl() = delete;

    // The x beyond which a position counts as parked out of sight is half of it.
    static constexpr int32_t HidePos = 10000;

    // Makes the object active (also when it is already).
    static void MoveShowPos(Platform::RectTransform& t);
    // Makes the object inactive when its own flag is set.
    static void MoveHidePos(Platform::RectTransform& t);
    // The object's own flag is off; the parents do not matter.
    static bool IsHidePos(const Platform::RectTransform& t);
    static bool IsHidePosVec(Platform::Vector3 v) { return v.X > static_cast<float>(HidePos / 2); }
    static Platform::Vector3 EnsureShowPos(Platform::Vector3 v) { return v; }

    // t, then each child followed by its descendants, depth first in child order.
    static std::vector<Platform::RectTransform*> ChildAndMeToList(Platform::RectTransform& t);
    static void ChildAndMeToListInner(Platform::RectTransform& t,
                                      std::vector<Platform::RectTransform*>& list);

    // The first descendant of root (root itself excluded) named exactly name,
    // depth first: a match under an earlier child wins over a later child.
    static Platform::RectTransform* FindChildByName(Platform::RectTransform& root, std::string_view name);
    static Platform::RectTransform* FindChildByNameInner(Platform::RectTransform& t, std::string_view name);

    // The name of the topmost object above t (t's own when it has no parent).
    static std::string TopParentName(const Platform::RectTransform& t);

    // Gives target the template's world position, local scale and world rotation
    // where they differ, and its own active flag; then does the same for each
    // pair of children, when both have as many.
    static void MakePrefabTrasform(const Platform::RectTransform& prefab, Platform::RectTransform& target);

    // Replaces a drop-down's options by the enumeration's member names, in the
    // order the enumeration lists them. Dropdown is any control with
    // SetOptions(std::vector<std::string>).
    template <class Dropdown>
    static void SetDropdownOptions(Dropdown& dropdown, std::span<const std::string_view> memberNames) {
        std::vector<std::string> options;
        options.reserve(memberNames.size());
        for (std::string_view name : memberNames) options.emplace_back(name);
        dropdown.SetOptions(std::move(options));
    }

    // A channel-by-channel step from current to color that refuses to overshoot
    // dest: a channel keeps current's value when that is strictly closer to dest
    // than color's, otherwise takes color's (so a tie takes color's). Alpha is
    // treated so only with changeAlpha; without, current's alpha stays. Color is
    // any colour with float members R, G, B and A.
    template <class Color>
    static Color ColorToDest(const Color& current, const Color& color, const Color& dest, bool changeAlpha) {
        Color result = color;
        result.R = Closer(current.R, color.R, dest.R);
        result.G = Closer(current.G, color.G, dest.G);
        result.B = Closer(current.B, color.B, dest.B);
        result.A = changeAlpha ? Closer(current.A, color.A, dest.A) : current.A;
        return result;
    }

    // The components of type T of every open scene, in scene order.
    template <class T>
    static std::vector<T*> GetComponentsAtLoadedScene() {
        // The platform keeps one scene open: the active one.
        return GetComponentsInChildren<T>(Platform::Scene::Active());
    }

    // The components of type T on each root object of the scene and its
    // descendants, roots in order; objects inactive in the hierarchy are left out.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(const Platform::Scene& scene) {
        std::vector<T*> list;
        for (size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i)->GetComponentsInChildren<T>(list);
        return list;
    }

    // Always a new empty list: t is not read.
    template <class T>
    static std::vector<T*> GetAllChildComponents(Platform::RectTransform& t) {
        (void)t;
        return {};
    }
    // Gathers nothing and gives no list.
    template <class T>
    static std::vector<T*>* GetAllChildComponentsInner(Platform::RectTransform& t) {
        (void)t;
        return nullptr;
    }

private:
    static float Closer(float current, float color, float dest) {
        return std::fabs(current - dest) < std::fabs(color - dest) ? current : color;
    }
};

}  // namespace Kiro::App
