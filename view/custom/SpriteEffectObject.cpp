/*
 * Holds the textures of a sprite animation and shows one of them at a time on the mesh renderer.
 * LoadProperties fills the frames in listed order, and SetFrameSprite picks one by a running
 * index.
 */
#include "view/interface/SpriteEffectObject.h"

#include <string>

#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Kiro::View {

void SpriteEffectObject::SetFrameSprite(int32_t index, int32_t id) {
    (void)id;
    const auto count = static_cast<int32_t>(frames.size());
    if (count == 0 || index < 0) return;
    // The index wraps around: with 4 frames, index 5 shows frame 1, or frame 2 in reverse.
    const int32_t i = index % count;
    const std::shared_ptr<Platform::Texture>& texture =
        frames[static_cast<size_t>(reverse ? count - 1 - i : i)];
    Platform::MeshRenderer* renderer = MeshRenderer.Get();
    // A frame without a texture leaves the previous picture in place.
    if (texture && renderer != nullptr) renderer->SetMainTexture(texture);
}

void SpriteEffectObject::LoadProperties(const Platform::TemplateProperties& properties) {
    AnimationChangeTime = properties.GetFloat("AnimationChangeTime", AnimationChangeTime);
    if (!properties.Has("frames")) return;
    const auto& list = properties.Json()["frames"];
    // Checked before the clear below, so a malformed entry keeps the frames loaded earlier.
    if (!list.is_array()) {
        properties.Report("frames", "is not a list of texture paths");
        return;
    }
    frames.clear();
    for (const auto& entry : list) {
        std::shared_ptr<Platform::Texture> texture;
        if (entry.is_string()) texture = Platform::WidgetProperties::TextureAt(entry.get<std::string>());
        if (!texture)
            properties.Report("frames", "names a frame that is not a packed texture: " + entry.dump());
        // A missing texture is still added as null, so the number of frames and the timing derived
        // from it match the list.
        frames.push_back(std::move(texture));
    }
}

}  // namespace Kiro::View
