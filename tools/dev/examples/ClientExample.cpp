#include "tools/dev/examples/ClientExample.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/services/BuildingServiceClient.h"
#include "net/services/BuildingStorageServiceClient.h"
#include "net/services/BuildingWorkPlaceServiceClient.h"
#include "net/services/ItemServiceClient.h"
#include "net/services/PlayerInfoServiceClient.h"
#include "net/services/TavrinGeneralServiceClient.h"
#include "tools/dev/examples/WireJson.h"

namespace Example {

namespace {

bool NotStarted(const void* client) {
    if (client == nullptr)
        engine::Log::Warning("ClientExample: not started yet");
    return client == nullptr;
}

}  // namespace

ClientExample::ClientExample() = default;
ClientExample::~ClientExample() = default;

std::string ClientExample::ResultLine(bool success, const std::string& failMessage) {
    return std::string(success ? "True" : "False") + " " + failMessage;
}

void ClientExample::Start() {
    mGeneralClient = std::make_unique<Service::TavrinGeneralServiceClient>(ServerUrl, Port);
    mPlayerInfoServiceClient = std::make_unique<Service::PlayerInfoServiceClient>(ServerUrl, Port);
    mItemServiceClient = std::make_unique<Service::ItemServiceClient>(ServerUrl, Port);
    mBuildingServiceClient = std::make_unique<Service::BuildingServiceClient>(ServerUrl, Port);
    mBuildingStorageServiceClient = std::make_unique<Service::BuildingStorageServiceClient>(ServerUrl, Port);
    mBuildingWorkPlaceServiceClient =
        std::make_unique<Service::BuildingWorkPlaceServiceClient>(ServerUrl, Port);
}

template <class Client, class Call>
void ClientExample::SendResult(const std::unique_ptr<Client>& client, Call call) {
    if (NotStarted(client.get()))
        return;
    Client* target = client.get();
    calls_.Send(GetGameObject().Lifetime(),
                [target, call, user = UserId, token = IdToken,
                 request = RequestToken]() -> engine::Task<std::string> {
                    const wire::ResponseResult result = co_await call(*target, user, token, request);
                    co_return ResultLine(result.IsSuccess, result.FailMessage.value_or(""));
                });
}

void ClientExample::FetchAllSaveDataAsync() {
    if (NotStarted(mGeneralClient.get()))
        return;
    Service::TavrinGeneralServiceClient* client = mGeneralClient.get();
    calls_.Send(
        GetGameObject().Lifetime(), [client, user = UserId, token = IdToken]() -> engine::Task<std::string> {
            const std::optional<wire::ApiSaveData> data = co_await client->FetchAllSaveDataAsync(user, token);
            co_return wirejson::ToText(data);
        });
}

void ClientExample::SetPlayerNickName() {
    if (NotStarted(mPlayerInfoServiceClient.get()))
        return;
    Service::PlayerInfoServiceClient* client = mPlayerInfoServiceClient.get();
    calls_.Send(GetGameObject().Lifetime(),
                [client, user = UserId, token = IdToken, name = NickName]() -> engine::Task<std::string> {
                    const wire::ResponseResult result = co_await client->SetNickName(user, token, name, "");
                    co_return wirejson::ToText(result);
                });
}

void ClientExample::TestItemDatas() {
    if (NotStarted(mItemServiceClient.get()))
        return;
    Service::ItemServiceClient* client = mItemServiceClient.get();
    calls_.Send(GetGameObject().Lifetime(), [client]() -> engine::Task<std::string> {
        const wire::NullableString text = co_await client->TestItemDatas();
        co_return text.value_or("");
    });
}

void ClientExample::DoBuildingUpgrade() {
    SendResult(mBuildingServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.DoBuildingUpgrade(u, t, 0, 0, 0, -1, r); });
}
void ClientExample::CheckUpgradeFinish() {
    SendResult(mBuildingServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.CheckUpgradeFinish(u, t, 0, 0, r); });
}
void ClientExample::FinishUpgrade() {
    SendResult(mBuildingServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.FinishUpgrade(u, t, 0, 0, r); });
}
void ClientExample::SellItem(int32_t count) {
    SendResult(mBuildingStorageServiceClient, [item = TargetItemId, count](auto& c, auto u, auto t, auto r) {
        return c.SellItem(u, t, 0, item, count, r);
    });
}
void ClientExample::SellEquipage() {
    SendResult(mBuildingStorageServiceClient, [equipage = TargetEquipageId](auto& c, auto u, auto t, auto r) {
        return c.SellEquipage(u, t, 0, equipage, r);
    });
}
void ClientExample::MakeItem() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.MakeItem(u, t, 0, 0, 1000101, r); });
}
void ClientExample::RewardMakeItem() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.RewardMakeItem(u, t, 0, 0, r); });
}
void ClientExample::MakeEquipage() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.MakeEquipage(u, t, 0, 0, 1007102, r); });
}
void ClientExample::RewardMakeEquipage() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.RewardMakeEquipage(u, t, 0, 0, r); });
}
void ClientExample::FinishMake() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.FinishMake(u, t, 0, 0, r); });
}
void ClientExample::GemSkipMake() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.GemSkipMake(u, t, 0, 0, r); });
}
void ClientExample::TicketSkipMake() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [](auto& c, auto u, auto t, auto r) { return c.TicketSkipMake(u, t, 0, 0, r); });
}
void ClientExample::ReinforceEquipage() {
    SendResult(mBuildingWorkPlaceServiceClient,
               [equipage = TargetEquipageId](auto& c, auto u, auto t, auto r) {
                   return c.ReinforceEquipage(u, t, 0, equipage, r);
               });
}

}  // namespace Example
