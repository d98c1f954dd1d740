/*
 * Turns an island's saved state into story dialogues and plays them through one popup. The
 * CheckAll methods build ids from levels and areas and pass the unread ones to MainStoryCheck,
 * which gates them on the main-story step and queues them. RunWaitDialogue then sorts the queue
 * and PlayWaitDailogue shows the front id, with itself as the close callback, so one close starts
 * the next. The queue and the id on screen live in one static State, which a reset hook clears.
 * The drama point and building entry points bypass that queue, and the random drama roll works
 * straight on the island's save records.
 */
#include "story/scheduler/DialogueManagerBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/util/CommonMethod.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "net/api/APIManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/services/PlayerServices.h"
#include "story/StoryText.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/events/ChooseEventPopups.h"
#include "story/operations/StoryPopups.h"
#include "ui/popups/PopupUI_Message.h"

namespace {

// Both fields must be read together to know whether an id is already scheduled: PlayWaitDailogue
// takes an id out of waiting before it shows it, so from then on only playing tells that it is in
// hand.
struct State {
    std::vector<std::string> waiting;
    // The queued dialogue on screen; its close plays the next.
    std::string playing;
};

State& TheState() {
    static State state;
    // The static initializer runs on the first call only, so the reset hook is added once however
    // often the state is used. Before that call there is no queue to clear.
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { DialogueManagerBase::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

using StoryText::Integer;
using StoryText::Split;

// The parts of a queued id: kind letter, sub-kind, number.
struct IdParts {
    // For "M2_1_5" these are 'M', "1" and 5; for "T1_12_0" they are 'T', "12" and 0.
    char kind = 0;
    std::string sub;
    int number = 0;
};

// Never fails: a missing part, or a number that does not parse, keeps its default, so a malformed
// id still gets a place in the sort.
IdParts PartsOf(const std::string& id) {
    IdParts parts;
    const std::vector<std::string> split = Split(id);
    if (!split.empty() && !split[0].empty())
        parts.kind = split[0][0];
    if (split.size() > 1)
        parts.sub = split[1];
    if (split.size() > 2)
        parts.number = Integer(split[2]).value_or(0);
    return parts;
}

// The island of a story id: its first part without the kind letter.
std::optional<int> IslandOf(const std::string& id) {
    // "M12_0_3" gives "12" and so 12. The letter is dropped unchecked, so M and T ids both work; a
    // first part of one character or less has no number and gives nothing.
    const std::vector<std::string> parts = Split(id);
    if (parts.empty() || parts[0].size() < 2)
        return std::nullopt;
    return Integer(parts[0].substr(1));
}

// Lets the callers pass an empty callback, since calling an empty std::function would throw.
void Run(const std::function<void()>& callback) {
    if (callback)
        callback();
}

void ShowDialogue(const std::string& id, bool isTest, bool isReview, std::function<void()> hideCallBack) {
    ProfileServices::DialoguePopup().Show(id, isTest, isReview, std::move(hideCallBack));
}

// The manager is taken by value, so the coroutine's frame holds a share of it until the awaited
// task has ended, even when the caller's handle is long gone.
engine::Task<void> KeepAlive(std::shared_ptr<IDialogueManager> manager, engine::Task<void> task) {
    co_await std::move(task);
    (void)manager;
}

}  // namespace

// MathRandomChooseEvent picks a row by its position and passes its RandomMin and RandomMax to the
// draw, so the order of the rows matters.
const std::array<RandomChooseEventRule, 7> DialogueManagerBase::RandomChooseEventRules = {{
    {3, 1, 1},
    {6, 1, 2},
    {9, 2, 2},
    {12, 2, 3},
    {15, 3, 3},
    {18, 3, 4},
    {21, 4, 4},
}};

std::vector<std::string>& DialogueManagerBase::WaitDailogueList() {
    return TheState().waiting;
}

std::string DialogueManagerBase::MapLevelUpID(int mapID, int level) {
    return "M" + std::to_string(mapID) + "_0_" + std::to_string(level);
}

std::string DialogueManagerBase::AreaUnlockID(int mapID, int areaID) {
    return "M" + std::to_string(mapID) + "_1_" + std::to_string(areaID);
}

std::string DialogueManagerBase::BuildingID(int mapID, int buildingID, int level) {
    return "T" + std::to_string(mapID) + "_" + std::to_string(buildingID) + "_" + std::to_string(level);
}

bool DialogueManagerBase::IsWaitPlayDialogue(const std::string& dialogueID) {
    return TableManager::DialogueTable.Contain(dialogueID) &&
           !PlayerInfoManager::HaveDialogueUnlock(dialogueID);
}

bool DialogueManagerBase::IsReadedMapEventPoint(const std::string& dialogueID) {
    return PlayerInfoManager::HaveDialogueUnlock(dialogueID);
}

std::optional<int> DialogueManagerBase::StoryStep(const std::string& dialogueID) {
    const std::vector<DialogueData>* rows = TableManager::DialogueTable.GetData(dialogueID);
    if (rows == nullptr || rows->empty())
        return std::nullopt;
    std::optional<int> step = Integer(rows->front().Parameter2);
    if (!step)
        engine::Log::Warning("DialogueManagerBase: the step of " + dialogueID + " is no integer: '" +
                             rows->front().Parameter2 + "'");
    return step;
}

void DialogueManagerBase::CheckAllDailogue(int mapID) {
    // The three checks only fill the queue; playing starts after the last one, so the sort sees
    // the ids of all kinds before the first is shown.
    CheckAllMapLevel(mapID);
    CheckAllArea(mapID);
    CheckAllBuilding(mapID);
    RunWaitDialogue();
}

void DialogueManagerBase::CheckAllMapLevel(int mapID) {
    const int level = MapManager::GetMapValueStateData(mapID).Level;
    // Goes upward from level 0 because each accepted step raises the progress the next is measured
    // against. At progress 4, unread levels with steps 5 and 6 are both queued in one pass; in
    // reverse order 6 would be skipped.
    for (int l = 0; l <= level; ++l) {
        std::string id;
        if (HaveDialogue_MapLevelUp(mapID, l, id))
            MainStoryCheck(mapID, id);
    }
}

void DialogueManagerBase::CheckAllArea(int mapID) {
    // The ids are copied out first, so no pointer into the save's area list is in use while
    // MainStoryCheck changes the progress.
    std::vector<int> unlocked;
    for (const AreaValueStateData* area : SaveDataSystem::Instance().Get_ListAreaValueStateData(mapID)) {
        if (area != nullptr && area->IsUnlock())
            unlocked.push_back(area->ID);
    }
    for (int areaID : unlocked) {
        std::string id;
        if (HaveDialogue_MapAreaUnlock(mapID, areaID, id))
            MainStoryCheck(mapID, id);
    }
}

void DialogueManagerBase::CheckAllBuilding(int mapID) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    if (layout == nullptr)
        return;
    std::vector<int> buildings;
    for (const auto& [id, setting] : layout->BuildingSettings)
        buildings.push_back(setting.ID);
    for (int buildingID : buildings) {
        // Only the dialogue of the building's present level is looked up, unlike the island's
        // levels, where the lower ones are checked too.
        const int level = PlayerServices::Island()->GetBuildingValueStateData(mapID, buildingID).Level;
        std::string id;
        if (HaveDialogue_BuildingLevelUp(mapID, buildingID, level, id))
            MainStoryCheck(mapID, id);
    }
}

bool DialogueManagerBase::HaveDialogue_MapLevelUp(int mapID, int level, std::string& dialogueID) {
    // The composed id is written to dialogueID even when the result is false, so callers must go
    // by the return value. The two methods below do the same.
    dialogueID = MapLevelUpID(mapID, level);
    return IsWaitPlayDialogue(dialogueID);
}

bool DialogueManagerBase::HaveDialogue_MapAreaUnlock(int mapID, int areaID, std::string& dialogueID) {
    dialogueID = AreaUnlockID(mapID, areaID);
    return IsWaitPlayDialogue(dialogueID);
}

bool DialogueManagerBase::HaveDialogue_BuildingLevelUp(int mapID, int buildingID, int level,
                                                       std::string& dialogueID) {
    dialogueID = BuildingID(mapID, buildingID, level);
    return IsWaitPlayDialogue(dialogueID);
}

void DialogueManagerBase::MainStoryCheck(int mapID, const std::string& dialogueID) {
    // Whether the id was read is not tested here; the CheckAll methods do that before calling. An
    // id without a step is dropped.
    const std::optional<int> step = StoryStep(dialogueID);
    if (!step)
        return;
    const int current = MapManager::GetMapValueStateData(mapID).MainStoryProgress;
    // With progress 4, step 5 passes and moves the progress, step 3 passes and leaves it alone,
    // and step 6 is skipped until a later check finds the progress at 5.
    if (*step > current + 1)
        return;
    std::vector<std::string>& waiting = WaitDailogueList();
    // Repeated checks are normal, so an id that waits or is on screen is left out. Without the
    // second test the id being played would be queued again, as it has already left the list.
    if (std::find(waiting.begin(), waiting.end(), dialogueID) != waiting.end() ||
        dialogueID == TheState().playing)
        return;
    // The progress moves when the dialogue is queued, not when it is closed, which lets the
    // following step pass in the same check.
    if (*step == current + 1)
        MapManager::SetMainStoryProgress(mapID, *step);
    waiting.push_back(dialogueID);
}

void DialogueManagerBase::RunWaitDialogue() {
    // Sorting happens even while a dialogue is on screen, so that its close picks the right next
    // one from the ids just added.
    SortWaitDailogue();
    // A queued dialogue on screen plays the next when it closes.
    if (TheState().playing.empty())
        PlayWaitDailogue();
}

// Orders M1_0_4, M1_1_2, T1_3_1 in that sequence. The island is not compared, nor is the building
// of two T ids, which go by level alone. Equal ids and unknown kinds return false, which asks for
// no change.
bool DialogueManagerBase::ComesAfter(const std::string& earlier, const std::string& later) {
    const IdParts a = PartsOf(earlier);
    const IdParts b = PartsOf(later);
    if (a.kind == 'T' && b.kind == 'M')
        return true;
    if (a.kind == 'T' && b.kind == 'T')
        return a.number > b.number;
    if (a.kind == 'M' && b.kind == 'M') {
        if (a.sub == "1" && b.sub == "0")
            return true;
        return a.sub == b.sub && a.number > b.number;
    }
    return false;
}

void DialogueManagerBase::SortWaitDailogue() {
    CommonMethod::SortList(WaitDailogueList(), &DialogueManagerBase::ComesAfter);
}

void DialogueManagerBase::PlayWaitDailogue() {
    std::vector<std::string>& waiting = WaitDailogueList();
    // Also runs as the close callback, so the finished id is cleared first. If the queue is then
    // empty, playing stays empty and the next RunWaitDialogue can start afresh.
    TheState().playing.clear();
    while (!waiting.empty()) {
        const std::string id = waiting.front();
        waiting.erase(waiting.begin());
        // Read while it waited (played elsewhere first).
        if (!IsWaitPlayDialogue(id))
            continue;
        // Set before the popup is shown, so that a check made while it is open finds the id and
        // neither queues it twice nor starts another.
        TheState().playing = id;
        ShowDialogue(id, false, false, [] { PlayWaitDailogue(); });
        return;
    }
}

const std::string& DialogueManagerBase::PlayingDialogue() {
    return TheState().playing;
}

// The fallback uses the aliasing constructor with an empty owner: the handle points at the manager
// but has no share in its lifetime and never deletes it. Holding that handle therefore does not
// keep the manager alive, unlike the chosen one.
std::shared_ptr<IDialogueManager> DialogueManagerBase::Manager() {
    if (std::shared_ptr<IDialogueManager> chosen = APIManager::GameAPI().DialogueManager)
        return chosen;
    // The profile's manager is owned by its registry; this handle only lends it.
    return std::shared_ptr<IDialogueManager>(std::shared_ptr<IDialogueManager>(),
                                             &ProfileServices::DialogueManager());
}

void DialogueManagerBase::Forget(engine::Task<void> task) {
    KeepAlive(Manager(), std::move(task)).Forget();
}

void DialogueManagerBase::CheckDramaPoint(const std::string& dialogueID) {
    const std::vector<DialogueData>* rows = TableManager::DialogueTable.GetData(dialogueID);
    if (rows == nullptr || rows->empty())
        return;
    // What gets recorded is the id in the first row's Parameter1, which may differ from the
    // dialogue that was closed. An id without exactly three parts records nothing.
    const std::string id = rows->front().Parameter1;
    const std::vector<std::string> parts = Split(id);
    if (parts.size() != 3)
        return;
    const std::optional<int> island = IslandOf(id);
    if (parts[0].find('M') != std::string::npos && Integer(parts[1]) && island) {
        // The step comes from the rows of the id being recorded, so that id must be in the
        // dialogue table itself.
        const std::optional<int> step = StoryStep(id);
        if (!step)
            return;
        std::shared_ptr<IDialogueManager> manager = Manager();
        Forget(manager->SetMainStoryProgress(*island, *step, id, false));
        return;
    }
    // Building ids carry no story step to move here; they are only marked read.
    if (parts[0].front() == 'T' && island) {
        std::shared_ptr<IDialogueManager> manager = Manager();
        Forget(manager->AddDialogueUnlock(id, false));
    }
}

void DialogueManagerBase::Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview,
                                                 std::function<void()> hideCallBack) {
    // Every early exit below runs hideCallBack at once, so a caller waiting for the close goes on
    // even when nothing is shown.
    if (!TableManager::DialogueTable.Contain(dialogueID)) {
        Run(hideCallBack);
        return;
    }
    // Tested before the read mark and the step, so a review replays a dialogue already read and
    // leaves the progress as it is.
    if (isReview) {
        ShowDialogue(dialogueID, false, true, std::move(hideCallBack));
        return;
    }
    if (IsReadedMapEventPoint(dialogueID)) {
        Run(hideCallBack);
        return;
    }
    const std::optional<int> island = IslandOf(dialogueID);
    const std::optional<int> step = StoryStep(dialogueID);
    if (!island || !step) {
        engine::Log::Warning("DialogueManagerBase: the drama point dialogue " + dialogueID +
                             " names no island or step");
        Run(hideCallBack);
        return;
    }
    const int current = MapManager::GetMapValueStateData(*island).MainStoryProgress;
    // The same gate as MainStoryCheck, but a dialogue too far ahead is not kept for later: the
    // point has to be triggered again.
    if (*step > current + 1) {
        Run(hideCallBack);
        return;
    }
    if (*step == current + 1)
        MapManager::SetMainStoryProgress(*island, *step);
    ShowDialogue(dialogueID, false, false, std::move(hideCallBack));
}

void DialogueManagerBase::Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview,
                                                     std::function<void()> hideCallBack) {
    // Level 0 is the building before its first level, so building 7 on island 2 looks for
    // "T2_7_0".
    const std::string id = BuildingID(mapID, buildingID, 0);
    if (!TableManager::DialogueTable.Contain(id)) {
        Run(hideCallBack);
        return;
    }
    // A review shows it whether read or not; otherwise it is shown only while unread, and a read
    // one goes straight to the callback.
    if (isReview || !IsReadedMapEventPoint(id)) {
        ShowDialogue(id, false, isReview, std::move(hideCallBack));
        return;
    }
    Run(hideCallBack);
}

void DialogueManagerBase::PlayDialogue(const std::string& dialogueID, bool isReview,
                                       std::function<void()> hideCallBack) {
    if (!TableManager::DialogueTable.Contain(dialogueID)) {
        Run(hideCallBack);
        return;
    }
    // Neither the read mark nor the story step is looked at here, so the caller decides whether
    // the dialogue is due.
    ShowDialogue(dialogueID, false, isReview, std::move(hideCallBack));
}

void DialogueManagerBase::MathRandomChooseEvent(int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The island's earlier records go first, so each roll replaces the last one and their points
    // are free again for this roll.
    save.Clear_DramaRandomValueStateData(mapID);
    std::vector<int> candidates;
    for (const AreaValueStateData* area : save.Get_ListAreaValueStateData(mapID)) {
        if (area != nullptr && area->IsUnlock())
            candidates.push_back(area->ID);
    }
    const int unlocked = static_cast<int>(candidates.size());
    // Rounds up to one row for each six areas: 0 areas give row 0 and no dramas, 1 to 6 give row
    // 1, and 8 give (8 + 5) / 6 = 2, the row with both bounds 2.
    int row = (unlocked + 5) / 6;
    if (row < 1)
        return;
    // Islands of more than 36 unlocked areas take the last row.
    row = std::min(row, static_cast<int>(RandomChooseEventRules.size()) - 1);
    const RandomChooseEventRule& rule = RandomChooseEventRules[static_cast<size_t>(row)];
    const int draws = CommonMethod::GetRandom(rule.RandomMin, rule.RandomMax);
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    for (int draw = 0; draw < draws && !candidates.empty(); ++draw) {
        const size_t pick =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        const int areaID = candidates[pick];
        const AreaSetting* setting = layout != nullptr ? layout->AreaSettings.Find(areaID) : nullptr;
        // An area without settings or events uses up the draw but stays a candidate, so an island
        // can end with fewer dramas than draws.
        if (setting == nullptr || setting->RandomChooseEventIDList.empty())
            continue;
        const std::string eventID = CommonMethod::GetRandomElement(setting->RandomChooseEventIDList);
        DramaRandomValueStateData record(eventID);
        // Looks at the records saved so far, including those of earlier draws in this loop, so two
        // dramas do not share a point. With no free point nothing is saved.
        const int point = GetEmptyRandomDramaPointID(mapID, areaID);
        if (point != -1) {
            record.AreaPointID = point;
            save.Set_DramaRandomValueStateData(mapID, eventID, record);
        }
        // The area leaves the candidates even when it had no free point, so it gets at most one
        // drama in a roll.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

int DialogueManagerBase::GetEmptyRandomDramaPointID(int mapID, int areaID) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    // Points are collected from the whole island's records; the area is only compared below, when
    // the free points are picked.
    std::vector<int> used;
    for (const auto& [key, record] :
         SaveDataSystem::Instance().Get_MapValueStateData(mapID).DramaRandomStateDatas)
        used.push_back(record.AreaPointID);
    std::vector<int> free;
    if (layout != nullptr) {
        for (const auto& [id, point] : layout->AreaPointSettings) {
            if (point.AreaID == areaID && point.AreaPointType == eAreaPointType::RandomDramaPoint &&
                std::find(used.begin(), used.end(), point.ID) == used.end())
                free.push_back(point.ID);
        }
    }
    if (free.empty()) {
        engine::Log::Message(std::to_string(mapID) + " " + std::to_string(areaID) + " " +
                             std::to_string(static_cast<int>(eAreaPointType::RandomDramaPoint)) + "有鬼");
        return -1;
    }
    return CommonMethod::GetRandomElement(free);
}

std::vector<IStoryPoints::RandomDramaPlace> DialogueManagerBase::CloneDramaPoint_Random(int mapID) {
    std::vector<IStoryPoints::RandomDramaPlace> places;
    if (!LocalSaveDataSystem::Enable_DramaPointRandom())
        return places;
    SaveDataSystem& save = SaveDataSystem::Instance();
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    // One place is returned for each saved record. If the layout lacks the record's point, the
    // place is still listed, with Pos at its default.
    for (const std::string& id : save.Get_DramaRandomValueStateDataIDList(mapID)) {
        const DramaRandomValueStateData& record = save.Get_DramaRandomValueStateData(mapID, id);
        IStoryPoints::RandomDramaPlace place;
        place.ID = record.ID;
        place.AreaPointID = record.AreaPointID;
        const AreaPointSetting* point =
            layout != nullptr ? layout->AreaPointSettings.Find(record.AreaPointID) : nullptr;
        if (point != nullptr)
            place.Pos = point->Pos;
        places.push_back(place);
    }
    return places;
}

void DialogueManagerBase::ShowTest(const std::string& dialogueID) {
    // The id is tried as a dialogue first, then as an option event. If neither can be opened, a
    // message popup says the id is invalid.
    if (TableManager::DialogueTable.Contain(dialogueID)) {
        ShowDialogue(dialogueID, true, false, nullptr);
        return;
    }
    if (const OptionEventData* row = TableManager::OptionEventTable.GetData(dialogueID)) {
        if (ChooseEventPopups::Open(*row, 0, 0, false, nullptr))
            return;
    }
    // The id is a by-value parameter, so the coroutine's frame owns a copy. A captured or
    // referenced dialogueID could be gone by the time the popup arrives. If no popup comes, the
    // text goes to the log instead.
    [](std::string id) -> engine::Task<void> {
        engine::Task<PopupUI_Message*> called = StoryPopups::Call<PopupUI_Message>();
        if (PopupUI_Message* popup = co_await std::move(called))
            popup->Show(TestMessageTitle, TestMessageInvalid, nullptr);
        else
            engine::Log::Message(std::string(TestMessageInvalid) + " " + id);
    }(dialogueID)
                              .Forget();
}

void DialogueManagerBase::ShowReview(const std::string& dialogueID) {
    if (!TableManager::DialogueTable.Contain(dialogueID))
        return;
    // Shown with both the test and the review flag set; the close callback calls ToBackBGM on the
    // music player.
    ShowDialogue(dialogueID, true, true, [] { ComBGMPlayer::Instance().ToBackBGM(); });
}

std::string DialogueManagerBase::ReviewTitle(const std::string& dialogueID) {
    const std::vector<DialogueData>* rows = TableManager::DialogueTable.GetData(dialogueID);
    if (rows == nullptr || rows->empty())
        return {};
    // Each row is passed at most once, so a script that runs in a circle ends.
    size_t at = 0;
    // A walk of 5 rows takes at most 5 steps. Rows are followed by their position in the list,
    // starting at the first, and not by their Index.
    for (size_t step = 0; step < rows->size(); ++step) {
        const DialogueData& row = (*rows)[at];
        if (row.Type == DialogueTable::Type_Title || row.Type == DialogueTable::Type_Dialogue) {
            // The text key is the dialogue id and the row's Index, so Index 3 of "M1_0_2" reads
            // "M1_0_2_3". Only the part before the first split character is returned.
            const std::string line = LocalizationManager::GetTranslation(
                LocalizationTable::LocalDialogue, dialogueID + "_" + std::to_string(row.Index));
            return Split(line, PopupUI_Dialogue::DialogueSplitChar).front();
        }
        // An end row, a missing or negative next position, or one past the last row ends the
        // search with no title. The range check must come before the jump, as the next pass
        // indexes the rows unchecked.
        if (row.Type == DialogueTable::Type_EndNode || row.Nextindex.empty() || row.Nextindex.front() < 0 ||
            static_cast<size_t>(row.Nextindex.front()) >= rows->size())
            return {};
        at = static_cast<size_t>(row.Nextindex.front());
    }
    return {};
}

// Both parts must go together: an id left in playing would keep RunWaitDialogue from starting the
// new queue. A popup that is open is not closed here.
void DialogueManagerBase::Reset() {
    TheState().waiting.clear();
    TheState().playing.clear();
}
