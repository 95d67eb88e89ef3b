/*
 * Forms an outline from four copies of the graphic's command, shifted to the four diagonals of the
 * effect distance.
 */
#include "platform/interface/UIOutline.h"

#include "platform/interface/DrawList.h"

namespace Platform {

void UIOutline::AddCopies(const DrawCommand& graphic, DrawList& list) const {
    const Vector2 d = EffectDistance();
    for (const Vector2 offset :
         {Vector2{d.X, d.Y}, Vector2{d.X, -d.Y}, Vector2{-d.X, d.Y}, Vector2{-d.X, -d.Y}}) {
        AddCopy(graphic, offset, list);
    }
}

}  // namespace Platform
