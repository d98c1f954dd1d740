#pragma once

#include <functional>
#include <string>
#include <vector>

#include "account/ui/AccountArt.h"
#include "core/services/AuthResult.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// E-mail sign-in: the address and the password (masked until its toggle shows it), checked before
// anything is sent (the password's length first, then the address), and the way to the password
// reset. A success runs the opener's callback and closes the popup; a failure leaves it open as typed.
class PopupUI_AccountEmailLogin : public PopupUIBase {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;

    engine::ObjRef<engine::ui::InputField> InputField_Email;
    engine::ObjRef<engine::ui::InputField> InputField_Password;
    engine::ObjRef<engine::ui::Button> ButtonLogin;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonShowPW;
    engine::ObjRef<engine::ui::Button> ButtonForgotPassword;
    engine::ObjRef<engine::ui::Image> ImageShowPW;
    AccountArt::SpritePair SpriteShowPW;
    engine::ObjRef<engine::ui::Text> Text_Tip;

    std::string Email;
    std::string Password;
    bool isShowPW = false;
    AuthCallback CreateAccountCallBack;

    engine::Task<void> Init(UIStation& station) override;
    void Show(AuthCallback loginAccountCallback);
    using PopupUIBase::Show;

    void ClickLogin();
    // The same check, then a new account with the typed address and password (no control calls it).
    void ClickCreate();
    void ClickForgotPassword();
    void ClickShowPW();
    void ClickX();
    void EscapeDo() override { ClickX(); }

protected:
    void Awake() override;

private:
    bool Checked();
    engine::Task<void> Login();
    engine::Task<void> Create();
    engine::Task<void> OpenRePassword();
    void SetShowPW(bool visible);

    std::vector<engine::ScopedConnection> connections_;
};
