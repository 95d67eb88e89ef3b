#pragma once

#include "platform/interface/UIShadow.h"

namespace Platform {

// An outline: four shadows, moved by EffectDistance to each diagonal.
class UIOutline : public UIShadow {
public:
    void AddCopies(const DrawCommand& graphic, DrawList& list) const override;
};

}  // namespace Platform
