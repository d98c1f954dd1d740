/*
 * Logs each story request with its IDs and gives the answer that lets the caller move on. Queries
 * return fixed "nothing there" values, and requests to play something run their completion
 * callback at once, inside the call, since there is no dialogue whose closing could trigger it
 * later.
 */
#include "core/services/defaults/DefaultStoryPoints.h"

#include <string>

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultStoryPoints::CheckAllDailogue(int mapID) {
    LogDefaultService("DialogueManagerBase.CheckAllDailogue " + std::to_string(mapID));
}

void DefaultStoryPoints::MathRandomChooseEvent(int mapID) {
    LogDefaultService("DialogueManagerBase.MathRandomChooseEvent " + std::to_string(mapID));
}

// The answer is false for every ID and nothing is recorded, so a dialogue stays unread even after
// it was requested.
bool DefaultStoryPoints::IsReadedMapEventPoint(const std::string& dialogueID) {
    LogDefaultService("DialogueManagerBase.IsReadedMapEventPoint " + dialogueID);
    return false;
}

int DefaultStoryPoints::DialogueStoryStep(const std::string& dialogueID) {
    LogDefaultService("DialogueManagerBase.DialogueStoryStep " + dialogueID);
    return -1;
}

// The hide callback runs before this method returns, so the caller must be ready for it while
// still inside its own call. An empty callback is skipped.
void DefaultStoryPoints::Dialogue_MapEventPoint(const std::string& dialogueID, bool, Action hideCallBack) {
    LogDefaultService("DialogueManagerBase.Dialogue_MapEventPoint " + dialogueID);
    if (hideCallBack)
        hideCallBack();
}

void DefaultStoryPoints::Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool, Action hideCallBack) {
    LogDefaultService("DialogueManagerBase.Dialogue_BuildingBeforeFix " + std::to_string(mapID) + " " +
                      std::to_string(buildingID));
    if (hideCallBack)
        hideCallBack();
}

void DefaultStoryPoints::PlayDialogue(const std::string& dialogueID, bool, Action hideCallBack) {
    LogDefaultService("PopupUI_Dialogue.Show " + dialogueID);
    if (hideCallBack)
        hideCallBack();
}

std::vector<IStoryPoints::RandomDramaPlace> DefaultStoryPoints::RandomDramaPlaces(int mapID) {
    LogDefaultService("DialogueManagerBase.CloneDramaPoint_Random " + std::to_string(mapID));
    return {};
}

// Passing false to the callback reports that no drama was played; as with the hide callbacks, it
// runs before the method returns.
void DefaultStoryPoints::PlayRandomDrama(int mapID, const std::string& optionEventID,
                                         std::function<void(bool)> done) {
    LogDefaultService("DramaPoint_Random " + std::to_string(mapID) + " " + optionEventID);
    if (done)
        done(false);
}

void DefaultStoryPoints::PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                                     std::function<void(bool)> done) {
    LogDefaultService("FinishSPEvent " + std::to_string(mapID) + " " + std::to_string(charID) + " " +
                      optionEventID);
    if (done)
        done(false);
}
