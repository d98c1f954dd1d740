#include "net/api/APIManager.h"

#include <chrono>
#include <cmath>

#include "core/base/SingletonReset.h"
#include "core/services/defaults/DefaultAccountManager.h"
#include "core/services/defaults/DefaultBaseManager.h"
#include "core/settings/BaseSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"
#include "data/sync/TableSyncManagers.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "net/api/RequestTokenBook.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/api/UnavailableManagers.h"
#include "net/api/UnavailableMissionManagers.h"
#include "net/managers/SaveFetchManager_Server.h"
#include "net/wire/ReplyValidation.h"
#include "ui/services/UiServices.h"

namespace {

struct State {
    GameAPI api;
    GameApiFactories factories;
    RequestTokenBook tokens;
};

State& TheState() {
    static State state;
    static const bool registered = [] {
        SingletonReset::Register([] { APIManager::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

const char* ServerPathName(BaseSetting::eServerPath path) {
    switch (path) {
        case BaseSetting::eServerPath::release1:
            return "release1";
        case BaseSetting::eServerPath::release2:
            return "release2";
        case BaseSetting::eServerPath::test:
            return "test";
    }
    return "release1";
}

const ServerEndpointSetting::Endpoint& ChosenEndpoint() {
    if (const auto& override = ServerEndpointSetting::Override())
        return *override;
    return ServerEndpointSetting::Instance().For(BaseSetting::Instance().ServerPath());
}

// The slot's manager: its factory's when it has one, otherwise the fallback.
template <class Interface, class Fallback>
std::shared_ptr<Interface> Make(const SlotFactories<Interface>& factories, bool server,
                                const std::string& url, int port, Fallback fallback) {
    std::shared_ptr<Interface> made;
    if (server && factories.server)
        made = factories.server(url, port);
    else if (!server && factories.local)
        made = factories.local();
    return made ? made : fallback();
}

// The island base's slots stay empty until island/base registers its managers.
template <class Interface>
std::shared_ptr<Interface> Island(const SlotFactories<Interface>& factories, bool server,
                                  const std::string& url, int port) {
    return Make(factories, server, url, port, [] { return std::shared_ptr<Interface>(); });
}

}  // namespace

GameAPI APIManager::GameAPI() {
    return TheState().api;
}

GameApiFactories& APIManager::Factories() {
    return TheState().factories;
}

void APIManager::ChooseAPI(bool useServerAPI) {
    const GameApiFactories& f = TheState().factories;
    std::string url;
    int port = 0;
    if (useServerAPI) {
        engine::Log::Message(std::string("Server: ") + ServerPathName(BaseSetting::Instance().ServerPath()));
        url = ServerUrl();
        port = ServerPort();
    }
    const bool s = useServerAPI;
    ::GameAPI api;
    api.AccountManager =
        Make(f.AccountManager, s, url, port, [] { return std::make_shared<DefaultAccountManager>(); });
    api.BaseManager = Make(f.BaseManager, s, url, port, [s, url, port]() -> std::shared_ptr<IBaseManager> {
        if (s)
            return std::make_shared<SaveFetchManager_Server>(url, port);
        return std::make_shared<DefaultBaseManager>();
    });
    api.AreaManager = Island(f.AreaManager, s, url, port);
    api.BuildingManager = Island(f.BuildingManager, s, url, port);
    api.BuildingMakeManager = Island(f.BuildingMakeManager, s, url, port);
    api.BuildingStorageManager = Make(f.BuildingStorageManager, s, url, port,
                                      [] { return std::make_shared<UnavailableBuildingStorageManager>(); });
    api.BuildingWorkPlaceManager = Island(f.BuildingWorkPlaceManager, s, url, port);
    api.CampfireQuestCreator = Island(f.CampfireQuestCreator, s, url, port);
    api.CharacterManager = Make(f.CharacterManager, s, url, port,
                                [] { return std::make_shared<UnavailableCharacterManager>(); });
    api.FestivalManager =
        Make(f.FestivalManager, s, url, port, [] { return std::make_shared<UnavailableFestivalManager>(); });
    api.HuntAreaManager =
        Make(f.HuntAreaManager, s, url, port, [] { return std::make_shared<UnavailableHuntAreaManager>(); });
    api.MissionPointManager = Make(f.MissionPointManager, s, url, port,
                                   [] { return std::make_shared<UnavailableMissionPointManager>(); });
    api.PlayerInfoManager =
        Make(f.PlayerInfoManager, s, url, port, [s]() -> std::shared_ptr<IPlayerInfoManager> {
            if (s)
                return std::make_shared<UnavailablePlayerInfoManager>();
            return UiServices::PlayerInfoManager();
        });
    api.GameTaskManager =
        Make(f.GameTaskManager, s, url, port, [] { return std::make_shared<UnavailableGameTaskManager>(); });
    api.ActivityTaskManager = Make(f.ActivityTaskManager, s, url, port,
                                   [] { return std::make_shared<UnavailableActivityTaskManager>(); });
    api.IAPManager =
        Make(f.IAPManager, s, url, port, [] { return std::make_shared<UnavailableIAPManager>(); });
    api.DialogueManager =
        Make(f.DialogueManager, s, url, port, [] { return std::make_shared<UnavailableDialogueManager>(); });
    api.WorkManager =
        Make(f.WorkManager, s, url, port, [] { return std::make_shared<UnavailableWorkManager>(); });
    api.RewardCodeManager = Make(f.RewardCodeManager, s, url, port,
                                 [] { return std::make_shared<UnavailableRewardCodeManager>(); });
    api.AchievementManager = Make(f.AchievementManager, s, url, port,
                                  [] { return std::make_shared<UnavailableAchievementManager>(); });
    // Empty until the songs module registers its managers.
    api.SongLibRecordManager =
        Make(f.SongLibRecordManager, s, url, port, [] { return std::shared_ptr<ISongLibRecordManager>(); });
    api.TableSyncManager =
        Make(f.TableSyncManager, s, url, port, [s, url, port]() -> std::shared_ptr<ITableSyncManager> {
            if (s)
                return std::make_shared<TableSyncManager_Server>(url, port);
            return std::make_shared<TableSyncManager_Client>();
        });
    TheState().api = api;
    TableSyncManagers::Set(api.TableSyncManager);
    UiServices::SetPlayerInfoManager(api.PlayerInfoManager);
    // The profile keeps its own main-progress rule until the story rules register theirs.
    if (s ? static_cast<bool>(f.DialogueManager.server) : static_cast<bool>(f.DialogueManager.local))
        ProfileServices::SetDialogueManager(api.DialogueManager);
}

std::string APIManager::ServerUrl() {
    return ChosenEndpoint().BaseAddress();
}

int APIManager::ServerPort() {
    return ChosenEndpoint().port;
}

const std::string& APIManager::ServiceRequestToken() {
    return TheState().tokens.LastDrawn();
}

void APIManager::Generate_ServiceRequestToken() {
    // A request of its own: nothing repeats it by key.
    TheState().tokens.TokenFor(std::string(), false);
}

std::string APIManager::RequestTokenFor(bool isRepeatApi, const std::string& requestKey) {
    return TheState().tokens.TokenFor(requestKey, isRepeatApi);
}

double APIManager::ServerTimeOutSeconds() {
    const double seconds = BaseSetting::Instance().ServerTimeOutSec();
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return DefaultTimeOutSeconds;
    return std::min(seconds, MaximumTimeOutSeconds);
}

engine::Task<void> APIManager::RealTimeDelay(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    co_await engine::WaitUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

void APIManager::MarkTimedOut() {
    engine::Log::Warning("APIManager: a server call timed out; the save will be fetched again");
    LocalSaveDataSystem::IsNeedReFetchData = true;
}

wire::ResponseResult APIManager::TimedOut() {
    wire::ResponseResult reply;
    reply.IsSuccess = false;
    reply.FailCode = TimeoutCode;
    reply.FailMessage = TimeoutMessage;
    return reply;
}

wire::ResponseResult APIManager::FailureOf(const std::exception& error) {
    wire::ResponseResult reply;
    reply.IsSuccess = false;
    reply.FailCode = 0;
    reply.FailMessage = error.what();
    return reply;
}

wire::ResponseResult APIManager::Checked(wire::ResponseResult reply) {
    return wire::ValidateReplyForMerge(std::move(reply));
}

void APIManager::Reset() {
    State& state = TheState();
    state.api = ::GameAPI{};
    state.factories = GameApiFactories{};
    state.tokens.Clear();
}
