/*
 * Shows waiting rewards as a chain of popups, one at a time. ShowExtraRewardInfo starts ShowNext,
 * which takes entries until one opens a popup and then ends; that popup's close callback restarts
 * the chain. showing_ stays true between the two, and static counters sum up the chains and
 * opening entries of all instances.
 */
#include "story/operations/ExtraRewardInfo.h"

#include <algorithm>
#include <functional>

#include "core/sound/SoundManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "story/operations/StoryPopups.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/RewardUnlockPopup.h"

namespace {

int& ChainsShowing() {
    static int chains = 0;
    return chains;
}

int& EntriesOpening() {
    static int entries = 0;
    return entries;
}

}  // namespace

ExtraRewardInfo::Opening::Opening() {
    ++EntriesOpening();
}

ExtraRewardInfo::Opening::~Opening() {
    int& entries = EntriesOpening();
    entries = std::max(entries - 1, 0);
}

bool ExtraRewardInfo::AnyOpening() {
    return EntriesOpening() > 0;
}

ExtraRewardInfo::~ExtraRewardInfo() {
    SetShowing(false);
}

bool ExtraRewardInfo::AnyShowing() {
    return ChainsShowing() > 0;
}

// Counts a change of state only, so repeated calls, the destructor's included, cannot count one
// chain twice.
void ExtraRewardInfo::SetShowing(bool showing) {
    if (showing == showing_)
        return;
    showing_ = showing;
    int& chains = ChainsShowing();
    chains = showing ? chains + 1 : std::max(chains - 1, 0);
}

void ExtraRewardInfo::ShowExtraRewardInfo() {
    if (showing_)
        return;
    SetShowing(true);
    engine::RunOwned(lifetime_.Ref(), [this] { return ShowNext(); }).Forget();
}

engine::Task<void> ExtraRewardInfo::ShowNext() {
    engine::LifetimeRef alive = lifetime_.Ref();
    std::function<void()> next = [this, alive] {
        if (!alive)
            return;
        // The flag has to drop first, or ShowExtraRewardInfo would return at once and the chain
        // would stop.
        SetShowing(false);
        ShowExtraRewardInfo();
    };
    while (!TempExtraRewardList.empty()) {
        // The entry is copied and removed before any await, since Replace may swap the list
        // meanwhile.
        const ItemValueStateData first = TempExtraRewardList.front();
        TempExtraRewardList.erase(TempExtraRewardList.begin());
        const Opening opening;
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
    SetShowing(false);
}
