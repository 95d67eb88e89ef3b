/*
 * Checks the bundle records: their defaults, the words and resource types of each contents kind,
 * and the folder and table names derived from them. A bundle holds three modules, each module
 * holds lists of contents, and a folder path is put together from all three levels. The kind of
 * contents decides whether its own name adds a last folder level, which ties the table of kinds to
 * the later table of paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/interface/RBundle.h"

using namespace Kiro::GenV2;
using namespace Kiro::GenV2::Contents;

TEST(RBundle, ANewBundleHasVersionZeroAndEmptyModules) {
    const RBundle bundle;
    // An unnamed bundle holds no name at all, which is different from an empty one. The path test
    // dereferences this optional and therefore names all its bundles.
    EXPECT_EQ(bundle.RBundleName, std::nullopt);
    EXPECT_EQ(bundle.RBundleCategory, RBundleCategory::Empty);
    EXPECT_EQ(bundle.AssetBundleVersion, Kiro::KiroSystem::Version(0, 0, 0));
    EXPECT_TRUE(bundle.Collection.Sounds.empty());
    EXPECT_TRUE(bundle.Collection.Videos.empty());
    EXPECT_TRUE(bundle.SpriteEffect.Prefabs.empty());
    EXPECT_TRUE(bundle.ViewGroup.RuntimeAnimatorControllers.empty());
    const RBundle named("MiniGameSounds", RBundleCategory::Preload);
    EXPECT_EQ(named.RBundleName, "MiniGameSounds");
    EXPECT_EQ(named.RBundleCategory, RBundleCategory::Preload);
    // These words become path parts in ContentsFolder, so changing one moves every folder of that
    // module.
    EXPECT_EQ(bundle.Collection.RModuleTypeName(), "Collection");
    EXPECT_EQ(bundle.SpriteEffect.RModuleTypeName(), "SpriteEffect");
    EXPECT_EQ(bundle.ViewGroup.RModuleTypeName(), "ViewGroup");
}

TEST(RBundle, ContentsKindsKnowTheirWordsFoldersAndResourceTypes) {
    using Kind = ::Platform::ResourceKind;
    // The kinds are separate classes, so each row owns its object through the common interface and
    // the loop sees only what that interface offers.
    struct Case {
        std::shared_ptr<IRContents> contents;
        const char* typeName;
        // Usually the same as the type name. The two special prefab kinds differ: Prefabs__SP and
        // Prefabs__VG both use the path word Prefabs, so the kind shows in the table name but not
        // in the folder.
        const char* pathWord;
        // True for kinds whose folder ends in the contents' own name, as the path test shows for
        // sounds, textures, sprites and animation clips.
        bool folder;
        // Pairs the resource type's word with an optional platform kind. Meshes, render textures,
        // shaders and video clips have a word but no kind, and the comparison covers both parts.
        ResourceType type;
    };
    const Case cases[] = {
        {std::make_shared<RContentsAnimationClips>(),
         "AnimationClips",
         "AnimationClips",
         true,
         {"AnimationClip", Kind::AnimationClip}},
        {std::make_shared<RContentsFonts>(), "Fonts", "Fonts", false, {"FontResource", Kind::Font}},
        {std::make_shared<RContentsMaterials>(),
         "Materials",
         "Materials",
         false,
         {"Material", Kind::Material}},
        {std::make_shared<RContentsMeshs>(), "Meshs", "Meshs", false, {"Mesh", std::nullopt}},
        {std::make_shared<RContentsPrefabs>(), "Prefabs", "Prefabs", false, {"Template", Kind::Template}},
        {std::make_shared<RContentsSpriteEffectPrefabs>(),
         "Prefabs__SP",
         "Prefabs",
         false,
         {"Template", Kind::Template}},
        {std::make_shared<RContentsViewGroupPrefabs>(),
         "Prefabs__VG",
         "Prefabs",
         false,
         {"Template", Kind::Template}},
        {std::make_shared<RContentsRenderTextures>(),
         "RenderTextures",
         "RenderTextures",
         true,
         {"RenderTexture", std::nullopt}},
        {std::make_shared<RContentsRuntimeAnimatorControllers>(),
         "RuntimeAnimatorControllers",
         "RuntimeAnimatorControllers",
         false,
         {"AnimatorController", Kind::AnimatorController}},
        {std::make_shared<RContentsShaders>(), "Shaders", "Shaders", false, {"Shader", std::nullopt}},
        {std::make_shared<RContentsSounds>(),
         "Sounds",
         "Sounds",
         true,
         {"AudioClipResource", Kind::AudioClip}},
        {std::make_shared<RContentsTextures>(),
         "Textures",
         "Textures",
         true,
         {"TextureResource", Kind::Texture}},
        {std::make_shared<RContentsSprites>(), "Sprites", "Sprites", true, {"SpriteResource", Kind::Sprite}},
        {std::make_shared<RContentsVideos>(), "Videos", "Videos", false, {"VideoClip", std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.contents->ContentsTypeName(), c.typeName);
        EXPECT_EQ(c.contents->ContentsTypeNameResourcePath(), c.pathWord) << c.typeName;
        EXPECT_EQ(c.contents->IsFolderContens(), c.folder) << c.typeName;
        EXPECT_EQ(c.contents->RType(), c.type) << c.typeName;
    }
    // A fresh record must carry usable settings, because the code that fills in bundles sets only
    // the fields that differ.
    const RContentsSprites sprites;
    EXPECT_EQ(sprites.TextureType, TextureType::Default);
    EXPECT_EQ(sprites.TextureMaxSize, TextureMaxSize::Size_2048);
    EXPECT_EQ(sprites.iOSTextureFormat, TextureFormat::ETC2_RGBA8Crunched);
    EXPECT_EQ(sprites.AndroidTextureFormat, TextureFormat::ETC2_RGBA8Crunched);
    EXPECT_FALSE(sprites.IsAllowNonpos);
    EXPECT_FALSE(sprites.HasOwnSpriteAtlas);
    EXPECT_EQ(sprites.FolderAtlasMode, FolderAtlasMode::NoAtlas);
}

TEST(RBundle, TheRecordsGiveTheFoldersOfTheCatalogueTables) {
    RBundle sounds("MiniGameSounds", RBundleCategory::Normal);
    // emplace_back returns a reference to the new element, so the name is set on the stored record
    // and not on a copy.
    sounds.Collection.Sounds.emplace_back().Name = "BGM";
    sounds.Collection.Sounds.emplace_back().Name = "SFX";
    RBundle effects("Effect_MiniGame", RBundleCategory::Normal);
    effects.SpriteEffect.Textures.emplace_back().Name = "BrokenEffect";
    // Left without a name on purpose: materials and prefabs are not folder kinds, so neither their
    // path nor their table name needs one.
    effects.SpriteEffect.Materials.emplace_back();
    effects.SpriteEffect.Prefabs.emplace_back();
    RBundle screens("ViewGroup_MiniGame", RBundleCategory::Normal);
    screens.Collection.Fonts.emplace_back();
    screens.ViewGroup.Sprites.emplace_back().Name = "GameBanner";
    screens.ViewGroup.AnimationClips.emplace_back().Name = "GameEnd";
    RBundle defaults("__BuiltIn__Defaults", RBundleCategory::Resources);
    // An ordinary prefab, as a contrast to the one in SpriteEffect: its table is called Prefabs,
    // the other Prefabs__SP, while both folders begin with the word Prefabs.
    defaults.Collection.Prefabs.emplace_back();

    // Holds references into the bundles' lists, so all records have to be added before the table
    // is built. A later emplace_back could move the elements and leave the references dangling.
    struct Case {
        const RBundle& bundle;
        const RModule::IRModule& module;
        const IRContents& contents;
        const char* folder;
        const char* table;
    };
    // The folders of the catalogue's tables K::R::MiniGameSounds::BGM and SFX,
    // Effect_MiniGame::BrokenEffect, its materials and templates, and so on.
    const Case cases[] = {
        {sounds, sounds.Collection, sounds.Collection.Sounds[0],
         "R/MiniGameSounds/Collection/Sounds_Collection/BGM/", "BGM"},
        {sounds, sounds.Collection, sounds.Collection.Sounds[1],
         "R/MiniGameSounds/Collection/Sounds_Collection/SFX/", "SFX"},
        {effects, effects.SpriteEffect, effects.SpriteEffect.Textures[0],
         "R/Effect_MiniGame/SpriteEffect/Textures_SpriteEffect/BrokenEffect/", "BrokenEffect"},
        {effects, effects.SpriteEffect, effects.SpriteEffect.Materials[0],
         "R/Effect_MiniGame/SpriteEffect/Materials_SpriteEffect/", "Materials"},
        {effects, effects.SpriteEffect, effects.SpriteEffect.Prefabs[0],
         "R/Effect_MiniGame/SpriteEffect/Prefabs_SpriteEffect/", "Prefabs__SP"},
        {screens, screens.Collection, screens.Collection.Fonts[0],
         "R/ViewGroup_MiniGame/Collection/Fonts_Collection/", "Fonts"},
        {screens, screens.ViewGroup, screens.ViewGroup.Sprites[0],
         "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameBanner/", "GameBanner"},
        {screens, screens.ViewGroup, screens.ViewGroup.AnimationClips[0],
         "R/ViewGroup_MiniGame/ViewGroup/AnimationClips_ViewGroup/GameEnd/", "GameEnd"},
        {defaults, defaults.Collection, defaults.Collection.Prefabs[0],
         "R/__BuiltIn__Defaults/Collection/Prefabs_Collection/", "Prefabs"},
    };
    for (const Case& c : cases) {
        // The path is R, bundle, module, then path word and module joined by an underscore. Folder
        // kinds add their name: the first row gives R/MiniGameSounds/Collection/, then
        // Sounds_Collection/, then BGM/. The module word appears twice, so the module passed must
        // be the one that holds the contents.
        EXPECT_EQ(RBundle::ContentsFolder(*c.bundle.RBundleName, c.module, c.contents), c.folder);
        // A folder kind is known by its own name, such as GameBanner, and any other kind by its
        // type name, such as Fonts.
        EXPECT_EQ(RBundle::TableName(c.contents), c.table);
    }
}

TEST(RBundle, EnumerationValues) {
    // Fixes the numbers behind some enumerators, so that inserting or reordering members, which
    // would shift them, is noticed here.
    EXPECT_EQ(static_cast<int32_t>(RBundleCategory::None), -1);
    EXPECT_EQ(static_cast<int32_t>(RBundleCategory::Resources), 4);
    EXPECT_EQ(static_cast<int32_t>(TextureMaxSize::Size_4096), 7);
    EXPECT_EQ(static_cast<int32_t>(FolderAtlasMode::ForceUseAtlas), 2);
    EXPECT_EQ(EnumName(TextureFormat::ETC2_RGBA8Crunched), "ETC2_RGBA8Crunched");
    // The argument only selects the enumeration; its value plays no part in the number of members.
    EXPECT_EQ(EnumMembers(TextureType{}).size(), 2u);
}
