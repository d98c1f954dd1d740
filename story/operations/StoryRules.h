#pragma once

#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/ItemValueStateData.h"

struct MissionValueStateData;

// The story family's rules on the live save, the same for the device in local mode and for the
// development server on a user's state: story steps advance one at a time from the island's step, a
// step's rewards are given once, and an option's requirement is checked on the island of the call
// before anything is taken. Each check changes nothing; each change expects its check passed. Nothing
// here shows anything or writes the save file. Main thread only.
class StoryRules {
public:
    StoryRules() = delete;

    // A step's grant: the island's step, a step behind it, or the next one; a step further ahead was
    // never played.
    static ServerAPIResult CheckStoryGrant(int mapID, int progress);
    // A main-story dialogue's close as the server takes it: dialogueID is a main-story dialogue of the
    // island whose step in the dialogue table is progress, its step is granted (CheckStoryGrant), and
    // the scheduler would have queued it on the state: an island-level dialogue of a level reached, an
    // area dialogue of an unlocked area, a drama point's of the island's layout whose area is unlocked,
    // or the lobby's first story once the main progress is past its start.
    static ServerAPIResult CheckStoryDialogue(int mapID, int progress, const std::string& dialogueID);
    // A step's grant with no dialogue named: a main-story dialogue of that step is due as above.
    static ServerAPIResult CheckStoryStepDue(int mapID, int progress);
    // The step moved on when it is the next one; the step's rewards given the first time (the read
    // list keeps their mark). The rewards given, in table order (none the second time).
    static std::vector<ItemValueStateData> StoryGrant(int mapID, int progress);
    // The main progress moves at most one step at a time: ToProgress is at most one above it (a lower
    // one changes nothing).
    static ServerAPIResult CheckMainProgress(int ToProgress);
    // The main progress raised to ToProgress when that is higher.
    static void RaiseMainProgress(int ToProgress);
    // The only dialogues the game marks read on their own: a building's ("T<island>_<building>_<level>")
    // of the dialogue table whose building's saved level (0 before it is built) has reached the
    // dialogue's.
    static ServerAPIResult CheckDialogueUnlock(const std::string& dialogueID);

    // The option event exists, the index is an option and its requirement is held on the island.
    static ServerAPIResult CheckOption(int mapID, int CharID, const std::string& optionEventID,
                                       int chooseIndex);
    // A random drama's option: the drama stands on the island (its record, which the finish removes),
    // and the option as CheckOption.
    static ServerAPIResult CheckRandomDrama(int mapID, int CharID, const std::string& optionEventID,
                                            int chooseIndex);
    // A random drama's option: the requirement taken, the award given, the event marked read and the
    // island's drama record of it removed.
    static void FinishRandomDrama(int mapID, int CharID, const std::string& optionEventID, int chooseIndex);
    // The island's mission of the character's current work on that island when it holds a special
    // event; null when there is nothing to apply.
    static const MissionValueStateData* SPEventMission(int mapID, int CharID);
    // A special event's option: nothing to apply (success) without a special event; otherwise the
    // character's work is on the island, the event is its mission's own, still open (paid once), the
    // work has passed the event's point (the share where the progress popup first shows it), and the
    // option as CheckOption.
    static ServerAPIResult CheckSPEvent(int mapID, int CharID, const std::string& optionEventID,
                                        int chooseIndex);
    // A special event's option as a drama's (no drama record), the choice recorded on the mission.
    static void FinishSPEvent(int mapID, int CharID, const std::string& optionEventID, int chooseIndex);

    // Whether the character and the island hold the requirement now.
    static bool IsRequirementHeld(int mapID, int CharID, const ItemValueStateData& requirement);
    // Takes one requirement entry: stamina of the character (not below 0), an item of the island.
    static void ReduceItem(int mapID, int CharID, const ItemValueStateData& entry);
    // Gives one award entry: stamina beyond the maximum, an item, a non-inventory reward.
    static void AddItem(int mapID, int CharID, const ItemValueStateData& entry);

private:
    static void ApplyOption(int mapID, int CharID, const std::string& optionEventID, int chooseIndex);
};
