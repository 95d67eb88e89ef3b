#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/interface/Font.h"
#include "platform/interface/Resource.h"

namespace Platform {

// A font of the resource pack, as the resource loader hands it out: a ".ttf"
// (its only face), or a ".ttc" collection opened at the face its ".ttc.face"
// file names (one decimal line), at face 0 when there is none.
class FontResource final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Font;

    FontResource(std::string path, std::shared_ptr<Font> font)
        : Resource(StaticKind, std::move(path)), Value(std::move(font)) {}

    // Opens a font file as described above. Null, with `error`, when it cannot.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, std::string& error);

    std::shared_ptr<Font> Value;
};

}  // namespace Platform
