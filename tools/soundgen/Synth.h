#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace Kiro::SoundGen {

// Renders a recipe into 16-bit mono samples at its sample rate.
//
// The result is the same sample for sample on every run: noise comes from the
// recipe's seed, and nothing depends on time, memory or threads. A one-shot
// starts and ends in silence; a loop is rendered as one period of an endless
// signal (tails of notes and echoes wrap around to the start) and begins at an
// upward zero crossing, so it joins itself without a click.
// Throws RecipeError when the rendered length falls outside the recipe's bounds.
std::vector<std::int16_t> Render(const Recipe& recipe);

}  // namespace Kiro::SoundGen
