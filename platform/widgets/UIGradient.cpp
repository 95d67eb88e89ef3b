/*
 * Recolours a mesh's vertices with a two-colour gradient along one axis. The setters mark the
 * graphic dirty only on a real change, and ModifyMesh does the work when the graphic next rebuilds
 * its mesh, reading whatever positions and colours are in the mesh by then.
 */
#include "platform/interface/UIGradient.h"

#include "platform/interface/TemplateProperties.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void UIGradient::SetDirection(Direction direction) {
    if (direction == _direction) return;
    _direction = direction;
    SetDirty();
}

void UIGradient::SetBlendMode(Blend blend) {
    if (blend == _blend) return;
    _blend = blend;
    SetDirty();
}

void UIGradient::SetColors(const Color& start, const Color& end) {
    if (start == _start && end == _end) return;
    _start = start;
    _end = end;
    SetDirty();
}

void UIGradient::ModifyMesh(UIMesh& mesh) {
    if (mesh.Vertices.empty()) return;
    const bool vertical = _direction == Direction::Vertical;
    float min = 0, max = 0;
    // The extent has to be known before any colour is set, because each vertex is placed relative
    // to the whole mesh.
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const float v = vertical ? mesh.Vertices[i].Position.Y : mesh.Vertices[i].Position.X;
        if (i == 0 || v < min) min = v;
        if (i == 0 || v > max) max = v;
    }
    // A mesh flat along the axis takes the start colour everywhere.
    const float span = max - min;
    for (UIVertex& vertex : mesh.Vertices) {
        const float v = vertical ? vertex.Position.Y : vertex.Position.X;
        // For vertices from -50 to 50, one at 0 gets (0 + 50) / 100 = 0.5, midway between the
        // colours. The test on span avoids dividing by zero.
        const float t = span > 0 ? (v - min) / span : 0.0f;
        const Color gradient = Color::Lerp(_start, _end, t);
        const Color own = Color::FromRgba8(vertex.Color);
        // Override keeps this value, so the vertex's earlier colour is lost, alpha included; the
        // other two modes combine with it.
        Color out = gradient;
        if (_blend == Blend::Multiply) {
            out = own * gradient;
        } else if (_blend == Blend::Add) {
            out = {own.R + gradient.R, own.G + gradient.G, own.B + gradient.B, own.A + gradient.A};
        }
        vertex.Color = out.ToRgba8();
    }
}

void UIGradient::LoadProperties(const TemplateProperties& properties) {
    // The current value is the fallback here and below, so a property left out changes nothing.
    _direction = WidgetProperties::GetEnum(
        properties, "direction", {{"Horizontal", Direction::Horizontal}, {"Vertical", Direction::Vertical}},
        _direction);
    _blend = WidgetProperties::GetEnum(
        properties, "blend",
        {{"Override", Blend::Override}, {"Add", Blend::Add}, {"Multiply", Blend::Multiply}}, _blend);
    _start = WidgetProperties::GetColor(properties, "start", _start);
    _end = WidgetProperties::GetColor(properties, "end", _end);
}

}  // namespace Platform
