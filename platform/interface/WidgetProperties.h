#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/interface/Color.h"
#include "platform/interface/Font.h"
#include "platform/interface/Material.h"
#include "platform/interface/Sprite.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/Texture.h"

namespace Platform {

// Readers of the template values the widgets share, and loaders of the
// resources they name, through the process's resource loader. A value of the
// wrong form gives the fallback and an error naming the template, the object,
// the component and the key.
class WidgetProperties {
public:
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB", "#RRGGBBAA" or a colour name.
    static Color GetColor(const TemplateProperties& properties, std::string_view key, Color fallback);
    // A name among `names`.
    template <class E>
    static E GetEnum(const TemplateProperties& properties, std::string_view key,
                     std::initializer_list<std::pair<std::string_view, E>> names, E fallback) {
        if (!properties.Has(key)) return fallback;
        const std::string name = properties.GetString(key);
        for (const auto& [text, value] : names) {
            if (text == name) return value;
        }
        std::string known;
        for (const auto& entry : names) known.append(known.empty() ? "" : ", ").append(entry.first);
        properties.Report(key, "is \"" + name + "\", not one of " + known);
        return fallback;
    }
    // [x, y, width, height].
    static bool GetRect(const TemplateProperties& properties, std::string_view key, float (&out)[4]);

    // The sprite at a resource path; the whole texture there when no sprite
    // file is. Null (and an error from the template reader) when neither is.
    static std::shared_ptr<const Sprite> LoadSprite(const TemplateProperties& properties,
                                                    std::string_view key);
    static std::shared_ptr<Texture> LoadTexture(const TemplateProperties& properties, std::string_view key);
    static std::shared_ptr<Font> LoadFont(const TemplateProperties& properties, std::string_view key);
    static std::shared_ptr<const Material> LoadMaterial(const TemplateProperties& properties,
                                                        std::string_view key);

    // The same by path, without a template; null when missing.
    static std::shared_ptr<const Sprite> SpriteAt(std::string_view path);
    static std::shared_ptr<Texture> TextureAt(std::string_view path);
};

}  // namespace Platform
