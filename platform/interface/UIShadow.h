#pragma once

#include "platform/interface/Color.h"
#include "platform/interface/Component.h"
#include "platform/interface/Vector2.h"

namespace Platform {

struct DrawCommand;
class DrawList;

// A copy of the graphic on its object drawn behind it in EffectColor, moved by
// EffectDistance in the graphic's own space (so it turns and scales with the
// graphic). The copy keeps the graphic's shape (a label's glyphs, an image's
// sprite) and takes none of its colours, markup colours included; with
// UseGraphicAlpha the graphic's alpha fades it too. Shadows of one object
// draw in component order, all before the graphic.
class UIShadow : public Component {
public:
    const Color& EffectColor() const { return _color; }
    void SetEffectColor(const Color& color) { _color = color; }
    Vector2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vector2 distance) { _distance = distance; }
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { _useGraphicAlpha = value; }

    // Adds the copies of a graphic's command (before the command itself is added).
    virtual void AddCopies(const DrawCommand& graphic, DrawList& list) const;

protected:
    // "effectColor" (a colour), "effectDistance" ([x, y]), "useGraphicAlpha" (bool).
    void LoadProperties(const TemplateProperties& properties) override;
    // One copy moved by `offset` in the graphic's space.
    void AddCopy(const DrawCommand& graphic, Vector2 offset, DrawList& list) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace Platform
