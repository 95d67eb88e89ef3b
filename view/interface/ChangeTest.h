#pragma once

#include <cmath>

#include "platform/interface/Color.h"
#include "platform/interface/Quaternion.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Kiro::View::ChangeTest {

// The view layer writes a widget only when what it shows really changes, so a
// caller that sets the same value every frame marks nothing for a rebuild.
// Vectors (positions, scales, pivots, anchors, sizes) count as changed beyond a
// squared distance of 0.0001; rotations and colours when one component differs
// by 0.001 or more.

inline bool Moved(Platform::Vector2 current, Platform::Vector2 wanted) {
    return (current - wanted).SqrMagnitude() > 0.0001f;
}

inline bool Moved(Platform::Vector3 current, Platform::Vector3 wanted) {
    return (current - wanted).SqrMagnitude() > 0.0001f;
}

inline bool Differs(float current, float wanted) {
    return std::fabs(current - wanted) >= 0.001f;
}

inline bool Turned(const Platform::Quaternion& current, const Platform::Quaternion& wanted) {
    return Differs(current.X, wanted.X) || Differs(current.Y, wanted.Y) || Differs(current.Z, wanted.Z) ||
           Differs(current.W, wanted.W);
}

inline bool Recoloured(const Platform::Color& current, const Platform::Color& wanted) {
    return Differs(current.R, wanted.R) || Differs(current.G, wanted.G) || Differs(current.B, wanted.B) ||
           Differs(current.A, wanted.A);
}

}  // namespace Kiro::View::ChangeTest

namespace Kiro::View::ChangeTest {

// What a control reads from a widget it may lack: the widget's value, or the
// fallback without a widget.
template <class W, class Getter, class R>
R ReadOr(const W* widget, Getter getter, R fallback) {
    return widget != nullptr ? static_cast<R>((widget->*getter)()) : fallback;
}

// Writes through setter only when the widget exists and holds another value
// (plain inequality: flags, enumerations, sprites, fonts, sizes).
template <class W, class Getter, class Setter, class V>
void WriteIfDifferent(W* widget, Getter getter, Setter setter, const V& value) {
    if (widget != nullptr && !((widget->*getter)() == value)) (widget->*setter)(value);
}

}  // namespace Kiro::View::ChangeTest
