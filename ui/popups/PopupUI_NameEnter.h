#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// Choosing or changing the nickname: pre-filled with the current one, checked for its length and
// for forbidden sequences and control characters, stored in the device-local profile and, online
// and signed in, sent to the server. The close callback gets whether a new name was stored.
class PopupUI_NameEnter : public PopupUIBase {
public:
    static constexpr int MinCharactor = 3;
    // Tested in this order; "/n" and "/t" are slash-n and slash-t.
    static const std::vector<std::string>& InvalidSequences();

    engine::ObjRef<engine::ui::InputField> Nickname;
    engine::ObjRef<engine::ui::Text> ErrorText;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::Button> ButtonConfirm;
    bool isChange = false;
    std::function<void(bool)> closeCallback;
    std::string NameString;

    void Show(std::function<void(bool)> onClose);
    using PopupUIBase::Show;
    void InitialSet();
    // 12 when the input holds only A–Z, a–z and 0–9, otherwise 10.
    int MaxCharactor() const;
    static int MaxCharactorOf(const std::string& text);

    void Confirm();
    void ClickBack();
    void EscapeDo() override;
    // Closes only while shown.
    void Hide() override;
    void HideEnd() override;

    // Every forbidden sequence the text holds, in list order, each followed by a space, then every
    // control character (below 0x20, and 0x7F) written readably ("\n", "\t", "\x01").
    static void ContainInvalidText(const std::string& text,
                                   const std::function<void(bool, std::string)>& callback);
    static void CheckAndReturnInvalidText(const std::string& text, const std::string& sequence,
                                          const std::function<void(std::string)>& callback);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void ShowError(std::string message);
    void NameSave();
    static engine::Task<void> UploadNickName(std::string name);

    engine::ScopedConnection clickBack_;
    engine::ScopedConnection clickConfirm_;
};
