/*
 * Lets the player pick a free character, and optionally a prop and equipment, for one of four
 * kinds of work. Each Show_ method runs Begin, sets the fields of its kind of work and ends with
 * Finish, which starts the roster; the first row is then selected by itself. Selecting a row fills
 * the character page and recomputes the preview of cost, time and experience. The previewed cost
 * also decides whether the assignment is accepted, so whatever changes the character, prop or
 * equipment has to end in RefreshPreview.
 */
#include "screens/character/PopupUI_AssignCharacter.h"

#include <algorithm>
#include <utility>

#include "anim/UIAnimation.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/SoundManager.h"
#include "data/map/MapDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/CharacterRoster.h"
#include "screens/character/EquipageChange.h"
#include "screens/character/EquipageLock.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/cells/ElementSelectItemNew.h"

namespace {

void Sound(eSound sound) {
    SoundManager::Instance().PlaySound(sound);
}

void SetShown(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Searches the island's hunting areas for one tied to the given area and returns its icon. An
// unknown island or an area without a hunting area gives -1.
int PopupUI_AssignCharacter::HuntIconOf(int mapID, int areaID) {
    if (const MapData* map = MapDataSystem::Instance().GetMapData(mapID))
        for (const auto& [id, hunt] : map->HuntAreaSetting)
            if (hunt.AreaID == areaID)
                return hunt.IconID;
    return -1;
}

namespace {

// Cuts the fraction off towards zero: 90.9 seconds give 90, and the -1 of a work without a
// duration stays -1.
int WholeSeconds(engine::TimeSpan span) {
    return static_cast<int>(std::trunc(span.TotalSeconds()));
}

}  // namespace

// ---- entry points

void PopupUI_AssignCharacter::Begin(AssignAction assingCallBack, int costStamina, engine::TimeSpan timeSpanCD,
                                    Action cancelCallback, engine::GameObject* group) {
    // The popup is shown before its fields are set, and the caller's own fields follow after Begin
    // returns. Nothing here may therefore depend on WorkType or AdvantageAttribute, which still
    // hold the values of the previous offer.
    PopupUIBase::Show();
    AssignCallBack = std::move(assingCallBack);
    CancelCallback = std::move(cancelCallback);
    costStamina_ = costStamina;
    // Starts equal to the plain cost so that the page has a figure to show until RefreshPreview
    // replaces it with the cost after effects.
    costStaminaEffectAfter_ = costStamina;
    // The gain shown before effects is always twice the cost, whatever the caller passed.
    addExp_ = PlayerServices::Missions()->AddExp(costStamina);
    TimeSpanCD = timeSpanCD;
    // One pass switches the condition groups: the group passed in is turned on and the others off,
    // which also clears what an earlier offer left visible. With a null group they all go dark,
    // and so does the shared background.
    for (engine::GameObject* each :
         {AreaExploreGroup.Get(), BuildingUpgradeGroup.Get(), MissionGroup.Get(), FestivalGroup.Get()})
        if (each != nullptr)
            each->SetActive(each == group);
    SetShown(ConditionBack, group != nullptr);
}

void PopupUI_AssignCharacter::Finish() {
    // Runs last in every Show_ method, because the roster's first selection reads the work type,
    // dialogue and advantage set there. The prop is chosen before the roster starts, since the
    // first page and its preview already include it.
    propsIDSelect_ = DefaultProp(MapManager::NowMapID());
    ShowProp();
    // Until a row is selected, the confirm, prop and equipment clicks do nothing, so the character
    // of an earlier offer cannot be sent for this one.
    charIDSelect_ = NoCharacter;
    engine::RunOwned(Lifetime(), [this] { return BuildRoster(); }).Forget();
    SetState(eAssignCharacterState::Choose);
    PlaceAdvantage();
}

// The unnamed number is the caller's experience value; it is accepted and ignored, since Begin
// works the gain out from the stamina cost. The other entry points do the same.
void PopupUI_AssignCharacter::Show_AreaExplore(AssignAction assingCallBack, int costStamina, int,
                                               engine::TimeSpan timeSpanCD, int mapID, int areaID,
                                               Action cancelCallback) {
    Begin(std::move(assingCallBack), costStamina, timeSpanCD, std::move(cancelCallback),
          AreaExploreGroup.Get());
    MapID = mapID;
    AreaID = areaID;
    WorkDialogueType = eWorkDialogueType::Explore;
    WorkDialogueState = eWorkDialogueState::Idle;
    AdvantageAttribute = eCharacterAttributeType::Agile;
    WorkType = eWorkType::AreaExplore;
    // The hunting area the exploration reveals (none: the icon stays blank).
    CharacterLook::HuntIcon(ElementFindNewHuntArea, HuntIconOf(mapID, areaID));
    Finish();
}

void PopupUI_AssignCharacter::Show_BuildingUpgrade(AssignAction assingCallBack, int costStamina, int,
                                                   engine::TimeSpan timeSpanCD,
                                                   eWorkDialogueType workDialogueType,
                                                   const ::BuildingSetting& buildingSetting,
                                                   const ::BuildingValueStateData& buildingValueStateData,
                                                   Action cancelCallback) {
    Begin(std::move(assingCallBack), costStamina, timeSpanCD, std::move(cancelCallback),
          BuildingUpgradeGroup.Get());
    BuildingSetting = buildingSetting;
    BuildingValueStateData = buildingValueStateData;
    WorkDialogueType = workDialogueType;
    WorkDialogueState = eWorkDialogueState::Upgrade;
    AdvantageAttribute = eCharacterAttributeType::Strength;
    WorkType = eWorkType::BuildingUpgrade;
    Finish();
}

void PopupUI_AssignCharacter::Show_Festival(AssignAction assingCallBack, int costStamina, int, int festivalID,
                                            Action cancelCallback) {
    // A festival has no duration. The -1 marks that, and RefreshPreview tests for a negative value
    // before it shows a time.
    Begin(std::move(assingCallBack), costStamina, engine::TimeSpan::FromSeconds(-1),
          std::move(cancelCallback), FestivalGroup.Get());
    FestivalID = festivalID;
    if (TextTextFestivalCondition)
        TextTextFestivalCondition->SetText(LocalizationGameManager::GetFestivalEffectLocalString(festivalID));
    WorkDialogueType = eWorkDialogueType::MeetingPlace;
    WorkDialogueState = eWorkDialogueState::Idle;
    AdvantageAttribute = eCharacterAttributeType::Spirituality;
    WorkType = eWorkType::Festival;
    Finish();
}

void PopupUI_AssignCharacter::Show_MissionPoint(AssignAction assingCallBack, int costStamina, int,
                                                engine::TimeSpan timeSpanCD,
                                                const ::HuntAreaSetting& huntAreaSetting, bool isHuntArea,
                                                eCharacterAttributeType advantageAttribute,
                                                Action cancelCallback) {
    Begin(std::move(assingCallBack), costStamina, timeSpanCD, std::move(cancelCallback), MissionGroup.Get());
    HuntAreaSetting = huntAreaSetting;
    IsHuntArea = isHuntArea;
    WorkDialogueType = eWorkDialogueType::SearchPoint;
    WorkDialogueState = eWorkDialogueState::Idle;
    AdvantageAttribute = advantageAttribute;
    WorkType = eWorkType::MissionPoint;
    // The advantage differs from point to point, so the condition text is composed here with the
    // localized attribute name as its argument.
    if (TextMissionCondition)
        TextMissionCondition->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::UI, "AssignAdvantage",
            {LocalizationGameManager::GetAttributeLocalString(static_cast<int>(advantageAttribute))}));
    Finish();
}

// ---- roster and selection

engine::Task<void> PopupUI_AssignCharacter::BuildRoster() {
    // Takes a new number for this run. Each row is awaited, so a second offer can start another
    // run in between; the older one then finds its number outdated and stops before it touches the
    // shared list.
    const unsigned build = ++rosterBuild_;
    rosterReady_ = false;
    // The selection frame is a child of the selected row. It moves back to the popup before the
    // rows are recovered, or it would go into the pool along with its row.
    if (SelectObj)
        SelectObj->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    SetShown(SelectObj, false);
    for (auto& row : ElementAssignCharacterNews)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementAssignCharacterNews.clear();
    // A row's index is its position in this list, and SelectEntry, ClickNext and ClickPrev rely on
    // rows and ids keeping the same order.
    CharIDList = CharacterRoster::Free(MapManager::NowMapID());
    for (size_t i = 0; i < CharIDList.size(); ++i) {
        TemplateCloneOption option;
        if (ScrollAssignCharacter && ScrollAssignCharacter->Content() != nullptr)
            option.Parent = &ScrollAssignCharacter->Content()->GetGameObject().GetTransform();
        auto* row = co_await PoolSystem::Get<ElementAssignCharacterNew>(
            eBundle::ElementUI, ElementAssignCharacterNew::TemplateName, option);
        // The row just received is in no list yet, so this run has to return it itself before it
        // ends.
        if (build != rosterBuild_) {
            PoolSystem::Recover(eBundle::ElementUI, row);
            co_return;
        }
        // The row gets the cost before effects, since no preview exists yet. Its click reports
        // both id and index, and OnRowSelect tells a new choice from a second tap by the index.
        row->SetData(CharIDList[i], static_cast<int>(i), static_cast<float>(costStamina_),
                     [this](int id, int index) { OnRowSelect(id, index); });
        ElementAssignCharacterNews.emplace_back(row);
    }
    // Hiding the figure and the bubble makes the next CharacterShow treat the character as newly
    // appearing, with the pause before the line is typed.
    SetShown(ObjectCharacter, false);
    SetShown(DialogueBubble, false);
    // The selection is cleared again after the waits above, because a click on a finished row may
    // have selected it while later rows were still loading.
    selectIndex = -1;
    UpdateSteps();
    charIDSelect_ = NoCharacter;
    rosterReady_ = true;
    // With nobody free there is no selection: the page is not filled, and confirming has no effect
    // because the id stays NoCharacter.
    if (!CharIDList.empty())
        SelectEntry(CharIDList.front(), 0);
}

void PopupUI_AssignCharacter::SelectEntry(int charID, int index) {
    // An index outside the roster leaves the current selection untouched.
    if (!CharacterRoster::InRange(index, CharIDList.size()))
        return;
    selectIndex = index;
    charIDSelect_ = charID;
    UpdateSteps();
    // While the roster is still being built, the id list can be longer than the row list, so the
    // row is checked separately; without a row the page is still filled, only the frame stays
    // where it is.
    if (SelectObj && CharacterRoster::InRange(index, ElementAssignCharacterNews.size()) &&
        ElementAssignCharacterNews[index]) {
        SelectObj->GetTransform().SetParent(
            &ElementAssignCharacterNews[index]->GetGameObject().GetTransform(), false);
        SelectObj->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        SelectObj->SetActive(true);
    }
    FillPage(true);
    // Every row is given the selected index, so the row that loses the selection is updated as
    // well as the one that gains it.
    for (auto& row : ElementAssignCharacterNews)
        if (row)
            row->ShowSelect(selectIndex);
}

void PopupUI_AssignCharacter::OnRowSelect(int charID, int index) {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    // Tapping the selected row again opens its details. With row 2 selected, a tap on row 2 shows
    // the info page, while a tap on row 4 only moves the selection there.
    if (index < 0 || index == selectIndex) {
        SetState(eAssignCharacterState::Info);
        return;
    }
    SelectEntry(charID, index);
}

void PopupUI_AssignCharacter::ClickNext() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    // Stepping stops at the ends and does not wrap round: from the last entry the next index is
    // out of range and only the sound plays.
    const int next = selectIndex + 1;
    if (CharacterRoster::InRange(next, CharIDList.size()))
        SelectEntry(CharIDList[next], next);
}

void PopupUI_AssignCharacter::ClickPrev() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Click1);
    const int prev = selectIndex - 1;
    if (CharacterRoster::InRange(prev, CharIDList.size()))
        SelectEntry(CharIDList[prev], prev);
}

void PopupUI_AssignCharacter::UpdateSteps() {
    const int size = static_cast<int>(CharIDList.size());
    // With three entries, index 0 shows only the next button, 1 shows both and 2 only the previous
    // one. Index -1, meaning no selection, hides both.
    if (ButtonNext)
        ButtonNext->GetGameObject().SetActive(selectIndex >= 0 && selectIndex < size - 1);
    if (ButtonPrev)
        ButtonPrev->GetGameObject().SetActive(selectIndex > 0);
}

void PopupUI_AssignCharacter::SetState(eAssignCharacterState next) {
    // Other values are ignored, since they would hide both page groups and leave the popup without
    // content.
    if (next != eAssignCharacterState::Choose && next != eAssignCharacterState::Info)
        return;
    state_ = next;
    SetShown(PopupGroup_Choose, next == eAssignCharacterState::Choose);
    SetShown(PopupGroup_Info, next == eAssignCharacterState::Info);
}

// ---- the character page

void PopupUI_AssignCharacter::FillPage(bool isLoadCharacter) {
    // Writes the plain values first and lets RefreshPreview put the values after effects over
    // them, so that call has to stay at the end. The flag is false when only the equipment
    // changed; the character's line is then not typed out again.
    const int id = charIDSelect_;
    if (id == NoCharacter)
        return;
    CharacterLook::LoadHead(ImageCharacterHead, id);
    CharacterLook::LoadFigure(ImageCharacter, id);
    if (TextDialogue) {
        std::string line;
        // The line comes from the first table row for this work and state, and its key is made per
        // character: character 7 with the local key "Hello" looks up "Character7_Hello". Without a
        // row the text is emptied, so the line of an earlier work does not remain.
        const auto rows =
            TableManager::WorkDialogueTable.GetListID_Type_State(WorkDialogueType, WorkDialogueState);
        if (!rows.empty())
            if (const WorkDialogueData* row = TableManager::WorkDialogueTable.GetData(rows.front()))
                line = LocalizationManager::GetTranslation(
                    LocalizationTable::CharacterDialogue,
                    "Character" + std::to_string(id) + "_" + row->Localkey);
        TextDialogue->SetText(line);
    }
    // A character without a saved record is shown at level 1 with no experience, and the equipment
    // slot is left as it was.
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(id);
    const int level = record != nullptr ? record->Level : 1;
    if (TextLv)
        TextLv->SetText(CharacterLook::LevelText(level));
    if (TextName)
        TextName->SetText(CharacterLook::Name(id));
    if (TextStaminaNow)
        TextStaminaNow->SetText(CharacterLook::StaminaText(id));
    if (TextStaminaSub)
        TextStaminaSub->SetText("-" + std::to_string(costStaminaEffectAfter_));
    if (ElementExpBar)
        ElementExpBar->SetCharacter(level, record != nullptr ? record->Exp : 0, addExp_);
    if (TextAddExp)
        TextAddExp->SetText("Exp +" + std::to_string(addExp_));
    // Pairs each attribute line with its type so that one loop fills them all; the entries are
    // pointers to the references, hence the test on *line for a part the layout lacks.
    const std::pair<engine::ObjRef<ElementAttribute>*, eCharacterAttributeType> lines[] = {
        {&ElementAttribute_Strengh, eCharacterAttributeType::Strength},
        {&ElementAttribute_Agile, eCharacterAttributeType::Agile},
        {&ElementAttribute_Collect, eCharacterAttributeType::Collect},
        {&ElementAttribute_Spirituality, eCharacterAttributeType::Spirituality}};
    for (const auto& [line, type] : lines)
        if (*line)
            (*line)->SetData(id, type, propsIDSelect_, WorkType);
    // Each refill returns the skill panel to the first skill, whichever one was open before.
    DescribeSkill(1);
    if (ElementTime)
        ElementTime->SetData(TimeSpanCD);
    ShowProp();
    const int mapID = MapManager::NowMapID();
    if (ElementItemFrame6_Equipage && record != nullptr) {
        const std::string worn =
            const_cast<CharacterValueStateData*>(record)->GetCharacterEquValueData(mapID).EquID;
        if (worn.empty())
            ElementItemFrame6_Equipage->SetEmpty(false);
        else
            ElementItemFrame6_Equipage->SetEquipage(
                worn, EquipageManager::GetEquipageValueStateData(mapID, worn).Level);
    }
    EquipageLock::Follow(TextEquiapgeTime, id);
    if (isLoadCharacter)
        CharacterShow();
    RefreshPreview();
}

void PopupUI_AssignCharacter::CharacterShow() {
    // The previous typing is stopped first; otherwise two animations would write to the same text
    // after a quick change of character.
    if (dialogueAnimation_.IsActive())
        dialogueAnimation_.Kill();
    // The step between characters depends on the language: about three times the default for
    // Chinese (0.04 against 0.013) and about twice for Japanese, whose lines need fewer characters
    // for the same content.
    float interval = 0.013f;
    switch (LocalizationManager::Language()) {
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            interval = 0.04f;
            break;
        case SystemLanguage::Japanese:
            interval = 0.028f;
            break;
        default:
            break;
    }
    auto play = [this, interval] {
        SetShown(DialogueBubble, true);
        if (TextDialogue)
            dialogueAnimation_ = UIAnimation::TextProIn(*TextDialogue, interval, 0);
    };
    // When the figure is already on screen the line starts at once; the pause further down is for
    // its first appearance.
    if (ObjectCharacter && ObjectCharacter->ActiveSelf()) {
        play();
        return;
    }
    SetShown(ObjectCharacter, true);
    if (DialogueBubble && DialogueBubble->ActiveSelf()) {
        play();
        return;
    }
    // The local play is captured by copy, because CharacterShow has returned long before the delay
    // ends.
    engine::RunOwned(Lifetime(), [play]() -> engine::Task<void> {
        co_await engine::Delay(400);
        play();
    }).Forget();
}

EffectMathData PopupUI_AssignCharacter::MathPreview(int charID, int propsID, int mapID, eWorkType workType,
                                                    int costStamina, int addExp, int totalSecond,
                                                    eCharacterAttributeType advantage) {
    // The record goes in with the plain values and is changed in place by the effect calculation,
    // so what is returned holds the values after the character, prop, festival and advantage have
    // been applied. The inputs have to be set before that call.
    EffectMathData data(charID, mapID);
    data.WorkType = workType;
    data.CostStamina = costStamina;
    data.AddExp = addExp;
    data.TotalSecond = totalSecond;
    auto missions = PlayerServices::Missions();
    // Festival id 0 stands for no festival under way on this island.
    const int festivalID = missions->IsFestivalWorking(mapID) ? missions->GetNowWorkingFestivalID(mapID) : 0;
    EffectManager::PreMathEffect_Start(charID, propsID, festivalID, mapID, advantage, data);
    return data;
}

void PopupUI_AssignCharacter::RefreshPreview() {
    if (charIDSelect_ == NoCharacter)
        return;
    // Starts from the plain cost, gain and time on every call, never from the last preview, so
    // effects do not pile up. If a prop lowers a cost of 20 to 15, changing the prop computes from
    // 20 again.
    preview_ = MathPreview(charIDSelect_, propsIDSelect_, MapManager::NowMapID(), WorkType, costStamina_,
                           addExp_, WholeSeconds(TimeSpanCD), AdvantageAttribute);
    for (auto* line : {&ElementAttribute_Strengh, &ElementAttribute_Agile, &ElementAttribute_Collect,
                       &ElementAttribute_Spirituality})
        if (*line)
            (*line)->AfterEffect(preview_);
    // A work without a duration stays negative and shows dashes.
    if (ElementTime)
        ElementTime->SetData(WholeSeconds(TimeSpanCD) < 0 ? -1 : preview_.TotalSecond);
    if (TextStaminaSub)
        TextStaminaSub->SetText("-" + std::to_string(preview_.CostStamina));
    if (TextAddExp)
        TextAddExp->SetText("Exp +" + std::to_string(preview_.AddExp));
    // ClickDoSelect compares the character's stamina with this value, so the check agrees with the
    // cost on display.
    costStaminaEffectAfter_ = preview_.CostStamina;
    engine::Log::Message("CostStamina:" + std::to_string(preview_.CostStamina));
    engine::Log::Message("PropsIDSelect:" + std::to_string(propsIDSelect_));
    engine::Log::Message("AddExp:" + std::to_string(preview_.AddExp));
    if (ElementExpBar) {
        const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charIDSelect_);
        if (record != nullptr)
            ElementExpBar->SetCharacter(record->Level, record->Exp, preview_.AddExp);
    }
}

// Takes the skill's position from 1 to 3, not its id. A position out of range, or a character or
// skill absent from the tables, leaves the panel as it is.
void PopupUI_AssignCharacter::DescribeSkill(int index) {
    const CharacterData* row = TableManager::CharacterTable.GetData(charIDSelect_);
    if (row == nullptr || index < 1 || index > 3)
        return;
    const int skillID = index == 1 ? row->Skill_Id1 : index == 2 ? row->Skill_Id2 : row->Skill_Id3;
    const SkillData* skill = TableManager::SkillTable.GetData(skillID);
    if (skill == nullptr)
        return;
    // The toggles count from 0 and the skills from 1, so for skill 2 the toggle at 1 gets the
    // bright colour and the others the dark one.
    for (size_t i = 0; i < ToggleSkills.size(); ++i)
        if (ToggleSkills[i])
            if (auto* image = ToggleSkills[i]->GetGameObject().GetComponent<engine::ui::Image>())
                image->SetColor(static_cast<int>(i) + 1 == index ? engine::Color{0.30f, 0.52f, 0.86f, 1.0f}
                                                                 : engine::Color{0.16f, 0.20f, 0.30f, 1.0f});
    if (ImageSkill)
        CharacterLook::AtlasIcon(ImageSkill, "SkillAtlas", "Skill_" + std::to_string(skillID));
    if (TextSkill_Name)
        TextSkill_Name->SetText(LocalizationManager::GetTranslation("Skill", skill->Localname));
    if (TextSkill_Info)
        TextSkill_Info->SetText(LocalizationGameManager::GetSkillDataLocalString(skillID));
}

// ---- props and equipment

int PopupUI_AssignCharacter::DefaultProp(int mapID) {
    // The last used prop is remembered per island, with the island number appended to the key. A
    // missing entry reads as 0, which means no prop throughout this popup.
    const int remembered =
        PreferenceSystem::Store().GetInt(ElementSelectItemNew::DefPropsKey + std::to_string(mapID), 0);
    if (remembered <= 0)
        return 0;
    const ItemData* row = TableManager::ItemTable.GetData(remembered);
    // The stored id may be out of date, so it counts only if the item still exists, has the type
    // accepted here and at least one is held.
    if (row == nullptr || row->Typeid != 2 || ItemManager::GetItemCount(mapID, remembered) < 1)
        return 0;
    const std::vector<int> held = ItemManager::GetItemIDListHave(mapID);
    return std::find(held.begin(), held.end(), remembered) != held.end() ? remembered : 0;
}

void PopupUI_AssignCharacter::ShowProp() {
    if (!ElementItemFrame6_Props)
        return;
    if (propsIDSelect_ != 0)
        ElementItemFrame6_Props->SetItem(propsIDSelect_);
    else
        ElementItemFrame6_Props->SetEmpty(false);
}

void PopupUI_AssignCharacter::ClickProps() {
    if (!IsShow() || charIDSelect_ == NoCharacter)
        return;
    Sound(eSound::SE_Click1);
    // The selection popup has to be awaited, so the click only starts a task; the prop and
    // character are read when that popup has arrived.
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        auto* select = co_await UIStation::Instance().CallPopup<PopupUI_SelectItemNew>();
        select->Show_Props(
            [this](int propID) {
                // The choice comes back later, when this popup may already be closed; it is then
                // dropped.
                if (!IsShow())
                    return;
                propsIDSelect_ = propID;
                // Only the slot and the preview are refreshed. A full FillPage would also reset
                // the skill panel to the first skill.
                ShowProp();
                RefreshPreview();
            },
            propsIDSelect_, charIDSelect_, WorkType, MapManager::NowMapID(), AdvantageAttribute);
    }).Forget();
}

void PopupUI_AssignCharacter::ClickEquipage() {
    if (!IsShow() || charIDSelect_ == NoCharacter)
        return;
    // Different equipment changes the slot as well as the preview, so the page is filled again,
    // but without replaying the character's line.
    EquipageChange::Offer(*this, {charIDSelect_, MapManager::NowMapID(), WorkType, AdvantageAttribute},
                          [this] { FillPage(false); });
}

// ---- leaving

void PopupUI_AssignCharacter::ClickDoSelect() {
    if (!IsShow() || charIDSelect_ == NoCharacter)
        return;
    // Stamina equal to the cost is enough: for a cost of 15, a character with 15 is accepted and
    // one with 14 is refused.
    if (CharacterStaminaSystem::GetRealStamina(charIDSelect_) >= costStaminaEffectAfter_) {
        Sound(eSound::SE_Click1);
        // False marks a first request; the caller itself passes true when it repeats one. The
        // callback runs before Hide, and CancelCallback is not called on this way out.
        if (AssignCallBack)
            AssignCallBack(charIDSelect_, propsIDSelect_, false);
        Hide();
        return;
    }
    // A refusal keeps the popup open with its selection, so another character or prop can be
    // tried.
    Sound(eSound::SE_Error);
    engine::RunOwned(Lifetime(), [] { return MessageManager::Error_StaminaNotEnough(); }).Forget();
}

void PopupUI_AssignCharacter::ClickClose() {
    if (!IsShow())
        return;
    Sound(eSound::SE_Cancel);
    // The action is taken out of the member before it runs, so it cannot run a second time even if
    // it leads back into this method.
    if (Action cancel = std::exchange(CancelCallback, nullptr))
        cancel();
    Hide();
}

void PopupUI_AssignCharacter::ClickBackToChoose() {
    if (!IsShow())
        return;
    // Closing the info page only returns to the list; the offer stays open and the cancel action
    // is not called.
    Sound(eSound::SE_Cancel);
    SetState(eAssignCharacterState::Choose);
}

void PopupUI_AssignCharacter::ClickReChoose() {
    // On the list page already, the click is ignored without a sound.
    if (!IsShow() || state_ == eAssignCharacterState::Choose)
        return;
    Sound(eSound::SE_Click1);
    SetState(eAssignCharacterState::Choose);
}

void PopupUI_AssignCharacter::PlaceAdvantage() {
    // Finds the line of the attribute that helps this work and moves the marker to its height.
    // Finish calls this after the entry point has set AdvantageAttribute; an attribute without a
    // line leaves the marker where it was.
    engine::ObjRef<ElementAttribute>* line = nullptr;
    switch (AdvantageAttribute) {
        case eCharacterAttributeType::Strength:
            line = &ElementAttribute_Strengh;
            break;
        case eCharacterAttributeType::Agile:
            line = &ElementAttribute_Agile;
            break;
        case eCharacterAttributeType::Collect:
            line = &ElementAttribute_Collect;
            break;
        case eCharacterAttributeType::Spirituality:
            line = &ElementAttribute_Spirituality;
            break;
        default:
            return;
    }
    if (!AdvantageGroup || !*line)
        return;
    // Only the height is taken over. A marker at (-200, 0) and a line at (50, -120) put the marker
    // at (-200, -120), which lines up only if both use the same parent and anchors.
    const engine::Vector2 at = AdvantageGroup->AnchoredPosition();
    AdvantageGroup->SetAnchoredPosition(
        {at.x, (*line)->GetGameObject().GetRectTransform()->AnchoredPosition().y});
}

void PopupUI_AssignCharacter::Awake() {
    // A button the layout lacks is skipped, and each connection is kept in clicks_ for as long as
    // the popup holds it.
    auto bind = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> action) {
        if (button)
            clicks_.push_back(button->OnClick().Connect(std::move(action), Lifetime()));
    };
    bind(ButtonX_Choose, [this] { ClickClose(); });
    // The list page and the info page each have a confirm button, and both lead to the same check
    // and callback.
    bind(ButtonDoSelect, [this] { ClickDoSelect(); });
    bind(ButtonDoSelectInfo, [this] { ClickDoSelect(); });
    bind(ButtonReChoose, [this] { ClickReChoose(); });
    bind(ButtonX_Info, [this] { ClickBackToChoose(); });
    bind(ButtonNext, [this] { ClickNext(); });
    bind(ButtonPrev, [this] { ClickPrev(); });
    // The position is captured by value, so each toggle keeps its own; adding 1 turns it into the
    // number DescribeSkill expects.
    for (size_t i = 0; i < ToggleSkills.size(); ++i)
        bind(ToggleSkills[i], [this, i] { DescribeSkill(static_cast<int>(i) + 1); });
    // The two item frames are not plain buttons and take a callback of their own instead of going
    // through bind.
    if (ElementItemFrame6_Equipage)
        ElementItemFrame6_Equipage->SetButtonCallBack([this] { ClickEquipage(); });
    if (ElementItemFrame6_Props)
        ElementItemFrame6_Props->SetButtonCallBack([this] { ClickProps(); });
}
