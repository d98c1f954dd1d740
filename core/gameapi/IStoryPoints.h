#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"

// Where the island (its base rules and its scene) reaches the story: the due dialogues of an island,
// the dialogues of drama points and of buildings before their repair, and the random dramas (option
// events on area points). Implemented by story/ (StoryPoints over DialogueManagerBase), registered in
// CoreServices at start-up. Main thread only.
class IStoryPoints {
public:
    using Action = std::function<void()>;

    // A random drama of an island, where its marker stands.
    struct RandomDramaPlace {
        std::string ID;  // the option event
        int AreaPointID = -1;
        engine::Vector2 Pos{0.0f, 0.0f};
    };

    virtual ~IStoryPoints() = default;

    // Queues the island's due dialogues (island levels, unlocked areas, buildings at their level) and
    // plays them one after another: at island entry, when the level-up popup closes, after a building
    // upgrade finished.
    virtual void CheckAllDailogue(int mapID) = 0;
    // Rolls the island's random dramas anew (the point refresh, for every island).
    virtual void MathRandomChooseEvent(int mapID) = 0;

    // A drama point's dialogue: whether it was read (a read point leaves the map), and its main-story
    // step (-1 when the dialogue is not in the table); the marker offers itself for a tap only when its
    // area is unlocked and the step is at most the island's step + 1.
    virtual bool IsReadedMapEventPoint(const std::string& dialogueID) = 0;
    virtual int DialogueStoryStep(const std::string& dialogueID) = 0;
    // Plays the drama point's dialogue (the tap on its marker); hideCallBack runs when it closed, or at
    // once when there is nothing to play. A review plays without recording anything.
    virtual void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview,
                                        Action hideCallBack) = 0;
    // Plays the building's dialogue of level 0 when it is unread (the tap on a building below level
    // 1); hideCallBack runs when it closed, or at once; the repair popup opens from there.
    virtual void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview,
                                            Action hideCallBack) = 0;

    // Plays a dialogue of the table by its id (a story point of the island scene, a scripted scene):
    // played for real, its close records a main-story dialogue's read, step and rewards once and marks
    // a building's dialogue read; a review records nothing. hideCallBack runs once when it closed, or at
    // once when the id is not in the table.
    virtual void PlayDialogue(const std::string& dialogueID, bool isReview, Action hideCallBack) = 0;

    // The island's random dramas to place markers for, in the save's order; empty while the random
    // markers are switched off.
    virtual std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) = 0;
    // The tap on a random drama's marker: opens the event's popup (by its kind) for the island, and
    // applies the chosen option (FinishRandomDrama); a failure goes to its failure strategy, whose
    // repeat sends the same call again and whose other way leaves the island for the lobby. `done`
    // runs once: true when the option was applied (the marker moves out), false when the popup closed
    // without a choice.
    virtual void PlayRandomDrama(int mapID, const std::string& optionEventID,
                                 std::function<void(bool)> done) = 0;
    // The special event of the character's running mission: opens the event's popup (by its kind) for
    // that island and character, stamina options included, and applies the chosen option
    // (FinishSPEvent) with the same failure handling; `done` runs once as for a random drama.
    virtual void PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                             std::function<void(bool)> done) = 0;
};
