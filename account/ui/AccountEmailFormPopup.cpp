/*
 * Runs a form with an address and two passwords. The inputs' change events copy the typed text
 * into fields, and the confirm button checks those fields before handing them to the derived
 * popup's Submit. Show has to come before a submit, because it empties the last input and stores
 * the result callback that Submit is given. One sprite pair serves both password toggles.
 */
#include "account/ui/AccountEmailFormPopup.h"

#include <utility>

#include "account/ui/AccountInputChecks.h"
#include "account/ui/PasswordToggle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"

engine::Task<void> AccountEmailFormPopup::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    SpriteShowPW =
        co_await AccountArt::LoadPair(AccountArt::ShowPasswordMasked, AccountArt::ShowPasswordVisible);
    // Applies the current state once the sprites have arrived, as the toggles have no pictures
    // before that.
    SetShowPW(isShowPW);
    SetShowPW2(isShowPW2);
}

void AccountEmailFormPopup::Show(AuthCallback bindAccountCallBack, std::function<void()> Backcallback) {
    PopupUIBase::Show();
    // Emptied here directly, so the fields do not depend on SetText raising a change event.
    Email.clear();
    Password.clear();
    Password2.clear();
    if (Text_Tip)
        Text_Tip->SetText("");
    for (auto* input : {&InputField_Email, &InputField_Password, &InputField_Password2}) {
        if (*input)
            (*input)->SetText("");
    }
    SetShowPW(false);
    SetShowPW2(false);
    CloseEvent = std::move(Backcallback);
    // The account operation can finish after the popup is gone, so the callback holds a reference
    // it can test instead of a bare this.
    engine::ObjRef<AccountEmailFormPopup> self(*this);
    ResultCallBack() = [given = std::move(bindAccountCallBack), self](const AuthResult& result) {
        // The opener hears of failures too. It runs first and may itself close the popup, hence
        // the IsHide test afterwards.
        if (given)
            given(result);
        AccountEmailFormPopup* popup = self.Get();
        if (result.IsSuccess && popup != nullptr && !popup->IsHide())
            popup->Hide();
    };
}

void AccountEmailFormPopup::ClickBind() {
    const std::string tip = AccountInputChecks::RegisterTip(Email, Password, Password2);
    if (!tip.empty()) {
        if (Text_Tip)
            Text_Tip->SetText(LocalizationManager::GetTranslation(LocalizationTable::Account, tip));
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Submit takes its arguments by value, so typing or a new Show during the operation does not
    // change what it works with.
    engine::RunOwned(Lifetime(), [this] { return Submit(Email, Password, ResultCallBack()); }).Forget();
}

void AccountEmailFormPopup::ClickShowPW() {
    SetShowPW(!isShowPW);
}

void AccountEmailFormPopup::ClickShowPW2() {
    SetShowPW2(!isShowPW2);
}

void AccountEmailFormPopup::SetShowPW(bool visible) {
    isShowPW = visible;
    PasswordToggle::Apply(InputField_Password.Get(), ImageShowPW.Get(), SpriteShowPW, visible);
}

void AccountEmailFormPopup::SetShowPW2(bool visible) {
    isShowPW2 = visible;
    PasswordToggle::Apply(InputField_Password2.Get(), ImageShowPW2.Get(), SpriteShowPW, visible);
}

void AccountEmailFormPopup::ClickX() {
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    // A second click or Escape on a hidden popup must not hide it again.
    if (!IsHide())
        Hide();
}

void AccountEmailFormPopup::Awake() {
    auto wire = [this](engine::ObjRef<engine::ui::Button>& button, void (AccountEmailFormPopup::*click)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonBind, &AccountEmailFormPopup::ClickBind);
    wire(ButtonX, &AccountEmailFormPopup::ClickX);
    wire(ButtonShowPW, &AccountEmailFormPopup::ClickShowPW);
    wire(ButtonShowPW2, &AccountEmailFormPopup::ClickShowPW2);
    auto copy = [this](engine::ObjRef<engine::ui::InputField>& input,
                       std::string AccountEmailFormPopup::*field) {
        if (input)
            connections_.emplace_back(input->OnValueChanged().Connect(
                [this, field](const std::string& text) { this->*field = text; }, Lifetime()));
    };
    copy(InputField_Email, &AccountEmailFormPopup::Email);
    copy(InputField_Password, &AccountEmailFormPopup::Password);
    copy(InputField_Password2, &AccountEmailFormPopup::Password2);
}
