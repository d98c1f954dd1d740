#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/CoreServices.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "screens/hud/HudSetup.h"
#include "screens/hud/services/HudServices.h"
#include "screens/profile/ProfileSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/lobby/LobbyFakes.h"
#include "widgets/MessageManager.h"

namespace screens_test {

// The island as the heads-up screens see it: its status and every call, in order.
class RecordingIsland : public IHudIsland {
public:
    std::vector<std::string> calls;
    bool idle = true;
    void MainGameWait() override {
        idle = false;
        calls.push_back("wait");
    }
    void MainGameShow() override {
        idle = true;
        calls.push_back("show");
    }
    bool IsIdle() const override { return idle; }
    void HideUI() override { calls.push_back("hide ui"); }
    void ForceBackToLobby() override { calls.push_back("lobby"); }
};

class RecordingLoading : public ILoadingPopup {
public:
    int shown = 0;
    int hidden = 0;
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
};

// The achievement slot: each claim recorded, answered with the set result.
class RecordingAchievements : public IAchievementManager, public IAchievementManager_Getter {
public:
    struct Claim {
        std::string id;
        int progress;  // -1 for a claim that is not a Singer one
        bool repeat;
    };
    std::vector<Claim> claims;
    ServerAPIResult result = ServerAPIResult::Success();
    // Set: each claim waits for it before it is answered (a reply still on its way).
    std::shared_ptr<engine::TaskCompletionSource<bool>> reply;

    ::IAchievementManager_Getter& IAchievementManager_Getter() override { return *this; }
    PlayerMissionRewardData& GetPlayerMissionRewardData(const std::string& id) override {
        return SaveDataSystem::Instance().Get_PlayerMissionRewardData(id);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    engine::Task<ServerAPIResult> GetReward(std::string id, bool isRepeatApi) override {
        claims.push_back({id, -1, isRepeatApi});
        if (std::shared_ptr<engine::TaskCompletionSource<bool>> waited = reply)
            co_await waited->Task();
        co_return Apply(id);
    }
    engine::Task<ServerAPIResult> GetReward_Singer(std::string id, int progress, bool isRepeatApi) override {
        claims.push_back({id, progress, isRepeatApi});
        co_return Apply(id);
    }

private:
    ServerAPIResult Apply(const std::string& id) {
        if (result.IsSuccess) {
            SaveDataSystem::Instance().Get_PlayerMissionRewardData(id).RewardState =
                PlayerMissionRewardData::RewardState_GetReward;
            PlayerMissionEvents::OnPlayerMissionRewardStateChange().Invoke(id);
        }
        return result;
    }
};

// The screens fixture with the heads-up screens, the profile, a recording island, loading popup and
// achievement slot.
// The character sheets are the character screens', which the heads-up tests do not compose: a button
// that opens one shows the content notice.
class NoticeHudPopups final : public IHudPopups {
public:
    void ShowCharacter(std::function<void()> closeCallback) override {
        MessageManager::Error_NotOpenContent(std::move(closeCallback));
    }
    void ShowCharacterWorkState(std::function<void()> closeCallback) override {
        MessageManager::Error_NotOpenContent(std::move(closeCallback));
    }
};

class HudFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        net_test::RegisterEveryGameApiFactory();
        ProfileSetup::Register();
        HudSetup::Register();
        HudServices::SetIsland(island);
        HudServices::SetPopups(std::make_shared<NoticeHudPopups>());
        CoreServices::SetLoadingPopup(loading);
        APIManager::Factories().AchievementManager.local = [this] {
            return std::static_pointer_cast<IAchievementManager>(achievements);
        };
        APIManager::ChooseAPI(false);
        ScreenWidgetServices::SetFailures(failures);
    }

    // A mission's reward state, set in the save and announced.
    static void SetState(const std::string& id, int state) {
        PlayerMissionRewardData& data = SaveDataSystem::Instance().Get_PlayerMissionRewardData(id);
        data.RewardState = state;
        PlayerMissionEvents::OnPlayerMissionRewardStateChange().Invoke(id);
    }

    std::shared_ptr<RecordingIsland> island = std::make_shared<RecordingIsland>();
    std::shared_ptr<RecordingLoading> loading = std::make_shared<RecordingLoading>();
    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
    std::shared_ptr<RecordingFailures> failures = std::make_shared<RecordingFailures>();
};

}  // namespace screens_test
