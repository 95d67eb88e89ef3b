/*
 * Reads a sprite description from a JSON object and builds the sprite over a texture fetched from
 * the resource loader. Parse first reads the members into defaults, then loads the texture, and
 * only then checks the size and rectangle that depend on it. Each failure returns null with a
 * message in error.
 */
#include "platform/interface/SpriteResource.h"

#include "platform/interface/JsonNumbers.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/TextureResource.h"

namespace Platform {
namespace {

// The count must match exactly. A failure may leave out partly written, so a caller must not use
// it after false.
bool Numbers(const nlohmann::json& value, size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<SpriteResource> SpriteResource::Parse(const std::string& path, const nlohmann::json& document,
                                                      ResourceLoader& loader, std::string& error) {
    if (!document.is_object()) {
        error = "a sprite file holds one JSON object";
        return nullptr;
    }
    // Without a "texture" member, the sprite's own path is the one asked of the loader as a
    // texture.
    std::string texturePath = path;
    float rect[4] = {0, 0, 0, 0};
    bool hasRect = false;
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 1;
    int32_t size[2] = {0, 0};
    for (const auto& [key, value] : document.items()) {
        bool ok = true;
        if (key == "texture") {
            ok = value.is_string();
            if (ok) texturePath = value.get<std::string>();
        } else if (key == "rect") {
            // hasRect records that a rectangle was given, so that a missing one means the whole
            // texture and not the zeros in rect.
            ok = hasRect = Numbers(value, 4, rect);
        } else if (key == "pivot") {
            ok = Numbers(value, 2, pivot);
        } else if (key == "border") {
            ok = Numbers(value, 4, border);
        } else if (key == "pixelsPerUnit") {
            ok = value.is_number() && value.get<float>() > 0;
            if (ok) pixelsPerUnit = value.get<float>();
        } else if (key == "size") {
            ok = value.is_array() && value.size() == 2;
            for (size_t i = 0; ok && i < 2; ++i) ok = ReadJsonInt32(value[i], size[i]) && size[i] > 0;
        } else {
            // Unknown members are refused, so a misspelt key is reported and not silently replaced
            // by its default.
            error = "unknown member \"" + key + "\"";
            return nullptr;
        }
        if (!ok) {
            error = "member \"" + key + "\" has the wrong form";
            return nullptr;
        }
    }
    auto texture =
        std::dynamic_pointer_cast<TextureResource>(loader.Load(texturePath, ResourceKind::Texture));
    // The cast also gives null when the loader returns another kind of resource, so that case
    // shares this message.
    if (!texture || !texture->Value) {
        error = "no texture at \"" + texturePath + "\"";
        return nullptr;
    }
    const int width = texture->Value->Width(), height = texture->Value->Height();
    // Accepted sizes are above zero, so a zero here means that none was declared and the check is
    // skipped.
    if (size[0] > 0 && (size[0] != width || size[1] != height)) {
        error = "the texture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", not the declared " + std::to_string(size[0]) + " x " + std::to_string(size[1]);
        return nullptr;
    }
    RectI area{0, 0, width, height};
    if (hasRect) {
        // Fractions are cut off, so 1.9 becomes 1.
        area = {static_cast<int>(rect[0]), static_cast<int>(rect[1]), static_cast<int>(rect[2]),
                static_cast<int>(rect[3])};
        // Sprite::Create would clamp a rectangle that overhangs the texture; here it is an error,
        // so the file's author learns of it.
        if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0 || area.X + area.Width > width ||
            area.Y + area.Height > height) {
            error = "rect lies outside the " + std::to_string(width) + " x " + std::to_string(height) +
                    " texture";
            return nullptr;
        }
    }
    auto sprite = Sprite::Create(texture->Value, area, {pivot[0], pivot[1]},
                                 {border[0], border[1], border[2], border[3]}, pixelsPerUnit);
    if (!sprite) {
        error = "the sprite's rect is empty";
        return nullptr;
    }
    // Replaces the texture's name that Create gave, so that SpriteLookup resolves bare names
    // beside the sprite file.
    sprite->Name = path;
    return std::make_shared<SpriteResource>(path, std::move(sprite));
}

}  // namespace Platform
