/*
 * Reads a render target's pixels into an image, and saves that image as PNG only if the read
 * succeeded.
 */
#include "platform/interface/Screenshot.h"

namespace Platform {

bool Screenshot::Capture(IRenderTarget& target, Image& out, std::string* error) {
    return target.ReadPixels(out, error);
}

bool Screenshot::SavePng(IRenderTarget& target, const std::string& path, std::string* error) {
    Image image;
    return target.ReadPixels(image, error) && image.SavePng(path, error);
}

}  // namespace Platform
