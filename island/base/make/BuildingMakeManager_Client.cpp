/*
 * Runs production against the local save, either by replaying the whole shared batch or by
 * collecting from one building directly.
 */
#include "island/base/make/BuildingMakeManager_Client.h"

#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/work/IslandRecords.h"

BuildingMakeManager_Client::BuildingMakeManager_Client(
    std::shared_ptr<BuildingMakeManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingMakeManager_Client::GetAllFinishProduct(int mapID, int buildingID,
                                                                              bool /*isRepeatApi*/) {
    BuildingValueStateData* record = BuildingMakeManagerBase::ProductionBuilding(mapID, buildingID);
    if (record == nullptr)
        co_return IslandRecords::NotFound("production building " + std::to_string(buildingID));
    // Progress first, so that products which have just ended are collected in the same call.
    BuildingMakeManagerBase::MathRealProgress(mapID, *record, engine::DateTime::UtcNow());
    BuildingMakeManagerBase::Collect(mapID, *record);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingMakeManager_Client::DoAllEventList(int /*mapID*/, int /*buildingID*/,
                                                                         bool /*isRepeatApi*/) {
    // The whole batch is replayed, whichever building was asked for. Success means that the replay
    // ran, not that every event applied.
    co_await BuildingMakeManagerBase::DoAllEventList();
    co_return ServerAPIResult::Success();
}
