/*
 * Carries out one "island ..." script command (Run) or answers one "island ..." question (Holds)
 * against the live game. Both split the line into words and go down a chain of forms, where the
 * keyword, the word count and the number parsing decide which one matches. Run's answer says that
 * a command was taken, not that it worked: slower operations are started, let go with Forget, and
 * log their outcome when they end. A question asked again later shows whether the effect has
 * arrived. The count of running progress walks is the state kept here that both sides use.
 */
#include "app/IslandDevelopmentHook.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/page/MainUI_Account.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/services/CoreServices.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Clipboard.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/work/IslandRecords.h"
#include "island/map/MainGameSystem.h"
#include "island/map/camera/CameraManager.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/challenges/MissionProgressRules.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/points/MissionPointSystem.h"
#include "net/api/APIManager.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/work/CharacterWorkManager.h"
#include "player/work/WorkManager.h"
#include "rhythm/MGSysteam.h"
#include "screens/building/BuildingPopups.h"
#include "screens/building/BuildingRef.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_LookoutAddManpower.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/character/IExploreArea.h"
#include "screens/character/MissionStart.h"
#include "screens/character/PopupUI_CharacterWorkState.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "screens/character/SavedMissionMarker.h"
#include "screens/hud/MainUI_Menu.h"
#include "screens/hud/MainUI_Scene.h"
#include "screens/hud/MainUI_StorageItemAdd.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/operations/DialogueManager_Server.h"
#include "story/operations/ExtraRewardInfo.h"
#include "story/scheduler/DialogueManagerBase.h"
#include "ui/app/AppStateManager.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

namespace brim {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole text must be a number, so "3a" gives nothing. An empty result rather than 0 keeps a
// bad word apart from a real 0.
std::optional<int> Int(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The numbers of words[from..] (all of them numbers), or nothing.
std::optional<std::vector<int>> Ints(const std::vector<std::string_view>& words, size_t from, size_t count) {
    // The count is exact, so one word too many refuses the line as surely as one too few: "island
    // open 1 2" has 2 + 2 words and passes, "island open 1 2 3" doesn't.
    if (words.size() != from + count)
        return std::nullopt;
    std::vector<int> numbers;
    for (size_t i = from; i < words.size(); ++i) {
        const std::optional<int> number = Int(words[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void Report(const std::string& command, const ServerAPIResult& result) {
    engine::Log::Message("IslandDevelopmentHook: " + command + ": " +
                         (result.IsSuccess
                              ? std::string("done")
                              : "refused (" + std::to_string(result.FailCode) + ") " + result.FailMessage));
}

// Both parameters are taken by value, so the coroutine owns them after the caller has returned; a
// reference to the caller's command would dangle across the wait.
engine::Task<void> Reported(std::string command, engine::Task<ServerAPIResult> operation) {
    const ServerAPIResult result = co_await std::move(operation);
    Report(command, result);
}

// Main-progress walks still running.
int& ProgressWalks() {
    // A count rather than a flag, because a second progress command can start a walk while an
    // earlier one still waits. It is zero again only when the last of them has ended.
    static int walks = 0;
    return walks;
}

// Raises the main progress one step at a time and waits for each step before asking for the next.
// From 3 to a target of 6 it asks for 4, 5 and 6. The walk is counted for its whole length, so
// that the "main-progress" question doesn't answer in the middle of it.
engine::Task<void> WalkMainProgress(std::string command, int target) {
    ++ProgressWalks();
    std::shared_ptr<IDialogueManager> manager = DialogueManagerBase::Manager();
    for (int step = LocalSaveDataSystem::PlayerInfoData().MainProgress + 1; step <= target; ++step) {
        engine::Task<void> raised = manager->SetMainProgress(step, false);
        co_await std::move(raised);
    }
    --ProgressWalks();
    // The awaited steps return no result, so the outcome is read back from the profile: a step
    // that didn't take leaves the progress off its target and the report says so.
    const bool reached = LocalSaveDataSystem::PlayerInfoData().MainProgress == target;
    Report(command, reached ? ServerAPIResult::Success()
                            : ServerAPIResult::Fail(0, "the main progress stopped before its target"));
}

// The dialogue popup while it is on screen (nullptr otherwise).
PopupUI_Dialogue* ShownDialogue() {
    UIStation* station = UIStation::ExistingInstance();
    PopupUI_Dialogue* popup = station != nullptr ? station->FindPopup<PopupUI_Dialogue>() : nullptr;
    // The test is for not hidden, which is looser than IsShow. The "dialogue" question adds IsShow
    // itself, while "dialogue-closed" holds only once the popup is hidden or absent.
    return popup != nullptr && !popup->IsHide() ? popup : nullptr;
}

// No game-server call waits for its answer, no story reward is on its way to its popup and no popup is
// opening or closing: what is on screen stays until the player acts.
bool CallsAnswered() {
    if (APIManager::CallsInFlight() > 0 || ExtraRewardInfo::AnyOpening())
        return false;
    UIStation* station = UIStation::ExistingInstance();
    // Without a station there are no popups to wait for, so the calls and rewards checked above
    // decide alone.
    if (station == nullptr)
        return true;
    for (const PopupUIBase* popup : station->Popups()) {
        if (popup != nullptr && popup->IsWait())
            return false;
    }
    return true;
}

std::optional<eAreaState> AreaState(std::string_view name) {
    // Names must match exactly, case included. An unknown name gives no state, so the "area"
    // question turns false instead of comparing with a default.
    static constexpr std::pair<std::string_view, eAreaState> States[] = {
        {"Lock", eAreaState::Lock},           {"ReadyExplore", eAreaState::ReadyExplore},
        {"Exploring", eAreaState::Exploring}, {"FinishExplore", eAreaState::FinishExplore},
        {"Unlocking", eAreaState::Unlocking}, {"Unlock", eAreaState::Unlock}};
    for (const auto& [text, state] : States) {
        if (text == name)
            return state;
    }
    return std::nullopt;
}

// A full screen no flow of the game opens, shown as it stands.
template <typename Screen>
engine::Task<void> ShowScreen(std::string command) {
    Screen* screen = co_await UIStation::Instance().CallMainUI<Screen>();
    // A screen that can't be had becomes a logged failure; Run has long returned true by then.
    if (screen != nullptr)
        screen->Show();
    Report(command, screen != nullptr ? ServerAPIResult::Success() : ServerAPIResult::Fail(0, "no screen"));
}

// The screens and popups no flow of the game opens, shown so that a script's layout check sees them:
// the lookout's manpower question (its confirmation does nothing), the kitchen's crafting popup of a
// building of the island, the account screen on a page, the heads-up menus and the arrival panel.
bool ShowUnopened(const std::vector<std::string_view>& words, const std::string& command) {
    // The caller has checked that there are at least three words, so this index exists.
    const std::string_view name = words[2];
    if (name == "PopupUI_LookoutAddManpower" && words.size() == 3) {
        // The coroutine lambda captures nothing and takes the command as a parameter. The closure
        // is a temporary that dies at the end of this statement, while parameters are copied into
        // the coroutine's frame and live across the wait. A capture would dangle once the
        // coroutine resumed.
        [](std::string command) -> engine::Task<void> {
            auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_LookoutAddManpower>();
            popup->Show([] {});
            Report(command, ServerAPIResult::Success());
        }(command)
                                       .Forget();
        return true;
    }
    if (name == "PopupUI_BuildingKitchenPlus") {
        // Island and building follow the popup's name, so the full line has five words.
        const auto numbers = Ints(words, 3, 2);
        const std::optional<BuildingRef> building =
            numbers ? BuildingRef::Of((*numbers)[0], (*numbers)[1]) : std::nullopt;
        // Covers both bad numbers and a pair that names no building; either way the line is
        // refused before anything changes.
        if (!building)
            return false;
        // The current island is switched before the popup is called, so that it opens with the
        // building's own island as the current one.
        MapManager::SetNowMapID(building->MapID);
        [](std::string command, BuildingRef building) -> engine::Task<void> {
            auto* popup = co_await UIStation::Instance().CallPopup<PopupUI_BuildingKitchenPlus>();
            popup->Show(building, nullptr);
            Report(command, ServerAPIResult::Success());
        }(command, *building)
                                                             .Forget();
        return true;
    }
    if (name == "MainUI_Account") {
        // The one number is the page handed to the screen's Show.
        const auto numbers = Ints(words, 3, 1);
        if (!numbers)
            return false;
        [](std::string command, int page) -> engine::Task<void> {
            MainUI_Account* screen = co_await UIStation::Instance().CallMainUI<MainUI_Account>();
            screen->Show(nullptr, page);
            Report(command, ServerAPIResult::Success());
        }(command, (*numbers)[0])
                                                 .Forget();
        return true;
    }
    // The remaining screens take no arguments, so extra words refuse the line instead of being
    // ignored.
    if (words.size() != 3)
        return false;
    if (name == "MainUI_Menu")
        ShowScreen<MainUI_Menu>(command).Forget();
    else if (name == "MainUI_Scene")
        ShowScreen<MainUI_Scene>(command).Forget();
    else if (name == "MainUI_StorageItemAdd")
        ShowScreen<MainUI_StorageItemAdd>(command).Forget();
    else
        return false;
    return true;
}

}  // namespace

// Returns false for a line that isn't an island command, has the wrong words, or names a building
// or area that can't be found. True means the line was understood; refusals by the game's rules
// after that appear only in the log.
bool IslandDevelopmentHook::Run(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() < 2 || words[0] != "island")
        return false;
    // An owned copy, because `line` is only a view and the callbacks and coroutines below can run
    // after this call has returned.
    const std::string command(line);
    if (words[1] == "explore" || words[1] == "upgrade") {
        const auto numbers = Ints(words, 2, 3);
        if (!numbers)
            return false;
        // The second number is an area for "explore" and a building for "upgrade"; the words are
        // otherwise alike, as in "island explore 1 4 7" for island 1, area 4, character 7.
        const auto [map, place, character] = std::tuple((*numbers)[0], (*numbers)[1], (*numbers)[2]);
        engine::Task<ServerAPIResult> started =
            words[1] == "explore"
                ? IslandGameAPI::AreaManager()->DoAreaExplore(map, place, character, -1, false)
                : IslandGameAPI::BuildingManager()->DoBuildingUpgrade(map, place, character, -1, false);
        Reported(command, std::move(started)).Forget();
        return true;
    }
    // ShowUnopened reads the third word. A shorter line passes this form by and ends in the final
    // false.
    if (words[1] == "unopened" && words.size() >= 3)
        return ShowUnopened(words, command);
    if (words[1] == "refresh" && words.size() == 2) {
        // The point refresh an island's entry runs (when it is due), in the chosen mode.
        Reported(command, CoreServices::GameApiChooser()->BaseManager().PointRefresh(false, false)).Forget();
        return true;
    }
    if (words[1] == "enter") {
        // The lobby's entry without its sign-in gate (headless runs have nobody signed in).
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        if (UIStation* station = UIStation::ExistingInstance())
            if (MainUI_MainLobby* lobby = station->FindMainUI<MainUI_MainLobby>())
                lobby->Hide();
        // The island and the play mode are set before the scene change, so the map scene finds
        // both when it starts. The report below says that the change was asked for, not that the
        // scene has finished loading.
        MapManager::SetNowMapID((*numbers)[0]);
        AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Map);
        Report(command, ServerAPIResult::Success());
        return true;
    }
    if (words[1] == "progress") {
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        // In server mode, up: one step at a time through the story operations, as the game's own steps
        // go (the server takes one step a call); otherwise on the device only.
        const bool server =
            dynamic_cast<DialogueManager_Server*>(DialogueManagerBase::Manager().get()) != nullptr;
        // Without the server's manager, or when the target isn't above the present progress, the
        // number is written straight into the profile. With a progress of 5 in server mode, a
        // target of 3 is simply written, while a target of 8 goes on to the walk and takes 6, 7
        // and 8.
        if (!server || (*numbers)[0] <= LocalSaveDataSystem::PlayerInfoData().MainProgress) {
            LocalSaveDataSystem::PlayerInfoData().MainProgress = (*numbers)[0];
            Report(command, ServerAPIResult::Success());
            return true;
        }
        // Returns while the walk is still under way; its report comes at the end of it.
        WalkMainProgress(command, (*numbers)[0]).Forget();
        return true;
    }
    if ((words[1] == "dialogue" || words[1] == "review") && words.size() == 3) {
        const std::string id(words[2]);
        // The dialogue form logs from the callback it passes along. The review form logs nothing,
        // so only the screen shows its effect.
        if (words[1] == "dialogue")
            CoreServices::StoryPoints()->PlayDialogue(
                id, false, [command] { Report(command, ServerAPIResult::Success()); });
        else
            DialogueManagerBase::ShowReview(id);
        return true;
    }
    if (words[1] == "open") {
        const auto numbers = Ints(words, 2, 2);
        if (!numbers)
            return false;
        const std::optional<BuildingRef> building = BuildingRef::Of((*numbers)[0], (*numbers)[1]);
        if (!building)
            return false;
        MapManager::SetNowMapID(building->MapID);
        [](std::string command, BuildingRef building) -> engine::Task<void> {
            // The open is awaited because its answer decides the report: a building whose kind has
            // no popup gives false and is logged as refused.
            const bool shown = co_await BuildingPopups::Open(building, nullptr);
            Report(command,
                   shown ? ServerAPIResult::Success() : ServerAPIResult::Fail(0, "no popup for the kind"));
        }(command, *building)
                                                             .Forget();
        return true;
    }
    if (words[1] == "ready") {
        const auto numbers = Ints(words, 2, 2);
        // The setting is looked up first because it tells which area the building stands in, and
        // that area has to be unlocked along with it. Bad numbers and an unknown building both end
        // as a null setting.
        const BuildingSetting* setting =
            numbers ? IslandRecords::FindBuildingSetting((*numbers)[0], (*numbers)[1]) : nullptr;
        if (setting == nullptr)
            return false;
        SaveDataSystem& save = SaveDataSystem::Instance();
        // Written directly into the save data, without the exploring and upgrading steps that
        // "explore" and "upgrade" start.
        save.Get_AreaValueStateData((*numbers)[0], setting->AreaID).State = eAreaState::Unlock;
        BuildingValueStateData& building = save.Get_BuildingValueStateData((*numbers)[0], (*numbers)[1]);
        // The level is only raised: 0 becomes 1, while a building already at level 3 stays there.
        if (building.Level < 1)
            building.Level = 1;
        Report(command, ServerAPIResult::Success());
        return true;
    }
    // The screens the island scene and its heads-up screen open: the exploration sheet of an area of
    // the island's layout, and the character sheet.
    if (words[1] == "sheet") {
        const auto numbers = Ints(words, 2, 2);
        const MapData* map = numbers ? MapDataSystem::Instance().GetMapData((*numbers)[0]) : nullptr;
        // Bad numbers, an unknown island and an area missing from its layout all end as a null
        // area, so the single check below covers the three.
        const AreaSetting* area = map != nullptr ? map->AreaSettings.Find((*numbers)[1]) : nullptr;
        if (area == nullptr)
            return false;
        MapManager::SetNowMapID((*numbers)[0]);
        // Nothing is logged on opening; the "closed" line comes from the callback handed to the
        // sheet.
        CharacterScreensSetup::OpenAreaExplore(
            std::make_shared<SavedExploreArea>((*numbers)[0], *area),
            [command] { engine::Log::Message("IslandDevelopmentHook: " + command + ": closed"); });
        return true;
    }
    // The start popup a mission point's marker opens: the island's first mission point (rolled when
    // none is stored).
    if (words[1] == "mission-popup") {
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        const int map = (*numbers)[0];
        if (MissionPointSystem::SavedMissionPoints(map).empty())
            MissionPointSystem::RefreshMissionPoint(map);
        // Read again after the refresh, since the first look may have found nothing and the
        // refresh rolls new points. An island can still have none, which the next check handles.
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(map);
        if (points.empty()) {
            Report(command, ServerAPIResult::Fail(0, "the island has no mission point"));
            // True even though it failed: the line was well formed, and the reason is in the log.
            return true;
        }
        MapManager::SetNowMapID(map);
        MissionStart::OpenStartPopup(
            std::make_shared<SavedMissionMarker>(IMissionMarker::Kind::MissionPoint, map, points.front()->ID),
            [command] { engine::Log::Message("IslandDevelopmentHook: " + command + ": closed"); });
        return true;
    }
    // Items and pieces of equipment for a scripted flow.
    if (words[1] == "give") {
        const auto numbers = Ints(words, 2, 3);
        // A count below 1 is refused, so this command can't be used to take items away. The first
        // two numbers name the item, in the same order as in the "items" question.
        if (!numbers || (*numbers)[2] < 1)
            return false;
        ItemManager::AddItem((*numbers)[0], (*numbers)[1], (*numbers)[2]);
        Report(command, ServerAPIResult::Success());
        return true;
    }
    if (words[1] == "mission") {
        const auto numbers = Ints(words, 2, 2);
        if (!numbers)
            return false;
        const auto [map, character] = std::tuple((*numbers)[0], (*numbers)[1]);
        // Rolls points only when none are stored, so points already on the island are kept and the
        // first of them is used.
        if (MissionPointSystem::SavedMissionPoints(map).empty())
            MissionPointSystem::RefreshMissionPoint(map);
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(map);
        // Stricter than the popup command above: the mission must also have at least one point
        // entry, because its challenge is read from there further down.
        if (points.empty() || points.front()->PointDatas.empty()) {
            Report(command, ServerAPIResult::Fail(0, "the island has no mission point"));
            return true;
        }
        // The id is copied out of the record, so the lookup after the start doesn't lean on a
        // pointer taken before the mission's records were changed.
        const std::string id = points.front()->ID;
        const int song = 1;
        Reported(command,
                 MissionsGameAPI::MissionPointManager()->DoMissionPoint(map, id, character, -1, song, false))
            .Forget();
        // The challenge popup's part: the point's challenge is set up for the coming play.
        if (const MissionValueStateData* started = IslandRecords::FindMission(map, id)) {
            // The challenge is optional. A point without one leaves the challenge manager as it
            // was.
            if (started->PointDatas.back().MusicChallengeData)
                MusicChallengeDataLocalManager::ChallengeDataSet(
                    *started->PointDatas.back().MusicChallengeData);
        }
        return true;
    }
    if (words[1] == "challenge-push") {
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        // The verdict is taken once, before the push, and used for both the push and the log text,
        // so the line in the log tells the verdict the work rules were given.
        const bool clear = MusicChallengeDataLocalManager::CheckChallengeClear();
        // The callback takes its own copies of the command and the verdict, as it may run after
        // this function has returned.
        const auto told = [command, clear](bool ok) {
            Report(command + (clear ? " (cleared)" : " (not cleared)"),
                   ok ? ServerAPIResult::Success() : ServerAPIResult::Fail(0, "the work rules failed"));
        };
        WorkManager::WorkProgressPush((*numbers)[0], clear, false, told).Forget();
        return true;
    }
    if (words[1] == "sp-roll") {
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        MissionProgressRules::SetShowRollForTests((*numbers)[0]);
        Report(command, ServerAPIResult::Success());
        return true;
    }
    if (words[1] == "piece") {
        const auto numbers = Ints(words, 2, 3);
        if (!numbers)
            return false;
        EquipageManager::AddEquipage(
            (*numbers)[0], EquipageManager::CreateNewEquipage_SpecifyQuality((*numbers)[1], (*numbers)[2]));
        Report(command, ServerAPIResult::Success());
        return true;
    }
    // No numbers are parsed for this form, so the word count is checked here; with extra words the
    // line ends in the final false.
    if (words[1] == "characters" && words.size() == 2) {
        CharacterScreensSetup::OpenCharacterSheet(
            [command] { engine::Log::Message("IslandDevelopmentHook: " + command + ": closed"); });
        return true;
    }
    if (words[1] == "workstate" && words.size() == 2) {
        CharacterScreensSetup::OpenCharacterWorkState(
            [command] { engine::Log::Message("IslandDevelopmentHook: " + command + ": closed"); });
        return true;
    }
    if (words[1] == "push" || words[1] == "finish") {
        const auto numbers = Ints(words, 2, 1);
        if (!numbers)
            return false;
        const int character = (*numbers)[0];
        // Shared by both branches below: each hands it to the work rules, which call it with
        // whether they succeeded.
        const auto told = [command](bool ok) {
            Report(command,
                   ok ? ServerAPIResult::Success() : ServerAPIResult::Fail(0, "the work rules failed"));
        };
        if (words[1] == "push") {
            // The score is turned into a share of 1000000, so 850000 gives 0.85. Together with the
            // difficulty it comes from the rhythm play's shared state, so musicScore must exist by
            // the time this command runs.
            const float rate = MGSysteam::musicScore->TotolScore() / 1000000.0f;
            WorkManager::WorkPush(character, MGSysteam::Difficulty, rate, told).Forget();
        } else {
            WorkManager::DoWorkResult(told, true, character, false);
        }
        return true;
    }
    // Reached by an unknown keyword and by a known one whose word count fitted no form.
    return false;
}

// Answers from the present state and starts nothing, so a question can be asked again each frame.
// False stands for "not yet" and for a misspelled or malformed question alike; a question with a
// typing error therefore never comes true.
bool IslandDevelopmentHook::Holds(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() == 2 && words[0] == "island" && words[1] == "reward-closed") {
        UIStation* station = UIStation::ExistingInstance();
        PopupUI_RewardMissionFinish* popup =
            station != nullptr ? station->FindPopup<PopupUI_RewardMissionFinish>() : nullptr;
        // A popup that was never created counts as closed. Asked before the reward has opened,
        // this already holds, so it tells the end of a reward only after "reward-played" has held.
        return popup == nullptr || !popup->IsShow();
    }
    if (words.size() == 2 && words[0] == "island" && words[1] == "reward-played") {
        UIStation* station = UIStation::ExistingInstance();
        PopupUI_RewardMissionFinish* popup =
            station != nullptr ? station->FindPopup<PopupUI_RewardMissionFinish>() : nullptr;
        // Being on screen isn't enough: the popup must also have come to its Idle state.
        return popup != nullptr && popup->IsShow() && popup->State() == eRewardShowNewState::Idle;
    }
    if (words.size() == 3 && words[0] == "island" && words[1] == "progress-of") {
        UIStation* station = UIStation::ExistingInstance();
        const std::optional<int> character = Int(words[2]);
        auto* progress = station != nullptr ? station->FindPopup<PopupUI_MissionProgress>() : nullptr;
        auto* overview = station != nullptr ? station->FindPopup<PopupUI_CharacterWorkState>() : nullptr;
        // The character must match, since the popup can be open for another one. The work overview
        // has to be absent or hidden too, so that the progress popup is not shown together with
        // it.
        return character && progress != nullptr && progress->IsShow() && progress->CharID == *character &&
               (overview == nullptr || overview->IsHide());
    }
    if (words.size() == 2 && words[0] == "island" && words[1] == "zoomed-in") {
        MainGameSystem* scene = MainGameSystem::ExistingInstance();
        const CameraManager* camera = scene != nullptr ? scene->GetCameraManager() : nullptr;
        // A smaller size is a closer view, and the second bound is the widest: with a bound of 10,
        // a size of 8 holds and a size of 10 doesn't.
        return camera != nullptr && camera->NowSize() < camera->ZoomBounds[1];
    }
    if (words.size() == 3 && words[0] == "island" && words[1] == "main-progress") {
        const std::optional<int> progress = Int(words[2]);
        // No walk may be running. On the way to 6 the profile passes through 5, and it can read 6
        // while the last step is still being awaited; neither may answer the question early.
        return progress && ProgressWalks() == 0 &&
               LocalSaveDataSystem::PlayerInfoData().MainProgress == *progress;
    }
    if (words.size() == 2 && words[0] == "island" && words[1] == "dialogue-closed")
        return ShownDialogue() == nullptr;
    if (words.size() == 2 && words[0] == "island" && words[1] == "calls-answered")
        return CallsAnswered();
    // Stricter than "calls-answered": a story reward that is already showing also keeps the game
    // from counting as settled.
    if (words.size() == 2 && words[0] == "island" && words[1] == "settled")
        return CallsAnswered() && !ExtraRewardInfo::AnyShowing();
    if (words.size() == 2 && words[0] == "island" && words[1] == "signed-out")
        return !CoreServices::AccountManager().AuthUser();
    if (words.size() == 3 && words[0] == "island" && words[1] == "popup-closed") {
        UIStation* station = UIStation::ExistingInstance();
        PopupUIBase* popup = station != nullptr ? station->FindPopup(words[2]) : nullptr;
        // As with the other closed questions, a popup that doesn't exist counts as closed, so a
        // misspelled popup name holds at once.
        return popup == nullptr || !popup->IsShow();
    }
    if (words.size() == 2 && words[0] == "island" && words[1] == "clipboard-id") {
        const std::string& saved = SaveDataSystem::Instance().Get_SID();
        // The id in the save data goes first, and the local account id stands in when that one is
        // empty.
        const std::string id = saved.empty() ? LocalSaveDataSystem::AccountID() : saved;
        // The check for an empty id matters: with no id at all, an empty clipboard would otherwise
        // compare equal and the question would hold.
        return !id.empty() && engine::Clipboard::Text() == id;
    }
    if (words.size() == 2 && words[0] == "island" && words[1] == "message-closed") {
        UIStation* station = UIStation::ExistingInstance();
        PopupUI_Message* message = station != nullptr ? station->FindPopup<PopupUI_Message>() : nullptr;
        return message == nullptr || !message->IsShow();
    }
    // The two-word questions have all been handled above. From here on a third word is certain to
    // exist.
    if (words.size() < 3 || words[0] != "island")
        return false;
    if (words[1] == "dialogue" && words.size() == 3) {
        const PopupUI_Dialogue* popup = ShownDialogue();
        // Needs the popup fully shown and on this very dialogue; one that is still opening or
        // plays another id doesn't count.
        return popup != nullptr && popup->IsShow() && popup->DialogueID == words[2];
    }
    if (words[1] == "step" && words.size() == 4) {
        const auto numbers = Ints(words, 2, 2);
        // Compared for equality, so the question stops holding once the story moves past the step.
        return numbers && MapManager::GetMapValueStateData((*numbers)[0]).MainStoryProgress == (*numbers)[1];
    }
    if (words[1] == "area" && words.size() == 5) {
        // Ints wants numbers up to the last word, so it gets a copy cut after the fourth; the
        // fifth is the state's name, as in "island area 1 3 Unlock".
        const auto numbers = Ints(std::vector<std::string_view>(words.begin(), words.begin() + 4), 2, 2);
        const std::optional<eAreaState> state = AreaState(words[4]);
        const AreaValueStateData* area =
            numbers ? IslandRecords::FindArea((*numbers)[0], (*numbers)[1]) : nullptr;
        return area != nullptr && state && area->State == *state;
    }
    if (words[1] == "building" && words.size() == 6 && words[4] == "level") {
        const std::optional<int> map = Int(words[2]);
        const std::optional<int> id = Int(words[3]);
        const std::optional<int> level = Int(words[5]);
        const BuildingValueStateData* building = map && id ? IslandRecords::FindBuilding(*map, *id) : nullptr;
        // The level must be exact and the building idle, so one that has the level but is busy
        // again doesn't hold.
        return building != nullptr && level && building->Level == *level &&
               building->State == eBuildingState::Idle;
    }
    if (words[1] == "finished" && words.size() == 3) {
        const std::optional<int> character = Int(words[2]);
        return character && CharacterWorkManager::IsCharacterWorkFinish(*character);
    }
    // The character's mission has passed a point or been decided.
    if (words[1] == "mission-step" && words.size() == 3) {
        const std::optional<int> character = Int(words[2]);
        const WorkValueStateData* work = character ? IslandRecords::FindWork(*character) : nullptr;
        // The work record leads to the mission by island and mission id. A character without work,
        // or work that has no mission, gives null and the answer is false.
        const MissionValueStateData* mission =
            work != nullptr ? IslandRecords::FindMission(work->MapID, work->MissionID) : nullptr;
        // Either sign will do: progress of at least 1, or a finish mark other than 0 even when no
        // point has been passed.
        return mission != nullptr && (mission->Progress >= 1 || mission->TasksFinish != 0);
    }
    if (words[1] == "sp-decided" && words.size() == 3) {
        const std::optional<int> character = Int(words[2]);
        const WorkValueStateData* work = character ? IslandRecords::FindWork(*character) : nullptr;
        const MissionValueStateData* mission =
            work != nullptr ? IslandRecords::FindMission(work->MapID, work->MissionID) : nullptr;
        // Any mark other than 0 counts as decided, whichever way the decision went.
        return mission != nullptr && mission->SPClear != 0;
    }
    if (words[1] == "work" && words.size() == 4) {
        const std::optional<int> character = Int(words[2]);
        const WorkValueStateData* work = character ? IslandRecords::FindWork(*character) : nullptr;
        // A character without a work record reads as None, so "island work 3 None" holds for one
        // who has never worked.
        const eWorkType kind = work != nullptr ? work->WorkType : eWorkType::None;
        // The character has to be tested as well: a word that isn't a number also finds no record
        // and reads as None, and "island work x None" would hold without this check.
        return character && ((words[3] == "None" && kind == eWorkType::None) ||
                             (words[3] == "AreaExplore" && kind == eWorkType::AreaExplore) ||
                             (words[3] == "BuildingUpgrade" && kind == eWorkType::BuildingUpgrade) ||
                             (words[3] == "MissionPoint" && kind == eWorkType::MissionPoint) ||
                             (words[3] == "Festival" && kind == eWorkType::Festival));
    }
    if (words[1] == "counter" && words.size() == 5) {
        const std::optional<int> condition = Int(words[2]);
        const std::optional<int> least = Int(words[4]);
        // Holds from the wanted count upwards, so further progress doesn't undo it. The fourth
        // word is passed on as text and needn't be a number.
        return condition && least &&
               PlayerMissionManager::GetProgress(*condition, std::string(words[3])) >= *least;
    }
    if (words[1] == "job" && words.size() == 5) {
        const auto numbers = Ints(std::vector<std::string_view>(words.begin(), words.begin() + 4), 2, 2);
        const BuildingValueStateData* building =
            numbers ? IslandRecords::FindBuilding((*numbers)[0], (*numbers)[1]) : nullptr;
        if (building == nullptr)
            return false;
        const BuildingWorkPlaceValueStateDate& job = building->BuildingWorkPlaceStateDate;
        // A product id of -1 marks an empty work place. One that has a product but isn't cooling
        // down is neither "empty" nor "running", so both questions are false for it.
        return (words[4] == "empty" && job.ProductID == -1) ||
               (words[4] == "running" && job.ProductID != -1 && job.CDState == eCDState::CoolDown);
    }
    if (words[1] == "products" && words.size() == 6) {
        const auto numbers = Ints(std::vector<std::string_view>(words.begin(), words.begin() + 4), 2, 2);
        const std::optional<int> count = Int(words[5]);
        const BuildingValueStateData* building =
            numbers ? IslandRecords::FindBuilding((*numbers)[0], (*numbers)[1]) : nullptr;
        if (building == nullptr || !count)
            return false;
        const BuildingMakeValueValueStateData& queue = building->BuildingMakeStateData;
        if (words[4] == "finished")
            return static_cast<int>(queue.FinishProductList.size()) == *count;
        // The product being made counts with those that wait: one in the making and two waiting
        // give 3. Here the id 0 marks that nothing is being made, unlike the -1 of the work place
        // above.
        if (words[4] == "queued")
            return (queue.BuildingProductProgress.ProductID != 0 ? 1 : 0) +
                       static_cast<int>(queue.WaitProductList.size()) ==
                   *count;
        return false;
    }
    if (words[1] == "exp" && words.size() == 4) {
        const auto numbers = Ints(words, 2, 2);
        // At least the amount, not exactly, so the question keeps holding when more experience
        // comes in.
        return numbers && MapManager::GetMapValueStateData((*numbers)[0]).Exp >= (*numbers)[1];
    }
    if (words[1] == "level" && words.size() == 4) {
        const auto numbers = Ints(words, 2, 2);
        const CharacterValueStateData* record =
            numbers ? CharacterManager::GetCharacterValueStateData((*numbers)[0]) : nullptr;
        // Holds at the wanted level and above it; a character without a record is false, not level
        // 0.
        return record != nullptr && record->Level >= (*numbers)[1];
    }
    if (words[1] == "worn" && words.size() == 4) {
        const auto numbers = Ints(words, 2, 2);
        CharacterValueStateData* record =
            numbers ? CharacterManager::GetCharacterValueStateData((*numbers)[0]) : nullptr;
        // The second number picks the equipment slot, and an empty id there means that nothing is
        // worn in it.
        return record != nullptr && !record->GetCharacterEquValueData((*numbers)[1]).EquID.empty();
    }
    if (words[1] == "items" && words.size() == 5) {
        const auto numbers = Ints(words, 2, 3);
        // Met by the wanted number or more, so items the player already held count as well.
        return numbers && ItemManager::HeldCount((*numbers)[0], (*numbers)[1]) >= (*numbers)[2];
    }
    if (words[1] == "points" && words.size() == 4) {
        const auto numbers = Ints(words, 2, 2);
        // The size is cast to int so that the comparison stays signed; against an unsigned size, a
        // negative number would turn into a huge one.
        return numbers && static_cast<int>(MissionPointSystem::SavedMissionPoints((*numbers)[0]).size()) >=
                              (*numbers)[1];
    }
    return false;
}

}  // namespace brim
