#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "tools/dev/examples/ExampleCalls.h"
#include "tools/dev/examples/ExampleSettings.h"

namespace Service {
class TavrinGeneralServiceClient;
class PlayerInfoServiceClient;
class ItemServiceClient;
class BuildingServiceClient;
class BuildingStorageServiceClient;
class BuildingWorkPlaceServiceClient;
}  // namespace Service

namespace Example {

// Calls the whole-state fetch, the nickname, the item test call and the building, storage and
// workplace services one at a time and logs each reply: records as one-line JSON, results as "True" or
// "False", a blank and the failure text. The clients are made at start from ServerUrl and Port as they
// stand then; the other settings are read at each call. The request token is sent as it stands (never
// made anew); the nickname goes with an empty one.
class ClientExample : public engine::Behaviour {
public:
    std::string ServerUrl = ExampleSettings::DefaultServerUrl;
    int32_t Port = ExampleSettings::DefaultPort;
    std::string UserId;
    // Sent after "Bearer "; never logged.
    std::string IdToken;
    std::string RequestToken;
    std::string NickName;
    std::string TargetEquipageId;
    int32_t TargetItemId = 0;

    ClientExample();
    ~ClientExample() override;

    void FetchAllSaveDataAsync();
    void SetPlayerNickName();
    void TestItemDatas();
    void DoBuildingUpgrade();
    void CheckUpgradeFinish();
    void FinishUpgrade();
    void SellItem(int32_t count);
    void SellEquipage();
    void MakeItem();
    void RewardMakeItem();
    void MakeEquipage();
    void RewardMakeEquipage();
    void FinishMake();
    void GemSkipMake();
    void TicketSkipMake();
    void ReinforceEquipage();

    int Pending() const { return calls_.Pending(); }
    // Calls that ended without a reply.
    int Failed() const { return calls_.Failed(); }

    // "True " or "False " and the failure text.
    static std::string ResultLine(bool success, const std::string& failMessage);

protected:
    void Start() override;

private:
    template <class Client, class Call>
    void SendResult(const std::unique_ptr<Client>& client, Call call);

    std::unique_ptr<Service::TavrinGeneralServiceClient> mGeneralClient;
    std::unique_ptr<Service::PlayerInfoServiceClient> mPlayerInfoServiceClient;
    std::unique_ptr<Service::ItemServiceClient> mItemServiceClient;
    std::unique_ptr<Service::BuildingServiceClient> mBuildingServiceClient;
    std::unique_ptr<Service::BuildingStorageServiceClient> mBuildingStorageServiceClient;
    std::unique_ptr<Service::BuildingWorkPlaceServiceClient> mBuildingWorkPlaceServiceClient;
    ExampleCalls calls_;
};

}  // namespace Example
