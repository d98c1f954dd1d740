/*
 * Fetches the signed-in user's whole save from the server and merges it into the live local save.
 * FetchAllData frames the operation with the wait popup and turns exceptions into failed results;
 * Fetch does the work in a fixed order: user, token, bounded call, checks of the reply, local
 * save, merge. The live save is touched only after the reply has passed its checks. The daily
 * refresh does nothing and reports success.
 */
#include "net/managers/SaveFetchManager_Server.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/services/CoreServices.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCombinators.h"
#include "net/api/APIManager.h"
#include "net/api/NetWaitPopup.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/merge/ApiSaveTranformer.h"

SaveFetchManager_Server::SaveFetchManager_Server(const std::string& serverUrl, int serverPort)
    : mGeneralClient(std::make_unique<Service::TavrinGeneralServiceClient>(serverUrl, serverPort)) {}

// Takes over a ready-made client, so the caller can decide how it is built.
SaveFetchManager_Server::SaveFetchManager_Server(
    std::unique_ptr<Service::TavrinGeneralServiceClient> generalClient)
    : mGeneralClient(std::move(generalClient)) {}

engine::Task<ServerAPIResult> SaveFetchManager_Server::FetchAllData(std::string userID, bool showLoading,
                                                                    bool isRepeatApi) {
    // Without a user id there is nobody to ask the server for: the local save is loaded under the
    // empty id and the fetch counts as successful.
    if (userID.empty()) {
        co_await SaveDataSystem::Instance().Load(std::string());
        co_return ServerAPIResult::Success();
    }
    // The fetch sends no request token; one is drawn all the same, as for every operation.
    APIManager::RequestTokenFor(isRepeatApi,
                                APIManager::RequestKeyOf("ITavrinGenealServiceApi/FetchAllSaveDataAsync"));
    if (showLoading)
        NetWaitPopup::Show();
    ServerAPIResult result;
    try {
        result = co_await Fetch(std::move(userID));
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on to the awaiting code and not reported as a failed result. The
        // rethrow skips the Hide below, so the popup has to be closed here.
        if (showLoading)
            NetWaitPopup::Hide();
        throw;
    } catch (const std::exception& error) {
        // Other exceptions become a result whose code comes from FailCodeOf, so the caller has one
        // way to see a failure.
        result = ServerAPIResult::Fail(APIManager::FailCodeOf(error), error.what());
    }
    if (showLoading)
        NetWaitPopup::Hide();
    if (!result.IsSuccess)
        engine::Log::Warning("SaveFetchManager_Server: the whole-save fetch failed (" +
                             std::to_string(result.FailCode) + ") " + result.FailMessage);
    co_return result;
}

// Expected failures are returned as results, while exceptions from the token or the call travel up
// to FetchAllData, which also closes the popup.
engine::Task<ServerAPIResult> SaveFetchManager_Server::Fetch(std::string userID) {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    std::shared_ptr<IAuthUser> user = api->AccountManager().AuthUser();
    if (!user)
        co_return ServerAPIResult::Fail(0, "nobody is signed in");
    // The signed-in user's save is asked for, whatever id the caller named.
    const std::string signedIn = user->UserId();
    if (signedIn != userID)
        engine::Log::Warning(
            "SaveFetchManager_Server: the fetch is for the signed-in user, not the one named");
    std::string idToken = co_await user->GetIdToken(false);
    engine::Task<std::optional<wire::ApiSaveData>> call =
        mGeneralClient->FetchAllSaveDataAsync(signedIn, std::move(idToken));
    engine::Task<std::optional<std::optional<wire::ApiSaveData>>> bounded =
        APIManager::WithinTimeOut(std::move(call));
    // Two levels of optional: the outer one is empty when the time ran out, the inner one when the
    // call finished without a save. Each has its own failure code, so they must be tested in this
    // order.
    std::optional<std::optional<wire::ApiSaveData>> reply = co_await std::move(bounded);
    if (!reply)
        co_return ServerAPIResult::Fail(APIManager::TimeoutCode, APIManager::TimeoutMessage);
    const std::optional<wire::ApiSaveData>& state = *reply;
    if (!state)
        co_return ServerAPIResult::Fail(ServerAPIResult::UnreadableReplyCode, "the server sent no save");
    // Ownership is checked first, then fitness for merging. Both come before any local load, so a
    // refused reply leaves the live save as it is.
    std::optional<wire::ResponseResult> refused = wire::RejectStateOfAnotherUser(*state, signedIn);
    if (!refused)
        refused = wire::RejectStateForMerge(*state);
    if (refused)
        co_return ServerAPIResult::Fail(refused->FailCode, refused->FailMessage.value_or(std::string()));

    SaveDataSystem& save = SaveDataSystem::Instance();
    // Nothing is live yet at start-up, or the live save is another account's: the user's local save
    // first, so that its device-only parts (pause and leave times, local item notes) stay.
    const std::string liveOwner = save.Get_SID();
    // With user B signed in, a live save of user A is replaced by loading B's, even if it is
    // writable. A writable save without an owner stays and takes B's id below. A save that is not
    // writable is loaded anew unless IsDelete() holds.
    if ((!save.CanWrite() && !save.IsDelete()) || (!liveOwner.empty() && liveOwner != signedIn))
        co_await save.Load(signedIn);
    // The merge keeps the local user id; a local save that names nobody becomes the user's.
    if (save.Get_SID().empty())
        save.GetSaveData().SID = signedIn;
    // Merges in place into the live save, which is why the right user's save has to be loaded by
    // now.
    if (!ApiSaveTranformer::Transform_All(state, save.GetSaveData()))
        co_return ServerAPIResult::Fail(ServerAPIResult::UnreadableReplyCode,
                                        "the server's save could not be merged");
    // Cleared only after a successful merge; every earlier exit leaves the flag as it was, so a
    // needed fetch stays marked.
    LocalSaveDataSystem::IsNeedReFetchData = false;
    co_return ServerAPIResult::Success();
}

// Completes at once with success and without a server call, so callers can go on as after a real
// refresh.
engine::Task<ServerAPIResult> SaveFetchManager_Server::DailyRefresh(bool /*isTest*/, bool /*isRepeatApi*/) {
    engine::Log::Message(
        "SaveFetchManager_Server.DailyRefresh: the refreshes are the island base's; nothing to do");
    return engine::FromResult(ServerAPIResult::Success());
}
