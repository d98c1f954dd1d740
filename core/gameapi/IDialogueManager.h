#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct DramaRandomValueStateData;
struct MapValueStateData;
struct MissionValueStateData;
struct PlayerInfoData;
struct WorkValueStateData;

// The story family's reads of the save.
class IDialogueManager_Getter {
public:
    virtual ~IDialogueManager_Getter() = default;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
    // Created with its defaults when missing.
    virtual MapValueStateData& GetMapValueStateData(int mapID) = 0;
    // Created with AreaPointID -1 when missing.
    virtual DramaRandomValueStateData& GetDramaRandomValueStateData(int mapID, const std::string& id) = 0;
    virtual WorkValueStateData& GetWorkValueStateData(int CharID) = 0;
    virtual MissionValueStateData& GetMissionValueStateData(int mapID, const std::string& id) = 0;
};

// The dialogue slot of the game-API set (slot 16): dialogue reads, the player's main progress, the
// islands' main-story steps with their rewards, and the chosen options of random dramas and of the
// special events of missions. Implemented by story/ (DialogueManager_Client, DialogueManager_Server).
// The first four are fire-and-forget: the caller Forget()s the task, which logs a failure of its own;
// every one of them ends within the call time-out. The option finishes never throw for expected
// failures: a requirement that is not met, a transport error or a time-out is a failed result.
// The operations besides the getter and SetMainProgress have bodies so that stand-ins need only
// what they serve: they log or fail with "DialogueManager.<operation> is not available".
class IDialogueManager {
public:
    virtual ~IDialogueManager() = default;

    virtual IDialogueManager_Getter& DialogueManager_Getter() = 0;

    // Marks the dialogue (or option event) read.
    virtual engine::Task<void> AddDialogueUnlock(std::string dialogueID, bool isRepeatApi);
    // Raises the player's main progress to ToProgress (never lowers it) and writes the save.
    virtual engine::Task<void> SetMainProgress(int ToProgress, bool isRepeatApi) = 0;
    // The story grant of the island's step: the step moves on when progress is the next one; the
    // step's rewards are granted the first time only.
    virtual engine::Task<void> FinishMainStory(int mapID, int progress, bool isRepeatApi);
    // The close of a main-story dialogue: the dialogue read, then the story grant.
    virtual engine::Task<void> SetMainStoryProgress(int mapID, int progress, std::string dialogueID,
                                                    bool isRepeatApi);
    // Applies option chooseIndex (0 to 3) of a random drama: its requirement taken, its award given,
    // the event read and its record off the island.
    virtual engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int CharID, std::string optionEventID,
                                                            int chooseIndex, bool isRepeatApi);
    // Applies option chooseIndex of the special event of the character's mission.
    virtual engine::Task<ServerAPIResult> FinishSPEvent(int mapID, int CharID, std::string optionEventID,
                                                        int chooseIndex, bool isRepeatApi);
};
