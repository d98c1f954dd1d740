#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A one-line text entry. Selecting it (a press on it) focuses it; while focused it takes typed text
// from TextInput each frame (up to the character limit, counted in characters), Backspace removes the
// last character, Return ends the edit; losing the selection ends it too. The text is shown in the
// text component (one '*' per character in password mode); the placeholder shows while the text is
// empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class ContentType { Standard, Password };

    const std::string& GetText() const { return text_; }
    // Raises onValueChanged when it changes (cut to the character limit).
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 = no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // The text as the text component shows it.
    std::string ShownText() const;
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    ObjRef<Text> textComponent_;
    ObjRef<Graphic> placeholder_;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine::ui
