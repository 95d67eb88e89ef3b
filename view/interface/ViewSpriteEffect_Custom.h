#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "view/interface/RuntimeData.h"
#include "view/interface/SpriteEffectData.h"
#include "view/interface/ViewSpriteEffect.h"

namespace Kiro::View {

// The hand-written half of the effect service: the data and pool of every kind
// met so far (per module, one slot per kind of the module), and the list of the
// slots playing, whose finished entries are emptied and reused rather than
// removed, so that steady play makes no new objects.
class ViewSpriteEffect_Custom final
    : public App::CustomHalf<ViewSpriteEffect, IViewSpriteEffect_Custom, IViewSpriteEffectInner_Custom> {
public:
    void Init(ViewSpriteEffect* original) override;
    std::string SourcePathCustom() const override;
    void Kiro_Update() override { Kiro_UpdateSpriteEffect(); }

    Platform::GameObject* SpawnSpriteEffect(K::View::SpriteEffectModule::E spriteEffectModule,
                                            int32_t spriteEffectKindIndex,
                                            std::string_view spriteEffectKindText, Platform::Vector2 pos,
                                            const SpriteEffectOption& option) override;

    // The kind's data, made at its first request (without instances); null for
    // a module or kind outside the tables.
    SpriteEffectData* EnsureLoadSpriteEffectDatas(K::View::SpriteEffectModule::E spriteEffectModule,
                                                  int32_t spriteEffectKindIndex,
                                                  std::string_view spriteEffectKindText);
    // Adds `count` instances named "<kind>_<slot>" to the pool; the first new
    // slot, or -1 without data, without a template that makes effect
    // instances, or for a count below 1.
    int32_t AddNew(std::string_view spriteEffectKindText, SpriteEffectData* data, int32_t count);
    // Advances every playing slot by the frame's scaled time.
    void Kiro_UpdateSpriteEffect();

    // The slots playing now, for tests and the runner's trace.
    int32_t PlayingCount() const;

private:
    // Makes the instance of `slot` (anew when the old one was destroyed); false
    // when the template cannot make one.
    bool MakeInstance(std::string_view kindText, SpriteEffectData& data, int32_t slot);
    // Ends a slot's run: hidden, free, out of the working list.
    void Finish(RuntimeData& runtime);

    std::vector<std::vector<std::unique_ptr<SpriteEffectData>>> _spriteEffectDatas;
    std::vector<RuntimeData*> _workingRuntimeData;
};

}  // namespace Kiro::View
