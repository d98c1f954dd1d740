/*
 * Sends storage sales to the server and applies the reply to the local save. Each sale gets a
 * request token, then ServerOperation::Run receives one function that makes the service call and
 * another that merges the reply. The result of that run is the result of the sale; no local sale
 * check is made here.
 */
#include "player/storage/BuildingStorageManager_Server.h"

#include "player/api/ServerOperation.h"
#include "player/equipment/EquipageManager.h"

namespace {

using Client = Service::BuildingStorageServiceClient;

}  // namespace

BuildingStorageManager_Server::BuildingStorageManager_Server(
    std::shared_ptr<IBuildingStorageManager_Getter_Client> getter, const std::string& serverUrl, int port)
    : BuildingStorageManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

BuildingStorageManager_Server::BuildingStorageManager_Server(
    std::shared_ptr<IBuildingStorageManager_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingStorageManager_Server::SellItem(int mapID, int itemID, int sellCount,
                                                                      bool isRepeatApi) {
    // The key joins the endpoint name with the arguments, so sales of different items or counts
    // have different keys. The casts fix the integer width that RequestKeyOf sees.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IBuildingStorageServiceApi/SellItem", static_cast<int32_t>(mapID),
                                 static_cast<int32_t>(itemID), static_cast<int32_t>(sellCount)));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SellItem(user, id, mapID, itemID, sellCount, request);
        },
        [mapID](const wire::ResponseResult& reply) { return ServerOperation::MergeItems(reply, mapID); });
    co_return co_await std::move(run);
}

// The manager must outlive the task: the reply function uses this, and Run is given a reference to
// the client it owns. The id is captured by value, so both functions have their own copy.
engine::Task<ServerAPIResult> BuildingStorageManager_Server::SellEquipage(int mapID, std::string equipageID,
                                                                          bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingStorageServiceApi/SellEquipage",
                                              static_cast<int32_t>(mapID), equipageID));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SellEquipage(user, id, mapID, equipageID, request);
        },
        [this, mapID, equipageID](const wire::ResponseResult& reply) {
            // A failed merge returns before the piece is removed or the event is raised, so the
            // local piece stays.
            if (!ServerOperation::MergeItems(reply, mapID))
                return false;
            getter_->RemoveEquipage(mapID, equipageID);
            EquipageManager::OnSellEquipage().Invoke();
            return true;
        });
    co_return co_await std::move(run);
}
