/*
 * Offers two ways to reset today's music coins and shows how many resets of each are left. Show
 * fixes ResetEnable for the whole showing, and the button states, the click handlers and the
 * locked-tap message rely on it. Each accepted click starts an owned task that asks the rules
 * service for the reset and passes the answer to FinishReset. That method closes the popup, keeps
 * it open with fresh counts, or lets the failure dialog choose between a repeat, which runs the
 * same task again, and LeaveScene. Counts and money are read from the service whenever needed, not
 * kept here.
 */
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "ui/ads/AdsManager.h"
#include "ui/buttons/LockedTapHint.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// The format must contain both {0} and {1}: find would otherwise return npos and replace would
// throw. "{0}/{1}" with 12 and 50 becomes "12/50".
std::string Fill(std::string format, const std::string& first, const std::string& second) {
    format.replace(format.find("{0}"), 3, first);
    format.replace(format.find("{1}"), 3, second);
    return format;
}

void SetInteractable(const engine::ObjRef<engine::ui::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}

}  // namespace

void PopupUI_DailyMusicCoinReset::Awake() {
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button,
                       void (PopupUI_DailyMusicCoinReset::*click)()) {
        if (button)
            clicks_.emplace_back(button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonX, &PopupUI_DailyMusicCoinReset::ClickX);
    wire(ButtonAdsReset, &PopupUI_DailyMusicCoinReset::ClickAdsReset);
    wire(ButtonMoneyReset, &PopupUI_DailyMusicCoinReset::ClickMoneyReset);
    // The template adds a LockedTapHint to both reset buttons. It reports taps while the button is
    // off, when the normal click handler is of no use, so the player still learns the reason.
    for (const engine::ObjRef<engine::ui::Button>& button : {ButtonAdsReset, ButtonMoneyReset}) {
        if (auto* hint = button ? button->GetGameObject().GetComponent<LockedTapHint>() : nullptr)
            hint->OnLockedTap = [this] { ClickLocked(); };
    }
}

engine::Task<void> PopupUI_DailyMusicCoinReset::Init(UIStation& station) {
    co_await PopupUIBase::Init(station);
    // The price is a constant, so its text is set once here; only its colour changes later, in
    // OnMoneyCountChange.
    if (TextMoney)
        TextMoney->SetText(std::to_string(DailyMusicCoinRules::MoneyPrice));
}

void PopupUI_DailyMusicCoinReset::Show(std::function<void()> resetCallBack) {
    PopupUIBase::Show();
    // Must be set before SetupTimes, which combines it with the resets left. It is not computed
    // again until the next Show.
    ResetEnable = SaveDataSystem::Instance().Get_DailyMusicCoin() >= DailyMusicCoinRules::ResetThreshold;
    SetInteractable(ButtonAdsReset, ResetEnable);
    SetInteractable(ButtonMoneyReset, ResetEnable);
    // Armed for this showing even without a callback; a close without callbacks clears it.
    CloseEvent = resetCallBack ? std::move(resetCallBack) : [] {};
    SetupCollectNow();
    SetupTimes();
    auto rules = LobbyScreenServices::DailyMusicCoin();
    // Connected anew at each showing, so that the price colour follows money gained or spent while
    // the popup is open.
    moneyChange_ =
        rules->OnMoneyCountChange().Connect([this](int money) { OnMoneyCountChange(money); }, Lifetime());
    // The event reports only changes, so the colour for the present count has to be set directly.
    OnMoneyCountChange(rules->MoneyCount());
}

void PopupUI_DailyMusicCoinReset::SetupCollectNow() {
    const int collected = SaveDataSystem::Instance().Get_DailyMusicCoin();
    const int max = SaveDataSystem::Instance().Get_DailyMusicCoinMax();
    // Reaching the maximum, or passing it, switches to the format that colours the collected
    // number green through a rich-text tag; the maximum keeps the normal colour.
    if (TextCollectNow)
        TextCollectNow->SetText(Fill(collected >= max ? Format_CollectNowFull : Format_CollectNow,
                                     std::to_string(collected), std::to_string(max)));
}

// Run at each showing and again after a refusal for the limit, so that texts and buttons match the
// service's current counters.
void PopupUI_DailyMusicCoinReset::SetupTimes() {
    auto rules = LobbyScreenServices::DailyMusicCoin();
    // Can fall below zero if the counter is past the limit: one reset too many gives -1, which the
    // text shows as 0 and the button treats as none left.
    const int adsLeft =
        DailyMusicCoinRules::Ads_DailyMusicCoinResetTime_Max - rules->Ads_DailyMusicCoinResetTimes();
    const int moneyLeft =
        DailyMusicCoinRules::Money_DailyMusicCoinResetTime_Max - rules->Money_DailyMusicCoinResetTimes();
    if (TextAdsTimes)
        TextAdsTimes->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, "DailyAdsTimes",
                                                                  {std::to_string(std::max(adsLeft, 0))}));
    // Both conditions have to hold, so a player who still has resets but has not collected enough
    // finds the button off.
    SetInteractable(ButtonAdsReset, adsLeft >= 1 && ResetEnable);
    if (TextMoneyTimes)
        TextMoneyTimes->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, "DailyAdsTimes", {std::to_string(std::max(moneyLeft, 0))}));
    SetInteractable(ButtonMoneyReset, ResetEnable && moneyLeft > 0);
}

void PopupUI_DailyMusicCoinReset::OnMoneyCountChange(int money) {
    if (TextMoney)
        TextMoney->SetColor(money >= DailyMusicCoinRules::MoneyPrice ? MoneyEnough : MoneyShort);
}

void PopupUI_DailyMusicCoinReset::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

// ResetEnable tells the two reasons apart: when it is true enough was collected, so the button can
// only be off because no resets are left.
void PopupUI_DailyMusicCoinReset::ClickLocked() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    MessageManager::NoticeMessage(ResetEnable ? "Error_DailyResetLimit" : "Error_DailyResetThreshold", {});
}

void PopupUI_DailyMusicCoinReset::ClickAdsReset() {
    if (!IsShow() || !ResetEnable)
        return;
    // Counted again at the click, because the button state dates from the last SetupTimes and the
    // counter may have moved since.
    if (LobbyScreenServices::DailyMusicCoin()->Ads_DailyMusicCoinResetTimes() >=
        DailyMusicCoinRules::Ads_DailyMusicCoinResetTime_Max) {
        engine::Log::Warning(AdsLimitWarning);
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Without an ads system no callback would ever arrive, so the player is told at once.
    if (AdsManager::AdsSystem() == nullptr) {
        MessageManager::NoticeMessage("Error_NoAdAvailable", {});
        return;
    }
    // The ad may end after this popup is destroyed. The callback therefore holds an ObjRef and
    // tests it instead of capturing this.
    engine::ObjRef<PopupUI_DailyMusicCoinReset> self = this;
    RewardedCallBack callback;
    // The reset is requested only once the reward is earned; opening the ad alone changes nothing.
    // False marks a first attempt, not a repeat.
    callback.OnRewardAd_EarnedReward = [self] {
        if (self)
            engine::RunOwned(self->Lifetime(), [popup = self.Get()] {
                return popup->DoResetDailyMusicCoin_Ads(false);
            }).Forget();
    };
    // No ad to show (always so on the desktop): the popup says so and stays.
    auto noAd = [] { MessageManager::NoticeMessage("Error_NoAdAvailable", {}); };
    callback.OnRewardAd_FailLoad = noAd;
    callback.OnRewardAd_FailShow = noAd;
    AdsManager::ShowRewarded(std::move(callback));
}

void PopupUI_DailyMusicCoinReset::ClickMoneyReset() {
    if (!IsShow() || !ResetEnable)
        return;
    auto rules = LobbyScreenServices::DailyMusicCoin();
    // The limit is tested before the money, so a player with no resets left is not sent to the
    // shortage popup for a purchase that would be refused anyway.
    if (rules->Money_DailyMusicCoinResetTimes() >= DailyMusicCoinRules::Money_DailyMusicCoinResetTime_Max) {
        engine::Log::Warning(MoneyLimitWarning);
        return;
    }
    // Having exactly the price is enough. Below it no request is sent, and the shortage popup
    // names the item and the full price, not the missing difference.
    if (rules->MoneyCount() < DailyMusicCoinRules::MoneyPrice) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        ScreenWidgetServices::ItemShortage()->Show(
            {ItemValueStateData(DailyMusicCoinRules::MoneyItemID, DailyMusicCoinRules::MoneyPrice)}, false,
            {});
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The task belongs to this popup's Lifetime, which is why it may capture this directly.
    engine::RunOwned(Lifetime(), [this] { return DoResetDailyMusicCoin_Money(false); }).Forget();
}

// isRepeatApi goes to the service unchanged: false from a click, true when the failure dialog
// repeats the request.
engine::Task<void> PopupUI_DailyMusicCoinReset::DoResetDailyMusicCoin_Ads(bool isRepeatApi) {
    auto rules = LobbyScreenServices::DailyMusicCoin();
    engine::Task<ServerAPIResult> reset = rules->ResetDailyMusicCoin_Ads(isRepeatApi);
    const ServerAPIResult result = co_await std::move(reset);
    engine::Task<void> finished = FinishReset(result, true);
    co_await std::move(finished);
}

engine::Task<void> PopupUI_DailyMusicCoinReset::DoResetDailyMusicCoin_Money(bool isRepeatApi) {
    auto rules = LobbyScreenServices::DailyMusicCoin();
    engine::Task<ServerAPIResult> reset = rules->ResetDailyMusicCoin_Money(isRepeatApi);
    const ServerAPIResult result = co_await std::move(reset);
    engine::Task<void> finished = FinishReset(result, false);
    co_await std::move(finished);
}

// Handles three outcomes: success, the limit reached, and any other failure. byAds only selects
// the warning text and the request that a repeat sends.
engine::Task<void> PopupUI_DailyMusicCoinReset::FinishReset(ServerAPIResult result, bool byAds) {
    if (result.IsSuccess) {
        // Closing is what runs the callback given to Show, so the opener can refresh its own
        // display after the reset.
        Hide();
        co_return;
    }
    if (result.FailCode == DailyMusicCoinRules::LimitReachedCode) {
        // Nothing was reset: the popup stays, with the counts as they are now.
        engine::Log::Warning(byAds ? AdsLimitWarning : MoneyLimitWarning);
        // The service's counters were evidently ahead of what the popup showed; redrawing them
        // also turns off the button that has run out.
        SetupTimes();
        MessageManager::NoticeMessage("Error_DailyResetLimit", {});
        co_return;
    }
    engine::ObjRef<PopupUI_DailyMusicCoinReset> self = this;
    // The first callback repeats the request, the second gives up. A repeat that fails comes back
    // through FinishReset, so the dialog can appear again until the request succeeds, meets the
    // limit or the player leaves.
    ScreenWidgetServices::Failures()->DoError(
        result.FailCode, result.FailMessage,
        [self, byAds] {
            if (!self)
                return;
            // Starts a new owned task, because the one that called FinishReset does not wait for
            // the dialog's answer.
            engine::RunOwned(self->Lifetime(), [popup = self.Get(), byAds] {
                return byAds ? popup->DoResetDailyMusicCoin_Ads(true)
                             : popup->DoResetDailyMusicCoin_Money(true);
            }).Forget();
        },
        [self] {
            if (self)
                self->LeaveScene();
        });
}

void PopupUI_DailyMusicCoinReset::LeaveScene() {
    LocalSaveDataSystem::IsNeedReFetchData = true;
    // The variant without callbacks matters here: the normal close would run the opener's callback
    // as if the player had just finished with the popup.
    if (UIStation* station = Station())
        station->HideAllPopup_NoCallBack();
    auto exits = ScreenWidgetServices::SceneExits();
    // Done before either way out, so the difficulty is saved whether the player leaves from the
    // map or from another scene.
    exits->SaveDifficulty();
    if (BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::Map) {
        exits->ForceBackToLobby();
        return;
    }
    // The scene changes only in the callback, which is handed to the grid-out action.
    exits->HideAction_GridOut([] { BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby); });
}

// Builds the tree in code, then adds the popup component and hands it the children it has to reach
// at run time.
void PopupUI_DailyMusicCoinReset::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_DailyMusicCoinReset",
        [](engine::GameObject& root) {
            using P = PopupLayout;
            using L = ScreenLayout;
            const engine::Vector2 size{1100.0f, 720.0f};
            P::Stretch(root);
            P::Backdrop(root);
            engine::GameObject& group = P::PopupGroup(root, size);
            L::Caption(group, "TextTitle", {0.0f, 290.0f}, {900.0f, 80.0f}, 50, "UI", "DailyResetTitle",
                       L::Title);
            L::Caption(group, "TextInfo", {0.0f, 195.0f}, {960.0f, 110.0f}, 32, "UI", "DailyResetInfo");
            L::Caption(group, "TextCollectTitle", {-200.0f, 100.0f}, {420.0f, 70.0f}, 38, "UI",
                       "DailyCollectTitle", L::Dim, engine::TextAnchor::MiddleRight);
            auto& collect = L::Label(group, "TextCollectNow", {184.0f, 100.0f}, {300.0f, 70.0f}, 48, L::Body,
                                     engine::TextAnchor::MiddleLeft);
            // Two columns: by video, by money.
            engine::GameObject& ads = L::Node(group, "GroupAds", {-250.0f, -100.0f}, {440.0f, 280.0f});
            L::Framed(ads, "ImagePanel", {0.0f, 0.0f}, {440.0f, 280.0f}, L::PanelLight);
            auto& adsButton = L::Button(ads, "ButtonAdsReset", {0.0f, 55.0f}, {360.0f, 100.0f}, L::Music,
                                        "UI", "DailyResetByAds", 38);
            // Awake looks for this component on the button; without it a tap on the switched-off
            // button would give no explanation.
            adsButton.GetGameObject().AddComponent<LockedTapHint>();
            auto& adsTimes = L::Label(ads, "TextAdsTimes", {0.0f, -90.0f}, {400.0f, 60.0f}, 32, L::Body);
            engine::GameObject& money = L::Node(group, "GroupMoney", {250.0f, -100.0f}, {440.0f, 280.0f});
            L::Framed(money, "ImagePanel", {0.0f, 0.0f}, {440.0f, 280.0f}, L::PanelLight);
            auto& moneyButton = L::Button(money, "ButtonMoneyReset", {0.0f, 55.0f}, {360.0f, 100.0f}, L::Shop,
                                          "UI", "DailyResetByMoney", 38);
            moneyButton.GetGameObject().AddComponent<LockedTapHint>();
            // The price row lies between the button and the resets left.
            auto& coin = L::Box(money, "ImageMoney", {-60.0f, -30.0f}, {48.0f, 48.0f}, L::Title);
            L::AtlasSprite(coin, "ItemAtlas", "Item_100000");
            // Measured from the centre, the price spans -5 to -55, under the button's lower edge
            // at 5 and above the top of the count at -75. Moving one of the three means checking
            // the others.
            auto& price = L::Label(money, "TextMoney", {40.0f, -30.0f}, {160.0f, 50.0f}, 34, MoneyEnough);
            auto& moneyTimes =
                L::Label(money, "TextMoneyTimes", {0.0f, -100.0f}, {400.0f, 50.0f}, 32, L::Body);
            auto& close = P::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_DailyMusicCoinReset>();
            popup.TextCollectNow = collect;
            popup.ButtonAdsReset = adsButton;
            popup.TextAdsTimes = adsTimes;
            popup.ButtonMoneyReset = moneyButton;
            popup.TextMoney = price;
            popup.TextMoneyTimes = moneyTimes;
            popup.ButtonX = close;
        });
}
