/*
 * Recolours the vertices of a UI mesh along one axis with a colour gradient. LoadProperties fills
 * the direction, blend mode, offset and gradient keys, and ModifyMesh uses them: it measures the
 * mesh along the axis, turns each vertex position into a place on the gradient and mixes that
 * colour with the vertex's own through BlendColor. Colour and alpha keys are read separately, so a
 * malformed list of one kind does not stop the other.
 */
#include "view/interface/Gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/interface/JsonNumbers.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/TextMarkup.h"
#include "platform/interface/WidgetProperties.h"

namespace Kiro::View::Contol {
namespace {

// Takes a markup string or an array of three or four finite numbers. Without a fourth number alpha
// is 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). For an array, out is written only when all its
// channels have been read.
bool ReadColor(const nlohmann::ordered_json& value, Platform::Color& out) {
    if (value.is_string()) return Platform::ParseMarkupColor(value.get<std::string>(), out);
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!Platform::ReadJsonFiniteFloat(value[i], channels[i])) return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// The keys under `key`, each an object holding `valueKey` and "time"; false
// (and the gradient's keys left alone) when one of them is malformed.
template <class Key, class Read>
bool ReadKeys(const Platform::TemplateProperties& properties, std::string_view key, Read read,
              std::vector<Key>& out) {
    // Callers test Has(key) first, so the key is there to be looked up.
    const auto& list = properties.Json()[std::string(key)];
    if (!list.is_array()) return false;
    for (const auto& entry : list) {
        Key parsed;
        if (!entry.is_object() || !entry.contains("time") ||
            !Platform::ReadJsonFiniteFloat(entry["time"], parsed.Time) || !read(entry, parsed)) {
            // Keys read before the malformed one stay in out. Callers therefore pass a local
            // vector and hand it to the gradient only on success.
            return false;
        }
        out.push_back(parsed);
    }
    return true;
}

}  // namespace

void Gradient::ModifyMesh(Platform::UIMesh& mesh) {
    // The first vertex is read below as the starting value for min and max, so an empty mesh has
    // to leave here.
    if (!IsActiveAndEnabled() || mesh.Vertices.empty()) return;
    auto along = [this](const Platform::UIVertex& v) {
        return _gradientType == Type::Horizontal ? v.Position.X : v.Position.Y;
    };
    // The lambda treats whatever is not Horizontal as vertical; this line keeps any further type
    // from being coloured along Y.
    if (_gradientType != Type::Horizontal && _gradientType != Type::Vertical) return;

    float min = along(mesh.Vertices.front());
    float max = min;
    for (const Platform::UIVertex& v : mesh.Vertices) {
        min = std::min(min, along(v));
        max = std::max(max, along(v));
    }
    // When all vertices share one position this divides by zero and gives infinity. The finite
    // test catches that, and each vertex then takes the colour at 0, without the offset.
    const float scale = 1.0f / (max - min);
    const bool spread = std::isfinite(scale);
    for (Platform::UIVertex& v : mesh.Vertices) {
        // For a mesh from 0 to 200 and an offset of 0.1, a vertex at 50 gives 50 * 0.005 - 0.1 =
        // 0.15. The offset can move t outside 0 to 1, and it is passed to Evaluate like that.
        const float t = spread ? (along(v) - min) * scale - _offset : 0.0f;
        const Platform::Color own = Platform::Color::FromRgba8(v.Color);
        v.Color = BlendColor(own, _effectGradient.Evaluate(t)).ToRgba8();
    }
}

// colorA is the vertex's own colour and colorB the gradient's. Add sums alpha as well and does not
// limit the result: 0.6 and 0.7 give 1.3. Override, like any unlisted mode, drops the vertex
// colour, alpha included.
Platform::Color Gradient::BlendColor(const Platform::Color& colorA, const Platform::Color& colorB) const {
    switch (_blendMode) {
        case Blend::Add:
            return {colorA.R + colorB.R, colorA.G + colorB.G, colorA.B + colorB.B, colorA.A + colorB.A};
        case Blend::Multiply:
            return colorA * colorB;
        default:
            return colorB;
    }
}

void Gradient::LoadProperties(const Platform::TemplateProperties& properties) {
    // The present setting is passed as the fallback for the type, the blend mode and the offset.
    _gradientType = Platform::WidgetProperties::GetEnum(
        properties, "gradientType", {{"Horizontal", Type::Horizontal}, {"Vertical", Type::Vertical}},
        _gradientType);
    _blendMode = Platform::WidgetProperties::GetEnum(
        properties, "blendMode",
        {{"Override", Blend::Override}, {"Add", Blend::Add}, {"Multiply", Blend::Multiply}}, _blendMode);
    _offset = properties.GetFloat("offset", _offset);

    if (properties.Has("colorKeys")) {
        std::vector<Platform::ColorGradient::ColorKey> keys;
        auto color = [](const nlohmann::ordered_json& e, Platform::ColorGradient::ColorKey& k) {
            return e.contains("color") && ReadColor(e["color"], k.Value);
        };
        // The new keys replace the gradient's only when the whole list was read; otherwise the old
        // ones stay and the fault is reported. An empty list counts as read.
        if (ReadKeys(properties, "colorKeys", color, keys)) {
            _effectGradient.SetColorKeys(std::move(keys));
        } else {
            properties.Report("colorKeys", "is not a list of {\"color\": colour, \"time\": number}");
        }
    }
    if (properties.Has("alphaKeys")) {
        std::vector<Platform::ColorGradient::AlphaKey> keys;
        auto alpha = [](const nlohmann::ordered_json& e, Platform::ColorGradient::AlphaKey& k) {
            return e.contains("alpha") && Platform::ReadJsonFiniteFloat(e["alpha"], k.Alpha);
        };
        // Alpha keys follow the same rule of all or none, whatever became of the colour keys.
        if (ReadKeys(properties, "alphaKeys", alpha, keys)) {
            _effectGradient.SetAlphaKeys(std::move(keys));
        } else {
            properties.Report("alphaKeys", "is not a list of {\"alpha\": number, \"time\": number}");
        }
    }
}

}  // namespace Kiro::View::Contol
