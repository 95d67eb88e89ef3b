/*
 * Builds sprites as rectangles cut from a shared texture; a null texture or an empty cut gives a
 * null sprite.
 */
#include "platform/interface/Sprite.h"

#include <algorithm>

namespace Platform {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const RectI rect{0, 0, texture->Width(), texture->Height()};
    return Create(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, RectI rect, Vector2 pivot,
                                       SpriteBorder border, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // Both edges are clamped, not the size: X -10 with width 30 on a texture 16 wide runs from -10
    // to 20 and becomes 0 to 16.
    const int x0 = std::clamp(rect.X, 0, texture->Width());
    const int y0 = std::clamp(rect.Y, 0, texture->Height());
    const int x1 = std::clamp(rect.X + rect.Width, 0, texture->Width());
    const int y1 = std::clamp(rect.Y + rect.Height, 0, texture->Height());
    if (x1 <= x0 || y1 <= y0) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The name must be read before the next line moves the texture pointer away.
    sprite->Name = texture->Name();
    sprite->SourceTexture = std::move(texture);
    sprite->Rect = {x0, y0, x1 - x0, y1 - y0};
    sprite->Pivot = pivot;
    sprite->Border = border;
    sprite->PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return sprite;
}

}  // namespace Platform
