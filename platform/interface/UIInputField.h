#pragma once

#include <string>
#include <string_view>

#include "platform/interface/Ref.h"
#include "platform/interface/UIEvent.h"
#include "platform/interface/UISelectable.h"
#include "platform/interface/UIText.h"

namespace Platform {

// A one-line text entry. A click on it (while interactable) gives it the
// focus; typed text reaches the focused field through AppendText (the window
// feeds it its text input), Backspace removes the last character, Submit or a
// press anywhere else ends the editing, and OnEndEdit gets the text then. Its
// text shows in TextComponent; Placeholder shows while the text is empty.
class UIInputField : public UISelectable, public IPointerClickHandler, public ISelectHandler {
public:
    UIEvent<const std::string&> OnValueChanged;
    UIEvent<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    // Cut to CharacterLimit characters; a text equal to the present one changes nothing.
    void SetText(std::string_view text);
    // Characters (code points); 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    UIText* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(UIText* text);
    UIGraphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(UIGraphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the editing: OnEndEdit with the text, when it was focused.
    void DeactivateInputField();
    void Submit() { DeactivateInputField(); }
    // Typing, while focused; false (and nothing changed) otherwise.
    bool AppendText(std::string_view utf8);
    bool Backspace();

    // The field that has the focus, if any.
    static UIInputField* Focused();

    void OnPointerClick(UIPointerEventData& data) override;
    void OnSelect() override {}
    // A press elsewhere moves the selection away: the editing ends.
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // UISelectable's, and "text", "characterLimit", "textComponent", "placeholder" (object paths).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    void ShowText();
    void Change(std::string text);

    std::string _text;
    int _characterLimit = 0;
    Ref<UIText> _textComponent;
    Ref<UIGraphic> _placeholder;
    bool _focused = false;
};

}  // namespace Platform
