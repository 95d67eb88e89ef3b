/*
 * Draws a sprite, or a plain rectangle when there is none, in the simple, sliced and filled
 * styles. AddDrawCommands reads the sprite and fill settings afresh each time and passes them
 * through the placing, colouring and submitting steps of UIGraphic. That is why the setters here
 * only store values: none of them feeds the cached mesh directly. Animation and template loading
 * end in the same setters for the sprite and the fill amount.
 */
#include "platform/interface/UIImage.h"

#include <algorithm>

#include "platform/interface/GameObject.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/SpriteLookup.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

// What an image without a sprite is filled from, so gauges work without art.
const std::shared_ptr<const Sprite>& WhiteSprite() {
    // Built on first use and then shared by every image that needs it.
    static const std::shared_ptr<const Sprite> white =
        Sprite::FromTexture(Texture::Solid(1, 1, {255, 255, 255, 255}));
    return white;
}

}  // namespace

void UIImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
}

void UIImage::SetOverrideSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == _overrideSprite) return;
    _overrideSprite = std::move(sprite);
}

void UIImage::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 UIImage::NativeSize() const {
    const auto& sprite = ActiveSprite();
    if (!sprite) return {0, 0};
    // The size is in units, not pixels: 200 by 100 pixels at 50 pixels per unit gives 4 by 2.
    return sprite->PixelSize() / sprite->PixelsPerUnit;
}

void UIImage::SetNativeSize() {
    // Without a sprite NativeSize is zero, and applying that would collapse the rectangle.
    if (!ActiveSprite()) return;
    const Vector2 size = NativeSize();
    RectTransform& transform = Transform();
    transform.SetSizeWithCurrentAnchors(Axis::Horizontal, size.X);
    transform.SetSizeWithCurrentAnchors(Axis::Vertical, size.Y);
}

void UIImage::AddDrawCommands(const UIDrawContext& context) {
    const Rect rect = GetRect();
    // Written as negated tests so that a NaN size is skipped along with zero and negative ones.
    if (!(rect.Width > 0) || !(rect.Height > 0)) return;
    const std::shared_ptr<const Sprite>& own = ActiveSprite();
    // The white sprite steps in only for a filled image with no sprite of its own. A simple or
    // sliced one stays null here and becomes a plain rectangle, which has no use for the fill
    // settings.
    const std::shared_ptr<const Sprite>& sprite = own || _type != ImageType::Filled ? own : WhiteSprite();
    DrawCommand command;
    command.Kind = sprite ? DrawKind::Image : DrawKind::Rect;
    PlaceCommand(command, context);
    ApplyColors(command, context);
    if (sprite) {
        command.ImageSprite = sprite;
        command.Type = _type;
        command.Method = _fillMethod;
        command.FillOrigin = _fillOrigin;
        command.FillAmount = _fillAmount;
        command.FillClockwise = _fillClockwise;
        command.FillCenter = _fillCenter;
        command.PreserveAspect = _preserveAspect;
        // Units per sprite pixel, reduced further by the multiplier: 100 pixels per unit with a
        // multiplier of 2 gives 0.005.
        command.SliceScale = 1.0f / (sprite->PixelsPerUnit * _pixelsPerUnitMultiplier);
    }
    Submit(std::move(command), context);
}

bool UIImage::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "fillAmount") {
        SetFillAmount(value);
        return true;
    }
    // Other names, such as the colour channels, are left to the base class.
    return UIGraphic::SetAnimatedFloat(property, value);
}

bool UIImage::SetAnimatedSprite(std::string_view property, std::string_view spriteName) {
    if (property != "sprite") return false;
    // An animation may send the same name again and again; comparing it with the last one saves
    // the lookup. True is still returned, since the property is known.
    if (spriteName == _animatedSpriteName) return true;
    _animatedSpriteName.assign(spriteName);
    // The current sprite goes along with the name, so this must run before it is replaced.
    SetSprite(SpriteLookup::Find(spriteName, _sprite.get()));
    return true;
}

void UIImage::LoadProperties(const TemplateProperties& properties) {
    UIGraphic::LoadProperties(properties);
    // Loaded only if named, so a template without the property keeps the present sprite.
    if (properties.Has("sprite")) SetSprite(WidgetProperties::LoadSprite(properties, "sprite"));
    _type = WidgetProperties::GetEnum(
        properties, "type",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}}, _type);
    _fillMethod = WidgetProperties::GetEnum(properties, "fillMethod",
                                            {{"Horizontal", Platform::FillMethod::Horizontal},
                                             {"Vertical", Platform::FillMethod::Vertical},
                                             {"Radial360", Platform::FillMethod::Radial360}},
                                            _fillMethod);
    _fillOrigin = properties.GetInt("fillOrigin", _fillOrigin);
    // Goes through the setter so that a template value outside 0 to 1 is clamped.
    SetFillAmount(properties.GetFloat("fillAmount", _fillAmount));
    _fillClockwise = properties.GetBool("fillClockwise", _fillClockwise);
    _fillCenter = properties.GetBool("fillCenter", _fillCenter);
    _preserveAspect = properties.GetBool("preserveAspect", _preserveAspect);
    SetPixelsPerUnitMultiplier(properties.GetFloat("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier));
    // Has to follow the sprite's loading, because the size is taken from the sprite.
    if (properties.GetBool("setNativeSize", false)) SetNativeSize();
}

}  // namespace Platform
