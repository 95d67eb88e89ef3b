#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/interface/Camera.h"
#include "platform/interface/Color.h"
#include "platform/interface/Component.h"
#include "platform/interface/DrawList.h"
#include "platform/interface/IAnimatable.h"
#include "platform/interface/Rect.h"
#include "platform/interface/UIMeshEffect.h"

namespace Platform {

// What the scene renderer hands to each graphic and renderer it draws: the
// list, where its batch stands, and what its canvas groups and masks add.
struct UIDrawContext {
    DrawList* List = nullptr;
    OrthographicCamera Camera;
    // The command's sorting order: the rank of the batch in this frame's drawing order.
    int SortingOrder = 0;
    DrawSpace Space = DrawSpace::World;
    // The product of the canvas groups' alphas.
    float Alpha = 1;
    bool Clip = false;
    Rect ClipRect;

    // Copies the batch's order, space and cut into a command.
    void Prepare(DrawCommand& command) const {
        command.Space = Space;
        command.SortingOrder = SortingOrder;
        command.Clip = Clip;
        command.ClipRect = ClipRect;
    }
};

// The base of every widget that draws: a colour, whether presses hit it, and
// its mesh (see UIMeshEffect). Graphics draw only under a canvas.
//
// Setters write only when the value changes, so a caller that sets the same
// value every frame rebuilds nothing.
class UIGraphic : public Component, public IAnimatable {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    // Whether pointer presses hit it (and stop at it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // A colour the widget's owner multiplies in when it is drawn, apart from
    // its own colour: buttons tint their graphic for the pressed and disabled states.
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint) { _stateTint = tint; }

    // The graphic's rectangle in its own space (pivot at the origin).
    Rect GetRect() const;
    // Whether a point is on the graphic (inside its rectangle). The point is in
    // the graphic's space: world units under a Camera canvas, canvas units
    // under an Overlay one (see UIGeometry::CanvasToSpace).
    virtual bool HitTest(Vector2 point) const;

    // Asks for a rebuild of the mesh before the next draw.
    void SetVerticesDirty() { _meshDirty = true; }
    // How many times the mesh was rebuilt (for tests of the change tests).
    uint64_t MeshRebuildCount() const { return _meshRebuilds; }

    // Adds this frame's draw commands; the scene renderer calls it in drawing order.
    virtual void AddDrawCommands(const UIDrawContext& context) = 0;

    // "color.r", "color.g", "color.b", "color.a" and "enabled" (on at 0.5 or more).
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    // "color" ([r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB[AA]"), "raycastTarget" (bool).
    void LoadProperties(const TemplateProperties& properties) override;
    void OnEnable() override { _meshDirty = true; }

    // The area the mesh spans in the graphic's own space; the rectangle by default.
    virtual Rect MeshRect() const { return GetRect(); }
    // Placement of the graphic's rectangle (size, pivot, position, scale, turn) and the batch's settings.
    void PlaceCommand(DrawCommand& command, const UIDrawContext& context) const;
    // The command's colours: the mesh's corner colours when effects coloured
    // it, else the plain colour; times the state tint and the groups' alpha.
    // Rebuilds the mesh first when it is dirty or its area changed.
    void ApplyColors(DrawCommand& command, const UIDrawContext& context);
    // Adds the finished command, after the copies of the shadows and outlines on the object.
    void Submit(DrawCommand&& command, const UIDrawContext& context) const;

private:
    void RebuildMesh(const Rect& area);

    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
    bool _meshDirty = true;
    bool _useCornerColors = false;
    Rect _meshArea;
    std::array<Color, 4> _cornerColors{};
    UIMesh _mesh;
    uint64_t _meshRebuilds = 0;
};

}  // namespace Platform
