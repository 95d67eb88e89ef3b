#pragma once

#include <string>

#include "platform/interface/Image.h"
#include "platform/interface/RenderTarget.h"

namespace Platform {

// The frame a target drew last, as an image or a PNG file.
class Screenshot {
public:
    static bool Capture(IRenderTarget& target, Image& out, std::string* error = nullptr);
    static bool SavePng(IRenderTarget& target, const std::string& path, std::string* error = nullptr);
};

}  // namespace Platform
