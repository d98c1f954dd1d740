/*
 * Runs the shop screen from set-up to close. Init prepares the tabs, the balance listeners and the
 * pages; OpenOn stores the page and the close actions and starts the entrance; RunHide slides the
 * screen out. The back button and the tab reaction work only in the Show status, and purchases_
 * and settled_ together decide when a waiting screen may return to it. Balance events go through
 * CountTo, which starts from the count last written to the label.
 */
#include "shop/screen/MainUI_IAP.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "player/items/ItemManager.h"
#include "ui/analytics/AnalyticsManager.h"

namespace {

void SetCount(engine::ui::Text* text, int value) {
    if (text != nullptr)
        text->SetText(std::to_string(value));
}

}  // namespace

// Stores the number along with the label, so moneyCount_ follows each step of a running count and
// the next change starts from what the player sees. The number is kept even when the label is
// missing.
void MainUI_IAP::SetMoneyCount(int value) {
    moneyCount_ = value;
    SetCount(TextMoneyCount.Get(), value);
}
void MainUI_IAP::SetGemCount(int value) {
    gemCount_ = value;
    SetCount(TextGemCount.Get(), value);
}
void MainUI_IAP::SetMusicCoinCount(int value) {
    musicCoinCount_ = value;
    SetCount(TextMusicCoinCount.Get(), value);
}
void MainUI_IAP::SetMoonStoneCount(int value) {
    moonStoneCount_ = value;
    SetCount(TextMoonStoneCount.Get(), value);
}

std::vector<PageIAP*> MainUI_IAP::Pages() const {
    return {PageIAP_GiftPack.Get(),   PageIAP_Song.Get(),      PageIAP_Gem.Get(),   PageIAP_Adventure.Get(),
            PageIAP_PlayerHead.Get(), PageIAP_Character.Get(), PageIAP_Charts.Get()};
}

engine::Task<void> MainUI_IAP::Init(UIStation& station) {
    co_await MainView::Init(station);
    if (GroupPageSideArea) {
        GroupPageSideArea->PageSideInit();
        GroupPageSideArea->TabClicked = [this](int index) { OnTabClicked(index); };
    }
    // Start may run more than once; wired_ keeps a second run from connecting the back button
    // again, which would make one tap call ClickBack twice.
    Start();
    // The amounts the events carry are ignored: each handler reads the balance anew from
    // ItemManager, so the count always heads for the current total.
    connections_.push_back(
        ItemManager::OnMoneyCountChange().Connect([this](int) { OnMoneyCountChange(); }, Lifetime()));
    SetMoneyCount(ItemManager::MoneyCount());
    connections_.push_back(
        ItemManager::OnGemCountChange().Connect([this](int, int) { OnGemCountChange(); }, Lifetime()));
    SetGemCount(ItemManager::TotalGemCount());
    connections_.push_back(
        ItemManager::OnMusicCoinChange().Connect([this](int) { OnMusicCoinCountChange(); }, Lifetime()));
    SetMusicCoinCount(ItemManager::MusicCoinCount());
    connections_.push_back(
        ItemManager::OnMoonStoneChange().Connect([this](int) { OnMoonStoneCountChange(); }, Lifetime()));
    SetMoonStoneCount(ItemManager::MoonStoneCount());
    co_await PageInit();
}

void MainUI_IAP::Start() {
    if (wired_)
        return;
    wired_ = true;
    if (GroupPageSideArea && GroupPageSideArea->ButtonBack)
        connections_.push_back(
            GroupPageSideArea->ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime()));
    SwitchOffDisabledTabs();
}

// A closed tab must not be the one the shop opens on, so closing the gift tab (0) also moves
// InitPageId to the song tab (1). Without a tab bar this returns early, and PageInit makes the
// same move.
void MainUI_IAP::SwitchOffDisabledTabs() {
    if (!GroupPageSideArea)
        return;
    if (!enableGiftPack) {
        GroupPageSideArea->ClosePageOption(TabGiftPack);
        InitPageId = TabSongPack;
    }
    if (!enableAdventure)
        GroupPageSideArea->ClosePageOption(TabAdventure);
    if (!enablePlayerHead)
        GroupPageSideArea->ClosePageOption(TabPlayerHead);
    if (!enableCharacter)
        GroupPageSideArea->ClosePageOption(TabCharacter);
    if (!enableCharts)
        GroupPageSideArea->ClosePageOption(TabCharts);
}

void MainUI_IAP::OnTabClicked(int index) {
    // The bar selects the tab whatever the status; the shop's own reaction only while shown.
    if (GroupPageSideArea)
        GroupPageSideArea->OnPageOption(index);
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Looks at whether the song page is still active, so it has to follow OnPageOption, which is
    // told of the new tab first.
    CheckSongPageOff();
}

// The pages load one after another, each awaited before the next starts. Song packs and gems have
// no switch; a page that is switched off is not initialised here, which is why other calls to such
// pages test the same flag.
engine::Task<void> MainUI_IAP::PageInit() {
    if (PageIAP_Song)
        co_await PageIAP_Song->Init();
    if (PageIAP_Gem)
        co_await PageIAP_Gem->Init();
    if (enableGiftPack && PageIAP_GiftPack)
        co_await PageIAP_GiftPack->Init();
    else if (!enableGiftPack)
        InitPageId = TabSongPack;
    if (enableAdventure && PageIAP_Adventure)
        co_await PageIAP_Adventure->Init();
    if (enablePlayerHead && PageIAP_PlayerHead)
        co_await PageIAP_PlayerHead->Init();
    if (enableCharacter && PageIAP_Character)
        co_await PageIAP_Character->Init();
    if (enableCharts && PageIAP_Charts)
        co_await PageIAP_Charts->Init();
}

void MainUI_IAP::PageCheckIsBuy() {
    if (PageIAP_Song)
        PageIAP_Song->PageCheckIsBuy();
    if (enablePlayerHead && PageIAP_PlayerHead)
        PageIAP_PlayerHead->PageCheckIsBuy();
    if (enableCharacter && PageIAP_Character)
        PageIAP_Character->PageCheckIsBuy();
    if (enableCharts && PageIAP_Charts)
        PageIAP_Charts->PageCheckIsBuy();
}

void MainUI_IAP::CheckSongPageOff() {
    if (PageIAP_Song && !PageIAP_Song->GetGameObject().ActiveInHierarchy())
        PageIAP_Song->ForceOffAll();
}

void MainUI_IAP::Show(std::function<void()> closeAfterCallback, std::function<void()> closeBeforeCallBack) {
    OpenOn(InitPageId, std::move(closeAfterCallback), std::move(closeBeforeCallBack));
}

void MainUI_IAP::Show(int Pid, std::function<void()> closeAfterCallback,
                      std::function<void()> closeBeforeCallBack) {
    OpenOn(Pid, std::move(closeAfterCallback), std::move(closeBeforeCallBack));
}

void MainUI_IAP::ShowAction() {
    // Opened by its template name: the close actions set on it stay.
    OpenOn(InitPageId, CloseAfterEvent, CloseBeforeEvent);
}

// The actions are taken by value, so ShowAction can hand in the stored members themselves: the
// copies exist before the members are overwritten. If the screen is not hidden the whole call is
// dropped, its actions included.
void MainUI_IAP::OpenOn(int pageId, std::function<void()> closeAfterCallback,
                        std::function<void()> closeBeforeCallBack) {
    if (!IsHide())
        return;
    SetMoneyCount(ItemManager::MoneyCount());
    SetGemCount(ItemManager::TotalGemCount());
    SetMusicCoinCount(ItemManager::MusicCoinCount());
    CloseBeforeEvent = std::move(closeBeforeCallBack);
    CloseAfterEvent = std::move(closeAfterCallback);
    PageCheckIsBuy();
    AnalyticsManager::AnalyticsInProcess("Store");
    // Stored before the opening starts, because OnEntrance reads it to choose the tab.
    ShowPageId = pageId;
    MainUIBase::Show();
    show_Action();
}

void MainUI_IAP::OnEntrance() {
    if (GroupPageSideArea)
        GroupPageSideArea->PageSideReset(ShowPageId);
}

// A purchase begun while the screen was still sliding in did not change the status then, so the
// count is checked here and the screen starts out waiting.
void MainUI_IAP::OnEntered() {
    settled_ = true;
    SetStatus(purchases_ > 0 ? status::wait : status::Show);
}

void MainUI_IAP::ClickBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}

engine::Task<void> MainUI_IAP::Hide_Action() {
    co_await RunHide(true);
}

void MainUI_IAP::HideNoCallBack() {
    if (IsHide())
        return;
    engine::RunOwned(Lifetime(), [this] { return RunHide(false); }).Forget();
}

// The song page is forced off first, and settled_ falls before the slide, so a purchase that ends
// during the slide cannot put the closing screen back to Show.
engine::Task<void> MainUI_IAP::RunHide(bool withCallbacks) {
    if (PageIAP_Song)
        PageIAP_Song->ForceOffAll();
    settled_ = false;
    co_await SlideOut(withCallbacks);
    // ShowAction reuses the stored actions, so a close without callbacks clears them; otherwise
    // they would run at the end of a later opening.
    if (!withCallbacks) {
        CloseAfterEvent = nullptr;
        CloseBeforeEvent = nullptr;
    }
    MainView::Hide();
}

// Purchases are counted rather than flagged, so overlapping ones keep the screen waiting until the
// last has ended.
void MainUI_IAP::BeginPurchase() {
    ++purchases_;
    if (IsShow())
        SetStatus(status::wait);
}

// With two purchases running, the first end takes the count from 2 to 1 and the screen keeps
// waiting; the second takes it to 0 and taps return. An extra call leaves the count at 0. The
// settled_ test leaves a wait during the entrance or the closing alone.
void MainUI_IAP::EndPurchase() {
    if (purchases_ > 0)
        --purchases_;
    if (purchases_ == 0 && IsWait() && settled_)
        SetStatus(status::Show);
}

// The old count is stopped first, or it would go on writing towards its outdated total. Example: a
// rise from 100 to 180 has reached 130 when the balance becomes 150, so the new count runs from
// 130 to 150. Had the balance become 120, it would be shown at once.
void MainUI_IAP::CountTo(int& shown, int now, std::function<void(int)> set, engine::Tween& running) {
    running.Kill();
    if (shown >= now) {
        set(now);
        return;
    }
    running = engine::Tween::Count(shown, now, TweenTime, std::move(set)).SetTarget(Lifetime());
}

void MainUI_IAP::OnMoneyCountChange() {
    CountTo(
        moneyCount_, ItemManager::MoneyCount(), [this](int value) { SetMoneyCount(value); }, moneyTween_);
}
void MainUI_IAP::OnGemCountChange() {
    CountTo(
        gemCount_, ItemManager::TotalGemCount(), [this](int value) { SetGemCount(value); }, gemTween_);
}
void MainUI_IAP::OnMusicCoinCountChange() {
    CountTo(
        musicCoinCount_, ItemManager::MusicCoinCount(), [this](int value) { SetMusicCoinCount(value); },
        musicCoinTween_);
}
void MainUI_IAP::OnMoonStoneCountChange() {
    CountTo(
        moonStoneCount_, ItemManager::MoonStoneCount(), [this](int value) { SetMoonStoneCount(value); },
        moonStoneTween_);
}
