// Damaged template files: every mutated text ends in a template or in an
// error that says what is wrong, and a template that loads can be
// instantiated, its components reading their properties whatever they hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/Template.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/testing/Mutator.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

// Reads every property the way the widgets do, each through every getter.
class PropertyReader : public Component {
public:
    // The results are thrown away because the check is only that each getter returns. The keys are
    // the ones the samples use, so a value is read once as its own kind and again as the wrong
    // ones: "size" is asked for as a bool, a string and an object path as well as a vector.
    void LoadProperties(const TemplateProperties& p) override {
        for (const char* key : {"speed", "title", "target", "buttons", "size", "on"}) {
            static_cast<void>(p.Has(key));
            static_cast<void>(p.GetBool(key));
            static_cast<void>(p.GetInt(key, 3));
            static_cast<void>(p.GetFloat(key, 0.5f));
            static_cast<void>(p.GetString(key, "x"));
            static_cast<void>(p.GetVector2(key));
            static_cast<void>(p.GetVector3(key));
            static_cast<void>(p.GetObject(key));
            static_cast<void>(p.GetObjects(key));
            static_cast<void>(p.GetComponents<PropertyReader>(key));
        }
    }
};

// Starting texts for the mutator. Between them they give rotation both as one number and as three,
// scale with two and with three numbers, an empty object path, switched-off objects and
// components, and a tree four levels deep.
const std::vector<std::string> kSamples = {
    R"({
  "name": "Popup",
  "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40], "scale": [2, 2],
                "rotation": 90, "z": 3},
  "components": [{"type": "Test.Reader",
                  "properties": {"speed": 1.5, "title": "안녕", "target": "Body/Ok",
                                 "buttons": ["Body/Ok", "Body/Cancel", ""], "size": [3, 4], "on": true}}],
  "children": [
    {"name": "Body", "children": [
      {"name": "Ok", "components": [{"type": "Test.Reader", "properties": {"target": ""}}]},
      {"name": "Cancel", "active": false,
       "components": [{"type": "Test.Reader", "enabled": false, "properties": {"size": [1, 2, 3]}}]}
    ]}
  ]
})",
    R"({"name": "Root", "active": true, "transform": {"pivot": [0.5, 0], "anchoredPosition": [12.5, -3],
     "rotation": [0, 0, 45], "scale": [1, 1, 1]}, "components": [], "children": []})",
    R"({"name": "Root", "children": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C",
     "components": [{"type": "Test.Reader", "properties": {"target": "A/B", "buttons": ["A", "A/B/C"]}}]}]}]}]})",
};

class TemplateMutationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The registry belongs to the process, not to the fixture, so the name added here outlives
        // the test unless TearDown takes it out again.
        ComponentRegistry::Process().Register<PropertyReader>("Test.Reader");
    }
    void TearDown() override {
        ComponentRegistry::Process().Unregister("Test.Reader");
        SceneTest::TearDown();
    }
};

}  // namespace

TEST_F(TemplateMutationTest, EveryDamagedTemplateLoadsOrSaysWhy) {
    Mutator mutator(20260101, kSamples);
    // The returned bool sorts each text for the tally: true for a template that was made and
    // instantiated, false for a refusal at either the JSON or the template stage.
    MutationTally tally = FeedMutations(mutator, 3000, [&](const std::string& text) {
        // The loader reads the file's JSON first; text that is no JSON is the
        // parser's error, which the loader logs.
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
        // With exceptions switched off in the call above, a syntax error yields a discarded value
        // instead of a throw, so it has to be tested before the document is used.
        if (document.is_discarded()) return false;
        std::string error;
        std::shared_ptr<Template> made = Template::Parse("R/Test/Mutated", document, error);
        if (!made) {
            EXPECT_FALSE(error.empty());
            return false;
        }
        // Instantiating is what runs PropertyReader::LoadProperties on the damaged values. A wrong
        // property must not cost the whole copy, so null is a failure here.
        GameObject* copy = Scene.Instantiate(*made);
        EXPECT_NE(copy, nullptr);
        // Removes the copy at once, so up to 3000 of them do not pile up in one scene.
        if (copy) Scene.DestroyImmediate(copy);
        return true;
    });
    // Both outcomes must occur. Otherwise the test could pass with every text refused early, and
    // no damaged property would ever be read.
    EXPECT_GT(tally.Values, 0) << "some damage leaves a template that still loads";
    EXPECT_GT(tally.Errors, 0);
}
