/*
 * Prints both color types as readable text; int() makes byte-sized channels appear as numbers
 * rather than characters.
 */
#include "platform/interface/Color.h"

#include <ostream>

namespace Platform {

void PrintTo(const Rgba8& c, std::ostream* out) {
    *out << "rgba8(" << int(c.R) << ", " << int(c.G) << ", " << int(c.B) << ", " << int(c.A) << ')';
}

void PrintTo(const Color& c, std::ostream* out) {
    *out << "color(" << c.R << ", " << c.G << ", " << c.B << ", " << c.A << ')';
}

}  // namespace Platform
