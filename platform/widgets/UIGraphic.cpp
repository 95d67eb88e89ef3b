/*
 * Holds what drawable widgets share: a colour, a hit area and a four-corner mesh, and the steps
 * that turn them into draw commands. A widget calls PlaceCommand for geometry, ApplyColors for
 * tint and then Submit, which gives the command away. The mesh lets mesh effects recolour the
 * corners; it is rebuilt lazily in ApplyColors, so a colour change only has to mark it dirty.
 */
#include "platform/interface/UIGraphic.h"

#include <typeinfo>

#include "platform/interface/GameObject.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIShadow.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void UIGraphic::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    _meshDirty = true;
}

Rect UIGraphic::GetRect() const {
    return Transform().GetRect();
}

// The point is taken in the space the transform's matrix maps to, with no canvas conversion here.
// A matrix without an inverse, such as one with a zero scale, can't be hit.
bool UIGraphic::HitTest(Vector2 point) const {
    const RectTransform& transform = Transform();
    Matrix4x4 inverse;
    if (!transform.LocalToWorldMatrix().TryInverse(inverse)) return false;
    const Vector3 local = inverse.MultiplyPoint({point, transform.Position().Z});
    return transform.GetRect().Contains(local.XY());
}

void UIGraphic::PlaceCommand(DrawCommand& command, const UIDrawContext& context) const {
    const RectTransform& transform = Transform();
    const Rect rect = transform.GetRect();
    const UIGeometry::FlatPlacement flat = UIGeometry::Flatten(transform.LocalToWorldMatrix());
    // The rectangle's own space has its pivot at the origin, so the origin is where the pivot lands.
    command.Position = flat.Position;
    command.Size = {rect.Width, rect.Height};
    command.Pivot = {transform.Pivot().X, transform.Pivot().Y};
    command.Scale = flat.Scale;
    command.Rotation = flat.Rotation;
    // This runs last, once the command's whole placement is filled in.
    context.Prepare(command);
}

void UIGraphic::ApplyColors(DrawCommand& command, const UIDrawContext& context) {
    const Rect area = MeshRect();
    // Comparing the area catches a resized rectangle, which doesn't go through SetColor and so
    // leaves the dirty flag alone.
    if (_meshDirty || !(area == _meshArea)) RebuildMesh(area);
    Color tint = _stateTint;
    tint.A *= context.Alpha;
    if (_useCornerColors) {
        command.UseCornerColors = true;
        command.CornerColors = _cornerColors;
        // The corner colours already contain _color, which RebuildMesh wrote into the vertices
        // before the effects ran. Only the state tint and the context's alpha are left to apply;
        // using _color again would count it twice.
        command.Tint = tint;
    } else {
        command.UseCornerColors = false;
        command.Tint = _color * tint;
    }
}

void UIGraphic::Submit(DrawCommand&& command, const UIDrawContext& context) const {
    const GameObject& owner = Owner();
    // Shadow copies are taken from the finished command and must be added before it is moved into
    // the list below.
    for (size_t i = 0; i < owner.ComponentCount(); ++i) {
        const auto* shadow = dynamic_cast<const UIShadow*>(owner.ComponentAt(i));
        if (shadow && shadow->IsActiveAndEnabled() && !shadow->IsDestroying())
            shadow->AddCopies(command, *context.List);
    }
    context.List->Add(std::move(command));
}

void UIGraphic::RebuildMesh(const Rect& area) {
    _meshArea = area;
    // Cleared before the effects run, so that a request for another rebuild made during ModifyMesh
    // is not wiped out.
    _meshDirty = false;
    ++_meshRebuilds;
    const Rgba8 color = _color.ToRgba8();
    // Vertices are written by corner index, and the corner colours are read back by the same
    // index, so an effect must keep the first four in place for the colours to land correctly.
    _mesh.Vertices.resize(4);
    _mesh.Vertices[BottomLeft] = {{area.X, area.Y, 0}, color};
    _mesh.Vertices[BottomRight] = {{area.X + area.Width, area.Y, 0}, color};
    _mesh.Vertices[TopRight] = {{area.X + area.Width, area.Y + area.Height, 0}, color};
    _mesh.Vertices[TopLeft] = {{area.X, area.Y + area.Height, 0}, color};
    bool modified = false;
    const GameObject& owner = Owner();
    for (size_t i = 0; i < owner.ComponentCount(); ++i) {
        auto* effect = dynamic_cast<UIMeshEffect*>(owner.ComponentAt(i));
        if (!effect || !effect->IsActiveAndEnabled() || effect->IsDestroying()) continue;
        modified = true;
        // Effects run in component order on the same mesh, each one starting from what the
        // previous one left.
        GuardedCall(typeid(*effect), "ModifyMesh", [&] { effect->ModifyMesh(_mesh); });
    }
    // An effect that took corners away leaves nothing to blend: the plain colour then.
    _useCornerColors = modified && _mesh.Vertices.size() >= 4;
    if (!_useCornerColors) return;
    for (int corner = 0; corner < 4; ++corner)
        _cornerColors[corner] = Color::FromRgba8(_mesh.Vertices[corner].Color);
}

bool UIGraphic::SetAnimatedFloat(std::string_view property, float value) {
    Color color = _color;
    if (property == "color.r") {
        color.R = value;
    } else if (property == "color.g") {
        color.G = value;
    } else if (property == "color.b") {
        color.B = value;
    } else if (property == "color.a") {
        color.A = value;
    } else if (property == "enabled") {
        // An animation curve carries only floats, so 0.5 and above means enabled.
        SetEnabled(value >= 0.5f);
        return true;
    } else {
        return false;
    }
    // The four channels share this exit, so an animated value equal to the current one causes no
    // rebuild.
    SetColor(color);
    return true;
}

void UIGraphic::LoadProperties(const TemplateProperties& properties) {
    SetColor(WidgetProperties::GetColor(properties, "color", _color));
    _raycastTarget = properties.GetBool("raycastTarget", _raycastTarget);
}

}  // namespace Platform
