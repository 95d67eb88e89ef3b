#pragma once

#include <vector>

#include "platform/interface/Color.h"

namespace Platform {

// A colour along 0..1 given by colour keys and alpha keys, each list sorted by
// time: the colour at t blends linearly between the keys around it, and holds
// the first or last key's value before the first and after the last key (so
// outside 0..1 too). Without colour keys the colour is white, without alpha
// keys the alpha is 1. A new gradient runs from black at 0 to white at 1,
// opaque throughout.
class ColorGradient {
public:
    struct ColorKey {
        Color Value;  // its alpha is not used
        float Time = 0;
    };
    struct AlphaKey {
        float Alpha = 1;
        float Time = 0;
    };

    ColorGradient();

    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
    // Kept sorted by time (keys of equal time keep their order).
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    void SetColorKeys(std::vector<ColorKey> colorKeys);
    void SetAlphaKeys(std::vector<AlphaKey> alphaKeys);

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace Platform
