#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "engine/tasks/Task.h"
#include "player/work/MissionProgressLocalData.h"

namespace engine {
class Sprite;
}

// What the screens ask about the work a character is doing, and the current character: the one whose
// work the next song serves (kept across scene changes). A negative charID means the current character.
// The queries write nothing; a character without a work reads as kind None. The entry points turn the
// song just played into progress on the current character's work (through WorkManager).
class CharacterWorkManager {
public:
    CharacterWorkManager() = delete;

    using PushBack = std::function<void(bool)>;

    static constexpr int Day_Seconds = 86400;
    static constexpr int Hour_Seconds = 3600;
    static constexpr int Minute_Seconds = 60;
    static constexpr const char* WorkBgIDFormat = "{0}_{1}";
    // Key of the "UI" text naming a hunting area as a work's target.
    static constexpr const char* HuntAreaTargetKey = "HuntingGround";

    static int CharacterID();
    static void SetCharacterID(int charID);

    static eWorkType Get_WorkType(int charID);
    // The work record itself, created (kind None) when missing.
    static WorkValueStateData& Get_WorkValueStateData(int charID);
    static int Get_MapID(int charID);
    static int Get_PlaceID(int charID);
    static std::string Get_MissionPointID(int charID);
    static int Get_MapPathID(int charID);
    static int Get_GameTasksFinish(int charID);
    // 0 time-based (explore, upgrade, hunt), 1 progress-based (festival, mission point), -1 otherwise.
    static int Get_MissionMode(int charID);
    static int MissionModeOf(eWorkType workType);
    static int Get_WorkMaxValue(int charID);
    static int Get_WorkNeedTime(int charID);
    static int Get_WorkProgressValue(int charID);
    static float Get_WorkRate(int charID);
    static float Get_PreWorkRate(int SubSec, int charID);
    static bool IsCharacterWorkFinish(int charID);
    static std::vector<SearchPointWorkingData> Get_SearchPointWorkingDatas(int charID);
    // The work's target: the new area, the building, the festival, the hunting ground, or the title
    // of the song-challenge mission (Get_ChallengeTitle).
    static std::string Get_WorkTargetName(int charID);
    // The title of a mission point, game task or activity task by its mission id: an activity task is
    // a limited mission or one with a deadline, the others a challenge event.
    static std::string Get_ChallengeTitle(const std::string& missionID);
    static std::string Get_WorkingInfo(int charID);
    static std::string Get_WorkBgID(int charID);
    static engine::Task<std::shared_ptr<const engine::Sprite>> Get_WorkSprite(int charID);
    static void MissionLocalDataSet(MissionProgressLocalData& data, int chId, int PushTime, int isClear,
                                    bool isTotal);

    // ---- Song results of the current play
    // The pushed seconds of the current play, for display.
    static int GetWorkPush(int charID);
    // The time push of the current play; the outcome reaches the caller through pushBack.
    static engine::Task<int> WorkPush(int charID, PushBack pushBack);
    static void ProgressPush(int charID, bool isClear, PushBack pushBack);
    static engine::Task<void> DoSPChallengeResult(bool isClear, PushBack pushBack);
    static engine::Task<void> DoSPEventResult(int isResult);
    static void DoWorkResult(PushBack pushBack, bool isEndClear, int charID);

    // The character a query is about.
    static int Resolve(int charID) { return charID < 0 ? CharacterID() : charID; }
};
