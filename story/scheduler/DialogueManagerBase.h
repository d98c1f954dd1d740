#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gameapi/IDialogueManager.h"
#include "core/gameapi/IStoryPoints.h"

// One row of the random drama roll: how many draws an island with that many unlocked areas gets.
struct RandomChooseEventRule {
    int AreaUnlockCount = 0;
    int RandomMin = 0;
    int RandomMax = 0;
};

// Decides which story dialogues of an island are due, queues them (main story before buildings,
// island levels before areas, each by number) and plays them one after another in the dialogue
// popup; records the close of a main-story dialogue (and reads a building's) through the dialogue
// manager; plays drama points' and buildings' dialogues on demand; rolls the island's random dramas
// at each point refresh; and replays dialogues for the story review and the developer tool. An id
// is queued once (not again while it waits or plays), a queued id read meanwhile is passed over when
// its turn comes, and a check while a queued dialogue plays leaves the next one to its close. The
// queue lives for the run. Main thread only.
class DialogueManagerBase {
public:
    DialogueManagerBase() = delete;

    static constexpr const char* Format_MapLevelUp = "M{0}_0_{1}";
    static constexpr const char* Format_AreaUnlock = "M{0}_1_{1}";
    static constexpr const char* Format_Building = "T{0}_{1}_{2}";
    static constexpr const char* TestMessageTitle = "測試訊息";
    static constexpr const char* TestMessageInvalid = "對話ID無效";
    static constexpr const char* NoFreePointFormat = "{0} {1} {2}有鬼";

    static const std::array<RandomChooseEventRule, 7> RandomChooseEventRules;

    // Ids waiting to be played, in play order once sorted.
    static std::vector<std::string>& WaitDailogueList();

    static std::string MapLevelUpID(int mapID, int level);
    static std::string AreaUnlockID(int mapID, int areaID);
    static std::string BuildingID(int mapID, int buildingID, int level);

    // In the dialogue table and not read.
    static bool IsWaitPlayDialogue(const std::string& dialogueID);
    static bool IsReadedMapEventPoint(const std::string& dialogueID);
    // The main-story step of the dialogue (its first row's parameter2); nothing when the id is not in
    // the table or the step is no integer.
    static std::optional<int> StoryStep(const std::string& dialogueID);

    static void CheckAllDailogue(int mapID);
    static void CheckAllMapLevel(int mapID);
    static void CheckAllArea(int mapID);
    static void CheckAllBuilding(int mapID);
    static bool HaveDialogue_MapLevelUp(int mapID, int level, std::string& dialogueID);
    static bool HaveDialogue_MapAreaUnlock(int mapID, int areaID, std::string& dialogueID);
    static bool HaveDialogue_BuildingLevelUp(int mapID, int buildingID, int level, std::string& dialogueID);
    // The story-step gate: the next step is taken at once and queued, a later one skipped, a passed
    // one queued.
    static void MainStoryCheck(int mapID, const std::string& dialogueID);

    static void RunWaitDialogue();
    static void SortWaitDailogue();
    // Whether `earlier` must come after `later`.
    static bool ComesAfter(const std::string& earlier, const std::string& later);
    // Plays the first waiting unread id; its close plays the next.
    static void PlayWaitDailogue();
    // The queued dialogue on screen (empty when none).
    static const std::string& PlayingDialogue();

    // The close of a dialogue played for real: a main-story id records the read, the step and its
    // rewards; a building id is marked read.
    static void CheckDramaPoint(const std::string& dialogueID);
    static void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview,
                                       std::function<void()> hideCallBack);
    static void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview,
                                           std::function<void()> hideCallBack);

    // Plays any dialogue of the table (played for real, its close reports to CheckDramaPoint);
    // hideCallBack runs once when it closed, or at once when the id is not in the table.
    static void PlayDialogue(const std::string& dialogueID, bool isReview,
                             std::function<void()> hideCallBack);

    static void MathRandomChooseEvent(int mapID);
    // The island's random dramas and their places; empty while the random markers are off.
    static std::vector<IStoryPoints::RandomDramaPlace> CloneDramaPoint_Random(int mapID);
    // A uniformly drawn random-drama point of the area that no record of the island stands on; -1
    // (logged) when none is free.
    static int GetEmptyRandomDramaPointID(int mapID, int areaID);

    static void ShowTest(const std::string& dialogueID);
    static void ShowReview(const std::string& dialogueID);
    // What the story review lists a dialogue under: the first page of the first line it shows (its
    // title row, else its first line of dialogue), following the first way from its start row; ""
    // when it shows none.
    static std::string ReviewTitle(const std::string& dialogueID);

    // Compose the id of their kind; nothing else.
    static std::string Dialogue_MapLevelUp(int mapID, int level) { return MapLevelUpID(mapID, level); }
    static std::string Dialogue_MapAreaUnlock(int mapID, int areaID) { return AreaUnlockID(mapID, areaID); }
    static std::string Dialogue_BuildingLevelUp(int mapID, int buildingID, int level) {
        return BuildingID(mapID, buildingID, level);
    }

    // The dialogue manager of the game-API set (the profile's until the choice ran).
    static std::shared_ptr<IDialogueManager> Manager();
    // Lets a fire-and-forget task of the manager run on with the manager kept alive.
    static void Forget(engine::Task<void> task);

    static void Reset();
};
