/*
 * Keeps one file-wide slot per service; setters move a shared pointer in and getters hand it out.
 * The slots are private to this file, so access goes through the static methods.
 */
#include "screens/settings/services/SettingsScreenServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IRhythmSettings> rhythmSlot("SettingsScreenServices.RhythmSettings");
ServiceSlot<IRewardCodes> rewardCodesSlot("SettingsScreenServices.RewardCodes");
// Empty in builds without the developer tools.
ServiceSlot<IDeveloperToolPopup> developerToolSlot("SettingsScreenServices.DeveloperTool");

}  // namespace

std::shared_ptr<IRhythmSettings> SettingsScreenServices::RhythmSettings() {
    return rhythmSlot.Get();
}
void SettingsScreenServices::SetRhythmSettings(std::shared_ptr<IRhythmSettings> service) {
    rhythmSlot.Fill(std::move(service));
}

std::shared_ptr<IRewardCodes> SettingsScreenServices::RewardCodes() {
    return rewardCodesSlot.Get();
}
void SettingsScreenServices::SetRewardCodes(std::shared_ptr<IRewardCodes> service) {
    rewardCodesSlot.Fill(std::move(service));
}

// Uses Held() where the other getters use Get(), because an empty slot is a normal state here:
// callers must check for null before opening the popup.
std::shared_ptr<IDeveloperToolPopup> SettingsScreenServices::DeveloperTool() {
    return developerToolSlot.Held();
}
void SettingsScreenServices::SetDeveloperTool(std::shared_ptr<IDeveloperToolPopup> popup) {
    developerToolSlot.Fill(std::move(popup));
}

// The name passed is the part before the dot in the slot names above; keep them the same when
// renaming.
void SettingsScreenServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("SettingsScreenServices");
}
