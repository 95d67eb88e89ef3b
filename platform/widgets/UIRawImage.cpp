/*
 * Draws a texture directly, without a sprite, using the part of it that the UV rectangle selects.
 * The texture and UV rectangle are read at each draw, so changing them needs no mesh rebuild.
 */
#include "platform/interface/UIRawImage.h"

#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void UIRawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
}

void UIRawImage::SetNativeSize() {
    if (!_texture) return;
    RectTransform& transform = Transform();
    // Sized to the visible part in pixels: a texture 256 wide with a UV width of 0.5 gives 128.
    transform.SetSizeWithCurrentAnchors(Axis::Horizontal,
                                        static_cast<float>(_texture->Width()) * _uvRect.Width);
    transform.SetSizeWithCurrentAnchors(Axis::Vertical,
                                        static_cast<float>(_texture->Height()) * _uvRect.Height);
}

void UIRawImage::AddDrawCommands(const UIDrawContext& context) {
    const Rect rect = GetRect();
    if (!(rect.Width > 0) || !(rect.Height > 0)) return;
    DrawCommand command;
    // With no texture the widget still draws, as a plain coloured rectangle.
    command.Kind = _texture ? DrawKind::RawImage : DrawKind::Rect;
    PlaceCommand(command, context);
    ApplyColors(command, context);
    command.RawTexture = _texture;
    command.UvRect = _uvRect;
    Submit(std::move(command), context);
}

void UIRawImage::LoadProperties(const TemplateProperties& properties) {
    UIGraphic::LoadProperties(properties);
    if (properties.Has("texture")) SetTexture(WidgetProperties::LoadTexture(properties, "texture"));
    float uv[4];
    // The UV rectangle is replaced only if all of it could be read; otherwise the old one stays.
    if (WidgetProperties::GetRect(properties, "uvRect", uv)) _uvRect = {uv[0], uv[1], uv[2], uv[3]};
}

}  // namespace Platform
