/*
 * Prepares one effect slot for a new run: it resets the play state, derives the frame timing from
 * the effect and the option, then applies rotation, depth, draw order, scale and direction to the
 * effect object.
 */
#include "view/interface/RuntimeData.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/MeshRenderer.h"

namespace Kiro::View {
namespace {

// Factors at or below 0.000001 count as 1.
float Factor(float value) {
    // An option left at 0 therefore means unscaled, and the division by AnimationTimeScale cannot
    // meet a zero.
    return value <= 0.000001f ? 1.0f : value;
}

}  // namespace

void RuntimeData::Reset(K::View::SpriteEffectModule::E module, int32_t kindIndex, std::string_view kindText,
                        int32_t slot, Platform::Vector3 defaultScale, Platform::Quaternion defaultRotation,
                        const SpriteEffectOption& option, View::SpriteEffectObject* effect) {
    IsUsing = true;
    FlowTime = 0;
    // No frame has number -1, so frame 0 is not mistaken for one already shown.
    DisplayFrameIndex = -1;
    SpriteEffectModule = module;
    SpriteEffectKindIndex = kindIndex;
    SpriteEffectKindText.assign(kindText);
    Index = slot;
    StartTime = option.StartDelayTime;
    SpriteEffectObject = effect;
    // Without an effect object FrameLength is 0, and the loop and timing fields keep whatever they
    // held before.
    if (effect == nullptr) {
        FrameLength = 0;
        return;
    }

    FrameLength = static_cast<int32_t>(effect->frames.size());
    LoopCount = option.LoopCount < 2 ? 1 : option.LoopCount;
    // With a change time of 0.1, a time scale of 2 and 8 frames, a frame lasts 0.05 and a loop
    // 0.4.
    SpriteChangeTime = effect->AnimationChangeTime / Factor(option.AnimationTimeScale);
    OneLoopTime = SpriteChangeTime * static_cast<float>(FrameLength);

    Platform::RectTransform& place = effect->Transform();
    if (!(place.LocalRotation() == defaultRotation)) place.SetLocalRotation(defaultRotation);
    if (option.Deg != 0) {
        // Deg is added to the default X angle only; Y and Z become -90 and 90 whatever the default
        // held.
        const float x = defaultRotation.EulerAngles().X + static_cast<float>(option.Deg);
        place.SetLocalRotation(Platform::Quaternion::Euler(x, -90, 90));
    }
    if (option.zPos > 0.001f) place.SetLocalZ(option.zPos);
    if (Platform::MeshRenderer* renderer = effect->MeshRenderer.Get()) {
        renderer->SetSortingOrder(option.OrderLayer == 0 ? 100 : option.OrderLayer);
    }
    Platform::Vector3 scale{defaultScale.X * Factor(option.ScaleX), defaultScale.Y,
                            defaultScale.Z * Factor(option.ScaleY)};
    // The flips come after Factor, which would turn a negative scale into 1. ScaleY and FlipY act
    // on local Z, while local Y keeps its default.
    if (option.FlipX) scale.X = -scale.X;
    if (option.FlipY) scale.Z = -scale.Z;
    place.SetLocalScale(scale);
    effect->SetReverse(option.PlayReverse);
}

}  // namespace Kiro::View
