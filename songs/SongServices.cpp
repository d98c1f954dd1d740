/*
 * Keeps one file-local slot for each service; the setters fill the slots and the getters read them
 * afresh on each call. The slot names share the prefix "SongServices", which EmptySlots hands to
 * the registry.
 */
#include "songs/SongServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<ISongUnlockPresentation> unlockPresentationSlot("SongServices.UnlockPresentation");
ServiceSlot<IMissionReports> missionReportsSlot("SongServices.MissionReports");
FunctionSlot<::GameAPI()> gameApiSlot("SongServices.GameApi");

}  // namespace

std::shared_ptr<ISongUnlockPresentation> SongServices::UnlockPresentation() {
    return unlockPresentationSlot.Get();
}

void SongServices::SetUnlockPresentation(std::shared_ptr<ISongUnlockPresentation> service) {
    unlockPresentationSlot.Fill(std::move(service));
}

std::shared_ptr<IMissionReports> SongServices::MissionReports() {
    return missionReportsSlot.Get();
}

void SongServices::SetMissionReports(std::shared_ptr<IMissionReports> service) {
    missionReportsSlot.Fill(std::move(service));
}

::GameAPI SongServices::GameApi() {
    // Get yields the stored function and the second pair of parentheses runs it, so the choice is
    // evaluated on each read.
    return gameApiSlot.Get()();
}

void SongServices::SetGameApi(std::function<::GameAPI()> chosen) {
    gameApiSlot.Fill(std::move(chosen));
}

void SongServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("SongServices");
}
