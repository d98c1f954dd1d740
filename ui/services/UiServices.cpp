#include "ui/services/UiServices.h"

#include <utility>

#include "core/scenes/BRIMSceneManager.h"
#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"

namespace {

class DefaultMessages final : public IMessageCatalogue {
public:
    engine::Task<void> Error_PoorConnection(std::function<void()> /*onClose*/) override {
        LogDefaultService("MessageManager.Error_PoorConnection");
        co_return;
    }
    void GameUpdateInfo(std::function<void()> onClose) override {
        LogDefaultService("MessageManager.GameUpdateInfo");
        if (onClose)
            onClose();
    }
};

class DefaultAccountLoginPopup final : public IAccountLoginPopup {
public:
    // Without the account subsystem there is nothing to sign in with: the popup counts as dismissed.
    void Show(AccountCallback /*accountCallback*/, std::function<void()> cancel) override {
        LogDefaultService("PopupUI_AccountLogin.Show");
        if (cancel)
            cancel();
    }
};

class DefaultPlayerInfoManager final : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter_; }
    engine::Task<ServerAPIResult> SetNickName(std::string /*nickName*/, bool /*isRepeatApi*/) override {
        LogDefaultService("PlayerInfoManager.SetNickName");
        co_return ServerAPIResult::Success();
    }

private:
    PlayerInfoManager_Getter_Client getter_;
};

class DefaultItemCounts final : public IItemCounts {
public:
    int MoneyCount() override { return Count(100000); }
    int MusicCoinCount() override { return Count(100004); }
    int TotalGemCount() override { return Count(100001) + Count(100002); }

private:
    static int Count(int id) { return SaveDataSystem::Instance().Get_ItemValueStateData(id).Cnt; }
};

class DefaultLobbyServices final : public ILobbyServices {
public:
    void CharacterStaminaInit() override { LogDefaultService("CharacterStaminaSystem.Init"); }
    void PlayerMissionInit() override { LogDefaultService("PlayerMissionManager.Init"); }
    void ReportProgress_StoryClear() override {
        LogDefaultService("SocialManager.ReportProgress_StoryClear");
    }
};

// Until the island registers its own: the data fetched again and the switch to the lobby.
class DefaultIslandExit final : public IIslandExit {
public:
    void ForceBackToLobby() override {
        LogDefaultService("MainGameSystem.ForceBackToLobby");
        LocalSaveDataSystem::IsNeedReFetchData = true;
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
    }
};

struct Slots {
    std::shared_ptr<IMessageCatalogue> messages;
    std::shared_ptr<IAccountLoginPopup> accountLoginPopup;
    std::shared_ptr<IPlayerInfoManager> playerInfoManager;
    std::shared_ptr<IItemCounts> itemCounts;
    std::shared_ptr<ILobbyServices> lobbyServices;
    std::shared_ptr<IIslandExit> islandExit;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IMessageCatalogue> UiServices::Messages() {
    return SlotOrDefault<DefaultMessages>(Registry().messages);
}
void UiServices::SetMessages(std::shared_ptr<IMessageCatalogue> service) {
    Registry().messages = std::move(service);
}

std::shared_ptr<IAccountLoginPopup> UiServices::AccountLoginPopup() {
    return SlotOrDefault<DefaultAccountLoginPopup>(Registry().accountLoginPopup);
}
void UiServices::SetAccountLoginPopup(std::shared_ptr<IAccountLoginPopup> service) {
    Registry().accountLoginPopup = std::move(service);
}

std::shared_ptr<IPlayerInfoManager> UiServices::PlayerInfoManager() {
    return SlotOrDefault<DefaultPlayerInfoManager>(Registry().playerInfoManager);
}
void UiServices::SetPlayerInfoManager(std::shared_ptr<IPlayerInfoManager> service) {
    Registry().playerInfoManager = std::move(service);
}

std::shared_ptr<IItemCounts> UiServices::ItemCounts() {
    return SlotOrDefault<DefaultItemCounts>(Registry().itemCounts);
}
void UiServices::SetItemCounts(std::shared_ptr<IItemCounts> service) {
    Registry().itemCounts = std::move(service);
}

std::shared_ptr<ILobbyServices> UiServices::LobbyServices() {
    return SlotOrDefault<DefaultLobbyServices>(Registry().lobbyServices);
}
void UiServices::SetLobbyServices(std::shared_ptr<ILobbyServices> service) {
    Registry().lobbyServices = std::move(service);
}

std::shared_ptr<IIslandExit> UiServices::IslandExit() {
    return SlotOrDefault<DefaultIslandExit>(Registry().islandExit);
}
void UiServices::SetIslandExit(std::shared_ptr<IIslandExit> service) {
    Registry().islandExit = std::move(service);
}

void UiServices::ResetToDefaults() {
    Registry() = Slots{};
}
