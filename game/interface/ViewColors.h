#pragma once

#include "platform/interface/Color.h"

namespace Kiro::View {

// The fixed colours the screens share: the combo text's gradients and the potion tints of the play screen,
// the sound toggles of the options screen, and a few the game leaves unused. Every channel is a multiple of
// 1/255 except the four shadow greys.
class ViewColors {
public:
    ViewColors() = delete;

    static constexpr Platform::Color Alpha100 = Platform::Color::FromRgba8({255, 255, 255, 255});
    static constexpr Platform::Color Alpha0 = Platform::Color::FromRgba8({255, 255, 255, 0});
    static constexpr Platform::Color DisableTop = Platform::Color::FromRgba8({236, 236, 236, 255});
    static constexpr Platform::Color DisableDown = Platform::Color::FromRgba8({176, 175, 175, 255});
    static constexpr Platform::Color RedTop = Platform::Color::FromRgba8({241, 184, 174, 255});
    static constexpr Platform::Color RedDown = Platform::Color::FromRgba8({255, 246, 239, 255});
    static constexpr Platform::Color YellowTop = Platform::Color::FromRgba8({241, 239, 194, 255});
    static constexpr Platform::Color YellowDown = Platform::Color::FromRgba8({250, 254, 238, 255});
    // A sound toggle that is on, and one that is off.
    static constexpr Platform::Color SoundOn = Platform::Color::FromRgba8({32, 223, 104, 255});
    static constexpr Platform::Color SoundOff = Platform::Color::FromRgba8({127, 127, 127, 255});
    static constexpr Platform::Color SkyBlue = Platform::Color::FromRgba8({35, 225, 253, 255});
    static constexpr Platform::Color Yellow = Platform::Color::FromRgba8({253, 197, 35, 255});
    static constexpr Platform::Color ShadowPer15 = Platform::Color{0.85f, 0.85f, 0.85f, 1.0f};
    static constexpr Platform::Color ShadowPer30 = Platform::Color{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr Platform::Color ShadowPer45 = Platform::Color{0.55f, 0.55f, 0.55f, 1.0f};
    static constexpr Platform::Color ShadowPer60 = Platform::Color{0.4f, 0.4f, 0.4f, 1.0f};
    // The potion's tint after a red, green or blue shot.
    static constexpr Platform::Color Potion_Red = Platform::Color::FromRgba8({255, 116, 116, 255});
    static constexpr Platform::Color Potion_Green = Platform::Color::FromRgba8({203, 255, 153, 255});
    static constexpr Platform::Color Potion_Blue = Platform::Color::FromRgba8({153, 235, 255, 255});
    static constexpr Platform::Color White = Platform::Color::FromRgba8({255, 255, 255, 255});
    static constexpr Platform::Color Black = Platform::Color::FromRgba8({0, 0, 0, 255});
    // The combo text's gradient, top and bottom, outside a fever and during one.
    static constexpr Platform::Color NormalTop = Platform::Color::FromRgba8({253, 214, 2, 255});
    static constexpr Platform::Color NormalDown = Platform::Color::FromRgba8({250, 149, 0, 255});
    static constexpr Platform::Color FeverTop = Platform::Color::FromRgba8({255, 255, 0, 255});
    static constexpr Platform::Color FeverDown = Platform::Color::FromRgba8({0, 255, 0, 255});
    static constexpr Platform::Color SuperFeverTop = Platform::Color::FromRgba8({255, 0, 255, 255});
    static constexpr Platform::Color SuperFeverDown = Platform::Color::FromRgba8({0, 255, 255, 255});
};

}  // namespace Kiro::View
