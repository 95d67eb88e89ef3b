/*
 * Prints a vector as text, so {1, 2.5} gives (1, 2.5).
 */
#include "platform/interface/Vector2.h"

#include <ostream>

namespace Platform {

void PrintTo(const Vector2& v, std::ostream* out) {
    *out << '(' << v.X << ", " << v.Y << ')';
}

}  // namespace Platform
