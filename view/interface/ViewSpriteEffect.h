#pragma once

#include <cstdint>
#include <string_view>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Vector2.h"
#include "view/generated/ViewTables.h"
#include "view/interface/SpriteEffectOption.h"

namespace Kiro::View {

class ViewSpriteEffect;

// The abstract base of the effect service's hand-written half.
class IViewSpriteEffect_Custom : public KiroSystem::Object {
public:
    virtual Platform::GameObject* SpawnSpriteEffect(K::View::SpriteEffectModule::E spriteEffectModule,
                                                    int32_t spriteEffectKindIndex,
                                                    std::string_view spriteEffectKindText,
                                                    Platform::Vector2 pos,
                                                    const SpriteEffectOption& option) = 0;
};

class IViewSpriteEffectInner_Custom : public App::IInnerCustom<ViewSpriteEffect> {
public:
    virtual void Kiro_Update() = 0;
};

class IViewSpriteEffectPassive : public App::IPassiveHalf<ViewSpriteEffect, IViewSpriteEffect_Custom> {};

// The flipbook effect service: it plays short frame-by-frame animations in the
// scene, each from a template of its module's catalogue table, and keeps each
// finished instance for the next spawn of its kind. The instances are children
// of the service's object and are never destroyed. Stored as
// SS::Inner::View::ViewSpriteEffect; scene object "ViewSpriteEffect".
//
// A spawn takes the first free slot of the kind (growing the pool by one when
// every slot is busy), places the instance at (x, y, 0) with the option's
// rotation, scale, flips and sorting order, and returns its object: the
// caller's handle, which it may deactivate to hide the effect early (the slot
// stays busy until its loops end). The instance appears when its start delay
// has passed and is hidden again after its last loop; the update runs on the
// scaled frame time, so a time scale of 0 freezes every effect.
class ViewSpriteEffect final
    : public App::SplitComponent<ViewSpriteEffect, IViewSpriteEffect_Custom, IViewSpriteEffectInner_Custom,
                                 IViewSpriteEffectPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ViewSpriteEffect", App::Layers::View};

    // Joins the update list (priority 0) and may update; DeInit leaves it.
    void InitKiroBehavior() override;
    void DeInitKiroBehavior() override;

    // The instance's object; null when the kind has no usable template.
    Platform::GameObject* SpawnSpriteEffect(K::View::SpriteEffectModule::E spriteEffectModule,
                                            int32_t spriteEffectKindIndex,
                                            std::string_view spriteEffectKindText, Platform::Vector2 pos,
                                            const SpriteEffectOption& option) {
        return Forward().SpawnSpriteEffect(spriteEffectModule, spriteEffectKindIndex, spriteEffectKindText,
                                           pos, option);
    }
    void Kiro_Update();
};

using ViewSpriteEffect_Passive = App::PassiveHalf<ViewSpriteEffect>;
using ViewSpriteEffectCreator = App::Creator<ViewSpriteEffect>;

}  // namespace Kiro::View
