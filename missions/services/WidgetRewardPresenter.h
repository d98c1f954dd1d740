#pragma once

#include "missions/services/MissionRewardPopup.h"

// The common widgets' reward popups; without a UI station nothing is shown and `close` runs at once.
class WidgetRewardPresenter final : public IMissionRewardPresenter {
public:
    engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission,
                                        const CharacterAddExpResult& expResult,
                                        std::function<void()> close) override;
    engine::Task<void> ShowFestival(int festivalID, const MissionValueStateData& mission,
                                    const CharacterAddExpResult& expResult,
                                    std::function<void()> close) override;
    engine::Task<void> ShowRewardStack(ItemValueStateData stack, std::function<void()> close) override;
    engine::Task<void> ShowUnlock(ItemValueStateData entry, std::function<void()> close) override;
};
