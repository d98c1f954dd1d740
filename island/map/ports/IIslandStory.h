#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Vector2.h"
#include "engine/tasks/Task.h"

// What the island's story points and buildings need of the story: its dialogues, the random dramas
// placed on the island and their option events. Registered in IslandMapPorts by the story. Main thread
// only.
class IIslandStory {
public:
    using Action = std::function<void()>;

    // A random drama of an island where its marker stands.
    struct RandomDramaPlace {
        std::string ID;  // the option event
        int AreaPointID = -1;
        engine::Vector2 Pos{0.0f, 0.0f};
    };
    // What the player chose in an option event.
    struct ChosenOption {
        int NowMapID = 0;
        int NowUseCharacter = 0;
        int ChooseIndex = 0;
    };
    // isChoose false: the popup closed without a choice.
    using ChooseEventCallBack =
        std::function<void(bool isChoose, const std::string& dialogueID, const ChosenOption& chosen)>;

    virtual ~IIslandStory() = default;

    // Queues the island's due dialogues and plays them one after another
    // (DialogueManagerBase.CheckAllDailogue).
    virtual void CheckAllDailogue(int mapID) = 0;
    // Whether the player has read the dialogue.
    virtual bool IsReadedMapEventPoint(const std::string& dialogueID) = 0;
    // Plays a story point's dialogue; hideCallBack runs when it closed, or at once when there is nothing to
    // play (DialogueManagerBase.Dialogue_MapEventPoint).
    virtual void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview,
                                        Action hideCallBack) = 0;
    // Plays a building's dialogue before its repair when it is due; `then` runs when it closed, or at once.
    virtual void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action then) = 0;
    // The island's random dramas in the save's order; empty while the random story points are off.
    virtual std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) = 0;
    // Opens option event `optionEventID` in the popup of its kind (0 a speaking character:
    // PopupUI_ChooseEvent_Character; 1 a situation: PopupUI_ChooseEvent_Situation).
    virtual void ShowChooseEvent(int type, const std::string& optionEventID, int mapID, int charID,
                                 bool isBigMapEvent, ChooseEventCallBack callback) = 0;
    // Applies the chosen option of a random drama (IDialogueManager.FinishRandomDrama).
    virtual engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int charID, std::string optionEventID,
                                                            int chooseIndex, bool isRepeatApi) = 0;
};
