#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/interface/Quaternion.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Vector3.h"
#include "view/generated/ViewTables.h"
#include "view/interface/SpriteEffectObject.h"
#include "view/interface/SpriteEffectOption.h"

namespace Kiro::View {

// The state of one slot of a flipbook effect's pool while it plays.
class RuntimeData {
public:
    // Seconds since the spawn.
    float FlowTime = 0;
    // The frame number shown, -1 before the first.
    int32_t DisplayFrameIndex = -1;
    K::View::SpriteEffectModule::E SpriteEffectModule = K::View::SpriteEffectModule::E::None;
    int32_t SpriteEffectKindIndex = 0;
    std::string SpriteEffectKindText;
    // The slot number.
    int32_t Index = 0;
    // The start delay.
    float StartTime = 0;
    int32_t FrameLength = 0;
    // Seconds per frame after the time scale.
    float SpriteChangeTime = 0;
    int32_t LoopCount = 1;
    // SpriteChangeTime × FrameLength.
    float OneLoopTime = 0;
    Platform::Ref<View::SpriteEffectObject> SpriteEffectObject;
    // The slot is playing.
    bool IsUsing = false;

    // Prepares the slot for a new run and puts the instance in its place: the
    // template's rotation (or Euler(x + Deg, -90, 90)), its depth, sorting
    // order, scale with flips and playing direction, as the option asks.
    void Reset(K::View::SpriteEffectModule::E module, int32_t kindIndex, std::string_view kindText,
               int32_t slot, Platform::Vector3 defaultScale, Platform::Quaternion defaultRotation,
               const SpriteEffectOption& option, View::SpriteEffectObject* effect);
};

}  // namespace Kiro::View
