/*
 * Supplies the parts of a server call that do not depend on the client type: the identity sent
 * with it, the wait popup, the failure log and the merge of returned items. Run in the header
 * awaits SignedIn before the call and runs the caller's merge after a successful reply. MergeItems
 * writes into the live save as it goes and relies on MergeWhole to undo it when a merge fails.
 */
#include "player/api/ServerOperation.h"

#include <stdexcept>

#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "net/api/NetWaitPopup.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"

engine::Task<ServerOperation::Identity> ServerOperation::SignedIn() {
    ::GameAPI api = APIManager::GameAPI();
    // A missing account manager counts as nobody signed in. The shared pointer keeps the user
    // alive while the token is awaited.
    std::shared_ptr<IAuthUser> user = api.AccountManager ? api.AccountManager->AuthUser() : nullptr;
    if (!user)
        throw std::runtime_error("nobody is signed in");
    Identity identity;
    identity.userId = user->UserId();
    engine::Task<std::string> token = user->GetIdToken(false);
    identity.idToken = co_await std::move(token);
    co_return identity;
}

ServerOperation::WaitPopup::WaitPopup() {
    NetWaitPopup::Show();
}

ServerOperation::WaitPopup::~WaitPopup() {
    NetWaitPopup::Hide();
}

void ServerOperation::LogFailure(const ServerAPIResult& failure) {
    engine::Log::Warning("ServerOperation: the call failed before or after the server (" +
                         std::to_string(failure.FailCode) + ") " + failure.FailMessage);
}

bool ServerOperation::MergeItems(const wire::ResponseResult& reply, int mapID) {
    if (!reply.ResultData)
        return false;
    const wire::ApiSaveData& state = *reply.ResultData;
    // The items the server recorded as met come with the items; the gallery's counts follow them as
    // they did on the server.
    if (ApiSaveTranformer::Transform_ItemInfo(reply.ResultData))
        PlayerMissionCounters::CountGallery();
    // The island's key is its id as decimal text, and an entry may be present but null; both cases
    // count as no island.
    const bool holdsIsland = state.MapValueStateDatas &&
                             state.MapValueStateDatas->Find(std::to_string(mapID)) != nullptr &&
                             *state.MapValueStateDatas->Find(std::to_string(mapID));
    if (holdsIsland)
        return ApiSaveTranformer::Transform_Item(reply.ResultData, mapID);
    // A reply with state but no account items is a success with nothing to store.
    if (!state.ItemValueStateDatas)
        return true;
    for (const auto& [key, record] : *state.ItemValueStateDatas) {
        std::optional<ItemValueStateData> item = ApiResponseDataHelper::TransformItemValueStateData(record);
        // A record that cannot be converted is skipped and does not fail the merge.
        if (!item)
            continue;
        SaveDataSystem::Instance().Set_ItemValueStateData(*item);
        // Raised after the store, so a listener that reads the count finds the new one.
        ItemManager::OnItemCountChange_Invoke(mapID, item->ID);
    }
    return true;
}
