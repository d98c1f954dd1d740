/*
 * Runs the workplace operations against the local rules: a Check function of WorkPlaceRules
 * decides, and Applied makes the matching change only when the check succeeded. FinishMake is the
 * exception, with no check in front of it. The repeat flag is ignored throughout, as no request is
 * sent from here.
 */
#include "island/base/workplace/BuildingWorkPlaceManager_Client.h"

#include <functional>

#include "island/base/workplace/WorkPlaceRules.h"

namespace {

// The check is an argument, so it has already run when this coroutine is entered; only the change
// waits for the body. Both parameters are taken by value so that they live in the coroutine's
// frame after the caller's temporaries are gone.
engine::Task<ServerAPIResult> Applied(ServerAPIResult check, std::function<void()> apply) {
    if (check.IsSuccess)
        apply();
    co_return check;
}

}  // namespace

// The operations below do not use getter_; it is kept for callers that ask for the reads.
BuildingWorkPlaceManager_Client::BuildingWorkPlaceManager_Client(
    std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::MakeItem(int mapID, int buildingID,
                                                                        int productID, bool) {
    // The last argument tells the check which kind of product is meant: false for items here, true
    // in MakeEquipage. The two reward methods split the same way.
    return Applied(WorkPlaceRules::CheckMake(mapID, buildingID, productID, false),
                   [=] { WorkPlaceRules::MakeItem(mapID, buildingID, productID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::RewardMakeItem(int mapID, int buildingID,
                                                                              bool) {
    return Applied(WorkPlaceRules::CheckReward(mapID, buildingID, false),
                   [=] { WorkPlaceRules::RewardMakeItem(mapID, buildingID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::MakeEquipage(int mapID, int buildingID,
                                                                            int productID, bool) {
    return Applied(WorkPlaceRules::CheckMake(mapID, buildingID, productID, true),
                   [=] { WorkPlaceRules::MakeEquipage(mapID, buildingID, productID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::RewardMakeEquipage(int mapID, int buildingID,
                                                                                  bool) {
    return Applied(WorkPlaceRules::CheckReward(mapID, buildingID, true),
                   [=] { WorkPlaceRules::RewardMakeEquipage(mapID, buildingID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::FinishMake(int mapID, int buildingID, bool) {
    // Success is returned whatever the rule did, so the result does not tell the caller whether
    // the job is now finished; the building record does.
    WorkPlaceRules::FinishMake(mapID, buildingID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::GemSkipMake(int mapID, int buildingID, bool) {
    return Applied(WorkPlaceRules::CheckGemSkip(mapID, buildingID),
                   [=] { WorkPlaceRules::GemSkipMake(mapID, buildingID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::TicketSkipMake(int mapID, int buildingID,
                                                                              bool) {
    return Applied(WorkPlaceRules::CheckTicketSkip(mapID, buildingID),
                   [=] { WorkPlaceRules::TicketSkipMake(mapID, buildingID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::AdsSkipMake(int mapID, int buildingID, bool) {
    return Applied(WorkPlaceRules::CheckAdsSkip(mapID, buildingID),
                   [=] { WorkPlaceRules::AdsSkipMake(mapID, buildingID); });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Client::ReinforceEquipage(int mapID,
                                                                                 std::string equipageID,
                                                                                 bool) {
    // This is a plain function, so its equipageID ends on return while the task may still be
    // running. The lambda therefore holds its own copy.
    return Applied(WorkPlaceRules::CheckReinforce(mapID, equipageID),
                   [=] { WorkPlaceRules::ReinforceEquipage(mapID, equipageID); });
}
