#pragma once

#include <functional>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// Sets today's collected music coins back to 0 so that songs pay again today, by a rewarded video or
// by 3000 money, each way a few times a day once 50 coins were collected. Past a limit the reset is
// refused with a message and the popup stays open.
class PopupUI_DailyMusicCoinReset : public PopupUIBase {
public:
    static constexpr const char* Format_CollectNow = "{0}/{1}";
    static constexpr const char* Format_CollectNowFull = "<color=#00FF00>{0}</color>/{1}";
    static constexpr const char* AdsLimitWarning = "每日重置音遊貨幣廣告收看次數已達上限";
    static constexpr const char* MoneyLimitWarning = "每日重置音遊貨幣使用金錢次數已達上限";
    static constexpr engine::Color MoneyEnough{1.0f, 1.0f, 1.0f, 1.0f};
    // A red light enough to read on the dark panel.
    static constexpr engine::Color MoneyShort{1.0f, 0.42f, 0.42f, 1.0f};

    engine::ObjRef<engine::ui::Text> TextCollectNow;
    engine::ObjRef<engine::ui::Button> ButtonAdsReset;
    engine::ObjRef<engine::ui::Text> TextAdsTimes;
    engine::ObjRef<engine::ui::Button> ButtonMoneyReset;
    engine::ObjRef<engine::ui::Text> TextMoney;
    engine::ObjRef<engine::ui::Text> TextMoneyTimes;
    engine::ObjRef<engine::ui::Button> ButtonX;
    bool ResetEnable = false;

    engine::Task<void> Init(UIStation& station) override;
    // Opens; `resetCallBack` runs when it closes.
    void Show(std::function<void()> resetCallBack);
    using PopupUIBase::Show;

    void ClickX();
    void ClickAdsReset();
    void ClickMoneyReset();
    // A tap on a reset button that is off: why (not enough collected today, or none left).
    void ClickLocked();
    engine::Task<void> DoResetDailyMusicCoin_Ads(bool isRepeatApi);
    engine::Task<void> DoResetDailyMusicCoin_Money(bool isRepeatApi);
    // Giving up after a failure: the save is marked for a fetch, every popup closes without its
    // callback and the player goes back to the lobby (from the island through the island's own exit).
    void LeaveScene();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupCollectNow();
    void SetupTimes();
    void OnMoneyCountChange(int money);
    engine::Task<void> FinishReset(ServerAPIResult result, bool byAds);

    std::vector<engine::ScopedConnection> clicks_;
    engine::ScopedConnection moneyChange_;
};
