/*
 * Forwards settings to the UIRawImage that RawImage() returns, in the same way UIImageControl does
 * for sprites but with a texture. Readers supply a fallback through ReadOr, and SetColor and
 * SetNativeSize check for null and write without comparing.
 */
#include "view/interface/UIRawImageControl.h"

#include "view/interface/ChangeTest.h"

namespace Kiro::View::Contol {

using ChangeTest::ReadOr;
using ChangeTest::WriteIfDifferent;
using Platform::UIRawImage;

bool UIRawImageControl::SpriteEnabled() const {
    return ReadOr(RawImage(), &UIRawImage::Enabled, false);
}

void UIRawImageControl::SetSpriteEnabled(bool enabled) {
    WriteIfDifferent(RawImage(), &UIRawImage::Enabled, &UIRawImage::SetEnabled, enabled);
}

std::shared_ptr<Platform::Texture> UIRawImageControl::GetTexture() const {
    return ReadOr(RawImage(), &UIRawImage::GetTexture, std::shared_ptr<Platform::Texture>());
}

void UIRawImageControl::SetTexture(std::shared_ptr<Platform::Texture> texture) {
    WriteIfDifferent(RawImage(), &UIRawImage::GetTexture, &UIRawImage::SetTexture, texture);
}

// The texture goes in before the enabled flag, so an image being switched on does not appear with
// its old texture.
void UIRawImageControl::SetTexture(std::shared_ptr<Platform::Texture> texture, bool isEnable) {
    SetTexture(std::move(texture));
    SetSpriteEnabled(isEnable);
}

// White is the fallback, the neutral value for a colour that multiplies the texture.
Platform::Color UIRawImageControl::GetColor() const {
    return ReadOr(RawImage(), &UIRawImage::GetColor, Platform::Color::White());
}

void UIRawImageControl::SetColor(const Platform::Color& color) {
    if (UIRawImage* image = RawImage()) image->SetColor(color);
}

// Compares first and writes only on a difference, for callers that set the same colour repeatedly.
void UIRawImageControl::Color(const Platform::Color& color) {
    UIRawImage* image = RawImage();
    if (image != nullptr && ChangeTest::Recoloured(image->GetColor(), color)) image->SetColor(color);
}

void UIRawImageControl::SetNativeSize() {
    if (UIRawImage* image = RawImage()) image->SetNativeSize();
}

bool UIRawImageControl::RaycastTarget() const {
    return ReadOr(RawImage(), &UIRawImage::RaycastTarget, false);
}

void UIRawImageControl::SetRaycastTarget(bool value) {
    WriteIfDifferent(RawImage(), &UIRawImage::RaycastTarget, &UIRawImage::SetRaycastTarget, value);
}

}  // namespace Kiro::View::Contol
