#pragma once

#include <functional>
#include <vector>

#include "core/services/AuthResult.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The password-reset mail: the address is checked, then the identity service is asked to send the
// mail. Whether or not an account uses the address, the player reads the same notice, whose close
// closes this popup: nothing tells which addresses have accounts. Other failures leave it open.
class PopupUI_AccountRePassword : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::InputField> InputField_Email;
    engine::ObjRef<engine::ui::Button> ButtonRePassword;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Text> Text_Tip;

    void Show(std::function<void()> CallBack);
    using PopupUIBase::Show;

    void ClickRePassword();
    void ClickX();
    void EscapeDo() override { ClickX(); }
    void FrogetPasswordCallBack(const AuthResult& result);

protected:
    void Awake() override;

private:
    engine::Task<void> RePassword(std::string email);

    std::vector<engine::ScopedConnection> connections_;
};
