#include "songs/SongServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<ISongUnlockPresentation> unlockPresentationSlot("SongServices.UnlockPresentation");
ServiceSlot<IMissionReports> missionReportsSlot("SongServices.MissionReports");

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

void SongServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("SongServices");
}
