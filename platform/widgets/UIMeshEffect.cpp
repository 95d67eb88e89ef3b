/*
 * Links a mesh effect to the graphic on its own object; with no graphic there, SetDirty does
 * nothing.
 */
#include "platform/interface/UIMeshEffect.h"

#include "platform/interface/GameObject.h"
#include "platform/interface/UIGraphic.h"

namespace Platform {

UIGraphic* UIMeshEffect::Graphic() const {
    return Owner().GetComponent<UIGraphic>();
}

void UIMeshEffect::SetDirty() {
    if (UIGraphic* graphic = Graphic()) graphic->SetVerticesDirty();
}

}  // namespace Platform
