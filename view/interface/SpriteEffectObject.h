#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/interface/Component.h"
#include "platform/interface/MeshRenderer.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Texture.h"

namespace Kiro::View {

// The root component of a flipbook effect template: its frames, shown one
// after the other as the main texture of the instance's mesh renderer.
//
// Template fields: "frames" (a list of texture resource paths, in order) and
// "AnimationChangeTime" (seconds per frame, 1/24 s when absent).
class SpriteEffectObject : public Platform::Component {
public:
    std::vector<std::shared_ptr<Platform::Texture>> frames;
    float AnimationChangeTime = 0.041666668f;
    // The instance's renderer, filled by the effect service when it makes the instance.
    Platform::Ref<Platform::MeshRenderer> MeshRenderer;
    // Set at every spawn: show the frames from last to first.
    bool reverse = false;

    void SetReverse(bool b) { reverse = b; }
    // Shows frame `index` (wrapping past the last frame; the last but index
    // when reversed); a frame without a texture leaves the shown one. `id` is not used.
    void SetFrameSprite(int32_t index, int32_t id);

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;
};

}  // namespace Kiro::View
