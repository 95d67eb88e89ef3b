#pragma once

#include <cstdint>
#include <string_view>

#include "platform/interface/Color.h"
#include "platform/interface/ColorGradient.h"
#include "platform/interface/UIMeshEffect.h"

namespace Kiro::View::Contol {

// The vertex-colour gradient that panels and labels carry: each time the
// graphic's mesh is rebuilt, every vertex takes the colour of the effect's
// gradient at its place along one axis (0 at the lowest coordinate, 1 at the
// highest, minus Offset), blended with its own colour. With the defaults
// (Horizontal, Multiply, black to white) a widget darkens towards its left edge.
//
// Its four settings are plain fields: a change shows at the next rebuild of the
// mesh (switching the effect off and on asks for one, as SetGradientColorKey of
// the panel does).
//
// Template fields: "gradientType" ("Horizontal", "Vertical"), "blendMode"
// ("Override", "Add", "Multiply"), "offset", "colorKeys" ([{"color": colour,
// "time": t}, ...]) and "alphaKeys" ([{"alpha": a, "time": t}, ...]).
class Gradient : public Platform::UIMeshEffect {
public:
    enum class Type : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Blend : int32_t { Override = 0, Add = 1, Multiply = 2 };

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type type) { _gradientType = type; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend mode) { _blendMode = mode; }
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    Platform::ColorGradient& EffectGradient() { return _effectGradient; }
    const Platform::ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(Platform::ColorGradient gradient) { _effectGradient = std::move(gradient); }

    // Vertices that all share the axis coordinate (a span of 0) take the
    // gradient's colour at 0: their place along the axis is undefined.
    void ModifyMesh(Platform::UIMesh& mesh) override;
    // Add: a + b, Multiply: a × b, channel by channel, alpha too; Override (and
    // any other value): b.
    Platform::Color BlendColor(const Platform::Color& colorA, const Platform::Color& colorB) const;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;
    Platform::ColorGradient _effectGradient;
};

}  // namespace Kiro::View::Contol
