/*
 * Reads colours, rectangles and resources out of template properties for the widgets. An absent
 * key quietly gives the fallback, false or null, while a value that is present but unusable is
 * also reported against its key. The Load methods turn a key into a path and do the reporting;
 * SpriteAt and TextureAt take a path directly and return null without a report.
 */
#include "platform/interface/WidgetProperties.h"

#include "platform/interface/FontResource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/SpriteResource.h"
#include "platform/interface/TextMarkup.h"
#include "platform/interface/TextureResource.h"

namespace Platform {
namespace {

// The path under `key`; empty (quietly) when the key is absent or the value is not text.
std::string PathOf(const TemplateProperties& properties, std::string_view key) {
    return properties.Has(key) ? properties.GetString(key) : std::string();
}

// The resource as the class our readers make; null for another reader's class.
template <class T>
std::shared_ptr<T> LoadAs(std::string_view path) {
    return std::dynamic_pointer_cast<T>(ResourceLoader::Process().Load(path, T::StaticKind));
}

}  // namespace

Color WidgetProperties::GetColor(const TemplateProperties& properties, std::string_view key, Color fallback) {
    // Tested first so that an absent key returns without a report and the lookup below finds a
    // value.
    if (!properties.Has(key)) return fallback;
    const auto& value = properties.Json()[std::string(key)];
    if (value.is_string()) {
        Color parsed;
        if (ParseMarkupColor(value.get<std::string>(), parsed)) return parsed;
        properties.Report(key, "is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a colour name)");
        return fallback;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so three numbers give an opaque colour: [1, 0.5, 0] becomes (1, 0.5,
        // 0, 1). The numbers are taken as they stand, with no scaling or clamping.
        float channels[4] = {1, 1, 1, 1};
        bool numbers = true;
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                numbers = false;
                break;
            }
            channels[i] = value[i].get<float>();
        }
        if (numbers) return {channels[0], channels[1], channels[2], channels[3]};
    }
    // Reached by values of another type, arrays of the wrong length and arrays holding something
    // other than numbers.
    properties.Report(key, "is not a colour ([r, g, b], [r, g, b, a] or \"#RRGGBBAA\")");
    return fallback;
}

// Returns false both for an absent key and for a malformed value, but reports only the second.
bool WidgetProperties::GetRect(const TemplateProperties& properties, std::string_view key, float (&out)[4]) {
    if (!properties.Has(key)) return false;
    const auto& value = properties.Json()[std::string(key)];
    if (value.is_array() && value.size() == 4) {
        bool numbers = true;
        // All four entries are checked before the first is written, so on failure the caller's
        // array keeps its earlier contents.
        for (const auto& v : value) numbers = numbers && v.is_number();
        if (numbers) {
            for (size_t i = 0; i < 4; ++i) out[i] = value[i].get<float>();
            return true;
        }
    }
    properties.Report(key, "is not a rectangle [x, y, width, height]");
    return false;
}

std::shared_ptr<const Sprite> WidgetProperties::SpriteAt(std::string_view path) {
    if (path.empty()) return nullptr;
    // A sprite resource takes precedence and ends the search even if its value is null; the
    // texture is tried only when the path yields no sprite resource.
    if (auto sprite = LoadAs<SpriteResource>(path)) return sprite->Value;
    auto texture = LoadAs<TextureResource>(path);
    if (!texture || !texture->Value) return nullptr;
    // A plain texture can stand where a sprite is expected: it is wrapped as one sprite, which is
    // named after the path.
    auto whole = Sprite::FromTexture(texture->Value);
    if (whole) whole->Name = std::string(path);
    return whole;
}

std::shared_ptr<Texture> WidgetProperties::TextureAt(std::string_view path) {
    if (path.empty()) return nullptr;
    auto texture = LoadAs<TextureResource>(path);
    return texture ? texture->Value : nullptr;
}

std::shared_ptr<const Sprite> WidgetProperties::LoadSprite(const TemplateProperties& properties,
                                                           std::string_view key) {
    const std::string path = PathOf(properties, key);
    // Null without a report means that no path was given, while a path that leads to nothing is
    // reported below. The returned pointer alone does not tell the two apart.
    if (path.empty()) return nullptr;
    auto sprite = SpriteAt(path);
    if (!sprite) properties.Report(key, "names no sprite or texture of the resource pack (\"" + path + "\")");
    return sprite;
}

std::shared_ptr<Texture> WidgetProperties::LoadTexture(const TemplateProperties& properties,
                                                       std::string_view key) {
    const std::string path = PathOf(properties, key);
    if (path.empty()) return nullptr;
    auto texture = TextureAt(path);
    if (!texture) properties.Report(key, "names no texture of the resource pack (\"" + path + "\")");
    return texture;
}

std::shared_ptr<Font> WidgetProperties::LoadFont(const TemplateProperties& properties, std::string_view key) {
    const std::string path = PathOf(properties, key);
    if (path.empty()) return nullptr;
    auto font = LoadAs<FontResource>(path);
    // Both the resource and the font inside it may be null, and either case is reported in the
    // same way.
    if (!font || !font->Value) {
        properties.Report(key, "names no font of the resource pack (\"" + path + "\")");
        return nullptr;
    }
    return font->Value;
}

std::shared_ptr<const Material> WidgetProperties::LoadMaterial(const TemplateProperties& properties,
                                                               std::string_view key) {
    const std::string path = PathOf(properties, key);
    if (path.empty()) return nullptr;
    // The material is itself the loaded resource, so there is no inner value to unwrap or check as
    // there is for fonts and textures.
    auto material = LoadAs<Material>(path);
    if (!material) properties.Report(key, "names no material of the resource pack (\"" + path + "\")");
    return material;
}

}  // namespace Platform
