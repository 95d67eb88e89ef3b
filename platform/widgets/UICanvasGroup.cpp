/*
 * Combines the canvas groups found from an object up through its parents. One refusing group is
 * enough to block interaction, while alpha values multiply. A group that ignores its parents ends
 * the walk, but its own settings still count.
 */
#include "platform/interface/UICanvasGroup.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/TemplateProperties.h"

namespace Platform {
namespace {

const UICanvasGroup* GroupOn(const GameObject& object) {
    const UICanvasGroup* group = object.GetComponent<UICanvasGroup>();
    // A disabled group has no effect at all, so its ignore flag does not end a walk either.
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

bool UICanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const UICanvasGroup* group = GroupOn(*o);
        if (!group) continue;
        // Tested before the ignore flag, so a group that shuts out its parents can still refuse
        // interaction itself.
        if (!group->_interactable) return false;
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

float UICanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const UICanvasGroup* group = GroupOn(*o);
        if (!group) continue;
        // A group at 0.5 inside another at 0.5 gives 0.25; if the inner one ignores its parents,
        // the result stays 0.5.
        alpha *= group->_alpha;
        if (group->_ignoreParentGroups) break;
    }
    return alpha;
}

bool UICanvasGroup::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "alpha") return false;
    SetAlpha(value);
    return true;
}

void UICanvasGroup::LoadProperties(const TemplateProperties& properties) {
    SetAlpha(properties.GetFloat("alpha", _alpha));
    _interactable = properties.GetBool("interactable", _interactable);
    _blocksRaycasts = properties.GetBool("blocksRaycasts", _blocksRaycasts);
    _ignoreParentGroups = properties.GetBool("ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace Platform
