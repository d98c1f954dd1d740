/*
 * Shows the account's description, checks the typed confirmation word and runs the deletion as a
 * task owned by the popup. The popup's status is the gate: both click handlers return unless
 * IsShow() holds, so the Wait status set before the task starts blocks a second deletion and a
 * cancel. A failure restores Show; a success leaves Wait in place, because closing the notice ends
 * the application.
 */
#include "account/ui/PopupUI_AccountDelete.h"

#include <memory>
#include <utility>

#include "account/page/PagePlayerAccount.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/tasks/RunOwned.h"
#include "widgets/MessageManager.h"

std::string PopupUI_AccountDelete::AccountInfoText() {
    std::string name = LocalSaveDataSystem::NickName();
    if (name.empty())
        name = LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "DefaultName");
    // The id the account page shows (the signed-in account's before the save has one).
    std::string text = name + "\n" + "ID: " + PagePlayerAccount::PlayerID() + "\n";
    // Without a bound e-mail the text ends with the id's line break: name Ann and id 42 give
    // "Ann", then "ID: 42", then an empty line.
    const std::string email = LocalSaveDataSystem::Email();
    if (!email.empty())
        text += LocalizationManager::GetTranslation(LocalizationTable::Account, "BindEmail") + ": " + email;
    return text;
}

void PopupUI_AccountDelete::Show(std::function<void()> CallBack) {
    CloseEvent = std::move(CallBack);
    PopupUIBase::Show();
    // The popup can be opened again, so the last entry is cleared; a confirmation word left in the
    // field would let a single click delete the account.
    if (InputDelete)
        InputDelete->SetText("");
    if (TextInfo)
        TextInfo->SetText("");
    if (Text_AccountInfo)
        Text_AccountInfo->SetText(AccountInfoText());
}

void PopupUI_AccountDelete::ClickDelete() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // A missing input field counts as an empty entry, which never matches, so nothing is deleted
    // without it.
    const std::string typed = InputDelete ? InputDelete->GetText() : std::string();
    if (typed != ConfirmWord) {
        if (TextInfo)
            TextInfo->SetText(LocalizationManager::GetTranslation(LocalizationTable::Account, "InputError"));
        return;
    }
    if (TextInfo)
        TextInfo->SetText("");
    SetStatus(eUIStatus::Wait);
    if (TextInfo)
        TextInfo->SetText(LocalizationManager::GetTranslation(LocalizationTable::Account, "DataDeleted"));
    engine::RunOwned(Lifetime(), [this] { return Delete(); }).Forget();
}

engine::Task<void> PopupUI_AccountDelete::Delete() {
    // The local shared_ptr lives in the coroutine frame and keeps the chooser alive across the
    // wait.
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<ServerAPIResult> deletion = api->AccountManager().DeleteAccount(false);
    const ServerAPIResult result = co_await std::move(deletion);
    if (result.IsSuccess) {
        MessageManager::NoticeMessage(LocalizationTable::Account, "AccountDeletedInfo", [] {
            engine::Log::Message("PopupUI_AccountDelete: the account is deleted; the game ends");
            engine::Platform::Quit();
        });
        if (TextInfo)
            TextInfo->SetText("");
        co_return;
    }
    SetStatus(eUIStatus::Show);
    if (TextInfo)
        TextInfo->SetText("");
}

void PopupUI_AccountDelete::ClickCancel() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_AccountDelete::Awake() {
    if (ButtonDelete)
        connections_.emplace_back(ButtonDelete->OnClick().Connect([this] { ClickDelete(); }, Lifetime()));
    if (ButtonCancel)
        connections_.emplace_back(ButtonCancel->OnClick().Connect([this] { ClickCancel(); }, Lifetime()));
}
