#pragma once

#include <memory>
#include <string>

#include "account/page/IAccountPageServices.h"
#include "missions/achievements/SocialManager.h"

// The account page's services with the platform's leaderboard and achievement screens opened by the
// missions' SocialManager; the avatar and the clipboard go to what served them before.
class MissionAccountPageServices final : public IAccountPageServices {
public:
    MissionAccountPageServices(std::shared_ptr<IAccountPageServices> others,
                               std::shared_ptr<SocialManager> social)
        : others_(std::move(others)), social_(std::move(social)) {}

    engine::Task<int> ChoosePlayerHead(int currentHeadId) override {
        return others_->ChoosePlayerHead(currentHeadId);
    }
    engine::Task<ServerAPIResult> SetPlayerHead(int headId, bool isRepeatApi) override {
        return others_->SetPlayerHead(headId, isRepeatApi);
    }
    void ShowLeaderboardUI() override { social_->ShowLeaderboardUI(); }
    void ShowAchievementsUI() override { social_->ShowAchievementsUI(); }
    bool SetClipboardText(const std::string& text) override { return others_->SetClipboardText(text); }

private:
    std::shared_ptr<IAccountPageServices> others_;
    std::shared_ptr<SocialManager> social_;
};
