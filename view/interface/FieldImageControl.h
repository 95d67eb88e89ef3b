#pragma once

#include "platform/interface/SpriteRenderer.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/IControl.h"

namespace Kiro::View::Contol {

// The control of a sprite drawn in the scene rather than as a widget; it only
// hands out the renderer.
class FieldImageControl : public IControl {
public:
    ViewControl ControlKind() const override { return ViewControl::FieldImage; }

    Platform::SpriteRenderer* SpriteRenderer() const {
        return _spriteRenderer.Require(*this, "FieldImageControl", "SpriteRenderer");
    }

private:
    CachedWidget<Platform::SpriteRenderer> _spriteRenderer;
};

}  // namespace Kiro::View::Contol
