// The catalogue's loaders: the path of a row, the kind it is loaded as, one
// load per row for the whole process whatever it gave, and the extension
// classes findable by name with their loaders.
//
// The caches live for the process, as they do in the game, so every test asks
// for rows no other test of this file asks for.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "platform/interface/AudioClipResource.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Template.h"
#include "platform/tests/TempFolder.h"
#include "resources/generated/BuiltInDefaults.h"
#include "resources/generated/BuiltInSamples.h"
#include "resources/generated/CatalogueTableProbes.h"
#include "resources/generated/Effect_MiniGame.h"
#include "resources/generated/MiniGameSounds.h"
#include "resources/generated/PuzzleSounds.h"
#include "resources/generated/RInterface.h"
#include "resources/generated/RPassive.h"
#include "resources/generated/ViewGroup_MiniGame.h"
#include "resources/generated/ViewGroup_Puzzle.h"
#include "resources/interface/AfterAssetBundleLoadComplete.h"
#include "resources/interface/DoAfterAssetBundleLoadComplete.h"
#include "resources/interface/RInit.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "resources/interface/SpriteEffect.h"

namespace {

using namespace Kiro;
using Platform::ResourceKind;
using Platform::ResourceLoader;
namespace MG = K::R::ViewGroup_MiniGame;
namespace FX = K::R::Effect_MiniGame;
namespace BS = K::R::__BuiltIn__Samples;
using K::R::MiniGameSounds::SFX;

// A resource of a kind whose real reader lives elsewhere.
class TestResource final : public Platform::Resource {
public:
    // Carries nothing beyond the kind and path, which lets one class stand in for several kinds.
    TestResource(ResourceKind kind, std::string path) : Resource(kind, std::move(path)) {}
};

// The suffix Pack adds to a resource path. It has to agree with the file names the resource loader
// looks for, or a packed file would not be found. Since the kind shows only in the suffix, one
// path can exist as a texture and still be missing as a sprite.
const char* Extension(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Template:
            return ".template.json";
        case ResourceKind::Texture:
            return ".png";
        case ResourceKind::Sprite:
            return ".sprite.json";
        case ResourceKind::AudioClip:
            return ".wav";
        case ResourceKind::Font:
            return ".ttf";
        case ResourceKind::Material:
            return ".material.json";
        case ResourceKind::AnimationClip:
            return ".anim.json";
        // None of the kinds in kKinds gets here.
        default:
            return ".json";
    }
}

// Packs files into a fresh resource folder and counts every file the
// process's resource loader reads. A file holding "refuse" is one its reader
// cannot use.
class CatalogueLoaderTest : public ::testing::Test {
protected:
    // SetUp and TearDown both walk this list, so a kind added here gets its counting reader and
    // loses it again after the test.
    static constexpr ResourceKind kKinds[] = {
        ResourceKind::Template, ResourceKind::Texture,  ResourceKind::Sprite,       ResourceKind::AudioClip,
        ResourceKind::Font,     ResourceKind::Material, ResourceKind::AnimationClip};

    // Runs before each test. Registration is repeated each time, which relies on a second call
    // adding nothing.
    void SetUp() override {
        R::RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry::Process());
        ResourceLoader& loader = ResourceLoader::Process();
        // Only what the running test packs can be found, since the loader now looks in this
        // fixture's folder.
        loader.SetRoot(_folder.Path());
        for (ResourceKind kind : kKinds) {
            loader.SetReader(
                kind,
                [this, kind](const std::string& path,
                             const std::filesystem::path& file) -> std::shared_ptr<Platform::Resource> {
                    // Counted before the content is looked at, so a refused file counts as a read
                    // too. A missing file never gets here and leaves the count at 0.
                    ++Reads[path];
                    std::ifstream in(file);
                    // Takes the whole file, and the comparisons below are exact: "refuse" followed
                    // by a newline would count as ordinary content.
                    std::string content((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
                    if (content == "refuse") return nullptr;
                    // The clip inside is null because the tests look only at the resource's path,
                    // kind and identity; no real sound data is needed.
                    if (kind == ResourceKind::AudioClip && content != "stray")
                        return std::make_shared<Platform::AudioClipResource>(path, nullptr);
                    // Takes the kinds without a branch of their own, and also "stray" files of the
                    // two that have one. A stray resource has the right kind but the wrong class.
                    if (kind != ResourceKind::Template || content == "stray")
                        return std::make_shared<TestResource>(kind, path);
                    std::string error;
                    // Parses a fixed minimal document rather than the file, so the packed "data"
                    // need not be JSON.
                    return Platform::Template::Parse(path, {{"name", "Root"}}, error);
                });
        }
    }
    void TearDown() override {
        ResourceLoader& loader = ResourceLoader::Process();
        // The readers hold a pointer to this fixture, and the process's loader outlives it. They
        // must go before the fixture is destroyed, or a later load would call into a dead object.
        for (ResourceKind kind : kKinds) loader.SetReader(kind, nullptr);
        Platform::ResetProcessState();
    }

    // The content only selects a branch of the reader: "refuse", "stray", or anything else for an
    // ordinary resource.
    void Pack(const std::string& path, ResourceKind kind, const std::string& content = "data") {
        _folder.Write(path + Extension(kind), content);
    }

    // Keyed by resource path without suffix, so all kinds at one path share a count. Asking for a
    // path that was never read inserts 0, which lets tests check that nothing was read.
    std::map<std::string, int> Reads;

private:
    // GoogleTest builds a new fixture for each test, so no packed file is carried over to the next
    // one.
    PlatformTesting::TempFolder _folder;
};

// Ends in a slash so that a row's name can be appended directly, after conversion to std::string.
constexpr std::string_view kSfx = "R/MiniGameSounds/Collection/Sounds_Collection/SFX/";

TEST_F(CatalogueLoaderTest, ARowLoadsOnceAndIsKeptForTheProcess) {
    const std::string path = std::string(kSfx) + "Combo1";
    Pack(path, ResourceKind::AudioClip);
    auto first = MiniGameSounds__SFX_Extention::GetSound(SFX::E::Combo1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Path(), path);
    EXPECT_EQ(first->Kind(), ResourceKind::AudioClip);
    // Even when the resource loader forgets it, the row is not loaded again.
    ResourceLoader::Process().ClearCache();
    // Compares pointers, so a second load that made an equal but new object would fail here.
    EXPECT_EQ(MiniGameSounds__SFX_Extention::GetSound(SFX::E::Combo1), first);
    // The count also rules out a reload whose result was thrown away, which the pointer comparison
    // alone would not show.
    EXPECT_EQ(Reads[path], 1);
}

TEST_F(CatalogueLoaderTest, NothingIsKeptAsNothing) {
    // No file: nothing, and a file packed later is not looked at.
    const std::string missing = std::string(kSfx) + "ArrowTouch";
    // The first miss puts a null entry into the table's cache.
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::GetSound(SFX::E::ArrowTouch));
    Pack(missing, ResourceKind::AudioClip);
    // Get tests whether an entry exists, not whether its pointer is set. If it tested the pointer,
    // this call would find the new file, and the count below would be 1 instead of 0.
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::GetSound(SFX::E::ArrowTouch));
    EXPECT_EQ(Reads[missing], 0);

    // A file its reader refuses is read once; the resource loader keeps no
    // misses, so the second call proves the catalogue's own cache.
    const std::string refused = std::string(kSfx) + "ClearSound";
    Pack(refused, ResourceKind::AudioClip, "refuse");
    // Here the file exists, so the reader does run and gives null; the null is then cached like
    // the result of a missing file.
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::GetSound(SFX::E::ClearSound));
    EXPECT_FALSE(MiniGameSounds__SFX_Extention::GetSound(SFX::E::ClearSound));
    EXPECT_EQ(Reads[refused], 1);

    // A file only of another kind is no resource of this one.
    const std::string texture = "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameBg/GameTopBg";
    Pack(texture, ResourceKind::Texture);
    // The path is packed with the .png suffix while GetSprite asks for a sprite file, so no reader
    // runs at all. The count of 0 covers both kinds, as they share the path.
    EXPECT_FALSE(ViewGroup_MiniGame__GameBg_Extention::GetSprite(MG::GameBg::E::GameTopBg));
    EXPECT_EQ(Reads[texture], 0);
}

// None, the Empty placeholder and numbers that are no row load by their own
// names like rows: the loader names a value itself and checks no range.
TEST_F(CatalogueLoaderTest, ValuesThatAreNoRowLoadByTheirOwnNames) {
    struct Case {
        // Returns the base pointer so that getters with different result types fit one array. It
        // is a function, not a result, because the file must be packed before the first load: a
        // miss would be cached for good.
        std::function<std::shared_ptr<Platform::Resource>()> Load;
        std::string Path;
        ResourceKind Kind;
    };
    const std::string spPrefabs = "R/Effect_MiniGame/SpriteEffect/Prefabs_SpriteEffect/";
    // None is -1 and gets its name from RowName's special case, while Empty has no such case and
    // must come from the table's own names. 99 and -2 lie outside the table and become their
    // digits, as do positions 9 and 1 of the two prefab tables.
    const Case cases[] = {
        {[] { return MiniGameSounds__SFX_Extention::GetSound(SFX::E::None); }, std::string(kSfx) + "None",
         ResourceKind::AudioClip},
        {[] { return MiniGameSounds__SFX_Extention::GetSound(SFX::E::Empty); }, std::string(kSfx) + "Empty",
         ResourceKind::AudioClip},
        {[] { return MiniGameSounds__SFX_Extention::GetSound(static_cast<SFX::E>(99)); },
         std::string(kSfx) + "99", ResourceKind::AudioClip},
        {[] { return MiniGameSounds__SFX_Extention::GetSound(static_cast<SFX::E>(-2)); },
         std::string(kSfx) + "-2", ResourceKind::AudioClip},
        {[] { return Effect_MiniGame__Prefabs__SP_Extention::GetPrefab(FX::Prefabs__SP::GetByIndex(9)); },
         spPrefabs + "9", ResourceKind::Template},
        {[] { return __BuiltIn__Samples__Prefabs__SP_Extention::GetPrefab(BS::Prefabs__SP::GetByIndex(1)); },
         "R/__BuiltIn__Samples/SpriteEffect/Prefabs_SpriteEffect/1", ResourceKind::Template},
        {[] { return ViewGroup_MiniGame__GameBanner_Extention::GetSprite(MG::GameBanner::E::Empty); },
         "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameBanner/Empty", ResourceKind::Sprite},
    };
    for (const Case& c : cases) {
        // Adds the path to any failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.Path);
        Pack(c.Path, c.Kind);
        std::shared_ptr<Platform::Resource> loaded = c.Load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Path(), c.Path);
        // The second call must give the very same object from the table's cache.
        EXPECT_EQ(c.Load(), loaded);
        EXPECT_EQ(Reads[c.Path], 1);
    }
}

// One row of each kind of folder: the path the row loads from and the kind it loads as.
TEST_F(CatalogueLoaderTest, EachTableLoadsItsKindFromItsFolder) {
    struct Case {
        std::function<std::shared_ptr<Platform::Resource>()> Load;
        std::string Path;
        ResourceKind Kind;
    };
    using K::R::ViewGroup_Puzzle::Fonts;
    // Cases that use GetByIndex also pin the row's position: index 8 must be PausePopup__VG and
    // index 45 Show_Disable. A row inserted before them in a generated table would fail the case
    // even though the paths are still right.
    const Case cases[] = {
        {[] { return MiniGameSounds__BGM_Extention::GetSound(K::R::MiniGameSounds::BGM::E::Main); },
         "R/MiniGameSounds/Collection/Sounds_Collection/BGM/Main", ResourceKind::AudioClip},
        {[] { return PuzzleSounds__BGM_Extention::GetSound(K::R::PuzzleSounds::BGM::E::Main); },
         "R/PuzzleSounds/Collection/Sounds_Collection/BGM/Main", ResourceKind::AudioClip},
        {[] { return PuzzleSounds__SFX_Extention::GetSound(K::R::PuzzleSounds::SFX::E::Move); },
         "R/PuzzleSounds/Collection/Sounds_Collection/SFX/Move", ResourceKind::AudioClip},
        {[] { return MiniGameSounds__SFX_Extention::GetSound(SFX::E::Throw_Succeed); },
         std::string(kSfx) + "Throw_Succeed", ResourceKind::AudioClip},
        {[] { return ViewGroup_Puzzle__Fonts_Extention::GetFont(Fonts::E::NanumGothicExtraBold); },
         "R/ViewGroup_Puzzle/Collection/Fonts_Collection/NanumGothicExtraBold", ResourceKind::Font},
        {[] { return ViewGroup_MiniGame__Fonts_Extention::GetFont(MG::Fonts::GetByIndex(1)); },
         "R/ViewGroup_MiniGame/Collection/Fonts_Collection/NotoSansKRBlack", ResourceKind::Font},
        {[] { return ViewGroup_MiniGame__Prefabs__VG_Extention::GetPrefab(MG::Prefabs__VG::GetByIndex(8)); },
         "R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/PausePopup__VG", ResourceKind::Template},
        {[] { return ViewGroup_MiniGame__GameUI_Extention::GetSprite(MG::GameUI::GetByIndex(45)); },
         "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameUI/Show_Disable", ResourceKind::Sprite},
        {[] { return ViewGroup_MiniGame__GameTitle_Extention::GetSprite(MG::GameTitle::E::TitleLogo_US); },
         "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameTitle/TitleLogo_US", ResourceKind::Sprite},
        {[] {
             // Pins position 17 to TimeCountTextShow. The folder is the table's own name under
             // AnimationClips_ViewGroup, whereas GameUI and GameTitle lie under Sprites_ViewGroup.
             return ViewGroup_MiniGame__GameMain_Extention::GetAnimationClip(MG::GameMain::GetByIndex(17));
         },
         "R/ViewGroup_MiniGame/ViewGroup/AnimationClips_ViewGroup/GameMain/TimeCountTextShow",
         ResourceKind::AnimationClip},
        {[] {
             return ViewGroup_MiniGame__GameEnd_Extention::GetAnimationClip(MG::GameEnd::E::GameEnd_Begin);
         },
         "R/ViewGroup_MiniGame/ViewGroup/AnimationClips_ViewGroup/GameEnd/GameEnd_Begin",
         ResourceKind::AnimationClip},
        {[] {
             return ViewGroup_MiniGame__Materials_Extention::GetMaterial(MG::Materials::E::GrayScaleForUI);
         },
         "R/ViewGroup_MiniGame/ViewGroup/Materials_ViewGroup/GrayScaleForUI", ResourceKind::Material},
        {[] { return Effect_MiniGame__Prefabs__SP_Extention::GetPrefab(FX::Prefabs__SP::GetByIndex(2)); },
         "R/Effect_MiniGame/SpriteEffect/Prefabs_SpriteEffect/FeverText__SP", ResourceKind::Template},
        {[] { return Effect_MiniGame__Materials_Extention::GetMaterial(FX::Materials::E::WaterCrown__SP); },
         "R/Effect_MiniGame/SpriteEffect/Materials_SpriteEffect/WaterCrown__SP", ResourceKind::Material},
        {[] { return Effect_MiniGame__BrokenEffect_Extention::GetTexture(FX::BrokenEffect::GetByIndex(3)); },
         "R/Effect_MiniGame/SpriteEffect/Textures_SpriteEffect/BrokenEffect/BrokenEffect_003",
         ResourceKind::Texture},
        {[] {
             return __BuiltIn__Defaults__Materials_Extention::GetMaterial(
                 K::R::__BuiltIn__Defaults::Materials::E::DefaultAlpha100);
         },
         "R/__BuiltIn__Defaults/Collection/Materials_Collection/DefaultAlpha100", ResourceKind::Material},
        {[] {
             return __BuiltIn__Defaults__Prefabs_Extention::GetPrefab(
                 K::R::__BuiltIn__Defaults::Prefabs::E::DefaultMeshPlane);
         },
         "R/__BuiltIn__Defaults/Collection/Prefabs_Collection/DefaultMeshPlane", ResourceKind::Template},
        {[] {
             // Get is asked for number 23 and the row's name has it in three digits,
             // NormalTouch_023.
             return __BuiltIn__Samples__NormalTouch_Extention::GetTexture(
                 BS::NormalTouch::NormalTouch_().Get(23));
         },
         "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect/NormalTouch/NormalTouch_023",
         ResourceKind::Texture},
        {[] { return __BuiltIn__Samples__Prefabs__SP_Extention::GetPrefab(BS::Prefabs__SP::GetByIndex(0)); },
         "R/__BuiltIn__Samples/SpriteEffect/Prefabs_SpriteEffect/NormalTouch__SP", ResourceKind::Template},
        {[] { return __BuiltIn__Samples__Prefabs__VG_Extention::GetPrefab(BS::Prefabs__VG::E::Basic__VG); },
         "R/__BuiltIn__Samples/ViewGroup/Prefabs_ViewGroup/Basic__VG", ResourceKind::Template},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        // Comes before the first Load for the same reason as in the test above: a row asked for
        // too early would stay empty.
        Pack(c.Path, c.Kind);
        std::shared_ptr<Platform::Resource> loaded = c.Load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Path(), c.Path);
        // Each reader makes resources of the kind it was set for, so the kind shows which reader
        // the getter reached.
        EXPECT_EQ(loaded->Kind(), c.Kind);
        EXPECT_EQ(c.Load(), loaded);
        EXPECT_EQ(Reads[c.Path], 1);
    }
    // The two music tables share their names, not their folders or caches.
    EXPECT_NE(MiniGameSounds__BGM_Extention::GetSound(K::R::MiniGameSounds::BGM::E::Main),
              PuzzleSounds__BGM_Extention::GetSound(K::R::PuzzleSounds::BGM::E::Main));
}

TEST_F(CatalogueLoaderTest, TemplatesComeTyped) {
    Pack("R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/GameTitle__VG", ResourceKind::Template);
    // The declared type is part of the test: this compiles only if GetPrefab returns a pointer to
    // Template, or to a class derived from it, and not the plain resource.
    std::shared_ptr<Platform::Template> title =
        ViewGroup_MiniGame__Prefabs__VG_Extention::GetPrefab(MG::Prefabs__VG::E::GameTitle__VG);
    ASSERT_TRUE(title);
    // A reader that makes a template-kind resource of another class gives nothing, not a bad cast.
    Pack("R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/GameOption__VG", ResourceKind::Template, "stray");
    // The stray object reports the template kind, but Get's dynamic cast finds another class and
    // caches null for the row.
    EXPECT_FALSE(ViewGroup_MiniGame__Prefabs__VG_Extention::GetPrefab(MG::Prefabs__VG::E::GameOption__VG));
}

// Needs no fixture, as it reads only constants and calls functions that load nothing.
TEST(CataloguePaths, FollowTheLayoutOfThePackagedResources) {
    EXPECT_EQ(MiniGameSounds__SFX_Extention::PathFormat,
              "R/MiniGameSounds/Collection/Sounds_Collection/SFX/{0}");
    // Fonts has no folder of its own: its rows lie directly in the kind's folder. SFX above does
    // have one, below Sounds_Collection.
    EXPECT_EQ(ViewGroup_Puzzle__Fonts_Extention::PathFormat,
              "R/ViewGroup_Puzzle/Collection/Fonts_Collection/{0}");
    EXPECT_EQ(Effect_MiniGame__Prefabs__SP_Extention::PathFormat,
              "R/Effect_MiniGame/SpriteEffect/Prefabs_SpriteEffect/{0}");
    EXPECT_EQ(ViewGroup_MiniGame__GameEnd_Extention::PathFormat,
              "R/ViewGroup_MiniGame/ViewGroup/AnimationClips_ViewGroup/GameEnd/{0}");
    EXPECT_EQ(ViewGroup_Puzzle__Prefabs__VG_Extention::PathFormat,
              "R/ViewGroup_Puzzle/ViewGroup/Prefabs_ViewGroup/{0}");
    EXPECT_EQ(__BuiltIn__Samples__Materials_Extention::PathFormat,
              "R/__BuiltIn__Samples/SpriteEffect/Materials_SpriteEffect/{0}");
    EXPECT_EQ(R::CatalogueLoader::RowPath(MiniGameSounds__SFX_Extention::PathFormat, "Alarm"),
              "R/MiniGameSounds/Collection/Sounds_Collection/SFX/Alarm");
    // A position without a name is loaded by its number.
    const std::string_view names[] = {"A", "", "C"};
    // Value 0 is inside the list and has a name, so the name itself comes back.
    EXPECT_EQ(R::CatalogueLoader::RowName(names, 0), "A");
    EXPECT_EQ(R::CatalogueLoader::RowName(names, 1), "1");
    // -1 fails the range test and then meets the special case; no entry of the list is involved.
    EXPECT_EQ(R::CatalogueLoader::RowName(names, -1), "None");
    // One past the end: 3 is not less than the size 3, so the digits are used and the list is not
    // indexed.
    EXPECT_EQ(R::CatalogueLoader::RowName(names, 3), "3");
    // The lowest value fails the sign test before any cast to size_t, and std::to_string can write
    // it in full.
    EXPECT_EQ(R::CatalogueLoader::RowName(names, INT32_MIN), "-2147483648");
}

// The interface side is an assembly too: every table's extension class is
// found there by its name, with its per-row operations and its one loader.
TEST(CatalogueAssemblies, EveryExtensionClassIsFoundWithItsLoader) {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    // Registered twice on purpose, to go with the type count checked below. Tests run earlier in
    // the process may have registered it already, so the test holds in any order.
    Generated::RegisterRInterface(registry);
    Generated::RegisterRInterface(registry);
    Generated::RegisterRPassive(registry);
    // Both pointers are borrowed; the registry's own list keeps the assemblies alive.
    const KiroSystem::LoadedAssembly* interface = nullptr;
    const KiroSystem::LoadedAssembly* passive = nullptr;
    for (const auto& a : registry.Assemblies()) {
        if (a->Name() == "RInterface") interface = a.get();
        if (a->Name() == "RPassive") passive = a.get();
    }
    // Stops the test here if either assembly is absent, because both pointers are dereferenced
    // from now on.
    ASSERT_TRUE(interface && passive);
    // The two counts match because each table has one extension class here and one Impl class on
    // the passive side. Adding a table changes both.
    EXPECT_EQ(interface->Types().size(), 55u);
    EXPECT_EQ(passive->Types().size(), 55u);

    // The loader a table has follows from the kind of its folder.
    const std::set<std::string> clipFolders = {"GameEnd", "GameMain", "GameResult", "GameStart"};
    for (const Testing::TableProbe& probe : Testing::CatalogueTableProbes()) {
        std::string rest(probe.Name.substr(6));  // <Bundle>::<Class>
        std::string bundle = rest.substr(0, rest.find("::"));
        // With rest as MiniGameSounds::SFX, find stops at 14, so bundle is MiniGameSounds, and
        // skipping 14 + 2 characters leaves SFX.
        std::string table = rest.substr(bundle.size() + 2);
        std::string loader;
        // The table's name is tested before the bundle's, since one bundle mixes kinds:
        // Effect_MiniGame::Materials would otherwise be expected to have GetTexture. Prefabs is
        // matched as a prefix to cover Prefabs, Prefabs__VG and Prefabs__SP alike.
        if (table == "Fonts")
            loader = "GetFont";
        else if (table == "Materials")
            loader = "GetMaterial";
        else if (table.rfind("Prefabs", 0) == 0)
            loader = "GetPrefab";
        else if (bundle.find("Sounds") != std::string::npos)
            loader = "GetSound";
        else if (bundle == "Effect_MiniGame" || bundle == "__BuiltIn__Samples")
            loader = "GetTexture";
        else
            loader = clipFolders.count(table) ? "GetAnimationClip" : "GetSprite";

        // For MiniGameSounds::SFX this looks up MiniGameSounds__SFX_Extention, the same name the
        // C++ class has.
        const KiroSystem::TypeInfo* type = interface->FindType(bundle + "__" + table + "_Extention");
        // Must be an ASSERT, as the next lines read through the pointer.
        ASSERT_NE(type, nullptr) << probe.Name;
        std::vector<std::string> functions;
        for (const KiroSystem::StaticFunctionInfo& f : type->Functions()) functions.push_back(f.Name);
        // Comparing whole vectors checks order and number as well: a second loader, or one placed
        // before ToString, would fail.
        EXPECT_EQ(functions, (std::vector<std::string>{"IsValid", "Index", "ToString", loader}))
            << probe.Name;
        // The passive side uses dotted names, here Kiro.K.R.MiniGameSounds.SFXImpl for the same
        // table.
        EXPECT_NE(passive->FindType("Kiro.K.R." + bundle + "." + table + "Impl"), nullptr) << probe.Name;
    }
}

TEST(CatalogueStartAndHooks, DoNothing) {
    SS::Inner::Init::RInit::Init();
    // The second call checks that repeating the start step does no harm.
    SS::Inner::Init::RInit::Init();
    R::DoAfterAssetBundleLoadComplete record;
    // A default-made record must already be usable: hash 0 and no callbacks.
    EXPECT_EQ(record.AssetBundleRHash, 0);
    EXPECT_TRUE(record.Actions.empty());
    // Checked while compiling, as are the two below, so a change there breaks the build and not
    // just this test.
    static_assert(std::is_abstract_v<R::AfterAssetBundleLoadComplete>);
    // Pins None to 0, unlike the catalogue tables, where None is -1 and RowName depends on it.
    static_assert(static_cast<int32_t>(K::View::SpriteEffect::E::None) == 0);
    static_assert(static_cast<int32_t>(K::View::SpriteEffect::E::NormalTouch) == 1);
}

}  // namespace
