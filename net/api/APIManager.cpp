/*
 * Keeps one process-wide State (the chosen managers, their factories, the request tokens and a
 * count of running calls) and the policies shared by the header's call templates. Factories are
 * filled first, ChooseAPI then builds a whole record from them, and callers take copies of that
 * record. Time-outs, errors and unmergeable replies become failed ResponseResults here. Where the
 * server may have acted without the save learning of it, a flag asks for a fresh fetch.
 */
#include "net/api/APIManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/base/SingletonReset.h"
#include "core/services/ServiceSlot.h"
#include "core/settings/BaseSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/sync/TableSyncManagers.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "net/api/RequestTokenBook.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/wire/ReplyValidation.h"
#include "ui/services/UiServices.h"

namespace {

struct State {
    GameAPI api;
    GameApiFactories factories;
    RequestTokenBook tokens;
    int callsInFlight = 0;
};

// The first access registers APIManager::Reset with SingletonReset. The static's initializer runs
// once, so later accesses add no second registration.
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
    // Reached when the setting holds a value outside the enumerators, since the switch has no
    // default.
    return "release1";
}

// An override outranks the endpoint of the configured server path. ServerUrl and ServerPort both
// resolve through here, so address and port follow the same choice.
const ServerEndpointSetting::Endpoint& ChosenEndpoint() {
    if (const auto& override = ServerEndpointSetting::Override())
        return *override;
    return ServerEndpointSetting::Instance().For(BaseSetting::Instance().ServerPath());
}

// The slot's manager from its factory for the mode; a slot without one stops the program with its name.
template <class Interface>
std::shared_ptr<Interface> Make(const SlotFactories<Interface>& factories, const char* slot, bool server,
                                const std::string& url, int port) {
    const std::string name = std::string("GameAPI.") + slot + (server ? " (server mode)" : " (local mode)");
    // An unset factory and one that returns null both end in FailUnfilled. For the IAPManager slot
    // in local mode the reported name is "GameAPI.IAPManager (local mode)".
    if (server ? !factories.server : !factories.local)
        ServiceSlotBase::FailUnfilled(name);
    std::shared_ptr<Interface> made = server ? factories.server(url, port) : factories.local();
    if (!made)
        ServiceSlotBase::FailUnfilled(name);
    return made;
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
    ::GameAPI api;
// Each use needs a member of the same name in GameAPI and in GameApiFactories; #slot turns that
// name into the text of the failure message. The record is built in a local variable, so a factory
// that asks for GameAPI() meanwhile gets the previous record.
#define BRIM_CHOOSE(slot) api.slot = Make(f.slot, #slot, useServerAPI, url, port)
    BRIM_CHOOSE(AccountManager);
    BRIM_CHOOSE(BaseManager);
    BRIM_CHOOSE(AreaManager);
    BRIM_CHOOSE(BuildingManager);
    BRIM_CHOOSE(BuildingMakeManager);
    BRIM_CHOOSE(BuildingStorageManager);
    BRIM_CHOOSE(BuildingWorkPlaceManager);
    BRIM_CHOOSE(CampfireQuestCreator);
    BRIM_CHOOSE(CharacterManager);
    BRIM_CHOOSE(FestivalManager);
    BRIM_CHOOSE(HuntAreaManager);
    BRIM_CHOOSE(MissionPointManager);
    BRIM_CHOOSE(PlayerInfoManager);
    BRIM_CHOOSE(GameTaskManager);
    BRIM_CHOOSE(ActivityTaskManager);
    BRIM_CHOOSE(IAPManager);
    BRIM_CHOOSE(DialogueManager);
    BRIM_CHOOSE(WorkManager);
    BRIM_CHOOSE(RewardCodeManager);
    BRIM_CHOOSE(AchievementManager);
    BRIM_CHOOSE(SongLibRecordManager);
    BRIM_CHOOSE(TableSyncManager);
#undef BRIM_CHOOSE
    // The record is published before the three hand-overs below, which share its managers. They
    // belong to every choice: without them those places would keep managers from an earlier one.
    TheState().api = api;
    TableSyncManagers::Set(api.TableSyncManager);
    UiServices::SetPlayerInfoManager(api.PlayerInfoManager);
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
    // A setting of 0, -3, NaN or infinity gives 10 seconds; 900 is cut to 600 and 25 stays 25.
    // Infinity is caught here, before the cap, so it gives 10 and not 600.
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return DefaultTimeOutSeconds;
    return std::min(seconds, MaximumTimeOutSeconds);
}

engine::Task<void> APIManager::RealTimeDelay(double seconds) {
    // The steady clock does not jump when the system time is changed, so the wait can neither end
    // early nor hang because of it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    co_await engine::WaitUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

// No reply does not mean no change: the server may have carried out the request, so the local save
// can be behind until it is fetched again.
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
    reply.FailCode = FailCodeOf(error);
    reply.FailMessage = error.what();
    // Only an unreadable reply marks the save here; other errors are reported with code 0 and
    // leave the flag alone.
    if (reply.FailCode == ServerAPIResult::UnreadableReplyCode)
        MarkUnmerged();
    return reply;
}

int APIManager::FailCodeOf(const std::exception& error) {
    // The pointer form of dynamic_cast yields null for another error type instead of throwing,
    // which selects 0.
    return dynamic_cast<const net::UnreadableReplyError*>(&error) != nullptr
               ? ServerAPIResult::UnreadableReplyCode
               : 0;
}

wire::ResponseResult APIManager::Checked(wire::ResponseResult reply) {
    // Read before the reply is moved from. It separates a success that validation turned into a
    // failure, which marks the save, from a refusal by the server, which does not.
    const bool succeeded = reply.IsSuccess;
    wire::ResponseResult checked = wire::ValidateReplyForMerge(std::move(reply));
    if (succeeded && !checked.IsSuccess)
        MarkUnmerged();
    return checked;
}

void APIManager::MarkUnmerged() {
    // The server may have made the change its reply could not bring.
    engine::Log::Warning("APIManager: a server reply could not be merged; the save will be fetched again");
    LocalSaveDataSystem::IsNeedReFetchData = true;
}

APIManager::CallInFlight::CallInFlight() {
    ++TheState().callsInFlight;
}

APIManager::CallInFlight::~CallInFlight() {
    int& calls = TheState().callsInFlight;
    calls = std::max(calls - 1, 0);
}

int APIManager::CallsInFlight() {
    return TheState().callsInFlight;
}

// callsInFlight is left as it is, because calls still running take themselves off the count in
// their CallInFlight destructors. After this, ChooseAPI needs the factories registered anew.
void APIManager::Reset() {
    State& state = TheState();
    state.api = ::GameAPI{};
    state.factories = GameApiFactories{};
    state.tokens.Clear();
}
