#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/EnumNames.h"
#include "base/interface/Version.h"
#include "platform/interface/Resource.h"

#define KIRO_RBUNDLE_CATEGORY(X) \
    X(None, -1) X(Empty, 0) X(Normal, 1) X(Preload, 2) X(Global, 3) X(Resources, 4)
#define KIRO_TEXTURE_FORMAT(X) X(RGBA32, 0) X(RGB24, 1) X(ETC2_RGBA8Crunched, 2)
// clang-format off
#define KIRO_TEXTURE_MAX_SIZE(X) \
    X(Size_32, 0) X(Size_64, 1) X(Size_128, 2) X(Size_256, 3) X(Size_512, 4) X(Size_1024, 5) X(Size_2048, 6) \
    X(Size_4096, 7)
// clang-format on
#define KIRO_TEXTURE_TYPE(X) X(Default, 0) X(Sprite, 1)
#define KIRO_FOLDER_ATLAS_MODE(X) X(NoAtlas, 0) X(UseAtlas, 1) X(ForceUseAtlas, 2)

// The code generator's description of how the packaged resources are laid
// out: a bundle of three modules, each with lists of contents entries of
// fixed kinds. The words of the catalogue's resource paths and the names of
// its tables come from here.
namespace Kiro::GenV2 {

enum class RBundleCategory : int32_t { KIRO_RBUNDLE_CATEGORY(KIRO_ENUM_MEMBER) };
enum class TextureFormat : int32_t { KIRO_TEXTURE_FORMAT(KIRO_ENUM_MEMBER) };
enum class TextureMaxSize : int32_t { KIRO_TEXTURE_MAX_SIZE(KIRO_ENUM_MEMBER) };
enum class TextureType : int32_t { KIRO_TEXTURE_TYPE(KIRO_ENUM_MEMBER) };
enum class FolderAtlasMode : int32_t { KIRO_FOLDER_ATLAS_MODE(KIRO_ENUM_MEMBER) };

std::string_view EnumName(RBundleCategory value);
std::string_view EnumName(TextureFormat value);
std::string_view EnumName(TextureMaxSize value);
std::string_view EnumName(TextureType value);
std::string_view EnumName(FolderAtlasMode value);
std::span<const EnumMember> EnumMembers(RBundleCategory value);
std::span<const EnumMember> EnumMembers(TextureFormat value);
std::span<const EnumMember> EnumMembers(TextureMaxSize value);
std::span<const EnumMember> EnumMembers(TextureType value);
std::span<const EnumMember> EnumMembers(FolderAtlasMode value);

namespace Contents {

// The runtime class a contents kind loads: the platform's resource class by
// its name and kind, or, for a class the platform does not have, the runtime
// type's name alone.
struct ResourceType {
    std::string_view Name;
    std::optional<::Platform::ResourceKind> Kind;
    friend bool operator==(const ResourceType&, const ResourceType&) = default;
};

// One contents entry: a kind of resource and, for a folder kind, the
// sub-folder it names.
class IRContents {
public:
    virtual ~IRContents() = default;

    // The sub-folder's or entry's name, set by the user.
    std::string Name;

    // The class's own name without "RContents", unless a class says otherwise.
    virtual std::string ContentsTypeName() const;
    // The word of the resource path; ContentsTypeName unless a class says otherwise.
    virtual std::string ContentsTypeNameResourcePath() const { return ContentsTypeName(); }
    virtual bool IsFolderContens() const = 0;
    virtual ResourceType RType() const = 0;

protected:
    explicit IRContents(std::string_view className) : _className(className) {}

private:
    std::string_view _className;
};

#define KIRO_RCONTENTS(Class, Folder, TypeName, Kind)                    \
    class Class : public IRContents {                                    \
    public:                                                              \
        Class() : IRContents(#Class) {}                                  \
        bool IsFolderContens() const override { return Folder; }         \
        ResourceType RType() const override { return {TypeName, Kind}; } \
    }

KIRO_RCONTENTS(RContentsAnimationClips, true, "AnimationClip", ::Platform::ResourceKind::AnimationClip);
KIRO_RCONTENTS(RContentsFonts, false, "FontResource", ::Platform::ResourceKind::Font);
KIRO_RCONTENTS(RContentsMaterials, false, "Material", ::Platform::ResourceKind::Material);
KIRO_RCONTENTS(RContentsMeshs, false, "Mesh", std::nullopt);
KIRO_RCONTENTS(RContentsRenderTextures, true, "RenderTexture", std::nullopt);
KIRO_RCONTENTS(RContentsRuntimeAnimatorControllers, false, "AnimatorController",
               ::Platform::ResourceKind::AnimatorController);
KIRO_RCONTENTS(RContentsShaders, false, "Shader", std::nullopt);
KIRO_RCONTENTS(RContentsSounds, true, "AudioClipResource", ::Platform::ResourceKind::AudioClip);
KIRO_RCONTENTS(RContentsVideos, false, "VideoClip", std::nullopt);

#undef KIRO_RCONTENTS

// Stored templates.
class RContentsPrefabs : public IRContents {
public:
    RContentsPrefabs() : IRContents("RContentsPrefabs") {}
    std::string ContentsTypeName() const override { return "Prefabs"; }
    std::string ContentsTypeNameResourcePath() const override { return "Prefabs"; }
    bool IsFolderContens() const override { return false; }
    ResourceType RType() const override { return {"Template", ::Platform::ResourceKind::Template}; }

protected:
    explicit RContentsPrefabs(std::string_view className) : IRContents(className) {}
};

// The templates of sprite effects: their own table name, the templates' path word.
class RContentsSpriteEffectPrefabs : public RContentsPrefabs {
public:
    RContentsSpriteEffectPrefabs() : RContentsPrefabs("RContentsSpriteEffectPrefabs") {}
    std::string ContentsTypeName() const override { return "Prefabs__SP"; }
};

// The templates of screens, likewise.
class RContentsViewGroupPrefabs : public RContentsPrefabs {
public:
    RContentsViewGroupPrefabs() : RContentsPrefabs("RContentsViewGroupPrefabs") {}
    std::string ContentsTypeName() const override { return "Prefabs__VG"; }
};

// 2D textures with their import settings.
class RContentsTextures : public IRContents {
public:
    RContentsTextures() : IRContents("RContentsTextures") {}
    bool IsFolderContens() const override { return true; }
    ResourceType RType() const override { return {"TextureResource", ::Platform::ResourceKind::Texture}; }

    bool IsAllowNonpos = false;
    GenV2::TextureFormat iOSTextureFormat = GenV2::TextureFormat::ETC2_RGBA8Crunched;
    GenV2::TextureFormat AndroidTextureFormat = GenV2::TextureFormat::ETC2_RGBA8Crunched;
    GenV2::TextureType TextureType = GenV2::TextureType::Default;
    GenV2::TextureMaxSize TextureMaxSize = GenV2::TextureMaxSize::Size_2048;

protected:
    explicit RContentsTextures(std::string_view className) : IRContents(className) {}
};

// Sprites: textures' settings, and how they are put in atlases.
class RContentsSprites : public RContentsTextures {
public:
    RContentsSprites() : RContentsTextures("RContentsSprites") {}
    ResourceType RType() const override { return {"SpriteResource", ::Platform::ResourceKind::Sprite}; }

    bool HasOwnSpriteAtlas = false;
    GenV2::FolderAtlasMode FolderAtlasMode = GenV2::FolderAtlasMode::NoAtlas;
};

}  // namespace Contents

namespace RModule {

class IRModule {
public:
    virtual ~IRModule() = default;
    // The class's own name without "RModule": Collection, SpriteEffect, ViewGroup.
    virtual std::string RModuleTypeName() const;

protected:
    explicit IRModule(std::string_view className) : _className(className) {}

private:
    std::string_view _className;
};

class RModuleCollection : public IRModule {
public:
    RModuleCollection() : IRModule("RModuleCollection") {}

    std::vector<Contents::RContentsAnimationClips> AnimationClips;
    std::vector<Contents::RContentsFonts> Fonts;
    std::vector<Contents::RContentsMaterials> Materials;
    std::vector<Contents::RContentsMeshs> Meshs;
    std::vector<Contents::RContentsPrefabs> Prefabs;
    std::vector<Contents::RContentsRenderTextures> RenderTextures;
    std::vector<Contents::RContentsRuntimeAnimatorControllers> RuntimeAnimatorControllers;
    std::vector<Contents::RContentsShaders> Shaders;
    std::vector<Contents::RContentsSounds> Sounds;
    std::vector<Contents::RContentsSprites> Sprites;
    std::vector<Contents::RContentsTextures> Textures;
    std::vector<Contents::RContentsVideos> Videos;
};

class RModuleSpriteEffect : public IRModule {
public:
    RModuleSpriteEffect() : IRModule("RModuleSpriteEffect") {}

    std::vector<Contents::RContentsMaterials> Materials;
    std::vector<Contents::RContentsSpriteEffectPrefabs> Prefabs;
    std::vector<Contents::RContentsTextures> Textures;
};

class RModuleViewGroup : public IRModule {
public:
    RModuleViewGroup() : IRModule("RModuleViewGroup") {}

    std::vector<Contents::RContentsViewGroupPrefabs> Prefabs;
    std::vector<Contents::RContentsSprites> Sprites;
    std::vector<Contents::RContentsMaterials> Materials;
    std::vector<Contents::RContentsAnimationClips> AnimationClips;
    std::vector<Contents::RContentsRuntimeAnimatorControllers> RuntimeAnimatorControllers;
};

}  // namespace RModule

class RBundle {
public:
    RBundle() = default;
    RBundle(std::string name, RBundleCategory category)
        : RBundleName(std::move(name)), RBundleCategory(category) {}

    // None for a bundle made without arguments.
    std::optional<std::string> RBundleName;
    GenV2::RBundleCategory RBundleCategory = GenV2::RBundleCategory::Empty;
    KiroSystem::Version AssetBundleVersion;
    RModule::RModuleCollection Collection;
    RModule::RModuleSpriteEffect SpriteEffect;
    RModule::RModuleViewGroup ViewGroup;

    // The folder of a contents entry's resources:
    // "R/<bundle>/<module>/<path word>_<module>/", then "<Name>/" for a folder kind.
    static std::string ContentsFolder(std::string_view bundleName, const RModule::IRModule& module,
                                      const Contents::IRContents& contents);
    // The catalogue table an entry gives: one per sub-folder of a folder kind,
    // named by the sub-folder, else one named by the kind.
    static std::string TableName(const Contents::IRContents& contents);
};

}  // namespace Kiro::GenV2
