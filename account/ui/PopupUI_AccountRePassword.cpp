/*
 * Checks the typed address locally, asks the identity service for the reset mail and turns its
 * answer into a notice. ClickRePassword starts the RePassword task under the popup's Lifetime(),
 * and the answer comes back through FrogetPasswordCallBack. The answer and the closing of the
 * notice may both arrive after the popup is gone, so their lambdas hold an ObjRef and look the
 * popup up again.
 */
#include "account/ui/PopupUI_AccountRePassword.h"

#include <memory>
#include <utility>

#include "account/identity/IdentityError.h"
#include "account/ui/AccountInputChecks.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "widgets/MessageManager.h"

// Clears the tip and the address left from an earlier showing, so a reopened popup starts blank.
void PopupUI_AccountRePassword::Show(std::function<void()> CallBack) {
    PopupUIBase::Show();
    CloseEvent = std::move(CallBack);
    if (Text_Tip)
        Text_Tip->SetText("");
    if (InputField_Email)
        InputField_Email->SetText("");
}

void PopupUI_AccountRePassword::ClickRePassword() {
    const std::string email = InputField_Email ? InputField_Email->GetText() : std::string();
    // An empty tip means the address passed; otherwise it is a localization key, shown translated,
    // and no request is sent. A missing input field is checked as an empty address.
    const std::string tip = AccountInputChecks::ResetTip(email);
    if (!tip.empty()) {
        if (Text_Tip)
            Text_Tip->SetText(LocalizationManager::GetTranslation(LocalizationTable::Account, tip));
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this, email] { return RePassword(email); }).Forget();
}

engine::Task<void> PopupUI_AccountRePassword::RePassword(std::string email) {
    // Held in the coroutine frame, so the chooser stays alive until the request has been awaited.
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::ObjRef<PopupUI_AccountRePassword> self(*this);
    engine::Task<void> request =
        api->AccountManager().ForgetPassword(std::move(email), [self](const AuthResult& result) {
            if (PopupUI_AccountRePassword* popup = self.Get())
                popup->FrogetPasswordCallBack(result);
        });
    co_await std::move(request);
}

void PopupUI_AccountRePassword::FrogetPasswordCallBack(const AuthResult& result) {
    if (!result.IsSuccess && result.AuthError != IdentityErrorCode::UserNotFound)
        return;
    engine::ObjRef<PopupUI_AccountRePassword> self(*this);
    MessageManager::NoticeMessage(LocalizationTable::Account, "RePasswordTip", [self] {
        PopupUI_AccountRePassword* popup = self.Get();
        // ClickX may have hidden the popup while the notice was open; Hide is then not run a
        // second time.
        if (popup != nullptr && !popup->IsHide())
            popup->Hide();
    });
}

void PopupUI_AccountRePassword::ClickX() {
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    if (!IsHide())
        Hide();
}

void PopupUI_AccountRePassword::Awake() {
    if (ButtonRePassword)
        connections_.emplace_back(
            ButtonRePassword->OnClick().Connect([this] { ClickRePassword(); }, Lifetime()));
    if (ButtonX)
        connections_.emplace_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}
