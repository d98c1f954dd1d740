#include "story/operations/ExtraRewardInfo.h"

#include <functional>

#include "core/sound/SoundManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "story/operations/StoryPopups.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/RewardUnlockPopup.h"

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
        if (RewardUnlockPopup::IsUnlock(first.ID)) {
            co_await engine::Delay(PopupDelayMilliseconds);
            SoundManager::Instance().PlaySound(eSound::RewardGem);
            if (co_await RewardUnlockPopup::Show(first, next))
                co_return;
            continue;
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
