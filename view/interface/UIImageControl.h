#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/interface/Color.h"
#include "platform/interface/DrawList.h"
#include "platform/interface/Sprite.h"
#include "platform/interface/UIImage.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIPanelControl.h"

namespace Kiro::View::Contol {

// The control of an image widget. Every setter but SetColor and SetFillAmount
// writes only when the value differs (colours by 0.001 in a channel).
//
// Template fields: "StoreSpriteAssetBundleHash", "StoreSpriteHash" (ints) and
// "ImageName" (string); no operation reads them.
class UIImageControl : public UIPanelControl {
public:
    ViewControl ControlKind() const override { return ViewControl::UIImage; }

    // The wrapped widget, or null (reported once).
    Platform::UIImage* Image() const { return _image.Require(*this, "UIImageControl", "Image"); }

    bool SpriteEnabled() const;
    void SetSpriteEnabled(bool enabled);
    std::shared_ptr<const Platform::Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite);
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite, bool isEnable);

    Platform::Color GetColor() const;
    // Always written.
    void SetColor(const Platform::Color& color);
    // The colour property: written only when a channel differs by 0.001 or more.
    Platform::Color Color() const { return GetColor(); }
    void Color(const Platform::Color& color);

    void SetNativeSize();
    float GetFillAmount() const;
    // Always written.
    void SetFillAmount(float amount);

    Platform::ImageType ImageType() const;
    void SetImageType(Platform::ImageType type);
    Platform::FillMethod FillMethod() const;
    void SetFillMethod(Platform::FillMethod method);
    int32_t FillOrigin() const;
    void SetFillOrigin(int32_t origin);
    bool PreserveAspect() const;
    void SetPreserveAspect(bool value);
    bool FillCenter() const;
    void SetFillCenter(bool value);
    bool RaycastTarget() const;
    void SetRaycastTarget(bool value);

    // Kept for the templates' asset bundles; it does nothing.
    void SetImageFromAssetBundle() {}

    int32_t StoreSpriteAssetBundleHash = 0;
    int32_t StoreSpriteHash = 0;
    std::string ImageName;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    CachedWidget<Platform::UIImage> _image;
};

}  // namespace Kiro::View::Contol
