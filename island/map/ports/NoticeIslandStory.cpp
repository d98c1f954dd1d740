/*
 * Stands in for the story with fixed answers, log lines and notices, keeping no state. What
 * matters to callers is that their continuations are still passed on: a dialogue's callback goes
 * to the notice, a repair's runs at once, and an option event's reports that nothing was chosen.
 */
#include "island/map/ports/NoticeIslandStory.h"

#include <utility>

#include "core/services/defaults/DefaultServiceLog.h"
#include "island/map/ports/IslandNotice.h"

void NoticeIslandStory::CheckAllDailogue(int mapID) {
    LogDefaultService("DialogueManagerBase.CheckAllDailogue " + std::to_string(mapID));
}

bool NoticeIslandStory::IsReadedMapEventPoint(const std::string&) {
    return false;
}

// The method returns void, so the notice's task is detached with Forget(); `hideCallBack` travels
// with the notice.
void NoticeIslandStory::Dialogue_MapEventPoint(const std::string& dialogueID, bool, Action hideCallBack) {
    engine::Log::Message("Island: the dialogue " + dialogueID + " of a story point would play");
    IslandNotice::ScreenNotReady("PopupUI_Dialogue", std::move(hideCallBack)).Forget();
}

void NoticeIslandStory::Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool, Action then) {
    // Without the story no repair dialogue is due: the repair sheet follows at once.
    LogDefaultService("DialogueManagerBase.Dialogue_BuildingBeforeFix " + std::to_string(mapID) + " " +
                      std::to_string(buildingID));
    // Runs inside this call, before it returns, so the caller must be ready for that; an empty
    // action is skipped.
    if (then)
        then();
}

std::vector<IIslandStory::RandomDramaPlace> NoticeIslandStory::RandomDramaPlaces(int) {
    return {};
}

void NoticeIslandStory::ShowChooseEvent(int type, const std::string& optionEventID, int, int, bool,
                                        ChooseEventCallBack callback) {
    engine::Log::Message("Island: the option event " + optionEventID + " would open");
    // Type 0 selects the character popup; another value, such as 1 or 2, selects the situation
    // popup.
    const std::string screen = type == 0 ? "PopupUI_ChooseEvent_Character" : "PopupUI_ChooseEvent_Situation";
    // The callback takes three arguments and the notice's close action none, so this wrapper
    // adapts it: closing reports false with two empty values.
    IslandNotice::ScreenNotReady(screen, [callback = std::move(callback)] {
        if (callback)
            callback(false, {}, {});
    }).Forget();
}

// Fails without touching the save, so a caller must handle the refusal.
engine::Task<ServerAPIResult> NoticeIslandStory::FinishRandomDrama(int, int, std::string, int, bool) {
    co_return ServerAPIResult::Fail(0, "DialogueManager.FinishRandomDrama is not available");
}
