#pragma once

#include <memory>

#include "platform/interface/Color.h"
#include "platform/interface/Texture.h"
#include "platform/interface/UIRawImage.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIPanelControl.h"

namespace Kiro::View::Contol {

// The control of a raw image (a texture in a rectangle). Every setter but
// SetColor writes only when the value differs.
class UIRawImageControl : public UIPanelControl {
public:
    ViewControl ControlKind() const override { return ViewControl::UIRawImage; }

    Platform::UIRawImage* RawImage() const {
        return _rawImage.Require(*this, "UIRawImageControl", "RawImage");
    }

    bool SpriteEnabled() const;
    void SetSpriteEnabled(bool enabled);
    std::shared_ptr<Platform::Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<Platform::Texture> texture);
    void SetTexture(std::shared_ptr<Platform::Texture> texture, bool isEnable);
    Platform::Color GetColor() const;
    // Always written.
    void SetColor(const Platform::Color& color);
    // The colour property: written only when a channel differs by 0.001 or more.
    Platform::Color Color() const { return GetColor(); }
    void Color(const Platform::Color& color);
    void SetNativeSize();
    bool RaycastTarget() const;
    void SetRaycastTarget(bool value);

private:
    CachedWidget<Platform::UIRawImage> _rawImage;
};

}  // namespace Kiro::View::Contol
