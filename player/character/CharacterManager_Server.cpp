/*
 * Sends gem feeding and equipping to the character service and merges the replies into the local
 * save. Both operations first obtain a request token, then give ServerOperation::Run two
 * callbacks: one makes the service call, the other merges the reply. SetupEquipage_Fake calls no
 * service and edits the local record directly.
 */
#include "player/character/CharacterManager_Server.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::CharacterServiceClient;

}  // namespace

CharacterManager_Server::CharacterManager_Server(std::shared_ptr<::CharacterManager_Getter_Client> getter,
                                                 const std::string& serverUrl, int port)
    : CharacterManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

CharacterManager_Server::CharacterManager_Server(std::shared_ptr<::CharacterManager_Getter_Client> getter,
                                                 std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> CharacterManager_Server::ExpGemAddExp(int mapID, int CharID, int sCount,
                                                                    int mCount, int lCount,
                                                                    bool isRepeatApi) {
    // The key is built from the operation name and all five arguments, so feeding other gems or
    // another character gives a different key.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("ICharacterServiceApi/ExpGemAddExp", static_cast<int32_t>(mapID),
                                 static_cast<int32_t>(CharID), static_cast<int32_t>(sCount),
                                 static_cast<int32_t>(mCount), static_cast<int32_t>(lCount)));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.ExpGemAddExp(user, id, mapID, CharID, sCount, mCount, lCount, request);
        },
        [mapID, CharID](const wire::ResponseResult& reply) {
            // The island's items are merged only once the character merge has returned true; a
            // false from either step makes the whole merge report false.
            return ApiSaveTranformer::Transform_Character(reply.ResultData, CharID) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> CharacterManager_Server::SetupEquipage(int mapID, int CharID,
                                                                     std::string equipItemID,
                                                                     bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("ICharacterServiceApi/SetupEquipage", static_cast<int32_t>(mapID),
                                 static_cast<int32_t>(CharID), equipItemID));
    // Looks the record up with Find and tolerates null at both levels: a missing character or a
    // missing slot for this mapID counts as wearing an empty id.
    const CharacterValueStateData* character =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
    const CharacterEquValueData* slot =
        character != nullptr ? character->CharacterEquValueDatas.Find(std::to_string(mapID)) : nullptr;
    const std::string worn = slot != nullptr ? slot->EquID : std::string();
    if (worn == equipItemID)
        co_return ServerAPIResult::Success();
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            // The lambda captures by value, so it holds its own copies of the ids and of
            // equipItemID for as long as the callback lives.
            return c.SetupEquipage(user, id, mapID, CharID, equipItemID, request);
        },
        [CharID](const wire::ResponseResult& reply) {
            return ApiSaveTranformer::Transform_Character(reply.ResultData, CharID);
        });
    co_return co_await std::move(run);
}

void CharacterManager_Server::SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) {
    CharacterValueStateData& record = getter_->GetCharacterValueStateData(CharID);
    // The setter takes the id and the lock time together, so the current EquTimeE is copied out
    // first and handed back unchanged.
    const engine::DateTime lock = record.GetCharacterEquValueData(mapID).EquTimeE;
    record.SetCharacterEquValueData(mapID, equipItemID, lock);
}
