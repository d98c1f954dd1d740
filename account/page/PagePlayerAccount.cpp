/*
 * Runs the account page: it paints avatar, name, player id and e-mail row from the saved data, and
 * turns button taps into flows. A tap that opens a popup sets the screen to wait and starts a
 * coroutine owned by the page's lifetime; the flow, or the popup's callback, sets the screen back
 * to Show. Init has to come before those taps, since it stores the screen whose status they set
 * and loads the two sprites CheckEmailBind picks from. Callbacks that may run after the page is
 * gone reach it through an ObjRef.
 */
#include "account/page/PagePlayerAccount.h"

#include <exception>
#include <memory>
#include <utility>

#include "account/AccountSetting.h"
#include "account/page/AccountPageServices.h"
#include "account/ui/PasswordNotices.h"
#include "account/ui/PopupUI_AccountDelete.h"
#include "account/ui/PopupUI_AccountEmailBind.h"
#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupUI_NameEnter.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/screen/PlayerCard.h"

bool PagePlayerAccount::NetworkReachable() {
    return ProfileServices::Network().IsReachable();
}

void PagePlayerAccount::SetScreenStatus(MainUIBase::status status) {
    if (MainUIBase* screen = MainUI.Get())
        screen->StatusSet(static_cast<int>(status));
}

engine::Task<void> PagePlayerAccount::Init(MainUIBase& mainUI) {
    MainUI = mainUI;
    // The order matters: CheckEmailBind takes index 0 for unbound and 1 for bound.
    SpritesBindState = co_await AccountArt::LoadPair(AccountArt::BindOff, AccountArt::BindOn);
    CheckEmailBind();
    // Whether the e-mail is bound needs the password, which protected storage gives off the main
    // thread: the row follows once it is read.
    if (NetworkReachable() && SaveDataSystem::IsLogged())
        engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
            (void)co_await LocalSaveDataSystem::ReadEmailPassword();
            // The password returned by the read is dropped; the row is judged again through
            // IsEmailBind, which may answer differently now that the read is done.
            CheckEmailBind();
        }).Forget();
    ShowPlayerID();
    co_await OnPlayerInfoChange(LocalSaveDataSystem::PlayerInfoData());
}

// MainUI_Account calls this at each opening, so the logout and delete buttons follow a sign-in
// state that changed since Init.
void PagePlayerAccount::ShowSet() {
    const bool logged = SaveDataSystem::IsLogged();
    if (ButtonLogout)
        ButtonLogout->SetInteractable(logged);
    if (ButtonDel)
        ButtonDel->SetInteractable(logged);
    ShowPlayerID();
}

// The info is taken by value, so it lives in the coroutine and is still there for the name, which
// is written only after the avatar load. The avatar button stays off during that load.
engine::Task<void> PagePlayerAccount::OnPlayerInfoChange(PlayerInfoData info) {
    if (ButtonChooseHead)
        ButtonChooseHead->SetInteractable(false);
    engine::ObjRef<PagePlayerAccount> self(*this);
    co_await AtlasStation::GetPlayerHeadAtlas(info.PlayerHeadId, [self](const SpritePtr& sprite) {
        PagePlayerAccount* page = self.Get();
        if (page == nullptr)
            return;
        if (page->ImageHead && sprite)
            page->ImageHead->SetSprite(sprite);
        if (page->ButtonChooseHead)
            page->ButtonChooseHead->SetInteractable(true);
    });
    // Turns the button back on whether or not the callback got that far.
    if (ButtonChooseHead)
        ButtonChooseHead->SetInteractable(true);
    PlayerCard::ShowName(TextPlayerName.Get(), info.NickName);
}

// An address alone is not enough: until the password is at hand, the e-mail counts as unbound.
bool PagePlayerAccount::IsEmailBind() {
    return !LocalSaveDataSystem::Email().empty() && !LocalSaveDataSystem::EmailPassword().empty();
}

void PagePlayerAccount::CheckEmailBind() {
    // Offline or signed out, the row keeps its last look rather than showing unbound.
    if (!NetworkReachable() || !SaveDataSystem::IsLogged())
        return;
    const bool bound = IsEmailBind();
    if (ElementBind_Email.ImageBindState && SpritesBindState[bound ? 1 : 0])
        ElementBind_Email.ImageBindState->SetSprite(SpritesBindState[bound ? 1 : 0]);
    if (ElementBind_Email.ButtonBind)
        ElementBind_Email.ButtonBind->SetInteractable(!bound);
    if (ElementBind_Email.TextTitle) {
        if (!bound) {
            LocalizedText::Attach(*ElementBind_Email.TextTitle, "Account", "BindEmail");
        } else {
            // The address stays as it is in every language.
            if (auto* caption = ElementBind_Email.TextTitle->GetGameObject().GetComponent<LocalizedText>())
                caption->Key.clear();
            ElementBind_Email.TextTitle->SetText(LocalSaveDataSystem::Email());
        }
    }
}

void PagePlayerAccount::BindEmailCallBack(const AuthResult& result) {
    if (result.IsSuccess)
        CheckEmailBind();
}

void PagePlayerAccount::ClickChooseHead() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetScreenStatus(MainUIBase::status::wait);
    engine::RunOwned(Lifetime(), [this] { return ChangeHead(); }).Forget();
}

// Asks for a head, sends it only if it differs, then repaints from the saved profile. With head 3
// current and 3 returned, no request is made; with 5 returned, SetPlayerHead(5, false) is sent,
// and only its success leads to the repaint.
engine::Task<void> PagePlayerAccount::ChangeHead() {
    IAccountPageServices& services = AccountPageServices::Current();
    const int current = LocalSaveDataSystem::PlayerHeadId();
    int chosen = current;
    try {
        chosen = co_await services.ChoosePlayerHead(current);
        if (chosen != current) {
            const ServerAPIResult result = co_await services.SetPlayerHead(chosen, false);
            if (!result.IsSuccess) {
                engine::Log::Error("SetPlayerHead failed: " + std::to_string(result.FailCode));
                engine::Log::Error("SetPlayerHead failed: " + result.FailMessage);
                co_await MessageManager::Error_CallFailed(result.FailCode, nullptr);
            } else {
                co_await OnPlayerInfoChange(LocalSaveDataSystem::PlayerInfoData());
            }
        }
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // An error ends here as a log entry, so that the status below is still set back and the
        // screen does not stay waiting.
        engine::Log::Error(std::string("PagePlayerAccount: the avatar change failed: ") + error.what());
    }
    SetScreenStatus(MainUIBase::status::Show);
}

void PagePlayerAccount::ClickEditPlayerName() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetScreenStatus(MainUIBase::status::wait);
    engine::RunOwned(Lifetime(), [this] { return EditName(); }).Forget();
}

// Ends once the popup is open; the rest happens when the popup reports back. The status is
// therefore set back in the callback, since doing it right after Show would free the screen under
// an open popup.
engine::Task<void> PagePlayerAccount::EditName() {
    PopupUI_NameEnter* popup = co_await UIStation::Instance().CallPopup<PopupUI_NameEnter>();
    engine::ObjRef<PagePlayerAccount> self(*this);
    popup->Show([self](bool changed) {
        PagePlayerAccount* page = self.Get();
        if (page == nullptr)
            return;
        page->SetScreenStatus(MainUIBase::status::Show);
        // A popup left without a change costs no repaint. The repaint is a task of its own, as the
        // callback is a plain function and cannot await.
        if (changed)
            engine::RunOwned(page->Lifetime(), [page] {
                return page->OnPlayerInfoChange(LocalSaveDataSystem::PlayerInfoData());
            }).Forget();
    });
}

// The id from the save data comes first, and the account id stands in while that is empty. Both
// may be empty, which callers have to handle.
std::string PagePlayerAccount::PlayerID() {
    const std::string& saved = SaveDataSystem::Instance().Get_SID();
    return saved.empty() ? LocalSaveDataSystem::AccountID() : saved;
}

void PagePlayerAccount::ShowPlayerID() {
    if (!TextPlayerID)
        return;
    const std::string id = PlayerID();
    TextPlayerID->SetText(id.empty() ? NoPlayerID : id);
}

void PagePlayerAccount::ClickCopyPlayerID() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The id is copied and said so (or that the clipboard did not take it); without one, the page tells
    // how to get one.
    const std::string id = PlayerID();
    if (id.empty()) {
        MessageManager::NoticeMessage(LocalizationTable::Account, "NoPlayerID", {});
        return;
    }
    if (!AccountPageServices::Current().SetClipboardText(id)) {
        MessageManager::NoticeMessage(LocalizationTable::Account, "CopyFailed", {});
        return;
    }
    MessageManager::NoticeMessage(LocalizationTable::Account, "CopiedID", {id}, {});
}

void PagePlayerAccount::ClickBindEmail() {
    // IsEmailBind is asked again here because the button can still be on from before the password
    // was read. The tests precede the sound, so a tap that can do nothing is silent.
    if (!NetworkReachable() || !SaveDataSystem::IsLogged() || IsEmailBind())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetScreenStatus(MainUIBase::status::wait);
    engine::RunOwned(Lifetime(), [this] { return OpenBindEmail(); }).Forget();
}

// The popup gets two callbacks: the first updates the row after a successful bind, the second
// frees the screen. The first does not touch the status, so the screen waits until the second
// runs.
engine::Task<void> PagePlayerAccount::OpenBindEmail() {
    PopupUI_AccountEmailBind* popup = co_await UIStation::Instance().CallPopup<PopupUI_AccountEmailBind>();
    engine::ObjRef<PagePlayerAccount> self(*this);
    popup->Show(
        [self](const AuthResult& result) {
            if (PagePlayerAccount* page = self.Get())
                page->BindEmailCallBack(result);
        },
        [self] {
            if (PagePlayerAccount* page = self.Get())
                page->SetScreenStatus(MainUIBase::status::Show);
        });
}

void PagePlayerAccount::ClickBindOther() {
    if (!NetworkReachable() || !SaveDataSystem::IsLogged())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

void PagePlayerAccount::ClickLeaderboard() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // DesktopAccountPageServices stops the program on this call, so other services must be
    // registered over it before the tap.
    AccountPageServices::Current().ShowLeaderboardUI();
}

void PagePlayerAccount::ClickAchievement() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    AccountPageServices::Current().ShowAchievementsUI();
}

void PagePlayerAccount::ClickLogout() {
    if (!NetworkReachable())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetScreenStatus(MainUIBase::status::wait);
    engine::RunOwned(Lifetime(), [this] { return Logout(); }).Forget();
}

engine::Task<void> PagePlayerAccount::Logout() {
    PopupUI_OptionsWindow* options = co_await UIStation::Instance().CallPopup<PopupUI_OptionsWindow>();
    // Turns the popup's callback into something the coroutine can wait for: the callback sets the
    // answer, and the flow resumes at the await below.
    engine::TaskCompletionSource<int32_t> answered;
    options->Show(LocalizationManager::GetTranslation(LocalizationTable::Account, "AccountLogout"),
                  LocalizationManager::GetTranslation(LocalizationTable::Account, "LogoutTip"),
                  [answered](int32_t answer) mutable { answered.SetResult(answer); });
    const int32_t answer = co_await answered.Task();
    // Only the answer 1 signs out; 0 or any other value counts as a refusal and frees the screen
    // again.
    if (answer != 1) {
        SoundManager::Instance().PlaySound(eSound::SE_Cancel);
        SetScreenStatus(MainUIBase::status::Show);
        co_return;
    }
    // Held in a local so that the chooser lives until the sign-out has finished.
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> signOut = api->AccountManager().LogoutAccout(nullptr);
    co_await std::move(signOut);
    // A password the device could not let go of is told before the game ends.
    co_await PasswordNotices::AfterRemoval([] {
        // Quitting sits in the callback given to the notice, not after the call, so that the game
        // does not end before the message is shown.
        MessageManager::NoticeMessage("GameLogout", [] {
            engine::Log::Message("PagePlayerAccount: signed out; the game ends");
            engine::Platform::Quit();
        });
    });
    SetScreenStatus(MainUIBase::status::Show);
}

void PagePlayerAccount::ClickDel() {
    if (!NetworkReachable() || !SaveDataSystem::IsLogged())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SetScreenStatus(MainUIBase::status::wait);
    engine::RunOwned(Lifetime(), [this] { return OpenDelete(); }).Forget();
}

// The page hands over to the popup and gets back one callback without a result, which it uses only
// to free the screen.
engine::Task<void> PagePlayerAccount::OpenDelete() {
    PopupUI_AccountDelete* popup = co_await UIStation::Instance().CallPopup<PopupUI_AccountDelete>();
    engine::ObjRef<PagePlayerAccount> self(*this);
    popup->Show([self] {
        if (PagePlayerAccount* page = self.Get())
            page->SetScreenStatus(MainUIBase::status::Show);
    });
}

std::string PagePlayerAccount::PrivacyPolicyUrl() {
    const AccountSetting& setting = AccountSetting::Instance();
    // The three Chinese settings share one address; every other language, Japanese for instance,
    // gets the English page.
    switch (LocalizationManager::Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return setting.privacyPolicyUrlChinese;
        default:
            return setting.privacyPolicyUrlEnglish;
    }
}

void PagePlayerAccount::ClickPrivacyPolicy() {
    if (!NetworkReachable())
        return;
    if (!engine::Platform::OpenURL(PrivacyPolicyUrl()))
        engine::Log::Warning("PagePlayerAccount: the privacy page did not open");
}

void PagePlayerAccount::Awake() {
    // Skips buttons that are not assigned. Each connection is kept in connections_ and also bound
    // to the page's lifetime, so a click does not reach a page that is gone.
    auto wire = [this](engine::ObjRef<engine::ui::Button>& button, void (PagePlayerAccount::*click)()) {
        if (button)
            connections_.emplace_back(
                button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonChooseHead, &PagePlayerAccount::ClickChooseHead);
    wire(ButtonEditPlayerName, &PagePlayerAccount::ClickEditPlayerName);
    wire(ButtonCopyPlayerID, &PagePlayerAccount::ClickCopyPlayerID);
    wire(ElementBind_Email.ButtonBind, &PagePlayerAccount::ClickBindEmail);
    wire(ElementBind_Twitter.ButtonBind, &PagePlayerAccount::ClickBindOther);
    wire(ElementBind_FB.ButtonBind, &PagePlayerAccount::ClickBindOther);
    wire(ElementBind_Apple.ButtonBind, &PagePlayerAccount::ClickBindOther);
    wire(ElementBind_Goole.ButtonBind, &PagePlayerAccount::ClickBindOther);
    wire(ButtonLeaderboard, &PagePlayerAccount::ClickLeaderboard);
    wire(ButtonAchievement, &PagePlayerAccount::ClickAchievement);
    wire(ButtonLogout, &PagePlayerAccount::ClickLogout);
    wire(ButtonDel, &PagePlayerAccount::ClickDel);
    wire(ButtonPrivacyPolicy, &PagePlayerAccount::ClickPrivacyPolicy);
    if (TextGameVer)
        TextGameVer->SetText(BaseSetting::Instance().VerString());
}
