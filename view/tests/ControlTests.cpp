/*
 * Drives the UI controls in a small test scene and reads the outcome from the wrapped widgets, a
 * vertex mesh, the collected callbacks or the error log. A test builds a canvas, puts objects on
 * it by hand or from a JSON template, adds the control, and then calls it directly, taps the
 * screen or steps frames. Most of the checks are tables of cases run in a loop, with SCOPED_TRACE
 * naming the failing row. The rows of a table share one scene and one log, so a loop makes fresh
 * objects, reads its start value anew or clears the log before the calls it measures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/interface/AppProcess.h"
#include "platform/interface/AnimationClip.h"
#include "platform/interface/Animator.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Template.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UIEventTrigger.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/UILayout.h"
#include "platform/interface/UIText.h"
#include "view/interface/Animation.h"
#include "view/interface/FieldImageControl.h"
#include "view/interface/Gradient.h"
#include "view/interface/UIButtonControl.h"
#include "view/interface/UILabelControl.h"
#include "view/interface/UIRawImageControl.h"
#include "view/interface/UISliderControl.h"
#include "view/tests/ViewWidgetFixture.h"

namespace Kiro::Testing {
namespace {

using Platform::Color;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using View::Contol::UIButtonControl;
using View::Contol::UIPanelControl;
using ButtonEvent = K::View::UIButtonEvent::E;

// Adds two ways of making a control to the widget fixture: Panel builds one by hand on a canvas of
// its own, FromTemplate builds one under _canvas through the template parser, so that properties
// are read as well.
class ControlTest : public ViewWidgetTest {
protected:
    // Each call makes a new canvas, so two panels in one test, even with the same name, have
    // different parents and no layout in common.
    UIPanelControl* Panel(const std::string& name) {
        return Box(MakeCanvas(), name, {200, 300}, {100, 40})->AddComponent<UIPanelControl>();
    }

    // A control made from a one-object template, as screens make theirs.
    Platform::GameObject* FromTemplate(const nlohmann::ordered_json& root) {
        // A template that does not parse is recorded as a failure with the parser's message and
        // gives null, so callers check the result with ASSERT_NE before using it. EXPECT is needed
        // here because GoogleTest's ASSERT macros return without a value and do not compile in a
        // function that returns one.
        std::string error;
        std::shared_ptr<Platform::Template> made = Platform::Template::Parse("test", root, error);
        EXPECT_TRUE(made) << error;
        return made ? Scene.Instantiate(*made, _canvas) : nullptr;
    }

    // The parent handed to Instantiate by FromTemplate. It starts null and Panel does not set it,
    // so a test that uses FromTemplate assigns it from MakeCanvas first.
    Platform::GameObject* _canvas = nullptr;
};

// Each vector setter leaves the object alone for a move of 0.005 (a squared
// distance of 0.000025) and writes a move of 0.02.
TEST_F(ControlTest, VectorSettersWriteOnlyBeyondTheirDeadBand) {
    // Getters and setters all speak Vector3 so that two- and three-dimensional properties fit one
    // table; the flat ones gain a z of 0 on reading and lose it through XY() on writing.
    struct Setter {
        const char* name;
        std::function<Vector3(UIPanelControl&)> get;
        std::function<void(UIPanelControl&, Vector3)> set;
    };
    // The getters below capture this lambda by reference, so it has to stay in scope for as long
    // as the table is used.
    auto flat = [](Vector2 v) { return Vector3{v.X, v.Y, 0}; };
    const std::vector<Setter> setters = {
        {"LocalPosition", [](UIPanelControl& c) { return c.LocalPosition(); },
         [](UIPanelControl& c, Vector3 v) { c.SetLocalPosition(v); }},
        {"Position", [](UIPanelControl& c) { return c.Position(); },
         [](UIPanelControl& c, Vector3 v) { c.SetPosition(v); }},
        {"LocalScale", [](UIPanelControl& c) { return c.LocalScale(); },
         [](UIPanelControl& c, Vector3 v) { c.SetLocalScale(v); }},
        {"Pivot", [&](UIPanelControl& c) { return flat(c.Pivot()); },
         [](UIPanelControl& c, Vector3 v) { c.SetPivot(v.XY()); }},
        {"AnchorMin", [&](UIPanelControl& c) { return flat(c.AnchorMin()); },
         [](UIPanelControl& c, Vector3 v) { c.SetAnchorMin(v.XY()); }},
        {"AnchorMax", [&](UIPanelControl& c) { return flat(c.AnchorMax()); },
         [](UIPanelControl& c, Vector3 v) { c.SetAnchorMax(v.XY()); }},
        {"SizeDelta", [&](UIPanelControl& c) { return flat(c.SizeDelta()); },
         [](UIPanelControl& c, Vector3 v) { c.SetSizeDelta(v.XY()); }},
    };
    UIPanelControl* panel = Panel("Panel");
    for (const Setter& setter : setters) {
        SCOPED_TRACE(setter.name);
        // The start is read again for each row because the rows share one panel: a write to the
        // position, pivot or anchors in an earlier row can change what a later getter returns.
        const Vector3 start = setter.get(*panel);
        setter.set(*panel, start + Vector3{0.005f, 0, 0});
        // Exact equality is right here, since a skipped write leaves the stored number untouched.
        // The second move is measured from the same start: its squared distance is 0.02 x 0.02 =
        // 0.0004, against 0.000025 for the first.
        EXPECT_EQ(setter.get(*panel).X, start.X);
        setter.set(*panel, start + Vector3{0.02f, 0, 0});
        // A tolerance is used after a real write because a value such as the world position may be
        // converted through the parent and back, which costs some float precision.
        EXPECT_NEAR(setter.get(*panel).X, start.X + 0.02f, 1e-4);
    }
}

TEST_F(ControlTest, RotationsAreWrittenWhenOneComponentDiffersByAThousandth) {
    struct Case {
        const char* name;
        Quaternion offset;
        bool written;
    };
    // The two rows pin down that components are compared one by one. In the second row no
    // component reaches 0.001, yet the offset's length is 0.0009 x 2 = 0.0018 and its sum 0.0036,
    // so a test on either of those would write it. In the first row z alone, at 0.0011, is enough.
    const std::vector<Case> cases = {
        {"z alone by 0.001", {0, 0, 0.0011f, 0}, true},
        {"every component by less", {0.0009f, 0.0009f, 0.0009f, 0.0009f}, false},
    };
    for (bool world : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (world ? " (world)" : " (local)"));
            UIPanelControl* panel = Panel("Turned");
            const Quaternion start = Quaternion::Euler(0, 0, 30);
            panel->Transform().SetLocalRotation(start);
            // Read back from the control rather than taken from start, so the later comparison is
            // with what the object really stored, whatever rounding the store applied.
            const Quaternion before = panel->LocalRotation();
            const Quaternion wanted{start.X + c.offset.X, start.Y + c.offset.Y, start.Z + c.offset.Z,
                                    start.W + c.offset.W};
            // The local rotation is checked in both passes, because a world rotation that is
            // written shows up in the local one too.
            world ? panel->SetRotation(wanted) : panel->SetLocalRotation(wanted);
            EXPECT_EQ(!(panel->LocalRotation() == before), c.written);
        }
    }
}

// The colour property skips a change below 0.001 in every channel; SetColor writes it.
TEST_F(ControlTest, ColourPropertyIsChangeTestedAndSetColorIsNot) {
    auto* image = Panel("Icon")->Owner().AddComponent<View::Contol::UIImageControl>();
    auto* widget = image->Owner().GetComponent<Platform::UIImage>();
    // Adding the control does not add the widget it drives. The image is attached only afterwards
    // and the control still reaches it, so the widget is looked up when it is needed and not when
    // the control is added.
    ASSERT_EQ(widget, nullptr);
    widget = image->Owner().AddComponent<Platform::UIImage>();
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
    // Red moves by 0.0005 here and the property drops the change, while SetColor writes the same
    // value two lines on. The last step, from 0.5005 to 0.502, is 0.0015 and so passes the
    // property's test.
    image->Color({0.5005f, 0.5f, 0.5f, 1});
    EXPECT_EQ(widget->GetColor().R, 0.5f);
    image->SetColor({0.5005f, 0.5f, 0.5f, 1});
    EXPECT_EQ(widget->GetColor().R, 0.5005f);
    image->Color({0.502f, 0.5f, 0.5f, 1});
    EXPECT_EQ(widget->GetColor().R, 0.502f);
}

// A button from a template reports, for one tap, the kinds its ability asks
// for, each with the name hash of its object. The template carries no event
// trigger: a Press button gets one, or it could not report Press and Up.
TEST_F(ControlTest, ButtonsReportTheKindsOfTheirAbilityWithTheirNameHash) {
    struct Case {
        const char* ability;  // null: absent from the template
        std::vector<ButtonEvent> reports;
    };
    // An ability of Up reports just the click, the same as Click does; only Press yields all three
    // kinds, in the order press, up, click. A template that leaves the ability out behaves as
    // Press.
    const std::vector<Case> cases = {
        {"Press", {ButtonEvent::Press, ButtonEvent::Up, ButtonEvent::Click}},
        {"Click", {ButtonEvent::Click}},
        {"Up", {ButtonEvent::Click}},
        {nullptr, {ButtonEvent::Press, ButtonEvent::Up, ButtonEvent::Click}},
    };
    _canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability ? c.ability : "absent");
        nlohmann::ordered_json control = {{"type", "UIButtonControl"},
                                          {"properties", nlohmann::ordered_json::object()}};
        if (c.ability) control["properties"]["ButtonAbility"] = c.ability;
        // In nlohmann's JSON a brace list becomes an object when each entry is a pair starting
        // with a string, and an array otherwise. The extra braces around each component therefore
        // matter: they make "components" an array of objects. Equal anchors at (0, 0) make
        // anchoredPosition an offset from one corner of the canvas, which puts the button under
        // the tap at (300, 500).
        Platform::GameObject* object =
            FromTemplate({{"name", "TouchButton"},
                          {"transform",
                           {{"anchorMin", {0, 0}},
                            {"anchorMax", {0, 0}},
                            {"sizeDelta", {100, 100}},
                            {"anchoredPosition", {300, 500}}}},
                          {"components", {{{"type", "Image"}}, {{"type", "Button"}}, control}}});
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<UIButtonControl>();
        std::vector<std::pair<ButtonEvent, int32_t>> reports;
        button->Init_Inner();
        // The callback holds a reference to this pass's reports and has to be in place before the
        // tap, or nothing would be collected.
        button->ExternCallBack = [&](ButtonEvent kind, int32_t key) { reports.emplace_back(kind, key); };

        Tap({300, 500});

        std::vector<ButtonEvent> kinds;
        for (const auto& [kind, key] : reports) {
            kinds.push_back(kind);
            // The key is a signed 32-bit number and this hash has its top bit set, so it is
            // negative as int32_t; the cast lets it be compared with the hexadecimal constant. The
            // cases share the name "TouchButton" and hence the key.
            EXPECT_EQ(static_cast<uint32_t>(key), 0x84AA69F8u);
        }
        EXPECT_EQ(kinds, c.reports);
        // The next case puts its button at the same place, so this one is removed at once instead
        // of lying under the next tap. It also ends the callback's life before the reports it
        // refers to go out of scope.
        Scene.DestroyImmediate(object);
    }
}

TEST_F(ControlTest, ButtonKeysComeFromTheObjectNameOnceAndAnUnknownAbilityIsReported) {
    _canvas = MakeCanvas();
    Platform::GameObject* first = FromTemplate(
        {{"name", "ExitButton"},
         {"components", {{{"type", "UIButtonControl"}, {"properties", {{"ButtonAbility", "Hold"}}}}}}});
    ASSERT_NE(first, nullptr);
    auto* one = first->GetComponent<UIButtonControl>();
    auto* two = Box(_canvas, "ExitButton", {0, 0}, {1, 1})->AddComponent<UIButtonControl>();

    // An unknown ability is not fatal: the control falls back to Press and logs one error that
    // quotes the text it was given.
    EXPECT_EQ(one->ButtonAbility, ButtonEvent::Press);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("\"Hold\", not a row of K::View::UIButtonEvent"), std::string::npos)
        << Errors()[0];

    EXPECT_EQ(static_cast<uint32_t>(one->ScrollButtonHash()), 0xA8324FA7u);
    // The key depends on the name alone, so two objects called "ExitButton" share it even though
    // one came from a template and the other was built by hand. A receiver cannot tell such
    // buttons apart by key.
    EXPECT_EQ(two->ScrollButtonHash(), one->ScrollButtonHash());
    // The key has already been read when the name changes, and HashKey still returns the hash of
    // "ExitButton". Reading it only after the rename would not show that the first value is kept.
    first->SetName("Renamed");
    EXPECT_EQ(static_cast<uint32_t>(one->HashKey()), 0xA8324FA7u);
}

// A control whose object lacks the widget it wraps says so once, and its calls
// do nothing.
TEST_F(ControlTest, AControlWithoutItsWidgetReportsOnceAndDoesNothing) {
    struct Case {
        const char* widget;
        std::function<void(Platform::GameObject&)> use;
    };
    // Each row makes several calls on one control, since a single call could not show that the
    // error is logged only once. Getters without a widget give a neutral value: 0, an empty text,
    // null or false.
    const std::vector<Case> cases = {
        {"UIImageControl on 'Canvas/Bare' has no Image",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Contol::UIImageControl>();
             c->SetSprite(nullptr, false);
             c->SetColor(Color::Black());
             c->SetFillAmount(0.5f);
             EXPECT_EQ(c->GetFillAmount(), 0.0f);
         }},
        {"UILabelControl on 'Canvas/Bare' has no Text",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Contol::UILabelControl>();
             c->SetText("x");
             c->SetPercentText(3);
             c->Init_Inner();
             EXPECT_EQ(c->GetText(), "");
         }},
        {"UIButtonControl on 'Canvas/Bare' has no Button",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<UIButtonControl>();
             c->Init_Inner();
             c->SetInteractable(false);
             // A button with the default ability normally gets an event trigger during Init_Inner;
             // without a Button to drive, none is added to the object.
             EXPECT_EQ(o.GetComponent<Platform::UIEventTrigger>(), nullptr);
         }},
        {"UISliderControl on 'Canvas/Bare' has no Slider",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Contol::UISliderControl>();
             c->SetSliderValue(0.5f);
             EXPECT_EQ(c->GetSliderValue(), 0.0f);
         }},
        {"UIRawImageControl on 'Canvas/Bare' has no RawImage",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Contol::UIRawImageControl>();
             c->SetTexture(nullptr, true);
             c->Color(Color::Black());
         }},
        {"FieldImageControl on 'Canvas/Bare' has no SpriteRenderer",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Contol::FieldImageControl>();
             // Asked twice on purpose: the failed lookup gives null both times but must not log a
             // second error.
             EXPECT_EQ(c->SpriteRenderer(), nullptr);
             EXPECT_EQ(c->SpriteRenderer(), nullptr);
         }},
        {"Animation on 'Canvas/Bare' has no Animator",
         [](Platform::GameObject& o) {
             auto* c = o.AddComponent<View::Animation::Animation>();
             c->SetTrigger("Show");
             EXPECT_FALSE(c->GetBool("Show"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        Platform::GameObject* canvas = MakeCanvas();
        Platform::GameObject* bare = Box(canvas, "Bare", {0, 0}, {10, 10});
        // Cleared after the canvas and the box are made, so that the count below covers only what
        // the control itself logs.
        DevLog.Entries.clear();
        c.use(*bare);
        const std::vector<std::string> errors = DevErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string(c.widget) + " to drive; its calls do nothing");
        Scene.DestroyImmediate(canvas);
    }
}

// Two controls placed side by side around their panel's centre: widths are the
// rectangles', an inactive control counts as 0 wide, and the space comes only
// after a first control that has a width.
TEST_F(ControlTest, SideBySidePlacementCountsInactiveControlsAsZeroWide) {
    struct Case {
        const char* name;
        bool firstActive;
        bool secondActive;
        float firstX;
        float secondX;
    };
    // The row starts at the panel's centre less half of the two widths, and the space is not part
    // of that sum. With both shown: 200 - (100 + 50) / 2 = 125, so the first is centred at 125 +
    // 50 = 175 and the second at 125 + 100 + 10 + 25 = 260. With the first hidden the row starts
    // at 175 and the second lands at 175 + 25 = 200, without the space. With the second hidden it
    // starts at 150, giving 200 and 150 + 100 + 10 = 260.
    const std::vector<Case> cases = {
        {"both", true, true, 175, 260},
        {"first inactive", false, true, 175, 200},
        {"second inactive", true, false, 200, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::GameObject* canvas = MakeCanvas();
        auto* panel = Box(canvas, "Panel", {200, 560}, {400, 100})->AddComponent<UIPanelControl>();
        auto* first = Box(&panel->Owner(), "First", {0, 50}, {100, 40})->AddComponent<UIPanelControl>();
        auto* second = Box(&panel->Owner(), "Second", {0, 50}, {50, 40})->AddComponent<UIPanelControl>();
        first->Owner().SetActive(c.firstActive);
        second->Owner().SetActive(c.secondActive);

        panel->ControlsFitSizeAndInnerWidthCenter(first, 10, second);

        EXPECT_NEAR(first->Position().X, c.firstX, 1e-3);
        EXPECT_NEAR(second->Position().X, c.secondX, 1e-3);
        // The second control keeps its height: only x is changed by the placement.
        EXPECT_NEAR(second->Position().Y, 560, 1e-3);
        Scene.DestroyImmediate(canvas);
    }
}

TEST_F(ControlTest, SideBySidePlacementGivesALabelTheWidthOfItsText) {
    Platform::GameObject* canvas = MakeCanvas();
    auto* panel = Box(canvas, "Panel", {315, 560}, {400, 100})->AddComponent<UIPanelControl>();
    // The caption's box is deliberately narrower than its text, so a label that kept its 10 units
    // would be noticed.
    Platform::GameObject* caption = Box(&panel->Owner(), "Caption", {0, 50}, {10, 40});
    auto* text = caption->AddComponent<Platform::UIText>();
    text->SetFontSize(30);
    text->SetText("Score");
    auto* label = caption->AddComponent<View::Contol::UILabelControl>();
    auto* icon = Box(&panel->Owner(), "Icon", {0, 50}, {40, 40})->AddComponent<UIPanelControl>();

    panel->ControlsFitSizeAndInnerWidthCenter(label, 0, icon);

    const float width = Platform::UILayout::GetPreferredSize(*caption, Platform::Axis::Horizontal);
    // Guards the next check: if the text measured no wider than the box, an untouched label could
    // pass for a resized one.
    EXPECT_GT(width, 10);
    EXPECT_EQ(label->SizeDelta(), (Vector2{width, 40}));
    // With no space the row starts at 315 - (width + 40) / 2. Half the label's width further on is
    // 315 - 20, whatever the text measures, and the icon's centre is at the start + width + 20 =
    // 315 + width / 2.
    EXPECT_NEAR(label->Position().X, 315 - 20, 1e-3);
    EXPECT_NEAR(icon->Position().X, 315 + width / 2, 1e-3);
}

// The gradient colours each vertex by its place along the axis; vertices that
// all share the axis coordinate take the colour at 0 instead of a NaN, which
// would come out as a transparent black.
TEST_F(ControlTest, GradientColoursVerticesAlongItsAxis) {
    using Gradient = View::Contol::Gradient;
    const Platform::Rgba8 white{255, 255, 255, 255};
    const Platform::Rgba8 grey{128, 128, 128, 255};
    struct Case {
        const char* name;
        Gradient::Type type;
        Gradient::Blend blend;
        float offset;
        std::vector<Vector3> positions;
        Platform::Rgba8 own;
        std::vector<Platform::Rgba8> expected;
    };
    // The corners run from lower left to lower right, upper right and upper left. An expected list
    // of dark, light, light, dark is therefore a horizontal gradient, and dark, dark, light, light
    // a vertical one.
    const std::vector<Vector3> square = {{-50, -20, 0}, {50, -20, 0}, {50, 20, 0}, {-50, 20, 0}};
    // The default gradient goes from black at 0 to white at 1, and x = -50 maps to 0, x = 50 to 1.
    // Add gives 128 + 0 = 128 on the left and 128 + 255, held at 255, on the right. An offset is
    // subtracted from the place: 1 - 0.5 = 0.5 gives the grey on the right, while -0.5 on the left
    // is held at the black end. Override replaces alpha as well, so 40 becomes 255.
    const std::vector<Case> cases = {
        {"defaults darken towards the left",
         Gradient::Type::Horizontal,
         Gradient::Blend::Multiply,
         0,
         square,
         white,
         {{0, 0, 0, 255}, white, white, {0, 0, 0, 255}}},
        {"vertical",
         Gradient::Type::Vertical,
         Gradient::Blend::Multiply,
         0,
         square,
         white,
         {{0, 0, 0, 255}, {0, 0, 0, 255}, white, white}},
        {"override ignores the own colour",
         Gradient::Type::Horizontal,
         Gradient::Blend::Override,
         0,
         square,
         {10, 200, 30, 40},
         {{0, 0, 0, 255}, white, white, {0, 0, 0, 255}}},
        {"add clamps",
         Gradient::Type::Horizontal,
         Gradient::Blend::Add,
         0,
         square,
         grey,
         {{128, 128, 128, 255}, white, white, {128, 128, 128, 255}}},
        {"offset shifts along the axis",
         Gradient::Type::Horizontal,
         Gradient::Blend::Override,
         0.5f,
         square,
         white,
         {{0, 0, 0, 255}, grey, grey, {0, 0, 0, 255}}},
        {"one coordinate",
         Gradient::Type::Horizontal,
         Gradient::Blend::Multiply,
         0,
         {{10, -20, 0}, {10, -20, 0}, {10, 20, 0}, {10, 20, 0}},
         white,
         {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* gradient = Panel("Shaded")->Owner().AddComponent<Gradient>();
        gradient->SetGradientType(c.type);
        gradient->SetBlendMode(c.blend);
        gradient->SetOffset(c.offset);
        Platform::UIMesh mesh;
        for (const Vector3& p : c.positions) mesh.Vertices.push_back({p, c.own});

        // Called directly on a hand-made mesh, so the colours can be compared without a frame
        // being drawn.
        gradient->ModifyMesh(mesh);

        ASSERT_EQ(mesh.Vertices.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(mesh.Vertices[i].Color, c.expected[i]) << i;
    }
}

TEST_F(ControlTest, GradientsAreReadFromTheTemplate) {
    _canvas = MakeCanvas();
    // The first gradient gives its colours in both accepted forms, a hexadecimal string and a list
    // of three numbers. Its single alpha key holds over the whole range, which is why both ends
    // evaluate to an alpha of 0.5.
    Platform::GameObject* object = FromTemplate(
        {{"name", "Shaded"},
         {"components",
          {{{"type", "Gradient"},
            {"properties",
             {{"gradientType", "Vertical"},
              {"blendMode", "Add"},
              {"offset", 0.25},
              {"colorKeys", {{{"color", "#FF0000"}, {"time", 0}}, {{"color", {0, 0, 1}}, {"time", 1}}}},
              {"alphaKeys", {{{"alpha", 0.5}, {"time", 0}}}}}}},
           {{"type", "Gradient"}, {"properties", {{"colorKeys", {{{"time", 0}}}}}}}}}});
    ASSERT_NE(object, nullptr);
    // Two components of one type sit on the object, and they are told apart by the order in which
    // the template lists them.
    std::vector<View::Contol::Gradient*> gradients;
    object->GetComponents(gradients);
    ASSERT_EQ(gradients.size(), 2u);
    const View::Contol::Gradient& read = *gradients[0];
    EXPECT_EQ(read.GradientType(), View::Contol::Gradient::Type::Vertical);
    EXPECT_EQ(read.BlendMode(), View::Contol::Gradient::Blend::Add);
    EXPECT_EQ(read.Offset(), 0.25f);
    EXPECT_EQ(read.EffectGradient().Evaluate(0), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(read.EffectGradient().Evaluate(1), (Color{0, 0, 1, 0.5f}));
    // A key without its colour is refused, and the new gradient stays black to white.
    EXPECT_EQ(gradients[1]->EffectGradient().Evaluate(1), Color::White());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("colorKeys"), std::string::npos) << Errors()[0];
}

TEST_F(ControlTest, GradientColourKeysRunFromDownToTop) {
    UIPanelControl* bare = Panel("Plain");
    // Without a Gradient component the call does nothing: none is created, and GradientEnable
    // stays false.
    bare->SetGradientColorKey(Color::White(), Color::Black());
    EXPECT_FALSE(bare->GradientEnable());

    UIPanelControl* panel = Panel("Combo");
    auto* gradient = panel->Owner().AddComponent<View::Contol::Gradient>();
    // Switched off first, so that the check on GradientEnable proves that setting the keys turns
    // the component on again.
    gradient->SetEnabled(false);
    const Color top{1, 0.84f, 0.01f, 1};
    const Color down{0.98f, 0.58f, 0, 1};
    panel->SetGradientColorKey(top, down);

    EXPECT_TRUE(panel->GradientEnable());
    ASSERT_EQ(gradient->EffectGradient().ColorKeys().size(), 2u);
    // The arguments come as top, then down, but the key at time 0 takes down and the key at time 1
    // takes top. Swapping them would turn the shading over without any error.
    EXPECT_EQ(gradient->EffectGradient().Evaluate(0), (Color{down.R, down.G, down.B, 1}));
    EXPECT_EQ(gradient->EffectGradient().Evaluate(1), (Color{top.R, top.G, top.B, 1}));
}

// The events an animation clip raises reach the panel's handler by name.
TEST_F(ControlTest, AnimationEventsReachThePanelsHandler) {
    UIPanelControl* panel = Panel("Animated");
    std::vector<int32_t> events;
    panel->SetAnimationAction([&](int32_t index) { events.push_back(index); });
    auto clip = std::make_shared<Platform::AnimationClip>("clip", 1.0f, false);
    // The clip calls its target by this string, so it has to match the name the panel's handler is
    // reached by; the 3 is passed through as the index.
    clip->AddEvent(0.1f, "AnimationEvent", 3);
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState({"Play", clip});
    panel->Owner().AddComponent<Platform::Animator>()->SetController(controller);

    // Twelve steps of 1/60 s make 0.2 s: past the event at 0.1 s and well short of the clip's end
    // at 1 s, so exactly one event is expected.
    Step(12);

    EXPECT_EQ(events, std::vector<int32_t>{3});
    // The handler stays set after an event, so later events would reach it too.
    EXPECT_FALSE(panel->IsAnimationActionNull());
}

// WaitEndAnimationInner waits the clip's length and the extra time on the game clock.
TEST_F(ControlTest, WaitingForAnAnimationTakesItsLengthAndTheExtraTime) {
    StartAppAndSettle();
    auto* animation = Panel("Countdown")->Owner().AddComponent<View::Animation::Animation>();
    auto clip = std::make_shared<Platform::AnimationClip>("clip", 0.5f, false);
    const Platform::RoutineHandle wait =
        Platform::Routines().Start(animation->WaitEndAnimationInner(clip, 0.2f));
    const Platform::RoutineHandle none =
        Platform::Routines().Start(animation->WaitEndAnimationInner(nullptr, 0.2f));
    // Checked before any step: with a null clip the routine has already ended when Start returns,
    // and the extra 0.2 s is not waited either.
    EXPECT_FALSE(Platform::Routines().IsRunning(none));

    // The wait is due at 0.5 + 0.2 = 0.7 s, which is exactly 42 steps of 1/60 s. The checks fall
    // on steps 41 and 43, so float rounding at step 42 cannot decide the result.
    Step(41);  // 0.683 s
    EXPECT_TRUE(Platform::Routines().IsRunning(wait));
    Step(2);  // 0.717 s
    EXPECT_FALSE(Platform::Routines().IsRunning(wait));
}

}  // namespace
}  // namespace Kiro::Testing
