/*
 * Tests how the loader turns a path without extension plus a kind into a resource read from a
 * folder tree on disk. The fixture points a new loader at its own temporary folder. The tests
 * write small files there, load them, and check the result, the cache and the log. Custom readers
 * are installed where a test must see which file was picked or what a reader may return. The last
 * test goes through the process-wide loader and component registry, so it puts both back when
 * done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/JsonResource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Template.h"
#include "platform/tests/SceneFixture.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::HasSubstr;

namespace {

// Holds no extension: the tests add ".wav" when they write or compare the file, while Load is
// given the bare path.
const std::string kBgm = "R/MiniGameSounds/Collection/Sounds_Collection/BGM/Main";

class ResourceLoaderTest : public SceneTest {
protected:
    void SetUp() override {
        // The override hides the base version, so the scene set-up has to be called here by hand.
        SceneTest::SetUp();
        Loader.SetRoot(Folder.Path());
    }
    // Declared before Loader and therefore destroyed after it, so the folder object outlives the
    // loader rooted in it.
    TempFolder Folder;
    ResourceLoader Loader;
};

// A stand-in resource of a kind whose real reader comes later.
class FakeClip final : public Resource {
public:
    // The kind is fixed to AudioClip whatever the reader was installed for, which lets a later
    // test return it as a wrong Font.
    FakeClip(std::string path, std::filesystem::path file)
        : Resource(ResourceKind::AudioClip, std::move(path)), File(std::move(file)) {}
    std::filesystem::path File;
};

TEST_F(ResourceLoaderTest, JsonLoadsByPathAndIsCachedPerPathAndKind) {
    // "b" stands before "a" on purpose: a container that sorts its keys would begin with "a", so
    // the check on the first key below can tell the two apart.
    Folder.Write("R/Data/Table.json", R"({"b": 1, "a": [2, 3]})");
    std::shared_ptr<JsonResource> table = Loader.Load<JsonResource>("R/Data/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Kind(), ResourceKind::Json);
    EXPECT_EQ(table->Path(), "R/Data/Table");
    EXPECT_EQ(table->Value()["a"][1], 3);
    EXPECT_EQ(table->Value().begin().key(), "b");  // file order kept

    // Cached: the file is no longer read.
    Folder.Write("R/Data/Table.json", R"({"changed": true})");
    // Compares pointers, so it holds only if the very same object comes back, not merely an equal
    // one.
    EXPECT_EQ(Loader.Load<JsonResource>("R/Data/Table"), table);
    EXPECT_EQ(Loader.CachedCount(), 1u);
    Loader.ClearCache();
    EXPECT_TRUE(Loader.Load<JsonResource>("R/Data/Table")->Value().contains("changed"));
}

TEST_F(ResourceLoaderTest, UnloadingUnusedDropsOnlyWhatNothingElseHolds) {
    Folder.Write("R/Data/Held.json", "1");
    Folder.Write("R/Data/Loose.json", "2");
    std::shared_ptr<JsonResource> held = Loader.Load<JsonResource>("R/Data/Held");
    // The result is dropped at once, which leaves the cache as the sole owner of Loose, while
    // `held` keeps a second reference to Held.
    Loader.Load<JsonResource>("R/Data/Loose");
    EXPECT_EQ(Loader.UnloadUnused(), 1u);
    EXPECT_EQ(Loader.CachedCount(), 1u);
    EXPECT_EQ(Loader.Load<JsonResource>("R/Data/Held"), held);
    // The new content shows that Loose is read again: a surviving cache entry would still give 2.
    Folder.Write("R/Data/Loose.json", "3");
    EXPECT_EQ(Loader.Load<JsonResource>("R/Data/Loose")->Value(), 3);
}

TEST_F(ResourceLoaderTest, MissingFilesAndFilesOfAnotherKindGiveNothing) {
    Folder.Write("R/Only/AJson.json", "{}");
    Folder.Write("R/Only/ATemplate.template.json", R"({"name": "T"})");
    EXPECT_FALSE(Loader.Load("R/Only/Nothing", ResourceKind::Json));
    EXPECT_FALSE(Loader.Load("R/Only/AJson", ResourceKind::Template));
    EXPECT_FALSE(Loader.Load("R/Only/ATemplate", ResourceKind::Json));
    EXPECT_TRUE(Loader.Load("R/Only/ATemplate", ResourceKind::Template));
    EXPECT_FALSE(Loader.Load("R/Only", ResourceKind::Json));  // a folder
    // A plain miss is silent, unlike a refused path or an unreadable file, which the tests below
    // expect in the log.
    EXPECT_TRUE(Logs.empty());
    // A miss is not remembered: a file that appears later is found.
    Folder.Write("R/Only/Nothing.json", "[]");
    EXPECT_TRUE(Loader.Load("R/Only/Nothing", ResourceKind::Json));
}

TEST_F(ResourceLoaderTest, PathsThatCouldLeaveTheRootAreRefused) {
    TempFolder outside;
    outside.Write("secret.json", "{}");
    Folder.Write("R/ok.json", "{}");
    // Points at a file that exists if both temporary folders share a parent, so the refusal must
    // come from the path's form and not from a missing file.
    const std::string escape = "../" + outside.Path().filename().string() + "/secret";
    // Covers a climb through "..", an absolute path, an empty segment, a "." segment, a backslash,
    // an empty string, a trailing slash and an embedded NUL. The length 5 in the last one counts
    // R, /, NUL, o and k; without it the string would end at "R/".
    for (const std::string& path :
         {escape, outside.Path().string() + "/secret", std::string("R//ok"), std::string("R/./ok"),
          std::string("R\\ok"), std::string(""), std::string("R/ok/"), std::string("R/\0ok", 5)}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ResourceLoader::IsValidPath(path));
        EXPECT_FALSE(Loader.Load(path, ResourceKind::Json));
    }
    // The same file loads under its plain spelling, so the variants of it above failed for how
    // they were written.
    EXPECT_TRUE(Loader.Load("R/ok", ResourceKind::Json));
    ASSERT_FALSE(Logs.empty());
    EXPECT_THAT(Logs[0].Message, HasSubstr("not a plain relative path"));
}

TEST_F(ResourceLoaderTest, UnreadableFilesGiveNothingSayWhyAndAreRetriedOnceMended) {
    // The text stops after the colon, so it is found but cannot be parsed.
    Folder.Write("R/Broken.json", "{\"a\": ");
    Folder.Write("R/BadTemplate.template.json", R"({"name": "x", "colour": 1})");
    EXPECT_FALSE(Loader.Load("R/Broken", ResourceKind::Json));
    EXPECT_FALSE(Loader.Load("R/BadTemplate", ResourceKind::Template));
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("'R/Broken' (Json) could not be read"));
    EXPECT_THAT(errors[1], HasSubstr("unknown member \"colour\""));
    // No ClearCache is needed in between, because the failed load left nothing in the cache.
    Folder.Write("R/Broken.json", "{\"a\": 1}");
    EXPECT_TRUE(Loader.Load("R/Broken", ResourceKind::Json));
}

TEST_F(ResourceLoaderTest, KindsWithoutAReaderGiveNothingUntilOneIsInstalled) {
    Folder.Write(kBgm + ".wav", "RIFF");
    EXPECT_FALSE(Loader.Load(kBgm, ResourceKind::AudioClip));
    EXPECT_FALSE(Loader.Load(kBgm, ResourceKind::AudioClip));
    ASSERT_EQ(Logs.size(), 1u);  // said once per kind
    EXPECT_THAT(Logs[0].Message, HasSubstr("AudioClip"));

    // A reader receives the resource path as asked for and the file that was found for it,
    // extension included.
    Loader.SetReader(ResourceKind::AudioClip, [](const std::string& path, const std::filesystem::path& file) {
        return std::make_shared<FakeClip>(path, file);
    });
    auto clip = std::static_pointer_cast<FakeClip>(Loader.Load(kBgm, ResourceKind::AudioClip));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->File, Folder.Path() / (kBgm + ".wav"));
    // A reader that hands back another kind is not believed.
    Loader.SetReader(ResourceKind::Font, [](const std::string& path, const std::filesystem::path& file) {
        return std::make_shared<FakeClip>(path, file);
    });
    // The file has to exist, or the load would fail for lack of a file and the kind check would
    // not be reached.
    Folder.Write("R/Fonts/Main.ttc", "x");
    EXPECT_FALSE(Loader.Load("R/Fonts/Main", ResourceKind::Font));
}

TEST_F(ResourceLoaderTest, ExtensionsOfAKindAreTriedInOrder) {
    std::vector<std::string> seen;
    // These readers refuse every file, so each candidate is tried.
    auto refuse = [&](const std::string&, const std::filesystem::path& file) {
        seen.push_back(file.extension().string());
        // The explicit type makes the lambda return a pointer to the base class; an empty one is
        // how a reader refuses a file.
        return std::shared_ptr<Resource>();
    };
    Loader.SetReader(ResourceKind::Font, refuse);
    Loader.SetReader(ResourceKind::Texture, refuse);
    Folder.Write("R/Fonts/Both.ttf", "");
    Folder.Write("R/Fonts/Both.ttc", "");
    Folder.Write("R/Fonts/Collection.ttc", "");
    // The pack draws SVG art into PNG, so a vector file is no texture.
    Folder.Write("R/Art/Vector.svg", "");
    EXPECT_FALSE(Loader.Load("R/Fonts/Both", ResourceKind::Font));
    EXPECT_FALSE(Loader.Load("R/Fonts/Collection", ResourceKind::Font));
    EXPECT_FALSE(Loader.Load("R/Art/Vector", ResourceKind::Texture));
    // Both gives .ttf and then .ttc, and Collection gives .ttc alone, since readers are not called
    // for files that do not exist. Vector adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{".ttf", ".ttc", ".ttc"}));
}

TEST_F(ResourceLoaderTest, ChangingTheRootForgetsWhatWasLoaded) {
    TempFolder other;
    Folder.Write("R/A.json", "1");
    other.Write("R/A.json", "2");
    EXPECT_EQ(Loader.Load<JsonResource>("R/A")->Value(), 1);
    Loader.SetRoot(other.Path());
    // The count is checked before the next load, which would fill the cache again.
    EXPECT_EQ(Loader.CachedCount(), 0u);
    EXPECT_EQ(Loader.Load<JsonResource>("R/A")->Value(), 2);
}

TEST_F(ResourceLoaderTest, SceneInstantiatesTemplatesByPathFromTheProcessLoader) {
    class Probe : public Recorder {};
    ComponentRegistry::Process().Register<Probe>("Test.Probe");
    // Scene loads through this shared instance and not through the fixture's Loader, so its root
    // has to be remembered and moved to the test's folder.
    ResourceLoader& process = ResourceLoader::Process();
    const std::filesystem::path previousRoot = process.Root();
    process.SetRoot(Folder.Path());
    Folder.Write("Behaviors_Resources/AppProcess.template.json",
                 R"({"name": "AppProcess", "components": [{"type": "Test.Probe"}]})");

    GameObject* made = Scene.Instantiate("Behaviors_Resources/AppProcess");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Scene.Instantiate("Behaviors_Resources/AppBehavior"), nullptr);
    EXPECT_TRUE(Errors().empty());

    // Later tests in the same process share this loader. Changing the root also drops the template
    // cached from the temporary folder.
    process.SetRoot(previousRoot);
    ComponentRegistry::Process().Unregister("Test.Probe");
}

}  // namespace
