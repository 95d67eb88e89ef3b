/*
 * Forwards image settings between a control and the UIImage that Image() returns, which is asked
 * for again on each call. Readers go through ReadOr with a fixed fallback, and the comparing
 * setters hand WriteIfDifferent a getter and setter pair so that the new value can be checked
 * against the current one. SetColor, SetNativeSize and SetFillAmount test for a null image
 * themselves and then write without comparing. LoadProperties fills the sprite hashes and the
 * image name from template data.
 */
#include "view/interface/UIImageControl.h"

#include "platform/interface/TemplateProperties.h"
#include "view/interface/ChangeTest.h"

namespace Kiro::View::Contol {

using ChangeTest::ReadOr;
using ChangeTest::WriteIfDifferent;
using Platform::UIImage;

bool UIImageControl::SpriteEnabled() const {
    return ReadOr(Image(), &UIImage::Enabled, false);
}

void UIImageControl::SetSpriteEnabled(bool enabled) {
    WriteIfDifferent(Image(), &UIImage::Enabled, &UIImage::SetEnabled, enabled);
}

std::shared_ptr<const Platform::Sprite> UIImageControl::GetSprite() const {
    return ReadOr(Image(), &UIImage::GetSprite, std::shared_ptr<const Platform::Sprite>());
}

void UIImageControl::SetSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    WriteIfDifferent(Image(), &UIImage::GetSprite, &UIImage::SetSprite, sprite);
}

// The sprite is handed over before the enabled flag changes, so an image being switched on already
// has its new sprite. A null sprite does not switch the image off; isEnable alone decides that.
void UIImageControl::SetSprite(std::shared_ptr<const Platform::Sprite> sprite, bool isEnable) {
    SetSprite(std::move(sprite));
    SetSpriteEnabled(isEnable);
}

Platform::Color UIImageControl::GetColor() const {
    return ReadOr(Image(), &UIImage::GetColor, Platform::Color::White());
}

// Writes even when the colour is unchanged; Color is the variant that compares first.
void UIImageControl::SetColor(const Platform::Color& color) {
    if (UIImage* image = Image()) image->SetColor(color);
}

// Reads the current colour and writes only when Recoloured reports a difference, which suits
// callers that repeat the same colour often.
void UIImageControl::Color(const Platform::Color& color) {
    UIImage* image = Image();
    if (image != nullptr && ChangeTest::Recoloured(image->GetColor(), color)) image->SetColor(color);
}

void UIImageControl::SetNativeSize() {
    if (UIImage* image = Image()) image->SetNativeSize();
}

float UIImageControl::GetFillAmount() const {
    return ReadOr(Image(), &UIImage::FillAmount, 0.0f);
}

// The amount goes to the image as given, with no clamping or comparison at this level.
void UIImageControl::SetFillAmount(float amount) {
    if (UIImage* image = Image()) image->SetFillAmount(amount);
}

Platform::ImageType UIImageControl::ImageType() const {
    return ReadOr(Image(), &UIImage::Type, Platform::ImageType::Simple);
}

void UIImageControl::SetImageType(Platform::ImageType type) {
    WriteIfDifferent(Image(), &UIImage::Type, &UIImage::SetType, type);
}

Platform::FillMethod UIImageControl::FillMethod() const {
    return ReadOr(Image(), &UIImage::FillMethod, Platform::FillMethod::Radial360);
}

void UIImageControl::SetFillMethod(Platform::FillMethod method) {
    WriteIfDifferent(Image(), &UIImage::FillMethod, &UIImage::SetFillMethod, method);
}

int32_t UIImageControl::FillOrigin() const {
    return ReadOr(Image(), &UIImage::FillOrigin, 0);
}

void UIImageControl::SetFillOrigin(int32_t origin) {
    WriteIfDifferent(Image(), &UIImage::FillOrigin, &UIImage::SetFillOrigin, origin);
}

bool UIImageControl::PreserveAspect() const {
    return ReadOr(Image(), &UIImage::PreserveAspect, false);
}

void UIImageControl::SetPreserveAspect(bool value) {
    WriteIfDifferent(Image(), &UIImage::PreserveAspect, &UIImage::SetPreserveAspect, value);
}

bool UIImageControl::FillCenter() const {
    return ReadOr(Image(), &UIImage::FillCenter, false);
}

void UIImageControl::SetFillCenter(bool value) {
    WriteIfDifferent(Image(), &UIImage::FillCenter, &UIImage::SetFillCenter, value);
}

bool UIImageControl::RaycastTarget() const {
    return ReadOr(Image(), &UIImage::RaycastTarget, false);
}

void UIImageControl::SetRaycastTarget(bool value) {
    WriteIfDifferent(Image(), &UIImage::RaycastTarget, &UIImage::SetRaycastTarget, value);
}

// The base class loads its own properties first. Each member's current value is handed in with its
// key as the default.
void UIImageControl::LoadProperties(const Platform::TemplateProperties& properties) {
    UIPanelControl::LoadProperties(properties);
    StoreSpriteAssetBundleHash = properties.GetInt("StoreSpriteAssetBundleHash", StoreSpriteAssetBundleHash);
    StoreSpriteHash = properties.GetInt("StoreSpriteHash", StoreSpriteHash);
    ImageName = properties.GetString("ImageName", ImageName);
}

}  // namespace Kiro::View::Contol
