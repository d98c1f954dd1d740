#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The account's deletion: it shows whose account it is (name, id and a bound e-mail) and deletes it
// once the player typed "Delete" exactly. While the deletion runs the popup waits (buttons and the
// back key do nothing); on success a notice says so and its close quits the application; on failure
// the popup can be used again.
class PopupUI_AccountDelete : public PopupUIBase {
public:
    static constexpr const char* ConfirmWord = "Delete";

    engine::ObjRef<engine::ui::InputField> InputDelete;
    engine::ObjRef<engine::ui::Button> ButtonDelete;
    engine::ObjRef<engine::ui::Button> ButtonCancel;
    engine::ObjRef<engine::ui::Text> Text_AccountInfo;
    engine::ObjRef<engine::ui::Text> TextInfo;

    void Show(std::function<void()> CallBack);
    using PopupUIBase::Show;

    // The three parts of the account's description.
    static std::string AccountInfoText();

    void ClickDelete();
    void ClickCancel();
    void EscapeDo() override { ClickCancel(); }

protected:
    void Awake() override;

private:
    engine::Task<void> Delete();

    std::vector<engine::ScopedConnection> connections_;
};
