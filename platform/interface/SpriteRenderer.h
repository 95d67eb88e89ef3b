#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/interface/Color.h"
#include "platform/interface/IAnimatable.h"
#include "platform/interface/Renderer2D.h"
#include "platform/interface/Sprite.h"

namespace Platform {

// A sprite in the world: its pixels over its pixels per unit in world units,
// placed by its pivot at the object's position, turned and scaled with it.
class SpriteRenderer : public Renderer2D, public IAnimatable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }

    void AddDrawCommands(const UIDrawContext& context) override;
    // "color.r" ... "color.a", "enabled", and "sprite" (by name, see SpriteLookup).
    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool SetAnimatedSprite(std::string_view property, std::string_view spriteName) override;

protected:
    // Renderer2D's, and "sprite" (a resource path), "color", "flipX", "flipY".
    void LoadProperties(const TemplateProperties& properties) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _animatedSpriteName;
};

}  // namespace Platform
