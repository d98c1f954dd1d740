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

// What the register and bind popups share: an address, a password and its confirmation (each password
// masked until its toggle shows it), checked in order (the password's length, the two passwords
// alike, the address) before the account operation starts. A success runs the opener's callback and
// closes the popup; a failure leaves it open as typed. The close callback is the opener's back callback.
class AccountEmailFormPopup : public PopupUIBase {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;

    engine::ObjRef<engine::ui::InputField> InputField_Email;
    engine::ObjRef<engine::ui::InputField> InputField_Password;
    engine::ObjRef<engine::ui::InputField> InputField_Password2;
    engine::ObjRef<engine::ui::Button> ButtonBind;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonShowPW;
    engine::ObjRef<engine::ui::Button> ButtonShowPW2;
    engine::ObjRef<engine::ui::Image> ImageShowPW;
    engine::ObjRef<engine::ui::Image> ImageShowPW2;
    AccountArt::SpritePair SpriteShowPW;
    engine::ObjRef<engine::ui::Text> Text_Tip;

    std::string Email;
    std::string Password;
    std::string Password2;
    bool isShowPW = false;
    bool isShowPW2 = false;

    engine::Task<void> Init(UIStation& station) override;
    void Show(AuthCallback bindAccountCallBack, std::function<void()> Backcallback);
    using PopupUIBase::Show;

    void ClickBind();
    void ClickShowPW();
    void ClickShowPW2();
    void ClickX();
    void EscapeDo() override { ClickX(); }

protected:
    void Awake() override;
    // The opener's callback followed by the hide on success.
    virtual AuthCallback& ResultCallBack() = 0;
    // The account operation with the checked input.
    virtual engine::Task<void> Submit(std::string email, std::string password, AuthCallback callback) = 0;

private:
    void SetShowPW(bool visible);
    void SetShowPW2(bool visible);

    std::vector<engine::ScopedConnection> connections_;
};
