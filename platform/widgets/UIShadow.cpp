/*
 * Adds a one-colour copy of a graphic's draw command to a draw list, shifted by a set distance.
 * AddCopies hands the configured distance to AddCopy, which moves, recolours and adds the copy
 * while the graphic's own command stays as it was.
 */
#include "platform/interface/UIShadow.h"

#include <cmath>

#include "platform/interface/DrawList.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

void UIShadow::AddCopies(const DrawCommand& graphic, DrawList& list) const {
    AddCopy(graphic, _distance, list);
}

void UIShadow::AddCopy(const DrawCommand& graphic, Vector2 offset, DrawList& list) const {
    DrawCommand copy = graphic;
    // The offset in the graphic's own space, scaled and turned as the graphic is.
    const float x = offset.X * copy.Scale.X, y = offset.Y * copy.Scale.Y;
    const float c = copy.Rotation == 0 ? 1.0f : std::cos(copy.Rotation * kDegreesToRadians);
    const float s = copy.Rotation == 0 ? 0.0f : std::sin(copy.Rotation * kDegreesToRadians);
    // An offset of (2, -2) at scale 1 and rotation 90 meets cosine 0 and sine 1, so the copy moves
    // by (2, 2).
    copy.Position = {copy.Position.X + c * x - s * y, copy.Position.Y + s * x + c * y};
    float alpha = _color.A;
    // A shadow alpha of 0.8 on a graphic tinted at 0.5 gives 0.4, so the shadow fades with its
    // graphic.
    if (_useGraphicAlpha) {
        float graphicAlpha = graphic.Tint.A;
        if (graphic.UseCornerColors) graphicAlpha *= graphic.CornerColors[BottomLeft].A;
        alpha *= graphicAlpha;
    }
    copy.Tint = {_color.R, _color.G, _color.B, alpha};
    copy.UseCornerColors = false;
    copy.IgnoreMarkupColors = true;
    list.Add(std::move(copy));
}

void UIShadow::LoadProperties(const TemplateProperties& properties) {
    _color = WidgetProperties::GetColor(properties, "effectColor", _color);
    _distance = properties.GetVector2("effectDistance", _distance);
    _useGraphicAlpha = properties.GetBool("useGraphicAlpha", _useGraphicAlpha);
}

}  // namespace Platform
