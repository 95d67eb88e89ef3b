#pragma once

#include <memory>

#include "platform/interface/Rect.h"
#include "platform/interface/Texture.h"
#include "platform/interface/UIGraphic.h"

namespace Platform {

// A texture in a rectangle, showing the part UvRect picks (normalised, from
// the texture's lower left; (0, 0, 1, 1) is all of it). Setters write only on change.
class UIRawImage : public UIGraphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }
    // Sizes the rectangle to the shown part of the texture in pixels.
    void SetNativeSize();

    void AddDrawCommands(const UIDrawContext& context) override;

protected:
    // UIGraphic's, "texture" (a resource path), "uvRect" ([x, y, width, height]).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Platform
