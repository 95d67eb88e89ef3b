/*
 * Loads textures and sprites by path once and shares them afterwards; sprites are built on the
 * texture entries.
 */
#include "platform/interface/TextureCache.h"

#include "platform/interface/PlatformLog.h"

namespace Platform {

std::shared_ptr<Texture> TextureCache::GetTexture(const std::string& path) {
    auto found = _textures.find(path);
    if (found != _textures.end()) return found->second;
    std::string error;
    auto texture = Texture::Load(path, &error);
    if (!texture) Log(LogSeverity::Warning, "texture missing: " + error);
    // A failed load is stored as null too, so a missing file is tried and logged once until Clear.
    _textures.emplace(path, texture);
    return texture;
}

std::shared_ptr<Sprite> TextureCache::GetSprite(const std::string& path) {
    auto found = _sprites.find(path);
    if (found != _sprites.end()) return found->second;
    auto sprite = Sprite::FromTexture(GetTexture(path));
    // The sprite takes the requested path as its name, replacing the texture's name from
    // Sprite::Create.
    if (sprite) sprite->Name = path;
    _sprites.emplace(path, sprite);
    return sprite;
}

void TextureCache::Clear() {
    _textures.clear();
    _sprites.clear();
}

TextureCache& TextureCache::Shared() {
    static TextureCache cache;
    return cache;
}

}  // namespace Platform
