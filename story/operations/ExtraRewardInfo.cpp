#include "story/operations/ExtraRewardInfo.h"

#include <functional>

#include "core/sound/SoundManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/items/EtcItemManager.h"
#include "story/operations/StoryPopups.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSong.h"

namespace {

// The chart's difficulty of chart rewards 5 to 8 (N, H, M, SP).
int ChartDifficulty(int rewardID) {
    return rewardID - EtcItemManager::ID_SongSheet_N + 2;
}

}  // namespace

void ExtraRewardInfo::ShowExtraRewardInfo() {
    if (showing_)
        return;
    showing_ = true;
    engine::RunOwned(lifetime_.Ref(), [this] { return ShowNext(); }).Forget();
}

engine::Task<void> ExtraRewardInfo::ShowNext() {
    engine::LifetimeRef alive = lifetime_.Ref();
    std::function<void()> next = [this, alive] {
        if (!alive)
            return;
        showing_ = false;
        ShowExtraRewardInfo();
    };
    while (!TempExtraRewardList.empty()) {
        const ItemValueStateData first = TempExtraRewardList.front();
        TempExtraRewardList.erase(TempExtraRewardList.begin());
        const bool unlock = first.ID >= EtcItemManager::ID_Song && first.ID <= EtcItemManager::ID_Character;
        if (unlock) {
            co_await engine::Delay(PopupDelayMilliseconds);
            SoundManager::Instance().PlaySound(eSound::RewardGem);
            if (first.ID == EtcItemManager::ID_Character) {
                engine::Task<PopupUI_RewardCharacter*> called = StoryPopups::Call<PopupUI_RewardCharacter>();
                if (PopupUI_RewardCharacter* popup = co_await std::move(called)) {
                    popup->Show(first.Cnt, next);
                    co_return;
                }
                continue;
            }
            engine::Task<PopupUI_RewardSong*> called = StoryPopups::Call<PopupUI_RewardSong>();
            PopupUI_RewardSong* popup = co_await std::move(called);
            if (popup == nullptr)
                continue;
            if (first.ID == EtcItemManager::ID_Song)
                popup->ShowSongUnlock(first.Cnt, next);
            else
                popup->ShowChartUnlock(first.Cnt, ChartDifficulty(first.ID), next);
            co_return;
        }
        if (first.ID >= FirstItemID) {
            engine::Task<PopupUI_Reward*> called = StoryPopups::Call<PopupUI_Reward>();
            if (PopupUI_Reward* popup = co_await std::move(called)) {
                popup->ShowReward(first, next);
                co_return;
            }
        }
        // No popup of its own: the next entry.
    }
    showing_ = false;
}
