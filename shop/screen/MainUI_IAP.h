#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "shop/pages/PageIAP_Adventure.h"
#include "shop/pages/PageIAP_Character.h"
#include "shop/pages/PageIAP_Charts.h"
#include "shop/pages/PageIAP_Gem.h"
#include "shop/pages/PageIAP_GiftPack.h"
#include "shop/pages/PageIAP_PlayerHead.h"
#include "shop/pages/PageIAP_Song.h"
#include "widgets/screen/CoveringView.h"
#include "widgets/screen/GroupPageSideArea.h"

// The shop: a currency bar (money, gems, music coins, moonstones; a rise counts up over 0.5 s, a fall
// shows at once), up to seven product pages behind the side tabs (0 gift packs, 1 song packs, 2 gems,
// 3 adventure packs, 4 avatars, 5 characters, 6 charts; the switched-off ones hidden) and the back
// button. Created once per run with all its pages and cards; opened on its start tab or a tab given,
// with the actions to run as it starts to close and once it has closed. It slides in and out as the
// covering views do, but is no full-screen view to the station. While a purchase runs it waits (no
// taps, no back key).
class MainUI_IAP : public CoveringView {
public:
    static constexpr const char* TemplateName = "MainUI_IAP";
    static constexpr float TweenTime = 0.5f;
    static constexpr int TabGiftPack = 0;
    static constexpr int TabSongPack = 1;
    static constexpr int TabGem = 2;
    static constexpr int TabAdventure = 3;
    static constexpr int TabPlayerHead = 4;
    static constexpr int TabCharacter = 5;
    static constexpr int TabCharts = 6;

    int InitPageId = 1;
    int ShowPageId = 1;
    bool enablePlayerHead = true;
    bool enableCharacter = true;
    bool enableGiftPack = false;
    bool enableAdventure = false;
    bool enableCharts = false;
    engine::ObjRef<::PageIAP_Song> PageIAP_Song;
    engine::ObjRef<::PageIAP_GiftPack> PageIAP_GiftPack;
    engine::ObjRef<::PageIAP_Gem> PageIAP_Gem;
    engine::ObjRef<::PageIAP_Adventure> PageIAP_Adventure;
    engine::ObjRef<::PageIAP_PlayerHead> PageIAP_PlayerHead;
    engine::ObjRef<::PageIAP_Character> PageIAP_Character;
    engine::ObjRef<::PageIAP_Charts> PageIAP_Charts;
    engine::ObjRef<engine::ui::Text> TextMoneyCount;
    engine::ObjRef<engine::ui::Text> TextGemCount;
    engine::ObjRef<engine::ui::Text> TextMusicCoinCount;
    engine::ObjRef<engine::ui::Text> TextMoonStoneCount;
    engine::ObjRef<::GroupPageSideArea> GroupPageSideArea;

    int MoneyCount() const { return moneyCount_; }
    void SetMoneyCount(int value);
    int GemCount() const { return gemCount_; }
    void SetGemCount(int value);
    int MusicCoinCount() const { return musicCoinCount_; }
    void SetMusicCoinCount(int value);
    int MoonStoneCount() const { return moonStoneCount_; }
    void SetMoonStoneCount(int value);

    engine::Task<void> Init(UIStation& station) override;
    // Opens on InitPageId; ignored unless hidden.
    void Show(std::function<void()> closeAfterCallback, std::function<void()> closeBeforeCallBack);
    // Opens on tab `Pid`.
    void Show(int Pid, std::function<void()> closeAfterCallback, std::function<void()> closeBeforeCallBack);
    using MainView::Show;
    bool IsFullScreenUI() const override { return false; }
    void ShowAction() override;
    engine::Task<void> Hide_Action() override;
    void EscapeDo() override { ClickBack(); }
    // Closes without running either close action.
    void HideNoCallBack();

    void ClickBack();
    void CheckSongPageOff();
    void PageCheckIsBuy();
    engine::Task<void> PageInit();

    // A card's purchase runs: the screen waits until it ends.
    void BeginPurchase();
    void EndPurchase();
    bool IsPurchasing() const { return purchases_ > 0; }

    // The pages of the tabs in tab order (null for a page the template lacks).
    std::vector<PageIAP*> Pages() const;

    static void RegisterTemplate();

protected:
    void Start() override;
    // The tabs reset to the page opened on.
    void OnEntrance() override;
    // Taps once no purchase runs.
    void OnEntered() override;

private:
    void CountTo(int& shown, int now, std::function<void(int)> set, engine::Tween& running);
    void OnMoneyCountChange();
    void OnGemCountChange();
    void OnMusicCoinCountChange();
    void OnMoonStoneCountChange();
    void OpenOn(int pageId, std::function<void()> closeAfterCallback,
                std::function<void()> closeBeforeCallBack);
    engine::Task<void> RunHide(bool withCallbacks);
    void SwitchOffDisabledTabs();
    void OnTabClicked(int index);

    int moneyCount_ = 0;
    int gemCount_ = 0;
    int musicCoinCount_ = 0;
    int moonStoneCount_ = 0;
    engine::Tween moneyTween_;
    engine::Tween gemTween_;
    engine::Tween musicCoinTween_;
    engine::Tween moonStoneTween_;
    std::vector<engine::ScopedConnection> connections_;
    bool wired_ = false;
    // The entrance ended and no closing started.
    bool settled_ = false;
    int purchases_ = 0;
};
