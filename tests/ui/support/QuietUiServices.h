#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scenes/BRIMSceneManager.h"
#include "data/profile/FlowProfileService.h"
#include "data/profile/FlowTablesService.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "ui/services/UiServices.h"

namespace ui_test {

// The services of the subsystems above the UI framework, as a test that does not compose them needs
// them: each does the least and closes what it would show at once; the profile and tables are the
// data layer's own.

class ClosingMessages final : public IMessageCatalogue {
public:
    void DataTransmissionFailed(std::function<void(int)> onChoice) override {
        if (onChoice)
            onChoice(0);
    }
    void ConflictRequest(Action onClose) override {
        if (onClose)
            onClose();
    }
    engine::Task<void> PoorConnection(Action) override { co_return; }
    engine::Task<void> CallFailed(int, Action) override { co_return; }
    void GameUpdateInfo(Action onClose) override {
        if (onClose)
            onClose();
    }
    void Notice(const std::string&, const std::string&, Action onClose) override {
        if (onClose)
            onClose();
    }
};

// Nothing to sign in with: the popup counts as dismissed.
class DismissedAccountLogin final : public IAccountLoginPopup {
public:
    void Show(AccountCallback, std::function<void()> cancel) override {
        if (cancel)
            cancel();
    }
};

// The save's player information; a new nickname is taken without being stored.
class SavePlayerInfo final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> SetNickName(std::string, bool) override {
        co_return ServerAPIResult::Success();
    }

private:
    PlayerInfoManager_Getter_Client getter_;
};

// The account-wide counts of the live save.
class SaveItemCounts final : public IItemCounts {
public:
    int MoneyCount() override { return Count(100000); }
    int MusicCoinCount() override { return Count(100004); }
    int TotalGemCount() override { return Count(100001) + Count(100002); }

private:
    static int Count(int id) { return SaveDataSystem::Instance().Get_ItemValueStateData(id).Cnt; }
};

class QuietLobbyServices final : public ILobbyServices {
public:
    void CharacterStaminaInit() override {}
    void PlayerMissionInit() override {}
    void ReportProgress_StoryClear() override {}
};

// The data fetched again and the switch to the lobby.
class LobbyIslandExit final : public IIslandExit {
public:
    void ForceBackToLobby() override {
        LocalSaveDataSystem::IsNeedReFetchData = true;
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
    }
};

// Fills every slot of UiServices with the services above.
inline void FillUiServices() {
    UiServices::SetMessages(std::make_shared<ClosingMessages>());
    UiServices::SetAccountLoginPopup(std::make_shared<DismissedAccountLogin>());
    UiServices::SetPlayerInfoManager(std::make_shared<SavePlayerInfo>());
    UiServices::SetItemCounts(std::make_shared<SaveItemCounts>());
    UiServices::SetLobbyServices(std::make_shared<QuietLobbyServices>());
    UiServices::SetIslandExit(std::make_shared<LobbyIslandExit>());
    UiServices::SetProfile(std::make_shared<FlowProfileService>());
    UiServices::SetTables(std::make_shared<FlowTablesService>());
}

}  // namespace ui_test
