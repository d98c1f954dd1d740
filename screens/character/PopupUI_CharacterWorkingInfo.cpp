/*
 * Shows one working character: head, level, experience, attribute values, equipment and prop, and
 * next to them a list of the effects in force. Show fills the fixed fields at once through
 * SetCharacter and then starts SetEffect, which takes its rows from a pool one at a time and
 * therefore finishes later. Both read the work from the save data by character id. Since a second
 * Show can start while rows are still arriving, build_ numbers the runs and an outdated run stops
 * itself. effectsReady_ turns true after the last row of the current run.
 */
#include "screens/character/PopupUI_CharacterWorkingInfo.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/CharacterLook.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

// Both -1 and 0 mean that no prop is used; the prop frame and the effect list share this test so
// that they agree.
bool HasProp(int useItem) {
    return useItem != -1 && useItem != 0;
}

// The piece the character wears on the work's island; empty for none.
std::string WornOn(int charID, int mapID) {
    CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    // A character without a record gives the same empty string as one that wears nothing, so
    // callers need a single check.
    return record != nullptr ? record->GetCharacterEquValueData(mapID).EquID : std::string();
}

}  // namespace

void PopupUI_CharacterWorkingInfo::Show(const MissionProgressLocalData& missionProgressData) {
    PopupUIBase::Show();
    SetCharacter(missionProgressData.CharID);
    // The id is copied because the task can outlive the referenced mission data. SetEffect takes
    // it by value, so its coroutine holds its own copy.
    const int charID = missionProgressData.CharID;
    engine::RunOwned(Lifetime(), [this, charID] { return SetEffect(charID); }).Forget();
}

void PopupUI_CharacterWorkingInfo::SetCharacter(int charID) {
    CharacterLook::LoadHead(ImageCharacter, charID);
    if (TextName)
        TextName->SetText(CharacterLook::Name(charID));
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    // Without a record the character is shown as level 1 with 0 experience; SetEffect uses the
    // same fallback level.
    const int level = record != nullptr ? record->Level : 1;
    if (TextLv)
        TextLv->SetText("Lv." + std::to_string(level));
    if (ElementExpBar2)
        ElementExpBar2->SetCharacter(level, record != nullptr ? record->Exp : 0, 0);
    const WorkValueStateData work = SaveDataSystem::Instance().Get_WorkValueStateData(charID);
    const int mapID = MapManager::NowMapID();
    // Pairs each text field with the attribute it shows. Pointers to the fields are stored, so the
    // loop tests the popup's own references and skips an unassigned one.
    const std::pair<engine::ObjRef<engine::ui::Text>*, eCharacterAttributeType> values[] = {
        {&TextStrength, eCharacterAttributeType::Strength},
        {&TextAgile, eCharacterAttributeType::Agile},
        {&TextCollect, eCharacterAttributeType::Collect},
        {&TextSpirituality, eCharacterAttributeType::Spirituality}};
    for (const auto& [text, type] : values)
        if (*text)
            (*text)->SetText(std::to_string(
                CharacterManager::GetAttribute_AllEffect(mapID, charID, work.UseItem, type, work.WorkType)));
    if (ElementItemFrame6_Equipage) {
        const std::string worn = WornOn(charID, work.MapID);
        if (worn.empty())
            ElementItemFrame6_Equipage->SetEmpty(true);
        else
            ElementItemFrame6_Equipage->SetEquipage(
                worn, EquipageManager::GetEquipageValueStateData(work.MapID, worn).Level);
    }
    if (ElementItemFrame6_Props) {
        if (HasProp(work.UseItem))
            ElementItemFrame6_Props->SetItem(work.UseItem);
        else
            ElementItemFrame6_Props->SetEmpty(true);
    }
}

engine::Task<void> PopupUI_CharacterWorkingInfo::SetEffect(int charID) {
    // Takes a new number for this run, which makes each earlier run outdated. Example: run 1 waits
    // for a row, a second Show sets build_ to 2, and when run 1 resumes it finds 1 != 2 and gives
    // up.
    const unsigned build = ++build_;
    effectsReady_ = false;
    // Old rows go back to the pool before the vector is cleared, since the vector is the popup's
    // record of which rows it has taken.
    for (auto& row : ElementEffectInfos)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementEffectInfos.clear();
    // Work and level are read before the first wait, so the prop and skill rows of one run
    // describe the same moment.
    const WorkValueStateData work = SaveDataSystem::Instance().Get_WorkValueStateData(charID);
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    const int level = record != nullptr ? record->Level : 1;

    // Gets one row from the pool and adds it to the list, or returns null when a newer run has
    // started. The lambda is itself a coroutine and reads its captures from the closure object, so
    // it must stay a local of SetEffect and be awaited there, not detached.
    auto append = [this, build]() -> engine::Task<ElementEffectInfo*> {
        TemplateCloneOption option;
        if (ScrollEffect && ScrollEffect->Content() != nullptr)
            option.Parent = &ScrollEffect->Content()->GetGameObject().GetTransform();
        auto* row = co_await PoolSystem::Get<ElementEffectInfo>(eBundle::ElementUI,
                                                                ElementEffectInfo::TemplateName, option);
        // Has to be checked after the wait, because build_ may have changed in between. The row is
        // not in the vector yet, so the newer run cannot return it; it is given back here.
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, row);
            co_return nullptr;
        }
        ElementEffectInfos.emplace_back(row);
        co_return row;
    };

    const std::string worn = WornOn(charID, work.MapID);
    // Equipment below EffectQuality gets no row here, although SetCharacter still shows it in its
    // frame.
    if (!worn.empty() &&
        EquipageManager::GetEquipageValueStateData(work.MapID, worn).Quality >= EffectQuality) {
        ElementEffectInfo* row = co_await append();
        // Null means that a newer run owns the list, so this one leaves without touching
        // effectsReady_ or NoEffectInfo. The same applies after each append below.
        if (row == nullptr)
            co_return;
        row->SetEquipage(worn);
    }
    if (HasProp(work.UseItem)) {
        ElementEffectInfo* row = co_await append();
        if (row == nullptr)
            co_return;
        row->SetProps(work.UseItem);
    }
    if (BaseSetting::Instance().enableSkills) {
        if (const CharacterData* character = TableManager::CharacterTable.GetData(charID)) {
            // Each skill is paired with the level from which it counts. The first has 0 and so
            // passes for a level 1 character too; reaching the exact level is enough, as the test
            // below skips lower levels only.
            const std::pair<int, int> skills[] = {{character->Skill_Id1, 0},
                                                  {character->Skill_Id2, SecondSkillLevel},
                                                  {character->Skill_Id3, ThirdSkillLevel}};
            for (const auto& [skill, from] : skills) {
                if (level < from)
                    continue;
                ElementEffectInfo* row = co_await append();
                if (row == nullptr)
                    co_return;
                row->SetSkill(skill);
            }
        }
    }
    auto missions = PlayerServices::Missions();
    if (missions->IsFestivalWorking(work.MapID)) {
        ElementEffectInfo* row = co_await append();
        if (row == nullptr)
            co_return;
        row->SetFetsival(missions->GetNowWorkingFestivalID(work.MapID));
    }
    // Decided after the last possible row. Because the first skill has no level requirement, the
    // hint appears just when skills are disabled or the character has no table entry, and no other
    // effect applies.
    if (NoEffectInfo)
        NoEffectInfo->SetActive(ElementEffectInfos.empty());
    effectsReady_ = true;
}

void PopupUI_CharacterWorkingInfo::ClickX() {
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_CharacterWorkingInfo::Awake() {
    if (ButtonX)
        close_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_CharacterWorkingInfo::RegisterTemplate() {
    // SetEffect asks the pool for this template by name, so it is registered together with the
    // popup.
    ElementEffectInfo::RegisterTemplate();
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_CharacterWorkingInfo",
        [](engine::GameObject& root) {
            using L = ScreenLayout;
            PopupLayout::Stretch(root);
            auto& popup = root.AddComponent<PopupUI_CharacterWorkingInfo>();
            L::Box(root, "ImageDim", {0.0f, 0.0f}, {1920.0f, 1080.0f}, PopupLayout::Dim);
            const engine::Vector2 size{1500.0f, 900.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            L::Caption(group, "TextTitle", {0.0f, 390.0f}, {900.0f, 64.0f}, 44, "UI", "WorkingInfo_Title",
                       L::Title);
            L::Box(group, "ImageHeadBack", {-600.0f, 230.0f}, {170.0f, 170.0f}, L::Ink);
            popup.ImageCharacter = &L::Box(group, "ImageCharacter", {-600.0f, 230.0f}, {160.0f, 160.0f},
                                           {0.3f, 0.34f, 0.42f, 1.0f});
            popup.TextName = &L::Label(group, "TextName", {-365.0f, 280.0f}, {260.0f, 50.0f}, 34, L::Title,
                                       engine::TextAnchor::MiddleLeft);
            popup.TextLv = &L::Label(group, "TextLv", {-365.0f, 225.0f}, {260.0f, 44.0f}, 30, L::Body,
                                     engine::TextAnchor::MiddleLeft);
            popup.ElementExpBar2 =
                &ElementExpBar2::Build(group, "ElementExpBar2", {-365.0f, 170.0f}, 151.0f, 26.0f);
            const std::pair<const char*, const char*> attributes[] = {
                {"Attribute_Strength", "TextStrength"},
                {"Attribute_Agile", "TextAgile"},
                {"Attribute_Collect", "TextCollect"},
                {"Attribute_Spirituality", "TextSpirituality"}};
            // Runs parallel to attributes: entry i of both arrays must mean the same attribute,
            // and the loop's 4 must match their length. A swapped entry would put a value beside
            // the wrong caption.
            engine::ObjRef<engine::ui::Text>* fields[] = {&popup.TextStrength, &popup.TextAgile,
                                                          &popup.TextCollect, &popup.TextSpirituality};
            for (int i = 0; i < 4; ++i) {
                // Gives the rows y = 60, -10, -80 and -150, so each 50 high row leaves 20 to the
                // next.
                const float y = 60.0f - 70.0f * static_cast<float>(i);
                L::Caption(group, std::string("Caption") + attributes[i].second, {-560.0f, y},
                           {240.0f, 50.0f}, 28, "UI", attributes[i].first, L::Dim);
                *fields[i] = &L::Label(group, attributes[i].second, {-330.0f, y}, {160.0f, 50.0f}, 32,
                                       L::Body, engine::TextAnchor::MiddleLeft);
            }
            popup.ElementItemFrame6_Equipage =
                &CellTemplates::ItemFrame6(group, "ElementItemFrame6_Equipage", {-560.0f, -280.0f}, 130.0f);
            popup.ElementItemFrame6_Props =
                &CellTemplates::ItemFrame6(group, "ElementItemFrame6_Props", {-380.0f, -280.0f}, 130.0f);
            // SetEffect can add at most six rows: equipment, prop, three skills and festival. Six
            // cells of 130 need 780, more than the 700 height, so the list has to scroll.
            popup.ScrollEffect = &CharacterLayout::ScrollGrid(group, "ScrollEffect", {260.0f, -30.0f},
                                                              {860.0f, 700.0f}, 1, {820.0f, 130.0f});
            // Centred on the same point as the effect list, so the hint appears in the middle of
            // the empty area. The field keeps the game object rather than the text, as it is just
            // switched on and off.
            engine::ui::Text& none = L::Caption(group, "NoEffectInfo", {260.0f, -30.0f}, {700.0f, 60.0f}, 30,
                                                "UI", "WorkingInfo_NoEffect", L::Dim);
            popup.NoEffectInfo = &none.GetGameObject();
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}
