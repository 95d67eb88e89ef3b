// Pointer input through the real input path (Input::QueuePointer, then a frame
// of the frame driver): which widget a press reaches, clicks, drags of sliders
// and scroll views, event triggers, state tints and input fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/interface/SceneCamera.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIEventTrigger.h"
#include "platform/interface/UIInputField.h"
#include "platform/interface/UIRectMask.h"
#include "platform/interface/UIScrollRect.h"
#include "platform/interface/UISlider.h"
#include "platform/interface/UIText.h"
#include "platform/tests/WidgetFixture.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

class UIPointerTest : public PlatformTesting::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Canvas = MakeCanvas("Canvas");
    }

    // A white button that writes "<name>.Down", "<name>.Up" and "<name>.Click" to Events.
    UIButton* MakeButton(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
        GameObject* object = Box(parent, name, centre, size);
        object->AddComponent<UIImage>();
        auto* button = object->AddComponent<UIButton>();
        button->OnClick.AddListener([this, name] { Events.push_back(name + ".Click"); });
        button->OnDown.AddListener(
            [this, name](const UIPointerEventData&) { Events.push_back(name + ".Down"); });
        button->OnUp.AddListener([this, name](const UIPointerEventData&) { Events.push_back(name + ".Up"); });
        return button;
    }
    UIButton* MakeButton(const std::string& name, Vector2 centre, Vector2 size = {100, 60}) {
        return MakeButton(&Canvas->Owner(), name, centre, size);
    }

    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        out.swap(Events);
        return out;
    }

    UICanvas* Canvas = nullptr;
    std::vector<std::string> Events;
};

using Strings = std::vector<std::string>;

TEST_F(UIPointerTest, APressReachesOnlyTheTopMostRaycastTarget) {
    MakeButton("Under", {100, 100});
    MakeButton("Over", {130, 100});  // a later sibling: drawn over Under where they meet
    MakeButton("Covered", {300, 100});
    Panel(Canvas, "Cover", {300, 100}, {40, 40}, kWhite);  // an image with no handler still stops the press
    MakeButton("Behind", {500, 100});
    Panel(Canvas, "Glass", {500, 100}, {40, 40}, kWhite)->SetRaycastTarget(false);
    // A canvas of higher order covers a button that comes later in the hierarchy.
    UICanvas* popup = MakeCanvas("Popup", 10);
    UICanvas* low = MakeCanvas("Low", 0);
    MakeButton(&low->Owner(), "LowButton", {315, 800}, {100, 60});
    MakeButton(&popup->Owner(), "PopupButton", {315, 800}, {100, 60});

    Tap({115, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Over.Down", "Over.Up", "Over.Click"}));
    Tap({60, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Under.Down", "Under.Up", "Under.Click"}));
    Tap({300, 100});
    EXPECT_TRUE(TakeEvents().empty());
    Tap({340, 100});  // Covered's own edge, outside the cover
    EXPECT_EQ(TakeEvents(), (Strings{"Covered.Down", "Covered.Up", "Covered.Click"}));
    Tap({500, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Behind.Down", "Behind.Up", "Behind.Click"}));
    Tap({315, 800});
    EXPECT_EQ(TakeEvents(), (Strings{"PopupButton.Down", "PopupButton.Up", "PopupButton.Click"}));
    Tap({10, 10});
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UIPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    MakeButton("A", {100, 100});
    MakeButton("B", {300, 100});
    // Pressed outside, released inside.
    PointerDown({500, 500});
    PointerUp({100, 100});
    EXPECT_TRUE(TakeEvents().empty());
    // Pressed on A, released on B: A lets go without a click, B hears nothing.
    PointerDown({100, 100});
    PointerMove({300, 100});
    PointerUp({300, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"A.Down", "A.Up"}));
    // Out and back in before the release: still a click (no drag handler to take it away).
    PointerDown({100, 100});
    PointerMove({400, 400});
    PointerMove({110, 100});
    PointerUp({110, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"A.Down", "A.Up", "A.Click"}));
    // A press and release queued in one frame still make one click.
    Input::QueuePointer(PointerEventKind::Down, {100, 100});
    Input::QueuePointer(PointerEventKind::Up, {100, 100});
    Step(2);
    EXPECT_EQ(TakeEvents(), (Strings{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(UIPointerTest, ButtonsThatMayNotBeUsedReportNothing) {
    MakeButton("Off", {100, 100})->SetInteractable(false);
    GameObject* locked = Box(Canvas, "Locked", {0, 0}, {0, 0});
    locked->AddComponent<UICanvasGroup>()->SetInteractable(false);
    MakeButton(locked, "InLockedGroup", {300, 100}, {100, 60});
    // A group that lets presses through leaves the button below it reachable.
    MakeButton("Below", {500, 100});
    GameObject* passing = Box(Canvas, "Passing", {0, 0}, {0, 0});
    passing->AddComponent<UICanvasGroup>()->SetBlocksRaycasts(false);
    MakeButton(passing, "Ghost", {500, 100}, {100, 60});

    Tap({100, 100});
    Tap({300, 100});
    EXPECT_TRUE(TakeEvents().empty());
    Tap({500, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Below.Down", "Below.Up", "Below.Click"}));
}

TEST_F(UIPointerTest, ButtonsTintTheirGraphicWhilePressedAndWhenDisabled) {
    UIButton* button = MakeButton("Tinted", {100, 100});
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), kWhite));
    PointerDown({100, 100});
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), {200, 200, 200, 255}));
    PointerUp({100, 100});
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), kWhite));
    // Disabled: 0.78 grey at half alpha over the backdrop.
    button->SetInteractable(false);
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), {105, 110, 115, 255}, 3));
    // A group that forbids interaction shows the same, from the next late update.
    button->SetInteractable(true);
    button->Owner().AddComponent<UICanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(UIPointerTest, AButtonFindsItsGraphicAddedAfterIt) {
    GameObject* object = Box(Canvas, "Late", {100, 100}, {100, 60});
    auto* button = object->AddComponent<UIButton>();
    object->AddComponent<UIImage>();
    Step();
    PointerDown({100, 100});
    EXPECT_EQ(button->TargetGraphic(), object->GetComponent<UIImage>());
    EXPECT_TRUE(PixelNear(At(Frame(), 100, 100), {200, 200, 200, 255}));
    PointerUp({100, 100});
}

TEST_F(UIPointerTest, HandlersMayDestroyWhatTheyHandle) {
    UIButton* gone = MakeButton("Gone", {100, 100});
    gone->OnUp.AddListener([gone](const UIPointerEventData&) { DestroyImmediate(&gone->Owner()); });
    UIButton* closes = MakeButton("Closes", {300, 100});
    closes->OnClick.AddListener([closes] { Destroy(&closes->Owner()); });
    Tap({100, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Gone.Down", "Gone.Up"}));
    Tap({300, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Closes.Down", "Closes.Up", "Closes.Click"}));
    Tap({300, 100});
    EXPECT_TRUE(TakeEvents().empty());
    // A trigger whose first entry destroys it runs no more entries.
    auto* trigger =
        Panel(Canvas, "Trap", {500, 100}, {60, 60}, kWhite)->Owner().AddComponent<UIEventTrigger>();
    trigger->AddEntry(UIEventTriggerType::PointerDown)
        .Callback.AddListener([this, trigger](UIPointerEventData&) {
            Events.push_back("Trap.Down");
            DestroyImmediate(&trigger->Owner());
        });
    trigger->AddEntry(UIEventTriggerType::PointerDown).Callback.AddListener([this](UIPointerEventData&) {
        Events.push_back("Trap.Again");
    });
    Tap({500, 100});
    EXPECT_EQ(TakeEvents(), (Strings{"Trap.Down"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UIPointerTest, EventTriggersReportPressesOnAnyGraphic) {
    UIImage* image = Panel(Canvas, "Icon", {200, 200}, {80, 80}, kWhite);
    auto* trigger = image->Owner().AddComponent<UIEventTrigger>();
    trigger->AddEntry(UIEventTriggerType::PointerDown).Callback.AddListener([this](UIPointerEventData& data) {
        Events.push_back("Down at " + std::to_string(static_cast<int>(data.PressPosition.X)));
    });
    trigger->AddEntry(UIEventTriggerType::PointerUp).Callback.AddListener([this](UIPointerEventData&) {
        Events.push_back("Up");
    });
    trigger->AddEntry(UIEventTriggerType::PointerClick).Callback.AddListener([this](UIPointerEventData&) {
        Events.push_back("Click");
    });
    Tap({210, 200});
    EXPECT_EQ(TakeEvents(), (Strings{"Down at 210", "Up", "Click"}));
    // The press belongs to the trigger wherever the release is.
    PointerDown({200, 200});
    PointerUp({600, 600});
    EXPECT_EQ(TakeEvents(), (Strings{"Down at 200", "Up"}));
}

class UISliderTest : public UIPointerTest {
protected:
    void SetUp() override {
        UIPointerTest::SetUp();
        // A track from x 100 to 300 at y 500; the fill and the handle inside it.
        GameObject* object = Box(Canvas, "Slider", {200, 500}, {200, 20});
        object->AddComponent<UIImage>();  // the background a press on the track lands on
        Slider = object->AddComponent<UISlider>();
        GameObject* track = Box(object, "Track", {0, 0}, {0, 0});
        track->Transform().SetAnchorMax({1, 1});
        Fill = Box(track, "Fill", {0, 0}, {0, 0});
        Fill->AddComponent<UIImage>();
        Handle = Box(track, "Handle", {0, 0}, {20, 30});
        Handle->AddComponent<UIImage>();
        Slider->SetFillRect(Fill);
        Slider->SetHandleRect(Handle);
        Slider->OnValueChanged.AddListener([this](float v) { Values.push_back(v); });
        Step();
    }

    UISlider* Slider = nullptr;
    GameObject* Fill = nullptr;
    GameObject* Handle = nullptr;
    std::vector<float> Values;
};

TEST_F(UISliderTest, PressingAndDraggingSetTheValue) {
    EXPECT_EQ(Slider->Value(), 0);
    PointerDown({150, 500});
    EXPECT_FLOAT_EQ(Slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(Fill->Transform().AnchorMax().X, 0.25f);
    EXPECT_FLOAT_EQ(Handle->Transform().AnchorMin().X, 0.25f);
    PointerMove({250, 520});  // at once: no drag threshold for sliders, and off the track's height is fine
    EXPECT_FLOAT_EQ(Slider->Value(), 0.75f);
    PointerMove({900, 500});
    EXPECT_FLOAT_EQ(Slider->Value(), 1);
    PointerUp({900, 500});
    EXPECT_EQ(Values, (std::vector<float>{0.25f, 0.75f, 1}));
    // Set from code: listeners hear it; set without notifying: they do not; the same value changes nothing.
    Values.clear();
    Slider->SetValue(0.5f);
    Slider->SetValue(0.5f);
    Slider->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(Values, (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(Fill->Transform().AnchorMax().X, 0.1f);
}

TEST_F(UISliderTest, AGripOnTheHandleKeepsItsPlace) {
    Slider->SetValue(0.5f);
    Step();
    Values.clear();
    PointerDown({205, 500});  // 5 units right of the handle's centre (200)
    EXPECT_FLOAT_EQ(Slider->Value(), 0.5f);
    EXPECT_TRUE(Values.empty());
    PointerMove({225, 500});
    EXPECT_FLOAT_EQ(Slider->Value(), 0.6f);
    PointerUp({225, 500});
}

TEST_F(UISliderTest, RangesWholeNumbersAndDirections) {
    Slider->SetMinValue(10);
    Slider->SetMaxValue(20);
    Slider->SetWholeNumbers(true);
    Slider->SetDirection(SliderDirection::RightToLeft);
    Step();
    PointerDown({140, 500});  // 20% from the left is 80% from the right
    EXPECT_EQ(Slider->Value(), 18);
    EXPECT_FLOAT_EQ(Slider->NormalizedValue(), 0.8f);
    EXPECT_FLOAT_EQ(Fill->Transform().AnchorMin().X, 0.2f);
    EXPECT_FLOAT_EQ(Fill->Transform().AnchorMax().X, 1);
    PointerUp({140, 500});
    Slider->SetInteractable(false);
    Tap({290, 500});
    EXPECT_EQ(Slider->Value(), 18);
}

class UIScrollRectTest : public UIPointerTest {
protected:
    void SetUp() override {
        UIPointerTest::SetUp();
        // A 200 x 200 viewport centred at (315, 560), a 200 x 600 content hanging from its top.
        GameObject* view = Box(Canvas, "Scroll", {315, 560}, {200, 200});
        view->AddComponent<UIImage>();
        view->AddComponent<UIRectMask>();
        Scroll = view->AddComponent<UIScrollRect>();
        Content = GameObject::Create("Content", view);
        RectTransform& rect = Content->Transform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 600});
        Scroll->SetContent(Content);
        Scroll->SetHorizontal(false);
        Scroll->SetMovementType(ScrollMovementType::Clamped);
        Row = MakeButton(Content, "Row", {100, 550}, {200, 100});
        Scroll->OnValueChanged.AddListener([this](Vector2 v) { Positions.push_back(v.Y); });
        Step();
    }

    float ContentY() const { return Content->Transform().AnchoredPosition().Y; }

    UIScrollRect* Scroll = nullptr;
    GameObject* Content = nullptr;
    UIButton* Row = nullptr;
    std::vector<float> Positions;
};

TEST_F(UIScrollRectTest, DraggingMovesTheContentAndClampsItAtTheEnds) {
    PointerDown({315, 500});
    PointerMove({315, 505});  // under the drag threshold: nothing moves
    EXPECT_EQ(ContentY(), 0);
    PointerMove({400, 600});  // up by 100; the sideways part is not a scroll axis
    EXPECT_FLOAT_EQ(ContentY(), 100);
    EXPECT_EQ(Content->Transform().AnchoredPosition().X, 0);
    PointerMove({315, 2000});
    EXPECT_FLOAT_EQ(ContentY(), 400);  // 600 of content in 200 of view
    PointerMove({315, -2000});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    PointerMove({315, 650});
    PointerUp({315, 650});
    EXPECT_FLOAT_EQ(ContentY(), 150);
    EXPECT_FALSE(Scroll->IsDragging());
    ASSERT_FALSE(Positions.empty());
    EXPECT_FLOAT_EQ(Positions.back(), 1 - 150.0f / 400.0f);
    // A position written from code beyond the end comes back at the next late update.
    Content->Transform().SetAnchoredPosition({0, 900});
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 400);
    Scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(UIScrollRectTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    // The content's lower left is at canvas (215, 60), so the row's centre is at (315, 610).
    Tap({315, 610});
    EXPECT_EQ(TakeEvents(), (Strings{"Row.Down", "Row.Up", "Row.Click"}));
    PointerDown({315, 610});
    PointerMove({315, 640});
    EXPECT_EQ(TakeEvents(), (Strings{"Row.Down", "Row.Up"}));  // let go when the drag began
    EXPECT_FLOAT_EQ(ContentY(), 30);
    PointerUp({315, 640});
    EXPECT_TRUE(TakeEvents().empty());
    // Outside the viewport's mask the row is not there to be pressed.
    Scroll->SetVerticalNormalizedPosition(0);  // content at 400: the row is far above the view
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 400);
    Tap({315, 1010});
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UIScrollRectTest, ATriggerWithoutDragEntriesLeavesDraggingToTheScrollView) {
    auto* trigger = Row->Owner().AddComponent<UIEventTrigger>();
    trigger->AddEntry(UIEventTriggerType::PointerDown).Callback.AddListener([this](UIPointerEventData&) {
        Events.push_back("Trigger.Down");
    });
    PointerDown({315, 610});
    PointerMove({315, 650});
    PointerUp({315, 650});
    EXPECT_FLOAT_EQ(ContentY(), 40);
    EXPECT_EQ(TakeEvents(), (Strings{"Row.Down", "Trigger.Down", "Row.Up"}));
    // With a drag entry the trigger takes the drags itself.
    trigger->AddEntry(UIEventTriggerType::Drag).Callback.AddListener([this](UIPointerEventData&) {
        Events.push_back("Trigger.Drag");
    });
    PointerDown({315, 610});
    PointerMove({315, 650});
    PointerUp({315, 650});
    EXPECT_FLOAT_EQ(ContentY(), 40);
    EXPECT_EQ(TakeEvents(), (Strings{"Row.Down", "Trigger.Down", "Trigger.Drag", "Row.Up"}));
}

TEST_F(UIPointerTest, PressesReachParkedScreensWhereTheCameraLooks) {
    UICanvas* parked = MakeCanvas("Parked");
    parked->Transform().SetAnchoredPosition({2315, 560});
    MakeButton(&parked->Owner(), "Far", {315, 560}, {100, 60});
    auto* camera = GameObject::Create("Camera")->AddComponent<SceneCamera>();
    camera->Transform().SetAnchoredPosition({315, 560});
    Tap({315, 560});
    EXPECT_TRUE(TakeEvents().empty());
    camera->Transform().SetAnchoredPosition({2315, 560});
    Tap({315, 560});
    EXPECT_EQ(TakeEvents(), (Strings{"Far.Down", "Far.Up", "Far.Click"}));
}

TEST_F(UIPointerTest, AnInputFieldEditsWhileFocused) {
    GameObject* object = Box(Canvas, "Name", {315, 300}, {300, 60});
    object->AddComponent<UIImage>();
    auto* field = object->AddComponent<UIInputField>();
    auto* text = Box(object, "Text", {150, 30}, {280, 50})->AddComponent<UIText>();
    UIImage* placeholder = Panel(object, "Placeholder", {150, 30}, {280, 50}, kWhite);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->OnEndEdit.AddListener([&](const std::string& value) { ended.push_back(value); });
    Step();
    EXPECT_TRUE(placeholder->Enabled());

    EXPECT_FALSE(field->AppendText("x"));  // not focused yet
    Tap({315, 300});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(UIInputField::Focused(), field);
    field->AppendText("Ab");
    field->AppendText("\xEA\xB0\x80\xEA\xB1\x80\xEA\xB2\x80");  // three Korean syllables, two fit
    EXPECT_EQ(field->GetText(), "Ab\xEA\xB0\x80\xEA\xB1\x80");
    EXPECT_FALSE(field->AppendText("c"));
    field->Backspace();  // a whole syllable, not one of its bytes
    EXPECT_EQ(field->GetText(), "Ab\xEA\xB0\x80");
    field->Backspace();
    EXPECT_EQ(field->GetText(), "Ab");
    EXPECT_EQ(text->GetText(), "Ab");
    EXPECT_FALSE(placeholder->Enabled());
    // A press elsewhere ends the editing.
    Tap({315, 900});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (Strings{"Ab"}));
    EXPECT_EQ(UIInputField::Focused(), nullptr);
}

}  // namespace
