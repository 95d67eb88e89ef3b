#pragma once

#include <vector>

#include "platform/interface/Color.h"
#include "platform/interface/Component.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

class UIGraphic;

// One vertex of a graphic's mesh: its position in the graphic's own space (the
// pivot at the origin) and its colour, 8 bits per channel.
struct UIVertex {
    Vector3 Position;
    Rgba8 Color;
};

// The mesh a graphic hands to its mesh effects when it is rebuilt: the four
// corners of the area it draws (its rectangle; the text block for a label),
// lower left, lower right, upper right, upper left, each in the graphic's
// colour. The colours the effects leave at the corners are blended over that
// area when it is drawn, so a two-colour gradient along an axis comes out
// exactly. Effects change colours only; moved or added vertices are ignored.
struct UIMesh {
    std::vector<UIVertex> Vertices;
};

// A component that changes the mesh of the graphic on its object each time
// that mesh is rebuilt: after a change of the graphic's colour, size or
// contents, and when an effect is enabled, disabled or calls SetDirty. Effects
// of one object run in component order.
class UIMeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    // Asks the graphic of its object to rebuild its mesh before it is drawn next.
    void SetDirty();
    // The graphic of its object, or null.
    UIGraphic* Graphic() const;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

}  // namespace Platform
