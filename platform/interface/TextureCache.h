#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/interface/Sprite.h"
#include "platform/interface/Texture.h"

namespace Platform {

// Textures and whole-image sprites by file path, loaded on first request and
// kept. A path that cannot be loaded gives null and one warning; later requests
// for it give null silently until Clear().
class TextureCache {
public:
    std::shared_ptr<Texture> GetTexture(const std::string& path);
    std::shared_ptr<Sprite> GetSprite(const std::string& path);

    size_t Count() const { return _textures.size(); }
    void Clear();

    // The process's cache.
    static TextureCache& Shared();

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;  // null: known to be missing
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Platform
