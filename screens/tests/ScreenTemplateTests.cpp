// The nine screen templates against the screens' element tables. The shell on
// a template's root lists, for each kind of control the screen has a table of,
// the paths of that kind's objects in row order: its shell wires and the typed
// access reaches the controls by those positions, and a pressed button names
// its row by its object's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Template.h"
#include "screens/generated/ScreenElementProbes.h"
#include "screens/interface/ScreensAssemblies.h"

namespace {

using Platform::TemplateComponent;
using Platform::TemplateNode;

// Load joins a file name such as GameMain__VG.template.json to this folder.
const std::filesystem::path Templates =
    std::filesystem::path(KIRO_PACK_SOURCE_DIR) / "R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup";

// A name here leads to three things. GameMain gives the file GameMain__VG.template.json, the root
// object GameMain__VG and the tables whose names start with K::View::GameMain. Both tests loop
// over this list, so a new screen must be added here to be tested.
const std::string_view Screens[] = {"GameTitle", "GameMain", "GameOption", "GameTutorial", "GameResult",
                                    "GamePopup", "GameEnd",  "GameStart",  "PausePopup"};

// Each kind of control: the shell's array of it, the control component, and
// the platform widgets the control wraps on the same object.
struct Kind {
    // Joined to the screen's name to find the table: GameMain and UIButton give
    // K::View::GameMainUIButton.
    std::string_view Table;
    // The key of the path list in the shell component's properties.
    std::string_view Array;
    std::string_view Control;
    std::vector<std::string_view> Widgets;
};
// The control's type is spelled out because it does not always follow from the table's name: the
// Animation row has no Control suffix.
const Kind Kinds[] = {
    {"UIPanel", "UIPanelControls", "UIPanelControl", {}},
    {"UIButton", "UIButtonControls", "UIButtonControl", {"Image", "Button"}},
    {"UIImage", "UIImageControls", "UIImageControl", {"Image"}},
    {"UILabel", "UILabelControls", "UILabelControl", {"Text"}},
    {"UISlider", "UISliderControls", "UISliderControl", {"Slider"}},
    {"Animation", "AnimationControls", "Animation", {"Animator"}},
};

TemplateNode Load(std::string_view screen) {
    const std::string name = std::string(screen) + "__VG";
    std::string error;
    auto parsed = Platform::Template::Parse(
        name,
        nlohmann::ordered_json::parse(
            Platform::ResourceLoader::ReadFileText(Templates / (name + ".template.json"))),
        error);
    EXPECT_TRUE(parsed) << error;
    // The root goes back by value because parsed ends here. Resolve and Find return pointers into
    // the caller's copy, which must outlive them. A failed parse has already failed the test above
    // and yields an empty node.
    return parsed ? parsed->Root() : TemplateNode{};
}

// The object at a path of names from the root, as the template reader resolves it.
const TemplateNode* Resolve(const TemplateNode& root, std::string_view path) {
    // An empty path resolves to the root itself.
    const TemplateNode* node = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const TemplateNode* next = nullptr;
        for (const TemplateNode& child : node->Children) {
            // The first child of that name wins, so a later sibling with the same name cannot be
            // reached by a path.
            if (child.Name == name) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        // For "Panel/Button" the first round takes Panel and leaves Button. The second finds no
        // slash, takes the whole rest and empties the path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

const TemplateComponent* Find(const TemplateNode& node, std::string_view type) {
    for (const TemplateComponent& component : node.Components)
        if (component.Type == type) return &component;
    return nullptr;
}

// Visits a node before its children, depth first. The path starts with the root's own name, unlike
// the paths Resolve takes, which start below the root.
template <class Visit>
void Walk(const TemplateNode& node, const std::string& path, const Visit& visit) {
    visit(node, path);
    for (const TemplateNode& child : node.Children) Walk(child, path + "/" + child.Name, visit);
}

class ScreenTemplateTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the registration and the filling of Tables
    // run before each one.
    void SetUp() override {
        Kiro::Screens::RegisterScreensAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
        for (Kiro::Testing::TableProbe& probe : Kiro::Testing::ScreenElementProbes())
            Tables.emplace(std::string(probe.Name), std::move(probe));
    }

    // Null means that the screen has no table of that kind, which the caller treats as a valid
    // case.
    const Kiro::Testing::TableProbe* Table(std::string_view screen, std::string_view kind) const {
        auto found = Tables.find("K::View::" + std::string(screen) + std::string(kind));
        return found == Tables.end() ? nullptr : &found->second;
    }

    std::map<std::string, Kiro::Testing::TableProbe> Tables;
};

TEST_F(ScreenTemplateTest, EachControlArrayHoldsItsTableRowsInOrder) {
    for (std::string_view screen : Screens) {
        SCOPED_TRACE(std::string(screen));
        const TemplateNode root = Load(screen);
        // An ASSERT leaves the whole test, so the screens after a failing one are not checked in
        // that run.
        ASSERT_EQ(root.Name, std::string(screen) + "__VG");
        EXPECT_TRUE(Find(root, "Canvas"));
        const TemplateComponent* shell = Find(root, root.Name);
        ASSERT_TRUE(shell);
        for (const Kind& kind : Kinds) {
            SCOPED_TRACE(std::string(kind.Array));
            const Kiro::Testing::TableProbe* table = Table(screen, kind.Table);
            if (!table) {
                EXPECT_FALSE(shell->Properties.contains(kind.Array))
                    << "the screen has no table of this kind";
                continue;
            }
            ASSERT_TRUE(shell->Properties.contains(kind.Array));
            const auto& paths = shell->Properties[std::string(kind.Array)];
            ASSERT_TRUE(paths.is_array());
            // End is the number of positions, free ones included. The sizes must agree before the
            // loop below indexes the paths and the rows with the same k.
            ASSERT_EQ(static_cast<int32_t>(paths.size()), table->End);
            for (int32_t k = 0; k < table->End; ++k) {
                const std::string path = paths[k].get<std::string>();
                SCOPED_TRACE(path);
                const TemplateNode* node = Resolve(root, path);
                ASSERT_TRUE(node) << "names no object";
                EXPECT_TRUE(Find(*node, kind.Control));
                for (std::string_view widget : kind.Widgets) EXPECT_TRUE(Find(*node, widget)) << widget;
                const std::string_view row = table->Rows[static_cast<size_t>(k)].Name;
                if (!row.empty()) {
                    EXPECT_EQ(node->Name, row);
                    // Checks the way back from the object's name to its position. Two rows sharing
                    // a name would fail here, since one name can give only one position.
                    EXPECT_EQ(table->GetByName(node->Name), k);
                } else {
                    // A position without a name holds a control nobody reads, out of sight.
                    EXPECT_EQ(table->GetByName(node->Name), Kiro::Testing::kNone);
                    EXPECT_FALSE(node->Active);
                }
            }
        }
    }
}

TEST_F(ScreenTemplateTest, OnlyThePlayFieldReportsPresses) {
    int pressing = 0;
    for (std::string_view screen : Screens) {
        const TemplateNode root = Load(screen);
        Walk(root, root.Name, [&](const TemplateNode& node, const std::string& path) {
            const TemplateComponent* button = Find(node, "UIButtonControl");
            if (!button) return;
            // A button without the property counts as Press, so leaving it out fails the next
            // check for any object but TouchButton.
            const std::string ability = button->Properties.value("ButtonAbility", std::string("Press"));
            EXPECT_EQ(ability, node.Name == "TouchButton" ? "Press" : "Click") << path;
            pressing += ability == "Press";
        });
    }
    // The check inside the walk would also pass if no TouchButton existed. This count demands
    // exactly one pressing button over all the screens together.
    EXPECT_EQ(pressing, 1);
}

}  // namespace
