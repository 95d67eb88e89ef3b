#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/interface/Ref.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UIEventTrigger.h"
#include "platform/interface/UISelectable.h"
#include "view/generated/ViewTables.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIImageControl.h"

namespace Kiro::View {
class ScrollGrowItems;
}

namespace Kiro::View::Contol {

// The control of a button: it reports presses to its screen as an event kind
// and a key, by default the name hash of its object, which is how a press finds
// the button's row. A button whose ability is Press reports Press on touch-down,
// Up on release and Click when the platform recognises the click; any other
// ability reports Click only. Every report of one button carries the same key.
//
// Template fields: "ButtonAbility" (a row name of K::View::UIButtonEvent;
// Press when absent) and "ScrollGrowItems" (an object path: the list the
// button sits in).
class UIButtonControl : public UIImageControl {
public:
    using ButtonEvent = K::View::UIButtonEvent::E;
    using CallBack = std::function<void(ButtonEvent, int32_t)>;

    static constexpr int32_t UnsetKey = std::numeric_limits<int32_t>::min();

    ViewControl ControlKind() const override { return ViewControl::UIButton; }

    // Wires the button: a click listener, and for a Press button a pointer-down
    // and a pointer-up entry on its event trigger (one is added when the object
    // has none). Each call adds listeners again; the shells call it once per
    // screen object.
    void Init_Inner() override;

    // Each calls ExternCallBack, when set, with its kind and ScrollButtonHash.
    void OnClick();
    void OnPress(const Platform::UIPointerEventData& data);
    void OnUp(const Platform::UIPointerEventData& data);

    // The key reported: the object's HashKey, taken at the first read, unless one was written.
    int32_t ScrollButtonHash();
    void SetScrollButtonHash(int32_t key) { _scrollButtonHash = key; }

    // The wrapped widgets, or null (a missing button is reported once).
    Platform::UIButton* Button() const { return _button.Require(*this, "UIButtonControl", "Button"); }
    Platform::UIEventTrigger* EventTrigger() const { return _eventTrigger.Find(*this); }

    bool Interactable() const;
    void SetInteractable(bool value);
    Platform::SelectableTransition Transition() const;
    void SetTransition(Platform::SelectableTransition transition);
    // Read and written through, without a change test.
    Platform::ColorBlock Colors() const;
    void SetColors(const Platform::ColorBlock& colors);

    // The recycling list the button sits in, when the template names one.
    View::ScrollGrowItems* ScrollGrowItems() const;

    ButtonEvent ButtonAbility = ButtonEvent::Press;
    CallBack ExternCallBack;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    void Report(ButtonEvent kind);

    Platform::Ref<Platform::Component> _scrollGrowItems;
    int32_t _scrollButtonHash = UnsetKey;
    CachedWidget<Platform::UIButton> _button;
    CachedWidget<Platform::UIEventTrigger> _eventTrigger;
};

}  // namespace Kiro::View::Contol
