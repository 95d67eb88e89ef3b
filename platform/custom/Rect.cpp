/*
 * Writes both rectangle types as position and size, for example {at (1, 2), size 3 x 4}, without a
 * newline.
 */
#include "platform/interface/Rect.h"

#include <ostream>

namespace Platform {

void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{at (" << r.X << ", " << r.Y << "), size " << r.Width << " x " << r.Height << '}';
}

void PrintTo(const RectI& r, std::ostream* out) {
    *out << "{at (" << r.X << ", " << r.Y << "), size " << r.Width << " x " << r.Height << '}';
}

}  // namespace Platform
