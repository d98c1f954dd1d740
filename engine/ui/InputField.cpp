/*
 * Keeps an editable string and mirrors it into a text component and a placeholder. The text
 * changes only in Set, which cuts it to the limit, compares, stores and shows it, and notifies
 * last. A click or a selection starts the focus; Return, deselection or disabling ends it. While
 * focused, Update folds the typed bytes into the string once per frame.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/RichText.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {
namespace {

// Byte length of the first `characters` code points of `text`.
size_t PrefixBytes(const std::string& text, int characters) {
    size_t index = 0;
    // Stops at the end of the text too, so a limit beyond its length cuts nothing. Two characters
    // of "aéb" give 3 bytes, since é takes two.
    for (int i = 0; i < characters && index < text.size(); ++i)
        RichText::DecodeUtf8(text, index);
    return index;
}

// Drops the last code point.
void PopCharacter(std::string& text) {
    if (text.empty())
        return;
    size_t end = text.size() - 1;
    // UTF-8 continuation bytes look like 10xxxxxx; stepping back over them reaches the lead byte,
    // so a multi-byte character goes as a whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
}

}  // namespace

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0)
        text.resize(PrefixBytes(text, characterLimit_));
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_)
        return;
    text_ = std::move(text);
    Show();
    if (notify)
        onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text != nullptr)
        text->SetRichText(false);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Show();
}

std::string InputField::ShownText() const {
    if (contentType_ == ContentType::Standard)
        return text_;
    std::string masked;
    for (size_t index = 0; index < text_.size();) {
        RichText::DecodeUtf8(text_, index);
        masked.push_back('*');
    }
    return masked;
}

void InputField::Show() {
    if (Text* text = textComponent_.Get())
        text->SetText(ShownText());
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_)
        return;
    focused_ = true;
    TextInput::Clear();  // only what is typed from now on
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (event.button == 0)
        ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_)
        return;
    std::string typed = TextInput::Take();
    // Edits a copy, so that Set can compare it with the old text and one frame raises at most one
    // change.
    std::string edited = text_;
    for (char c : typed) {
        if (c == '\n' || c == '\r')
            continue;
        edited.push_back(c);
    }
    // Applied after the typed characters: "ab" with "c" and Backspace in one frame stays "ab".
    if (Input::GetKeyDown(KeyCode::Backspace))
        PopCharacter(edited);
    if (edited != text_)
        SetText(edited);
    // Comes after SetText so that onEndEdit carries what was typed in this same frame.
    if (Input::GetKeyDown(KeyCode::Return))
        DeactivateInputField();
}

}  // namespace engine::ui
