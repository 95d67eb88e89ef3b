#pragma once

#include "platform/interface/UIEvent.h"
#include "platform/interface/UISelectable.h"

namespace Platform {

// A button. While it is interactable it reports the pointer going down on it
// (OnDown), the pointer going up after that press, wherever that is (OnUp),
// and a click (OnClick): a release over the button after a press on it, with
// no drag in between. A press that starts elsewhere never clicks it, nor does
// a press on a button covered by another raycast target.
class UIButton : public UISelectable, public IPointerClickHandler {
public:
    UIEvent<> OnClick;
    UIEvent<const UIPointerEventData&> OnDown;
    UIEvent<const UIPointerEventData&> OnUp;

    void OnPointerDown(UIPointerEventData& data) override;
    void OnPointerUp(UIPointerEventData& data) override;
    void OnPointerClick(UIPointerEventData& data) override;

    // A click from code (the headless runner pressing a button by name):
    // OnClick when the button is active and interactable. True when it clicked.
    bool Click();
};

}  // namespace Platform
