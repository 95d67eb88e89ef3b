/*
 * Builds a sample screen on a 630 by 1120 layout and keeps it moving. AddVisibleDemo assembles it
 * once: Box places each object, and Panel and Label add an image or text on top of that. From then
 * on the components carry it: the slider follows the frame clock, the listener traces the events
 * of the animation clip, and the button's callback traces the click, plays a sound and spawns an
 * effect. The components hold plain pointers to one another and do not own what they point to.
 */
#include "apps/runner/VisibleDemo.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/generated/LangTables.h"
#include "base/interface/EnumSystem.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "platform/interface/AnimationEventReceiver.h"
#include "platform/interface/Animator.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/AudioClipResource.h"
#include "platform/interface/Component.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/LanguageFonts.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/Trace.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIEventSystem.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/UISlider.h"
#include "platform/interface/UIText.h"
#include "resources/generated/BuiltInSamples.h"
#include "resources/generated/MiniGameSounds.h"
#include "view/interface/SSView.h"
#include "view/interface/SpriteEffectSpawn_AutoGen.h"
#include "view/interface/UIButtonControl.h"
#include "view/interface/UILabelControl.h"

namespace Brewvale {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::TraceEvent;
using Platform::Vector2;

// Creates a child whose middle lies at `centre`, measured from the parent's (0, 0) anchor corner.
// Both anchors sit on that corner, so `size` is the full size and does not follow the parent's.
// Nested boxes therefore use their parent's coordinates, not the canvas's.
GameObject* Box(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    Platform::RectTransform& rect = object->Transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return object;
}

Platform::UIImage* Panel(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size,
                         Color color) {
    auto* image = Box(parent, name, centre, size)->AddComponent<Platform::UIImage>();
    image->SetColor(color);
    return image;
}

// A label driven through its control, in the current language's font.
Kiro::View::Contol::UILabelControl* Label(GameObject& parent, const std::string& name, Vector2 centre,
                                          Vector2 size, const std::string& text, int fontSize, Color color) {
    GameObject* object = Box(parent, name, centre, size);
    object->AddComponent<Platform::UIText>();
    // The control is added once the text component is there, and is initialised before the setters
    // below go through it. Keep this order when adding settings.
    auto* label = object->AddComponent<Kiro::View::Contol::UILabelControl>();
    label->Init_Inner();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    // Labels take no pointer hits, so a caption lying over a button does not catch the press meant
    // for it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// The text of a row of the game's noun table in the current language.
std::string Noun(Kiro::K::App::LangNoun::E row) {
    return Kiro::LangNoun_Extention::Localization(row);
}

// Moves its slider back and forth, one sweep every two seconds.
class SliderSweep final : public Platform::Component {
public:
    Platform::UISlider* Slider = nullptr;

protected:
    void Update() override {
        // The slider is assigned after the component has been added, so an update without one does
        // nothing.
        if (!Slider) return;
        double t = Platform::Frame().Time();
        // The sine has a period of four seconds and is scaled to the range 0 to 1: 0.5 at t = 0, 1
        // at t = 1, 0 at t = 3. Reading the clock's time instead of adding up steps keeps the
        // position independent of the frame rate.
        Slider->SetValue(static_cast<float>(0.5 + 0.5 * std::sin(t * 3.14159265358979 / 2.0)));
    }
};

// Plays the button sound through the sound manager and reports each click.
class ClickSound final : public Platform::Component {
public:
    void Click() {
        // The count is raised first, so the first click reports 1. The event is traced before the
        // sound manager is looked up, so a run without one still records its clicks.
        TraceEvent("click", Name(), ++_clicks);
        if (Kiro::GameCore::SoundKiroMgr* sound = Kiro::SS::GameCore::Sound.Get())
            sound->Play_ShortSound(
                Kiro::MiniGameSounds__SFX_Extention::GetSound(Kiro::K::R::MiniGameSounds::SFX::E::EnableBtn));
    }

private:
    int _clicks = 0;
};

// Receives the animated image's clip event once per pulse.
class PulseListener final : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view function, int argument) override {
        // False tells the caller that this receiver did not handle the event; only "Pulse" is
        // traced and claimed.
        if (function != "Pulse") return false;
        TraceEvent("animation-event", Name(), function, argument);
        return true;
    }
};

// The framework's sample flipbook effect at a point of the design canvas.
void SpawnTouchEffect(Vector2 canvasPoint) {
    // The spawner is a global that may be unset; the click then simply shows no effect.
    if (!Kiro::SS::SpriteEffect::Spawn) return;
    const Platform::SceneCamera* camera = Platform::SceneCamera::Main();
    // The effect is placed in world space, so the canvas point is converted through the main
    // camera. Without a camera the point is used as it is.
    const Vector2 at = camera != nullptr ? camera->CanvasToWorld(canvasPoint) : canvasPoint;
    Kiro::SS::SpriteEffect::Spawn->__BuiltIn__Samples(
        Kiro::K::R::__BuiltIn__Samples::Prefabs__SP::E::NormalTouch__SP, at, {});
}

Platform::TextLanguage TextLanguageOf(Kiro::K::KiroSystem::Localization language) {
    switch (language) {
        case Kiro::K::KiroSystem::Localization::KR:
            return Platform::TextLanguage::Korean;
        case Kiro::K::KiroSystem::Localization::JP:
            return Platform::TextLanguage::Japanese;
        case Kiro::K::KiroSystem::Localization::TW:
            return Platform::TextLanguage::TraditionalChinese;
        // Any language without a case of its own falls back to English.
        default:
            return Platform::TextLanguage::English;
    }
}

}  // namespace

// Fills the canvas object with the demo's widgets. Call it once per canvas, after the language is
// chosen and the view layer is initialised: the texts are looked up here and not refreshed later,
// and the button and labels use the view's controls.
void AddVisibleDemo(GameObject& canvas) {
    using Kiro::K::App::LangNoun;
    // Labels without a font of their own follow the framework's language.
    Platform::LanguageFonts::SetLanguage(TextLanguageOf(Kiro::KiroSystem::EnumSystem::FocusLocalization));
    canvas.AddComponent<Platform::UICanvas>();

    const Color ink = Color::FromRgba32(0xF4ECDCFF);
    // Centred at (315, 560), this covers exactly 0 to 630 by 0 to 1120. It is created before the
    // other widgets and takes no pointer hits, so it does not compete with them for presses.
    Panel(canvas, "Background", {315, 560}, {630, 1120}, Color::FromRgba32(0x2B1D3AFF))
        ->SetRaycastTarget(false);
    Label(canvas, "Headline", {315, 1040}, {600, 80}, Noun(LangNoun::E::Options), 56, ink);

    // One label per language, each in the font of its language.
    struct Line {
        LangNoun::E Row;
        Platform::TextLanguage Language;
    };
    const Line lines[] = {{LangNoun::E::English, Platform::TextLanguage::English},
                          {LangNoun::E::Korean, Platform::TextLanguage::Korean},
                          {LangNoun::E::Japanese, Platform::TextLanguage::Japanese},
                          {LangNoun::E::ChineseTraditional, Platform::TextLanguage::TraditionalChinese}};
    // The four rows are centred at y = 930, 860, 790 and 720. The lowest ends at 690, clear of the
    // animated square, whose edge is at 620.
    float y = 930;
    for (const Line& line : lines) {
        auto* label = Label(canvas, "Language" + std::to_string(static_cast<int>(line.Language)), {315, y},
                            {560, 60}, Noun(line.Row), 40, ink);
        // Set explicitly because the default font follows the current language, while these rows
        // show four languages at once.
        label->SetFont(Platform::LanguageFonts::FontFor(line.Language));
        y -= 70;
    }

    // The animated image: a pulsing, turning square driven by its controller in the pack.
    GameObject* flask = Box(canvas, "Flask", {315, 560}, {120, 120});
    flask->AddComponent<Platform::UIImage>()->SetColor(Color::FromRgba32(0x3FA7D6FF));
    auto controller = Platform::ResourceLoader::Process().Load<Platform::AnimatorController>("R/Demo/Pulse");
    // If the controller cannot be loaded, no animator is added and the square stays still; the
    // rest of the screen is built all the same.
    if (controller) flask->AddComponent<Platform::Animator>()->SetController(controller);
    flask->AddComponent<PulseListener>();

    // The slider, swept by its own component.
    GameObject* sliderObject = Box(canvas, "Slider", {315, 420}, {440, 24});
    sliderObject->AddComponent<Platform::UIImage>()->SetColor(Color::FromRgba32(0x4A3A5CFF));
    auto* slider = sliderObject->AddComponent<Platform::UISlider>();
    GameObject* track = Box(*sliderObject, "Track", {0, 0}, {0, 0});
    // Box pins both anchors to one corner. Moving the upper one to (1, 1) with a zero size
    // stretches the track over the whole slider, so the fill and handle inside it share the
    // slider's extent.
    track->Transform().SetAnchorMax({1, 1});
    GameObject* fill = Box(*track, "Fill", {0, 0}, {0, 0});
    fill->AddComponent<Platform::UIImage>()->SetColor(Color::FromRgba32(0xE0A23AFF));
    GameObject* handle = Box(*track, "Handle", {0, 0}, {28, 44});
    handle->AddComponent<Platform::UIImage>()->SetColor(ink);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    sliderObject->AddComponent<SliderSweep>()->Slider = slider;

    // The button: clicked by the pointer (or by name from a script), it plays a
    // sound and shows the framework's touch effect where it was pressed.
    GameObject* buttonObject = Box(canvas, "StartButton", {315, 300}, {300, 120});
    buttonObject->AddComponent<Platform::UIImage>()->SetColor(Color::FromRgba32(0x6BBF59FF));
    buttonObject->AddComponent<Platform::UIButton>();
    auto* sound = buttonObject->AddComponent<ClickSound>();
    auto* button = buttonObject->AddComponent<Kiro::View::Contol::UIButtonControl>();
    // The ability is chosen before Init_Inner runs; keep the two in this order.
    button->ButtonAbility = Kiro::K::View::UIButtonEvent::E::Click;
    button->Init_Inner();
    // The callback captures a plain pointer to a component on the same object as the button
    // control, so the pointer is good for as long as that object keeps both. Event kinds other
    // than Click are ignored.
    button->ExternCallBack = [sound](Kiro::K::View::UIButtonEvent::E kind, int32_t) {
        if (kind != Kiro::K::View::UIButtonEvent::E::Click) return;
        sound->Click();
        // The press position is passed on as a canvas point, so the effect appears where the press
        // began, not at the button's centre.
        SpawnTouchEffect(Platform::UIEventSystem::Process().PointerData().PressPosition);
    };
    // (150, 60) is the middle of the 300 by 120 button, in the button's own coordinates.
    Label(*buttonObject, "Caption", {150, 60}, {280, 100}, Noun(LangNoun::E::Confirm), 44,
          Color::FromRgba32(0x1E2A14FF));
}

}  // namespace Brewvale
