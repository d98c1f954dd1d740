/*
 * Flushes the campfire batch locally, without a server.
 */
#include "island/base/campfire/CampfireQuestCreator_Client.h"

#include "island/base/campfire/CampfireQuestCreatorBase.h"

CampfireQuestCreator_Client::CampfireQuestCreator_Client(
    std::shared_ptr<CampfireQuestCreator_Getter_Client> getter)
    : getter_(std::move(getter)) {}

// The whole shared batch is replayed whatever campfire is named, and refused events do not turn
// the result into a failure.
engine::Task<ServerAPIResult> CampfireQuestCreator_Client::DoAllEventList(int /*mapID*/, int /*buildingID*/,
                                                                          bool /*isRepeatApi*/) {
    co_await CampfireQuestCreatorBase::DoAllEventList();
    co_return ServerAPIResult::Success();
}
