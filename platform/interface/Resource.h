#pragma once

#include <string>
#include <string_view>

namespace Platform {

// What a packaged resource is. Each kind lives in files with its own extension(s),
// so one path can name one resource of each kind and a file of one kind is never
// read as another:
//   Template            .template.json   a scene tree (see Template.h)
//   Json                .json            any JSON document
//   Texture             .png
//   Sprite              .sprite.json     a texture region with its pivot
//   AudioClip           .wav
//   Font                .ttf, .ttc, .otf
//   Material            .material.json
//   AnimationClip       .anim.json
//   AnimatorController  .controller.json
enum class ResourceKind {
    Template,
    Json,
    Texture,
    Sprite,
    AudioClip,
    Font,
    Material,
    AnimationClip,
    AnimatorController
};
inline constexpr int kResourceKindCount = 9;

std::string_view EnumName(ResourceKind kind);

// A loaded resource. Loaded once per (path, kind) and shared from the loader's cache.
class Resource {
public:
    virtual ~Resource() = default;
    ResourceKind Kind() const { return _kind; }
    // The resource path it was loaded by ("R/MiniGameSounds/.../BGM/Main").
    const std::string& Path() const { return _path; }

protected:
    Resource(ResourceKind kind, std::string path) : _kind(kind), _path(std::move(path)) {}

private:
    ResourceKind _kind;
    std::string _path;
};

}  // namespace Platform
