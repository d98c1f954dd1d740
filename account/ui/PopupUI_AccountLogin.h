#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/AuthResult.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The sign-in choice the title opens for a device without an account: e-mail sign-in, a new e-mail
// account, Sign in with Apple (where the platform has it), and a guest account. Twitter, Facebook and
// Google have no sign-in on these platforms: their buttons are not offered. A success anywhere in the
// chain runs the opener's callback and closes this popup; the backdrop and the back key cancel. Its
// buttons act only while it is shown.
class PopupUI_AccountLogin : public PopupUIBase {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;

    engine::ObjRef<engine::ui::Button> ButtonBind_Email;
    engine::ObjRef<engine::ui::Button> ButtonRegister_Email;
    engine::ObjRef<engine::ui::Button> ButtonBind_Twitter;
    engine::ObjRef<engine::ui::Button> ButtonBind_FB;
    engine::ObjRef<engine::ui::Button> ButtonBind_Apple;
    engine::ObjRef<engine::ui::Button> ButtonBind_Google;
    engine::ObjRef<engine::ui::Button> ButtonGuest;
    engine::ObjRef<engine::GameObject> ObjectBlock;
    engine::ObjRef<engine::ui::Text> TextLoginInfo;

    // The opener's callback followed by this popup's hide on success.
    AuthCallback CreateAccountCallBack;
    std::function<void()> CancelCallBack;

    void Show(AuthCallback createAccountCallBack, std::function<void()> cancelCallBack);
    using PopupUIBase::Show;
    void LoginInfoUpdate(const std::string& text);

    void ClickEmailLogin();
    void ClickRegister();
    void ClickTwitter();
    void ClickFB();
    void ClickApple();
    void ClickGoogle();
    void ClickGuest();
    void ClickCancel();
    void EscapeDo() override { ClickCancel(); }
    void GuestLoginCallBack(const AuthResult& result);

protected:
    void Awake() override;

    // Without Sign in with Apple the rows below its place move up into it and the panel ends that much
    // higher: no empty row. With it, the template's places.
    void Arrange(bool withApple);
    // How far the rows below the Apple button move up without it (template units).
    static constexpr float AppleRowHeight = 120.0f;

private:
    struct Placed {
        engine::ObjRef<engine::RectTransform> rect;
        engine::Vector2 position;
    };

    engine::Task<void> OpenEmailLogin();
    engine::Task<void> OpenRegister();
    engine::Task<void> GuestLogin();
    bool Click();

    std::vector<engine::ScopedConnection> connections_;
    // The template's places of the panel and of its rows, read at the first arrangement.
    std::vector<Placed> placed_;
    engine::Vector2 panelSize_;
    engine::Vector2 panelPosition_;
};
