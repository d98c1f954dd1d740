/*
 * Signs in with an e-mail address and password. The input fields' change events copy the typed
 * text into Email and Password, and the sign-in and creation tasks read those copies, not the
 * fields. Checked() stands before both tasks and also plays their click or error sound. Results
 * come back through CreateAccountCallBack, so Show() has to run before a button is pressed.
 */
#include "account/ui/PopupUI_AccountEmailLogin.h"

#include <memory>
#include <utility>

#include "account/ui/AccountInputChecks.h"
#include "account/ui/PasswordToggle.h"
#include "account/ui/PopupUI_AccountRePassword.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "ui/station/UIStation.h"

engine::Task<void> PopupUI_AccountEmailLogin::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    SpriteShowPW =
        co_await AccountArt::LoadPair(AccountArt::ShowPasswordMasked, AccountArt::ShowPasswordVisible);
    // Only now can the toggle's image get a sprite from the pair. The current flag is applied
    // instead of a fixed value, so the image matches whatever state was set before the loading
    // ended.
    SetShowPW(isShowPW);
}

void PopupUI_AccountEmailLogin::Show(AuthCallback loginAccountCallback) {
    PopupUIBase::Show();
    SetShowPW(false);
    engine::ObjRef<PopupUI_AccountEmailLogin> self(*this);
    CreateAccountCallBack = [given = std::move(loginAccountCallback), self](const AuthResult& result) {
        if (given)
            given(result);
        // The popup is looked up after the opener's callback has run, because that callback may
        // already have hidden or destroyed it.
        PopupUI_AccountEmailLogin* popup = self.Get();
        if (result.IsSuccess && popup != nullptr && !popup->IsHide())
            popup->Hide();
    };
    if (InputField_Email)
        InputField_Email->SetText("");
    if (InputField_Password)
        InputField_Password->SetText("");
    // Cleared directly as well, so that no earlier address or password remains when a field is
    // absent or SetText raises no change event.
    Email.clear();
    Password.clear();
}

bool PopupUI_AccountEmailLogin::Checked() {
    // The tip is a localization key, not display text; an empty key means that both entries
    // passed.
    const std::string tip = AccountInputChecks::SignInTip(Email, Password);
    if (!tip.empty()) {
        if (Text_Tip)
            Text_Tip->SetText(LocalizationManager::GetTranslation(LocalizationTable::Account, tip));
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        return false;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    return true;
}

void PopupUI_AccountEmailLogin::ClickLogin() {
    if (Checked())
        engine::RunOwned(Lifetime(), [this] { return Login(); }).Forget();
}

void PopupUI_AccountEmailLogin::ClickCreate() {
    if (Checked())
        engine::RunOwned(Lifetime(), [this] { return Create(); }).Forget();
}

engine::Task<void> PopupUI_AccountEmailLogin::Login() {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> signIn =
        api->AccountManager().LoginAccount_Email(Email, Password, true, CreateAccountCallBack);
    co_await std::move(signIn);
}

engine::Task<void> PopupUI_AccountEmailLogin::Create() {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> creation = api->AccountManager().CreateAccount(Email, Password, CreateAccountCallBack);
    co_await std::move(creation);
}

void PopupUI_AccountEmailLogin::ClickForgotPassword() {
    engine::RunOwned(Lifetime(), [this] { return OpenRePassword(); }).Forget();
}

engine::Task<void> PopupUI_AccountEmailLogin::OpenRePassword() {
    PopupUI_AccountRePassword* popup = co_await UIStation::Instance().CallPopup<PopupUI_AccountRePassword>();
    popup->Show([] {});
}

void PopupUI_AccountEmailLogin::ClickShowPW() {
    SetShowPW(!isShowPW);
}

// Takes the wanted state instead of flipping it, so Show() can force masking while ClickShowPW()
// passes the opposite of the flag: from false it passes true, which gives the Standard content
// type and sprite 1.
void PopupUI_AccountEmailLogin::SetShowPW(bool visible) {
    isShowPW = visible;
    PasswordToggle::Apply(InputField_Password.Get(), ImageShowPW.Get(), SpriteShowPW, visible);
}

void PopupUI_AccountEmailLogin::ClickX() {
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    if (!IsHide())
        Hide();
}

void PopupUI_AccountEmailLogin::Awake() {
    // Connects one button to one member function and skips a button that is not set. `click` is
    // captured by value because the handler runs long after Awake() has returned.
    auto wire = [this](engine::ObjRef<engine::ui::Button>& button,
                       void (PopupUI_AccountEmailLogin::*click)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonLogin, &PopupUI_AccountEmailLogin::ClickLogin);
    wire(ButtonX, &PopupUI_AccountEmailLogin::ClickX);
    wire(ButtonShowPW, &PopupUI_AccountEmailLogin::ClickShowPW);
    wire(ButtonForgotPassword, &PopupUI_AccountEmailLogin::ClickForgotPassword);
    if (InputField_Email)
        connections_.emplace_back(InputField_Email->OnValueChanged().Connect(
            [this](const std::string& text) { Email = text; }, Lifetime()));
    if (InputField_Password)
        connections_.emplace_back(InputField_Password->OnValueChanged().Connect(
            [this](const std::string& text) { Password = text; }, Lifetime()));
}
