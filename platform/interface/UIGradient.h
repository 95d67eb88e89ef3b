#pragma once

#include "platform/interface/Color.h"
#include "platform/interface/UIMeshEffect.h"

namespace Platform {

// A two-colour vertex gradient on the graphic of its object (an image, a raw
// image or a label): Vertical runs from Start at the bottom to End at the top,
// Horizontal from Start at the left to End at the right. Multiply (the
// default) multiplies the graphic's own colour by the gradient, Override
// replaces it, Add adds to it. Setters write only on change and then rebuild the mesh.
class UIGradient : public UIMeshEffect {
public:
    enum class Direction { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    Blend BlendMode() const { return _blend; }
    void SetBlendMode(Blend blend);
    const Color& StartColor() const { return _start; }
    const Color& EndColor() const { return _end; }
    void SetColors(const Color& start, const Color& end);

    void ModifyMesh(UIMesh& mesh) override;

protected:
    // "direction" ("Horizontal", "Vertical"), "blend" ("Override", "Add",
    // "Multiply"), "start" and "end" (colours).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    Direction _direction = Direction::Vertical;
    Blend _blend = Blend::Multiply;
    Color _start = Color::Black();
    Color _end = Color::White();
};

}  // namespace Platform
