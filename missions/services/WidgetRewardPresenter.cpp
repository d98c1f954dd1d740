/*
 * Opens the reward popups as coroutines. The mission, festival and stack methods wait for their
 * popup, then hand it the data and the close callback. If they get null they show nothing and do
 * not run close themselves, as the popup call was already given it. ShowUnlock instead learns from
 * a bool whether its popup was shown.
 */
#include "missions/services/WidgetRewardPresenter.h"

#include <utility>

#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/RewardUnlockPopup.h"

namespace {

engine::Task<PopupUI_RewardMissionFinish*> RewardPopup(const std::function<void()>& close) {
    return UIStation::CallPopupIfStation<PopupUI_RewardMissionFinish>(close);
}

}  // namespace

engine::Task<void> WidgetRewardPresenter::ShowMissionPoint(const MissionValueStateData& mission,
                                                           const CharacterAddExpResult& expResult,
                                                           std::function<void()> close) {
    // The parameters are references, and the caller's objects may be gone once the popup has
    // arrived, so both are copied into the coroutine before it suspends.
    const MissionValueStateData record = mission;
    const CharacterAddExpResult exp = expResult;
    PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
    if (popup != nullptr)
        popup->Show_MissionPoint(record, exp, std::move(close));
}

engine::Task<void> WidgetRewardPresenter::ShowFestival(int festivalID, const MissionValueStateData& mission,
                                                       const CharacterAddExpResult& expResult,
                                                       std::function<void()> close) {
    const MissionValueStateData record = mission;
    const CharacterAddExpResult exp = expResult;
    PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
    if (popup != nullptr)
        popup->Show_Festival(festivalID, exp, record, std::move(close));
}

engine::Task<void> WidgetRewardPresenter::ShowRewardStack(ItemValueStateData stack,
                                                          std::function<void()> close) {
    PopupUI_Reward* popup = co_await UIStation::CallPopupIfStation<PopupUI_Reward>(close);
    if (popup != nullptr)
        popup->ShowReward(stack, std::move(close));
}

engine::Task<void> WidgetRewardPresenter::ShowUnlock(ItemValueStateData entry, std::function<void()> close) {
    // close is moved into the call below, so a copy is kept for a false result. The copy is tested
    // before use because calling an empty std::function throws.
    std::function<void()> closed = close;
    if (!co_await RewardUnlockPopup::Show(entry, std::move(close)) && closed)
        closed();
}
