#pragma once

#include <string_view>

#include "platform/interface/Component.h"
#include "platform/interface/IAnimatable.h"

namespace Platform {

class GameObject;

// Fades and switches off a whole subtree of widgets: its alpha multiplies the
// colour of every graphic on its object and below, Interactable false makes
// every button, slider and field there refuse input (and show disabled), and
// BlocksRaycasts false lets presses pass through its graphics to what lies
// below. Groups multiply down the hierarchy unless one ignores its parents.
class UICanvasGroup : public Component, public IAnimatable {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the active, enabled groups at and above an object allow.
    static bool AllowsInteraction(const GameObject& object);
    static float AlphaAt(const GameObject& object);

    // "alpha".
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    // "alpha" (number), "interactable", "blocksRaycasts", "ignoreParentGroups" (bools).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Platform
