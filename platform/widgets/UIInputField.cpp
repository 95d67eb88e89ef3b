/*
 * Edits a line of UTF-8 text and keeps a text component and a placeholder in step with it.
 * SetText, AppendText and Backspace all go through Change, which stores the text, shows it and
 * then tells the listeners. One reference shared by all fields records which has the focus, and
 * typing and deleting work only in a focused field. Limits count code points, not bytes.
 */
#include "platform/interface/UIInputField.h"

#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/UIText.h"

namespace Platform {
namespace {

Ref<UIInputField>& FocusedField() {
    // Held as a Ref, so callers must expect null from Get.
    static Ref<UIInputField> field;
    return field;
}

bool IsContinuation(unsigned char c) {
    // In UTF-8, bytes after the first of a character have the form 10xxxxxx, so counting the
    // others counts code points.
    return (c & 0xC0) == 0x80;
}

size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The text cut after `limit` code points (0: uncut), never inside a character.
std::string_view CutTo(std::string_view text, int limit) {
    if (limit <= 0) return text;
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts at the lead byte of the first character too many. A limit of 2 on the bytes 61 C3
        // A9 62 stops at index 3, keeping the two-byte character whole.
        if (seen == static_cast<size_t>(limit)) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

UIInputField* UIInputField::Focused() {
    return FocusedField().Get();
}

void UIInputField::SetText(std::string_view text) {
    Change(std::string(CutTo(text, _characterLimit)));
}

void UIInputField::Change(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    // Listeners come last, so they find the stored and shown text already up to date.
    OnValueChanged.Invoke(_text);
}

void UIInputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Setting the text again applies the new limit; a text that already fits is unchanged and
    // raises no event.
    SetText(_text);
}

void UIInputField::SetTextComponent(UIText* text) {
    _textComponent = text;
    ShowText();
}

void UIInputField::SetPlaceholder(UIGraphic* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void UIInputField::ShowText() {
    if (UIText* text = _textComponent.Get()) text->SetText(_text);
    if (UIGraphic* placeholder = _placeholder.Get()) {
        // The placeholder shows only while the text is empty, and is touched only when that
        // changes.
        if (placeholder->Enabled() != _text.empty()) placeholder->SetEnabled(_text.empty());
    }
}

void UIInputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field ends its edit, and its listeners run, before this one takes the focus.
    if (UIInputField* other = Focused(); other && other != this) other->DeactivateInputField();
    _focused = true;
    FocusedField() = this;
}

void UIInputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the listeners run, so a nested call returns at once and the event is not
    // raised twice.
    _focused = false;
    if (FocusedField() == this) FocusedField() = nullptr;
    OnEndEdit.Invoke(_text);
}

bool UIInputField::AppendText(std::string_view utf8) {
    if (!_focused || utf8.empty()) return false;
    // A full field refuses the input, while one with some room takes what fits: with a limit of 5,
    // "abcd" plus "xyz" becomes "abcdx" and returns true.
    if (_characterLimit > 0 && CodePoints(_text) >= static_cast<size_t>(_characterLimit)) return false;
    std::string text = _text;
    text.append(utf8);
    Change(std::string(CutTo(text, _characterLimit)));
    return true;
}

bool UIInputField::Backspace() {
    if (!_focused || _text.empty()) return false;
    // Steps back from the last byte to the lead byte, removing one whole code point.
    size_t end = _text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(_text[end]))) --end;
    Change(_text.substr(0, end));
    return true;
}

void UIInputField::OnPointerClick(UIPointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void UIInputField::OnEnable() {
    UISelectable::OnEnable();
    ShowText();
}

void UIInputField::OnDisable() {
    // Ends the edit before the base class clears the control's look.
    DeactivateInputField();
    UISelectable::OnDisable();
}

void UIInputField::OnDestroy() {
    // Gives up the focus without raising OnEndEdit.
    if (FocusedField() == this) FocusedField() = nullptr;
}

void UIInputField::LoadProperties(const TemplateProperties& properties) {
    UISelectable::LoadProperties(properties);
    _characterLimit = properties.GetInt("characterLimit", _characterLimit);
    if (_characterLimit < 0) _characterLimit = 0;
    // Stored directly, so loading raises no change event; OnEnable shows the text later.
    _text = std::string(CutTo(properties.GetString("text", _text), _characterLimit));
    if (properties.Has("textComponent")) _textComponent = properties.GetComponent<UIText>("textComponent");
    if (properties.Has("placeholder")) _placeholder = properties.GetComponent<UIGraphic>("placeholder");
}

}  // namespace Platform
