/*
 * Passes the island's story calls on to whichever service holds them when the call is made; the
 * port has no state of its own. Dialogue calls go through unchanged, while drama places and
 * option-event results are converted to the island's own types. Where an event cannot be shown or
 * no dialogue manager exists, the caller still gets an answer.
 */
#include "story/IslandStoryPort.h"

#include <utility>

#include "core/gameapi/IDialogueManager.h"
#include "core/gameapi/IStoryPoints.h"
#include "core/services/CoreServices.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "net/api/APIManager.h"
#include "story/events/ChooseEventPopups.h"
#include "story/events/ChooseEventRequireData.h"

void IslandStoryPort::CheckAllDailogue(int mapID) {
    CoreServices::StoryPoints()->CheckAllDailogue(mapID);
}

bool IslandStoryPort::IsReadedMapEventPoint(const std::string& dialogueID) {
    return CoreServices::StoryPoints()->IsReadedMapEventPoint(dialogueID);
}

void IslandStoryPort::Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview,
                                             Action hideCallBack) {
    CoreServices::StoryPoints()->Dialogue_MapEventPoint(dialogueID, isReview, std::move(hideCallBack));
}

void IslandStoryPort::Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action then) {
    CoreServices::StoryPoints()->Dialogue_BuildingBeforeFix(mapID, buildingID, isReview, std::move(then));
}

std::vector<IIslandStory::RandomDramaPlace> IslandStoryPort::RandomDramaPlaces(int mapID) {
    // The two RandomDramaPlace types are distinct, so each entry is rebuilt field by field; no
    // places gives an empty list.
    std::vector<RandomDramaPlace> places;
    for (const IStoryPoints::RandomDramaPlace& place : CoreServices::StoryPoints()->RandomDramaPlaces(mapID))
        places.push_back({place.ID, place.AreaPointID, place.Pos});
    return places;
}

void IslandStoryPort::ShowChooseEvent(int type, const std::string& optionEventID, int mapID, int charID,
                                      bool isBigMapEvent, ChooseEventCallBack callback) {
    const OptionEventData* row = TableManager::OptionEventTable.GetData(optionEventID);
    // The relay holds a copy of the callback, which leaves the original usable for the fallback
    // below.
    auto relay = [callback](bool isChoose, const std::string& dialogueID,
                            const ChooseEventRequireData& record) {
        if (callback)
            callback(isChoose, dialogueID, {record.NowMapID, record.NowUseCharacter, record.ChooseIndex});
    };
    // The null test must come first, because Open takes the row by reference. The type plays no
    // part in the choice; it only appears in the warning.
    if (row == nullptr || !ChooseEventPopups::Open(*row, mapID, charID, isBigMapEvent, relay)) {
        engine::Log::Warning("IslandStoryPort: option event " + optionEventID + " of kind " +
                             std::to_string(type) + " cannot be shown");
        // A failed opening is answered as not chosen, with the event's own id in place of a
        // dialogue id and -1 as the option index.
        if (callback)
            callback(false, optionEventID, {mapID, charID, -1});
    }
}

engine::Task<ServerAPIResult> IslandStoryPort::FinishRandomDrama(int mapID, int charID,
                                                                 std::string optionEventID, int chooseIndex,
                                                                 bool isRepeatApi) {
    // The local shared_ptr keeps the manager alive across the await, even if the slot is given
    // another one meanwhile.
    std::shared_ptr<IDialogueManager> dialogues = APIManager::GameAPI().DialogueManager;
    if (!dialogues)
        co_return ServerAPIResult::Fail(0, "DialogueManager is not available");
    co_return co_await dialogues->FinishRandomDrama(mapID, charID, std::move(optionEventID), chooseIndex,
                                                    isRepeatApi);
}
