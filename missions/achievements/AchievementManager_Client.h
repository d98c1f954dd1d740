#pragma once

#include <memory>

#include "core/gameapi/IAchievementManager.h"
#include "data/save/getters/AchievementManager_Getter_Client.h"

// Player-mission rewards on the device: the rules of AchievementRules on the live save, then the
// reward popup; the song counters are computed again, as after a server claim. A Singer claim writes
// the row's counter first (the larger value is kept).
class AchievementManager_Client : public IAchievementManager {
public:
    explicit AchievementManager_Client(std::shared_ptr<AchievementManager_Getter_Client> getter)
        : getter_(std::move(getter)) {}

    ::IAchievementManager_Getter& IAchievementManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> GetReward(std::string achievementID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> GetReward_Singer(std::string achievementID, int progress,
                                                   bool isRepeatApi) override;

    // The reward popup with one stack (nothing without a UI station).
    static engine::Task<void> ShowStack(ItemValueStateData stack);

private:
    std::shared_ptr<AchievementManager_Getter_Client> getter_;
};
