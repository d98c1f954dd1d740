/*
 * Presents the result of finished work: the character's experience, plus the part that belongs to
 * the area, building, mission or festival. Each Show_ method calls Begin first, since the setups
 * read the data and experience result stored there, and StartPhases last. From then on Update
 * drives the phases in StateContext, and a tap closes the popup only in the Idle phase. CloseEvent
 * holds what runs after the closing; Hide may swap it for a chain of unlock popups that ends with
 * the caller's callback.
 */
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/layout/LocalizedText.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/popups/RewardShowNewStates.h"
#include "widgets/popups/RewardStacks.h"
#include "widgets/popups/RewardUnlockPopup.h"

namespace {

constexpr double kExtraRewardDelayMs = 150.0;

}  // namespace

// An empty result means the table has no row for the level, which SetupExp treats like the top
// level.
std::optional<int> PopupUI_RewardMissionFinish::NextUpExp(int level) {
    if (const CharacterUpgradeData* row = TableManager::CharacterUpgradeTable.GetData(level))
        return row->Nextupexp;
    return std::nullopt;
}

void PopupUI_RewardMissionFinish::Show_AreaExplore(int mapID, int areaID,
                                                   const CharacterAddExpResult& expResult,
                                                   const MissionValueStateData& mission,
                                                   std::function<void()> closeCallBack) {
    Begin(mission, true, "AreaExploreFinish", ObjAreaGroup.Get(), expResult, std::move(closeCallBack));
    // The character is looked up from the island and area, while the other entries read CharID
    // from their building or mission.
    SetupCharacter(PopupServices::Rules()->AreaCharID(mapID, areaID));
    SetupExp();
    SetupFindNewHuntArea(mapID, areaID);
    StartPhases(eWorkType::AreaExplore);
}

void PopupUI_RewardMissionFinish::Show_BuildingUpgrade(const BuildingValueStateData& building,
                                                       const BuildingSetting& setting,
                                                       const CharacterAddExpResult& expResult,
                                                       const MissionValueStateData& mission,
                                                       std::function<void()> closeCallBack) {
    Begin(mission, true, "BuildingUpgradeFinish", ObjBuildingGroup.Get(), expResult,
          std::move(closeCallBack));
    SetupCharacter(building.CharID);
    SetupExp();
    SetupElementUpgradeContent(mission.MapID, building, setting);
    StartPhases(eWorkType::BuildingUpgrade);
}

void PopupUI_RewardMissionFinish::Show_MissionPoint(const MissionValueStateData& mission,
                                                    const CharacterAddExpResult& expResult,
                                                    std::function<void()> closeCallBack) {
    // This is the one kind that may have nothing to show: isShowReward is false when the mission
    // has no Reward, whereas the other entries pass true.
    Begin(mission, !mission.Reward.empty(), "MissionRewards", ObjMissionGroup.Get(), expResult,
          std::move(closeCallBack));
    SetupCharacter(mission.CharID);
    SetupExp();
    // The task gets its own copy of the rewards, so a later Begin can overwrite data while cells
    // are still being taken. StartPhases doesn't wait for it.
    engine::RunOwned(Lifetime(), [this, rewards = data.Reward]() mutable {
        return SetupMissionPointReward(std::move(rewards));
    }).Forget();
    StartPhases(eWorkType::MissionPoint);
}

void PopupUI_RewardMissionFinish::Show_Festival(int festivalID, const CharacterAddExpResult& expResult,
                                                const MissionValueStateData& mission,
                                                std::function<void()> closeCallBack) {
    Begin(mission, true, "FestivalFinish", ObjFestivalGroup.Get(), expResult, std::move(closeCallBack));
    SetupCharacter(mission.CharID);
    SetupExp();
    SetupFestival(festivalID);
    StartPhases(eWorkType::Festival);
}

// Resets what all kinds share. It has to run before the setups, because SetupCharacter and
// SetupExp read AddExpResult and not a parameter.
void PopupUI_RewardMissionFinish::Begin(const MissionValueStateData& mission, bool showReward,
                                        const char* titleKey, engine::GameObject* group,
                                        const CharacterAddExpResult& expResult,
                                        std::function<void()> closeCallBack) {
    PopupUIBase::Show();
    data = mission;
    isShowReward = showReward;
    if (TextRewardTitle)
        LocalizedText::Attach(*TextRewardTitle, "UI", titleKey);
    for (engine::GameObject* each :
         {ObjAreaGroup.Get(), ObjBuildingGroup.Get(), ObjMissionGroup.Get(), ObjFestivalGroup.Get()}) {
        // Comparing with the chosen group also switches off the group left on by an earlier
        // showing of another kind.
        if (each != nullptr)
            each->SetActive(each == group);
    }
    AddExpResult = expResult;
    // Armed even without a callback: a close without callbacks (Hide_NoCallBack) clears it.
    CloseEvent = closeCallBack ? std::move(closeCallBack) : [] {};
}

void PopupUI_RewardMissionFinish::StartPhases(eWorkType type) {
    // Set before SetState, so the kind of work is already known when the first phase is created
    // with a reference to this popup.
    WorkType = type;
    SetState(eRewardShowNewState::Character);
}

void PopupUI_RewardMissionFinish::SetupCharacter(int CharID) {
    // Marks the newest call. If call 1 is still loading when call 2 raises the counter to 2, call
    // 1 finds 1 != 2 on waking and leaves, so a slow load can't overwrite the newer character.
    const int generation = ++setupGeneration_;
    // Captured by value, because AddExpResult may be replaced while the head picture loads.
    const CharacterAddExpResult result = AddExpResult;
    engine::RunOwned(Lifetime(), [this, CharID, generation, result]() -> engine::Task<void> {
        auto head = co_await ResourceStation::LoadAsset<engine::Sprite>(
            eBundle::CharacterHead, "CharacterHead_" + std::to_string(CharID), ".png");
        // The level, name and stamina are written after this check too, so they change together
        // with the picture and never mix two characters.
        if (generation != setupGeneration_)
            co_return;
        if (ImageCharacterHead) {
            ImageCharacterHead->SetSprite(head);
            if (head)
                ImageCharacterHead->SetColor(engine::Color::White());
        }
        if (TextLevel) {
            // Shows the level held before the experience was added; MaxLevel and above read
            // "Lv.Max".
            TextLevel->SetText(result.Old_Level >= MaxLevel ? std::string("Lv.Max")
                                                            : "Lv." + std::to_string(result.Old_Level));
            TextLevel->SetColor(engine::Color::White());
        }
        if (TextName) {
            std::string name;
            if (const CharacterInfoData* row = TableManager::CharacterInfoTable.GetData(CharID))
                name = LocalizationManager::GetTranslation(LocalizationTable::Character, row->Localname);
            TextName->SetText(name);
        }
        if (TextStamina) {
            std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
            TextStamina->SetText(std::to_string(rules->GetRealStamina(CharID)) + "/" +
                                 std::to_string(rules->MaxStamina(CharID)));
        }
    }).Forget();
}

// Sets the bar to its starting point and the end of its first stretch. The text is written even
// when there is no bar.
void PopupUI_RewardMissionFinish::SetupExp() {
    if (TextAddExp)
        TextAddExp->SetText("Exp +" + std::to_string(AddExpResult.AddExp));
    WorkResultExpBar* bar = ElementExpBar.Get();
    if (bar == nullptr)
        return;
    const std::optional<int> next = NextUpExp(AddExpResult.Old_Level);
    // Without a row for the level there is nothing to walk: the bar shows the top level.
    if (AddExpResult.Old_Level > MaxLevel - 1 || !next) {
        bar->SetMaxLv();
        return;
    }
    bar->maxExpValue = *next;
    bar->SetNowExpValue(static_cast<float>(AddExpResult.Old_Exp));
    // The value passed is where the bar should stop, not the amount gained. With 100 needed and 40
    // held, a gain that ends at 70 in the same level passes 70, while one that reaches a higher
    // level passes 100 to fill the bar.
    bar->SetAddExpValue(
        static_cast<float>(AddExpResult.Old_Level < AddExpResult.New_Level ? *next : AddExpResult.New_Exp));
}

void PopupUI_RewardMissionFinish::SetupFindNewHuntArea(int mapID, int areaID) {
    const MapData* map = MapDataSystem::Instance().GetMapData(mapID);
    if (map == nullptr) {
        engine::Log::Warning("PopupUI_RewardMissionFinish: island " + std::to_string(mapID) +
                             " is not loaded");
        return;
    }
    for (const auto& [id, setting] : map->HuntAreaSetting) {
        (void)id;
        // The first hunting area with this AreaID supplies the icon and ends the search, so the
        // warning after the loop means that none matched.
        if (setting.AreaID != areaID)
            continue;
        // The callback holds a reference to the image instead of this popup and tests it, since
        // the sprite may arrive after the image is gone.
        engine::ObjRef<engine::ui::Image> icon = ImageHuntArea;
        AtlasStation::GetHuntUIAtlas(setting.IconID, [icon](const SpritePtr& sprite) {
            if (icon && sprite) {
                icon->SetSprite(sprite);
                icon->SetColor(engine::Color::White());
            }
        });
        return;
    }
    engine::Log::Warning("PopupUI_RewardMissionFinish: no hunting area in area " + std::to_string(areaID));
}

void PopupUI_RewardMissionFinish::SetupElementUpgradeContent(int mapID,
                                                             const BuildingValueStateData& building,
                                                             const BuildingSetting& setting) {
    // Switched on again each time, because a festival building shown earlier may have turned it
    // off at the end of this method.
    if (BuildingGroupBg)
        BuildingGroupBg->SetEnabled(true);
    // Without the content element, Describe still supplies the subtitle and the festival flag, so
    // the rest of the method works the same.
    WorkResultUpgradeContent::Shown shown{};
    if (WorkResultUpgradeContent* content = ElementUpgradeContent.Get())
        shown = content->SetDataFor(mapID, setting.BuildingType, building.Level, 1.1f);
    else
        shown = WorkResultUpgradeContent::Describe(mapID, setting.BuildingType, building.Level);
    if (TextBuildingSubTitle)
        TextBuildingSubTitle->SetText(shown.SubTitle);
    if (shown.Festival && BuildingGroupBg)
        BuildingGroupBg->SetEnabled(false);
}

engine::Task<void> PopupUI_RewardMissionFinish::SetupMissionPointReward(
    std::vector<ItemValueStateData> rewards) {
    // The earlier cells are handed back and forgotten before new ones are taken; otherwise they
    // would be counted by FitRewardRow and revealed again.
    for (auto& row : ElementMissionAward3s)
        PopupCells::Give(row.Get());
    ElementMissionAward3s.clear();
    for (const ItemValueStateData& reward : RewardStacks::Shown(rewards)) {
        auto* row = co_await PopupCells::Take<ElementMissionAward3>("ElementMissionAward3",
                                                                    RectTransformMissionRewardGroup.Get());
        row->SetData(reward.ID, reward.Cnt);
        ElementMissionAward3s.push_back(row);
    }
    // Runs after the last cell is added, since the fit depends on the number of cells and on the
    // name width of the first.
    FitRewardRow();
}

// Shrinks the row evenly when its cells and names are wider than its area. The scale is written in
// every case where the row exists, so a shorter list undoes an earlier shrink.
void PopupUI_RewardMissionFinish::FitRewardRow() {
    engine::RectTransform* rows = RectTransformMissionRewardGroup.Get();
    if (rows == nullptr)
        return;
    float scale = 1.0f;
    const auto* grid = rows->GetGameObject().GetComponent<engine::ui::GridLayoutGroup>();
    if (grid != nullptr && !ElementMissionAward3s.empty() && ElementMissionAward3s.front()->TextName) {
        // The names are wider than their cells and stand out on both sides of the row.
        const float count = static_cast<float>(ElementMissionAward3s.size());
        const float cell = grid->CellSize().x;
        const float name = ElementMissionAward3s.front()->TextName->GetRectTransform().SizeDelta().x;
        // Half of the extra name width stands out at each end, so it counts once for the row. For
        // example, 6 cells of 150 with gaps of 60 and names of 200 need 900 + 300 + 50 = 1250; in
        // a row 1000 wide that gives a scale of 0.8.
        const float wide = count * cell + (count - 1.0f) * grid->Spacing().x + std::max(0.0f, name - cell);
        if (wide > rows->SizeDelta().x)
            scale = rows->SizeDelta().x / wide;
    }
    rows->SetLocalScale({scale, scale, 1.0f});
}

void PopupUI_RewardMissionFinish::SetupFestival(int festivalID) {
    if (TextFestivalEffect) {
        const SystemLanguage language = LocalizationManager::Language();
        // English and Japanese texts are aligned left and other languages are centred; it is set
        // on each showing, so a language change is picked up.
        TextFestivalEffect->SetAlignment(language == SystemLanguage::English ||
                                                 language == SystemLanguage::Japanese
                                             ? engine::TextAnchor::MiddleLeft
                                             : engine::TextAnchor::MiddleCenter);
        TextFestivalEffect->SetText(LocalizationGameManager::GetFestivalEffectLocalString(festivalID));
    }
    if (TextFestivalEffectTime) {
        std::string time;
        if (const FestivalData* row = TableManager::FestivalTable.GetData(festivalID)) {
            // Days, hours and minutes are added up as ticks, so 1, 2 and 30 give a span of 26.5
            // hours. Without a table row the time stays empty in the sentence.
            const int64_t ticks = row->Bufftime_D * engine::TimeSpan::TicksPerDay +
                                  row->Bufftime_H * engine::TimeSpan::TicksPerHour +
                                  row->Bufftime_M * engine::TimeSpan::TicksPerMinute;
            time = LocalizationGameManager::GetTimeFormat(engine::TimeSpan(ticks));
        }
        TextFestivalEffectTime->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::UI, "FestivalEffectTime", {time}));
    }
}

// Builds a new phase object for each change and hands it to StateContext. None selects the End
// phase, and a value without a case leaves the current phase running. The state field isn't
// touched here; Update copies it from the context.
void PopupUI_RewardMissionFinish::SetState(eRewardShowNewState next) {
    std::shared_ptr<IState> phase;
    switch (next) {
        case eRewardShowNewState::None:
            phase = std::make_shared<RewardShowNewState_End>(*this);
            break;
        case eRewardShowNewState::Character:
            phase = std::make_shared<RewardShowNewState_Character>(*this);
            break;
        case eRewardShowNewState::Reward:
            phase = std::make_shared<RewardShowNewState_Reward>(*this);
            break;
        case eRewardShowNewState::Idle:
            phase = std::make_shared<RewardShowNewState_Idle>(*this);
            break;
        default:
            return;
    }
    StateContext.SetState(std::move(phase));
}

void PopupUI_RewardMissionFinish::ClickBlock(engine::GameObject* /*tapped*/) {
    // Taps during the earlier phases are dropped, so the popup can't be closed before the phases
    // reach Idle.
    if (state != eRewardShowNewState::Idle)
        return;
    SetState(eRewardShowNewState::None);
    // Written by hand because Update would refresh it only later; a second tap before then would
    // still find Idle and call Hide again.
    state = eRewardShowNewState::None;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_RewardMissionFinish::Update() {
    StateContext.StateUpdate();
    // Read after StateUpdate, so a phase change made during the update is already visible to
    // ClickBlock.
    state = StateContext.GetState();
}

// Opens without a fade or scale: the final alpha and size are set at once, and one frame passes
// before the status becomes Show.
engine::Task<void> PopupUI_RewardMissionFinish::ShowAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis())
        group->SetAlpha(1.0f);
    if (engine::RectTransform* content = RectTransformPopupGroup())
        content->SetLocalScale(ToScale());
    co_await engine::NextFrame();
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

void PopupUI_RewardMissionFinish::Hide() {
    // Closed without callbacks (the scene is being left): no unlocks and no level-up follow.
    const bool withCallbacks = static_cast<bool>(CloseEvent);
    // Has to come before the base Hide, since TempExtraRewardListSet replaces CloseEvent. It is
    // skipped when no callback is armed, so such a close starts no chain.
    const bool extra = withCallbacks && TempExtraRewardListSet();
    PopupUIBase::Hide();
    // With a chain pending, the level-up check is left to the end of ShowExtraRewardInfo; running
    // it here as well would ask twice.
    if (withCallbacks && !extra && BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::Map) {
        std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
        rules->CheckShowLevelUp(rules->NowMapID(), nullptr).Forget();
    }
}

// Closes without an animation: one frame in Wait, then FinishClosing and HideEnd in that order.
engine::Task<void> PopupUI_RewardMissionFinish::HideAction() {
    SetStatus(eUIStatus::Wait);
    co_await engine::NextFrame();
    FinishClosing();
    HideEnd();
}

// Prepares the unlock chain and returns whether it took over CloseEvent. It returns true even when
// no reward passes IsUnlock; the chain then goes straight to its ending.
bool PopupUI_RewardMissionFinish::TempExtraRewardListSet() {
    if (data.TasksFinish != 1)
        return false;
    // The caller's callback is put aside before CloseEvent is overwritten below, and the end of
    // the chain runs it from here.
    TempRewardCallBack = CloseEvent;
    engine::Log::Message(ExtraRewardLog);
    TempExtraRewardList.clear();
    for (const ItemValueStateData& reward : data.ExtraReward) {
        if (RewardUnlockPopup::IsUnlock(reward.ID))
            TempExtraRewardList.push_back(reward);
    }
    // The closure tests this reference when it runs, so a popup destroyed by then ends the chain
    // instead of being used.
    engine::ObjRef<PopupUI_RewardMissionFinish> self = this;
    CloseEvent = [self] {
        engine::Log::Message(ExtraRewardShowLog);
        if (PopupUI_RewardMissionFinish* popup = self.Get())
            engine::RunOwned(popup->Lifetime(), [popup] { return popup->ShowExtraRewardInfo(); }).Forget();
    };
    return true;
}

// Handles one unlock per call, and the callback given to the unlock popup makes the next call. Two
// unlocks therefore take three calls, the third finding the list empty and finishing the chain.
engine::Task<void> PopupUI_RewardMissionFinish::ShowExtraRewardInfo() {
    if (TempExtraRewardList.empty()) {
        LocalSaveDataSystem::ResetEventSongChart();
        // Run from a copy, so a callback that leads to a new TempRewardCallBack doesn't destroy
        // the function being executed.
        std::function<void()> callback = TempRewardCallBack;
        if (callback)
            callback();
        // The scene is read after the callback, which may itself have started a change of scene.
        if (BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::Map) {
            std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
            co_await rules->CheckShowLevelUp(rules->NowMapID(), nullptr);
        }
        co_return;
    }
    const ItemValueStateData reward = TempExtraRewardList.front();
    // Removed before the first wait, so the following call sees only the unlocks that remain.
    TempExtraRewardList.erase(TempExtraRewardList.begin());
    co_await engine::Delay(kExtraRewardDelayMs);
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    engine::ObjRef<PopupUI_RewardMissionFinish> self = this;
    auto next = [self] {
        if (PopupUI_RewardMissionFinish* popup = self.Get())
            engine::RunOwned(popup->Lifetime(), [popup] { return popup->ShowExtraRewardInfo(); }).Forget();
    };
    // Without its popup the unlock is passed over, so the chain still ends with the caller's callback.
    if (!co_await RewardUnlockPopup::Show(reward, next))
        next();
}

// There are no cells to reveal in turn for an area, so the task ends after one frame; the building
// and festival versions do the same.
engine::Task<void> PopupUI_RewardMissionFinish::ShowRewardAction_AreaExplore() {
    co_await engine::NextFrame();
}

engine::Task<void> PopupUI_RewardMissionFinish::ShowRewardAction_BuildingUpgrade() {
    co_await engine::NextFrame();
}

engine::Task<void> PopupUI_RewardMissionFinish::ShowRewardAction_Festival() {
    co_await engine::NextFrame();
}

engine::Task<void> PopupUI_RewardMissionFinish::ShowRewardAction_MissionPoint() {
    // The copy keeps the loop valid while SetupMissionPointReward, a separate task, may change the
    // member list.
    const std::vector<engine::ObjRef<ElementMissionAward3>> rows = ElementMissionAward3s;
    for (const auto& row : rows) {
        if (ElementMissionAward3* cell = row.Get())
            cell->Show();
        // Rows follow one another without overlapping, and a cell that is gone still takes its
        // turn. The whole reveal lasts the number of rows times ShowSeconds, plus the closing half
        // second.
        co_await engine::DelaySeconds(ElementMissionAward3::ShowSeconds);
    }
    co_await engine::DelaySeconds(0.5);
}

void PopupUI_RewardMissionFinish::Awake() {
    if (engine::GameObject* block = ObjBlock.Get()) {
        // The handler is stored with the block's listener, so it holds a checked reference to the
        // popup instead of a plain this pointer.
        engine::ObjRef<PopupUI_RewardMissionFinish> self = this;
        EventTriggerListener::Get(*block).onClick += [self](engine::GameObject& tapped) {
            if (PopupUI_RewardMissionFinish* popup = self.Get())
                popup->ClickBlock(&tapped);
        };
    }
}
