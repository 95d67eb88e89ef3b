#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/Animator.h"
#include "platform/interface/Component.h"
#include "platform/interface/Routine.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/IControl.h"

namespace Kiro::View::Animation {

// One clip a template names for an animated object. The asset-bundle fields are
// kept for the templates; nothing reads them.
struct AnimationClipInfo {
    std::shared_ptr<const Platform::AnimationClip> AnimationClip;
    int32_t StoreClipAssetBundleHash = 0;
    int32_t StoreClipHash = 0;
    std::string ClipName;

    // Kept for the templates' asset bundles; it does nothing.
    void SetFromAssetBundle() {}
};

// The wrapper of an animated object (not a control): the parameters of its
// animator by name, and a wait for the end of a clip.
//
// Template fields: "StoreControllerAssetBundleHash", "StoreControllerHash"
// (ints), "StoreControllerName" (string) and "AnimationClipInfos" ([{"clip":
// resource path, "StoreClipAssetBundleHash", "StoreClipHash", "ClipName"}, ...]).
class Animation : public Platform::Component, public Contol::IMakeEditorInitState {
public:
    // As IControl::HashKey: the name hash of the object, kept once made.
    int32_t HashKey() { return _hashKey.Of(Owner().Name()); }

    // The animator of the object, or null (reported once).
    Platform::Animator* Animator() const { return _animator.Require(*this, "Animation", "Animator"); }

    void SetFloat(std::string_view valueName, float value);
    float GetFloat(std::string_view valueName) const;
    void SetBool(std::string_view valueName, bool value);
    bool GetBool(std::string_view valueName) const;
    void SetTrigger(std::string_view valueName);

    // A routine that waits the clip's length plus addTime of game time (through
    // the process component's timed wait), and ends at once without a clip.
    Platform::Routine WaitEndAnimationInner(std::shared_ptr<const Platform::AnimationClip> clip,
                                            float addTime);

    // Kept for the templates' asset bundles; it does nothing.
    void SetFromAssetBundle() {}

    int32_t StoreControllerAssetBundleHash = 0;
    int32_t StoreControllerHash = 0;
    std::string StoreControllerName;
    std::vector<AnimationClipInfo> AnimationClipInfos;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Contol::NameHashKey _hashKey;
    Contol::CachedWidget<Platform::Animator> _animator;
};

}  // namespace Kiro::View::Animation
