/*
 * Checks that a JSON template becomes a live object tree, and that bad input is reported with its
 * place. Each test parses a document, instantiates it in the fixture's scene and then looks at the
 * tree, the recorded callbacks and the logged errors. Button and Panel write their property
 * loading into the same call record as the other callbacks, so one list shows the order across
 * objects. Both types must be registered before a template is instantiated, which the fixture does
 * for each test. Problems in the document's structure refuse the template as a whole, while an
 * unknown component type or a property of the wrong kind is only logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/Template.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The component that Panel's references point to. Its Text lets Panel::Awake tell a button that
// has its properties from one that merely exists.
class Button : public Recorder {
public:
    std::string Text;
    void LoadProperties(const TemplateProperties& p) override {
        Calls().push_back(Name() + ".LoadProperties");
        Text = p.GetString("label");
    }
};

// Reads a number, a string, an object path and a list of component paths, so one component covers
// loading by value and by reference.
class Panel : public Recorder {
public:
    // Starts at a value that neither the popup (1.5) nor the fallback (7) gives, so a load that
    // never ran shows up.
    float Speed = -1;
    std::string Title;
    GameObject* Target = nullptr;
    std::vector<Button*> Buttons;
    // What Awake found: the references were set and their components had their properties.
    bool ReadyAtAwake = false;

    void LoadProperties(const TemplateProperties& p) override {
        Calls().push_back(Name() + ".LoadProperties");
        Speed = p.GetFloat("speed", 7);
        Title = p.GetString("title", "untitled");
        Target = p.GetObject("target");
        Buttons = p.GetComponents<Button>("buttons");
    }
    void Awake() override {
        // Checks the buttons' Text and not just the pointers: it is filled by their own
        // LoadProperties, so this holds only if the children loaded before the root's Awake.
        // Buttons[1] is inactive and disabled and must be found all the same.
        ReadyAtAwake = Target && Buttons.size() == 2 && Buttons[0] && Buttons[0]->Text == "OK" &&
                       Buttons[1] && Buttons[1]->Text == "Cancel";
        // Passes the call on so that Awake still appears in the record; without it the expected
        // call lists would not match.
        Recorder::Awake();
    }
};

// Ok and Cancel differ only in label and in being switched on or off, which separates what happens
// to every component from what happens to active ones. Footer gives just two transform members,
// leaving the rest at their defaults.
const char* kPopup = R"({
  "name": "Popup",
  "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40], "scale": [2, 2],
                "rotation": 90, "z": 3},
  "components": [{"type": "Test.Panel",
                  "properties": {"speed": 1.5, "title": "Hello", "target": "Body/Ok",
                                 "buttons": ["Body/Ok", "Body/Cancel"]}}],
  "children": [
    {"name": "Body", "children": [
      {"name": "Ok", "components": [{"type": "Test.Button", "properties": {"label": "OK"}}]},
      {"name": "Cancel", "active": false,
       "components": [{"type": "Test.Button", "enabled": false, "properties": {"label": "Cancel"}}]}
    ]},
    {"name": "Footer", "transform": {"anchoredPosition": [5, 6], "pivot": [0, 1]}}
  ]
})";

// Adds the loader's reason to the failure message and returns null on refusal, since EXPECT does
// not stop the test. The text itself must be valid JSON: parse is called with its default of
// throwing. The path is the name that later error messages quote.
std::shared_ptr<Template> ParseOrFail(const std::string& text, const std::string& path = "Popup") {
    std::string error;
    std::shared_ptr<Template> parsed = Template::Parse(path, nlohmann::ordered_json::parse(text), error);
    EXPECT_TRUE(parsed) << error;
    return parsed;
}

class TemplateTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ComponentRegistry::Process().Register<Panel>("Test.Panel");
        ComponentRegistry::Process().Register<Button>("Test.Button");
    }
    // The scene is torn down first, while the component types are still registered, and then both
    // names leave the process-wide registry.
    void TearDown() override {
        SceneTest::TearDown();
        ComponentRegistry::Process().Unregister("Test.Panel");
        ComponentRegistry::Process().Unregister("Test.Button");
    }
};

TEST_F(TemplateTest, CopyHasTheTreeItsComponentsAndTheirPropertiesBeforeAnyAwake) {
    std::shared_ptr<Template> popup = ParseOrFail(kPopup);
    ASSERT_TRUE(popup);
    GameObject* root = Scene.Instantiate(*popup);
    ASSERT_NE(root, nullptr);
    // Loading runs through the whole tree, parents first, before the first Awake. Cancel is
    // inactive and disabled, yet it still loads and gets Awake; it only misses OnEnable.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Popup.LoadProperties", "Ok.LoadProperties", "Cancel.LoadProperties",
                            "Popup.Awake", "Ok.Awake", "Cancel.Awake", "Popup.OnEnable", "Ok.OnEnable"));

    EXPECT_EQ(root->Name(), "Popup");
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0)->Name(), "Body");
    EXPECT_EQ(root->Child(1)->Name(), "Footer");
    GameObject* cancel = root->FindChild("Body/Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->ActiveSelf());
    EXPECT_FALSE(cancel->GetComponent<Button>()->Enabled());

    Panel* panel = root->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ReadyAtAwake);
    EXPECT_EQ(panel->Speed, 1.5f);
    EXPECT_EQ(panel->Title, "Hello");
    EXPECT_EQ(panel->Target, root->FindChild("Body/Ok"));
    EXPECT_EQ(panel->Buttons[1], cancel->GetComponent<Button>());

    const RectTransform& t = root->Transform();
    EXPECT_EQ(t.AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(t.SizeDelta(), (Vector2{-20, -40}));
    // The template gives two scale numbers, [2, 2], and Z stays at 1.
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 1}));
    // A single rotation number turns about Z. The comparison allows a small error because the
    // angle need not come back exactly.
    EXPECT_NEAR(t.LocalEulerAngles().Z, 90, 1e-3);
    EXPECT_EQ(t.LocalZ(), 3);
    const RectTransform& footer = root->FindChild("Footer")->Transform();
    EXPECT_EQ(footer.AnchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(footer.Pivot(), (Vector2{0, 1}));
    // Footer's transform has no anchorMin, so this is the default, the centre of the parent.
    EXPECT_EQ(footer.AnchorMin(), (Vector2{0.5f, 0.5f}));

    // One step brings Start and then each update stage, finished for all objects before the next
    // stage begins. Cancel appears in none of them.
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Popup.Start", "Ok.Start", "Popup.FixedUpdate", "Ok.FixedUpdate",
                                         "Popup.Update", "Ok.Update", "Popup.LateUpdate", "Ok.LateUpdate"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TemplateTest, EachCopyIsIndependentAndKeepsItsLocalValuesUnderAParent) {
    std::shared_ptr<Template> popup = ParseOrFail(kPopup);
    GameObject* holder = GameObject::Create("Holder");
    // The popup's anchors stretch from [0, 0] to [1, 1] and its sizeDelta is [-20, -40], so under
    // this holder it measures 630 - 20 = 610 by 1120 - 40 = 1080.
    holder->Transform().SetSizeDelta({630, 1120});
    holder->Transform().SetLocalPosition({315, 560, 0});
    GameObject* first = Scene.Instantiate(*popup, holder);
    GameObject* second = Scene.Instantiate(*popup, holder);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Parent(), holder);
    EXPECT_EQ(holder->ChildCount(), 2u);
    // The path "Body/Ok" is resolved inside each copy, so the second panel must not point at the
    // first copy's button.
    EXPECT_EQ(first->GetComponent<Panel>()->Target, first->FindChild("Body/Ok"));
    EXPECT_EQ(second->GetComponent<Panel>()->Target, second->FindChild("Body/Ok"));
    // Stretched to the holder less its margins, centred on it.
    EXPECT_EQ(first->Transform().GetRect().Size(), (Vector2{610, 1080}));
    EXPECT_EQ(first->Transform().Position(), (Vector3{315, 560, 3}));
}

TEST_F(TemplateTest, UnknownComponentTypeIsLoggedAndLeftOutWhileTheRestIsMade) {
    std::shared_ptr<Template> broken = ParseOrFail(R"({
      "name": "Root", "children": [{"name": "Body", "components": [
        {"type": "Test.Button", "properties": {"label": "a"}},
        {"type": "Test.Missing"},
        {"type": "Test.Button", "properties": {"label": "b"}}]}]})",
                                                   "R/Broken");
    GameObject* root = Scene.Instantiate(*broken);
    ASSERT_NE(root, nullptr);
    GameObject* body = root->FindChild("Body");
    ASSERT_EQ(body->ComponentCount(), 2u);
    // The unknown type leaves no gap: "b" is third in the document but sits at index 1. The cast
    // relies on the count checked just above.
    EXPECT_EQ(static_cast<Button*>(body->ComponentAt(1))->Text, "b");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("'R/Broken'"));
    EXPECT_THAT(Errors()[0], HasSubstr("'Test.Missing'"));
    EXPECT_THAT(Errors()[0], HasSubstr("'Root/Body'"));
}

TEST_F(TemplateTest, PropertiesOfTheWrongKindFallBackAndSayWhere) {
    std::shared_ptr<Template> odd = ParseOrFail(R"({"name": "Root", "components": [{"type": "Test.Panel",
        "properties": {"speed": "fast", "title": 3, "target": "Nowhere", "buttons": ["", null]}}]})",
                                                "R/Odd");
    GameObject* root = Scene.Instantiate(*odd);
    Panel* panel = root->GetComponent<Panel>();
    // Panel's own fallbacks come back, 7 and "untitled", just as they would for a property that is
    // absent.
    EXPECT_EQ(panel->Speed, 7);
    EXPECT_EQ(panel->Title, "untitled");
    EXPECT_EQ(panel->Target, nullptr);
    // The root has no Button; the null entry stays a null entry.
    EXPECT_THAT(panel->Buttons, ElementsAre(nullptr, nullptr));
    // Errors follow the order in which Panel reads: speed, title, target, then buttons. The empty
    // path means the root itself and is reported for lacking a Button, while the null entry is
    // silent, which makes four and not five.
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], HasSubstr("'R/Odd': property 'speed' of Test.Panel on 'Root' is not a number"));
    EXPECT_THAT(errors[2], HasSubstr("names no object of the template: 'Nowhere'"));
    EXPECT_THAT(errors[3], HasSubstr("without the wanted component"));
}

TEST_F(TemplateTest, MalformedDocumentsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Unknown members are refused, not ignored, so a misspelling such as "chidren" cannot silently
    // drop a subtree. Nested faults give the path of names down to the object, as in 'x' > 'y'.
    const Case cases[] = {
        {R"([1])", "must be a JSON object"},
        {R"({"nam": "x"})", "\"name\" (a string) is required"},
        {R"({"name": "x", "chidren": []})", "at 'x': unknown member \"chidren\""},
        {R"({"name": "x", "transform": {"pivot": [1]}})", "\"pivot\" must be [x, y]"},
        {R"({"name": "x", "transform": {"position": [1, 2]}})", "unknown transform member \"position\""},
        {R"({"name": "x", "children": {}})", "\"children\" must be an array"},
        {R"({"name": "x", "children": [{"name": "y", "active": 1}]})",
         "at 'x' > 'y': \"active\" must be true or false"},
        {R"({"name": "x", "components": [{"enabled": true}]})", "\"type\" is required"},
        {R"({"name": "x", "components": [{"type": "T", "properties": []}]})",
         "\"properties\" must be an object"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        std::string error;
        // A refusal is a null result together with a filled error, and the message names the
        // template as well as the reason.
        EXPECT_EQ(Template::Parse("R/Bad", nlohmann::ordered_json::parse(k.json), error), nullptr);
        EXPECT_THAT(error, HasSubstr("Template 'R/Bad'"));
        EXPECT_THAT(error, HasSubstr(k.reason));
    }
}

TEST_F(TemplateTest, AnAwakeThatDestroysTheCopyLeavesNothingBehind) {
    class SelfDestructing : public Recorder {
        // Destroys the object that is being instantiated, from inside its own Awake, while the
        // child still waits for its turn.
        void Awake() override { DestroyImmediate(&Owner()); }
    };
    ComponentRegistry::Process().Register<SelfDestructing>("Test.SelfDestructing");
    std::shared_ptr<Template> t =
        ParseOrFail(R"({"name": "Root", "components": [{"type": "Test.SelfDestructing"}],
        "children": [{"name": "Child", "components": [{"type": "Test.Button"}]}]})");
    // The caller gets null and not a pointer to a destroyed root. The child's Button has to go
    // too, so the component count returns to zero.
    EXPECT_EQ(Scene.Instantiate(*t), nullptr);
    EXPECT_EQ(Scene.RootCount(), 0u);
    EXPECT_EQ(Scene.ComponentCount(), 0u);
    // The fixture's TearDown removes only its own two names, so this one is taken out here.
    ComponentRegistry::Process().Unregister("Test.SelfDestructing");
}

}  // namespace
