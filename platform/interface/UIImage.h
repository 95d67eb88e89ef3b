#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/interface/DrawList.h"
#include "platform/interface/Sprite.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/UILayout.h"

namespace Platform {

// A sprite in a rectangle: stretched (Simple), nine-sliced by the sprite's
// borders (Sliced), or partly shown as a gauge (Filled, by FillMethod,
// FillOrigin and FillAmount). Without a sprite it draws a plain rectangle in its
// colour, as a panel. Every setter writes only on change.
class UIImage : public UIGraphic, public ILayoutElement {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Shown instead of the sprite while set: a button's pressed or disabled look.
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite drawn: the override when there is one.
    const std::shared_ptr<const Sprite>& ActiveSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    Platform::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Platform::FillMethod method) { _fillMethod = method; }
    // See FillOrigins in DrawList.h.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    // Sliced borders are drawn at (border pixels / pixels per unit) / this.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { _pixelsPerUnitMultiplier = value > 0 ? value : 1; }

    // The sprite's size in canvas units: its pixels over its pixels per unit; (0, 0) without a sprite.
    Vector2 NativeSize() const;
    // Sizes the rectangle to NativeSize (keeping its anchors); nothing without a sprite.
    void SetNativeSize();

    float PreferredWidth() override { return NativeSize().X; }
    float PreferredHeight() override { return NativeSize().Y; }

    void AddDrawCommands(const UIDrawContext& context) override;
    // UIGraphic's properties, "fillAmount", and "sprite" (a sprite by name, see SpriteLookup).
    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool SetAnimatedSprite(std::string_view property, std::string_view spriteName) override;

protected:
    // UIGraphic's, and "sprite" (a resource path: a sprite, else the whole
    // texture there), "type" ("Simple", "Sliced", "Filled"), "fillMethod"
    // ("Horizontal", "Vertical", "Radial360"), "fillOrigin" (int), "fillAmount",
    // "fillClockwise", "fillCenter", "preserveAspect", "pixelsPerUnitMultiplier",
    // "setNativeSize" (bool: size the rectangle to the sprite once loaded).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    Platform::FillMethod _fillMethod = Platform::FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
    // The last name an animation asked for, so a held key looks nothing up.
    std::string _animatedSpriteName;
};

}  // namespace Platform
