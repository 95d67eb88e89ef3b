/*
 * Draws one sprite as a tinted, optionally flipped image placed by the object's transform.
 * Template properties set the starting look, and animation can then change the colour channels,
 * the enabled state and the sprite, which it picks by name. Without a sprite nothing is drawn.
 */
#include "platform/interface/SpriteRenderer.h"

#include "platform/interface/RectTransform.h"
#include "platform/interface/SpriteLookup.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void SpriteRenderer::AddDrawCommands(const UIDrawContext& context) {
    if (!_sprite) return;
    const UIGeometry::FlatPlacement flat = UIGeometry::Flatten(Transform().LocalToWorldMatrix());
    DrawCommand command;
    command.Kind = DrawKind::Image;
    command.Position = flat.Position;
    // Converts pixels to world units: a sprite of 128 by 64 pixels at 32 pixels per unit becomes 4
    // by 2.
    command.Size = _sprite->PixelSize() * (1.0f / _sprite->PixelsPerUnit);
    command.Pivot = _sprite->Pivot;
    command.Scale = flat.Scale;
    command.Rotation = flat.Rotation;
    command.FlipX = _flipX;
    command.FlipY = _flipY;
    command.Tint = _color;
    command.ImageSprite = _sprite;
    context.Prepare(command);
    context.List->Add(std::move(command));
}

bool SpriteRenderer::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "color.r") {
        _color.R = value;
    } else if (property == "color.g") {
        _color.G = value;
    } else if (property == "color.b") {
        _color.B = value;
    } else if (property == "color.a") {
        _color.A = value;
    } else if (property == "enabled") {
        SetEnabled(value >= 0.5f);
    } else {
        // Tells the caller that this renderer has no such property; nothing has been changed.
        return false;
    }
    return true;
}

bool SpriteRenderer::SetAnimatedSprite(std::string_view property, std::string_view spriteName) {
    if (property != "sprite") return false;
    // A clip can set the same name frame after frame, so a repeated name costs a comparison and no
    // lookup. It still counts as handled.
    if (spriteName == _animatedSpriteName) return true;
    // Stored before the lookup, so whatever the lookup yields, it is not repeated until the name
    // changes.
    _animatedSpriteName.assign(spriteName);
    _sprite = SpriteLookup::Find(spriteName, _sprite.get());
    return true;
}

void SpriteRenderer::LoadProperties(const TemplateProperties& properties) {
    Renderer2D::LoadProperties(properties);
    if (properties.Has("sprite")) _sprite = WidgetProperties::LoadSprite(properties, "sprite");
    _color = WidgetProperties::GetColor(properties, "color", _color);
    _flipX = properties.GetBool("flipX", _flipX);
    _flipY = properties.GetBool("flipY", _flipY);
}

}  // namespace Platform
