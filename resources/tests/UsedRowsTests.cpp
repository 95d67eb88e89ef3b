// The pack's list of the rows the game loads (assets/used-rows.txt), held to
// the catalogue: each line's path is the path of a row of a table whose kind
// is the line's kind.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/generated/CatalogueTableProbes.h"
#include "resources/generated/RPassive.h"
#include "resources/interface/ResourcesAssemblies.h"

namespace {

using namespace Kiro;

// Empty parts in the middle are kept but one after a trailing separator is not: "a//b" gives "a",
// "", "b", while "a/" gives just "a". An empty string gives no parts.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

TEST(UsedRows, EveryLineIsARowOfTheCatalogueOfItsKind) {
    R::RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry::Process());
    std::vector<Testing::TableProbe> probes = Testing::CatalogueTableProbes();
    // The pointer leads into probes, so that vector must not change while it is in use; null means
    // no table has the name.
    auto table = [&](const std::string& name) -> const Testing::TableProbe* {
        for (const Testing::TableProbe& p : probes)
            if (p.Name == name) return &p;
        return nullptr;
    };
    const std::map<std::string, std::string> kindOfContents = {
        {"Sounds", "audio"},     {"Fonts", "font"},     {"Materials", "material"}, {"Prefabs", "template"},
        {"Textures", "texture"}, {"Sprites", "sprite"}, {"AnimationClips", "clip"}};
    // Rows of these contents lie in a folder that names their table; for the rest the contents
    // name it.
    const std::set<std::string> folderContents = {"Sounds", "Textures", "Sprites", "AnimationClips"};

    std::ifstream in(std::string(KIRO_RESOURCES_SOURCE_DIR) + "/../assets/used-rows.txt");
    ASSERT_TRUE(in);
    std::set<std::string> seen;
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        ++lines;
        std::istringstream words(line);
        std::string kind, path, extra;
        // With two words on the line, extra stays empty.
        words >> kind >> path >> extra;
        SCOPED_TRACE(line);
        EXPECT_TRUE(extra.empty() || extra == "later");
        EXPECT_TRUE(seen.insert(path).second) << "listed twice";
        // R/<Bundle>/<Module>/<Contents>_<Module>/[<Folder>/]<Row>
        std::vector<std::string> parts = Split(path, '/');
        ASSERT_GE(parts.size(), 5u);
        ASSERT_EQ(parts[0], "R");
        const std::string& bundle = parts[1];
        const std::string& module = parts[2];
        // Keeps the unsigned subtraction below from wrapping round and the contents from being
        // empty.
        ASSERT_GT(parts[3].size(), module.size() + 1);
        // "Prefabs_SpriteEffect" has 20 characters; less 12 for the module and 1 for "_", the
        // first 7 remain: "Prefabs".
        std::string contents = parts[3].substr(0, parts[3].size() - module.size() - 1);
        // The cut above goes by length alone, so the ending is checked here.
        EXPECT_EQ(parts[3], contents + "_" + module);
        // Must come before at(), which throws on an unknown key.
        ASSERT_TRUE(kindOfContents.count(contents));
        EXPECT_EQ(kind, kindOfContents.at(contents));
        bool folder = folderContents.count(contents) > 0;
        ASSERT_EQ(parts.size(), folder ? 6u : 5u);
        std::string name = folder ? parts[4] : contents;
        if (contents == "Prefabs" && module == "SpriteEffect") name = "Prefabs__SP";
        if (contents == "Prefabs" && module == "ViewGroup") name = "Prefabs__VG";
        const Testing::TableProbe* t = table("K::R::" + bundle + "::" + name);
        ASSERT_NE(t, nullptr);
        // An unknown name gives -1, which IsValid then refuses.
        int32_t row = t->GetByName(parts.back());
        EXPECT_TRUE(t->IsValid(row)) << parts.back() << " is no row of " << t->Name;
    }
    // A list holding only remarks would otherwise pass unchecked.
    EXPECT_GT(lines, 0);
}

}  // namespace
