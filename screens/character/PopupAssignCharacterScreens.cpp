/*
 * Turns a work offer into a call on the assignment popup, which is opened through the station and
 * filled once it exists. A building offer is first resolved to its setting and its saved state; if
 * either is absent, the offer is cancelled instead of shown.
 */
#include "screens/character/PopupAssignCharacterScreens.h"

#include <utility>

#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "ui/station/UIStation.h"

namespace {

// Runs `show` on the assignment popup once it is there; without a screen, the offer is cancelled.
template <typename Show>
void WithPopup(Show show, IAssignCharacterScreens::Action cancel) {
    UIStation::OpenPopup<PopupUI_AssignCharacter>(std::move(show), std::move(cancel));
}

}  // namespace

void PopupAssignCharacterScreens::Show_BuildingUpgrade(WorkOffer offer, AssignAction assign, Action cancel) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(offer.MapID, offer.PlaceID);
    const BuildingValueStateData* building = IslandRecords::FindBuilding(offer.MapID, offer.PlaceID);
    if (setting == nullptr || building == nullptr) {
        engine::Log::Warning("PopupAssignCharacterScreens: no building " + std::to_string(offer.PlaceID) +
                             " on island " + std::to_string(offer.MapID));
        // The cancel action is optional, so it is tested before the call.
        if (cancel)
            cancel();
        return;
    }
    // The cancel action is copied, not moved, because it is needed twice: by the popup for its
    // close button and by the station when no popup can open. The two record pointers are captured
    // as they are, so both records must stay in place until the popup has been filled.
    WithPopup(
        [offer, assign = std::move(assign), cancel, setting, building](PopupUI_AssignCharacter& popup) {
            popup.Show_BuildingUpgrade(
                assign, offer.CostStamina, offer.AddExp, engine::TimeSpan::FromSeconds(offer.DurationSeconds),
                static_cast<eWorkDialogueType>(offer.WorkDialogueType), *setting, *building, cancel);
        },
        cancel);
}

void PopupAssignCharacterScreens::Show_Festival(WorkOffer offer, int festivalID, AssignAction assign,
                                                Action cancel) {
    WithPopup(
        [offer, festivalID, assign = std::move(assign), cancel](PopupUI_AssignCharacter& popup) {
            popup.Show_Festival(assign, offer.CostStamina, offer.AddExp, festivalID, cancel);
        },
        cancel);
}
