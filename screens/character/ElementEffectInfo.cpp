/*
 * Fills one row of the effect list from an ID, in one of four kinds. Each public setter remembers
 * its ID, calls SetKind for the heading and the choice of picture, then writes the name and the
 * effect text from the tables and managers. The festival picture arrives later through a task; the
 * setters write the texts at once. RegisterTemplate builds the parts that the setters fill.
 */
#include "screens/character/ElementEffectInfo.h"

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/equipment/EquipageManager.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterLook.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/templates/CellTemplates.h"

// Exactly one of the two pictures is switched on: the item frame for equipment and props, the
// plain image for skills and festivals. Both stand on the same spot, so a row reused for another
// kind must come through here or the old picture would stay.
void ElementEffectInfo::SetKind(const std::string& titleKey, bool withFrame) {
    if (TextEffectTitle)
        TextEffectTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, titleKey));
    if (ElementItemFrame6)
        ElementItemFrame6->GetGameObject().SetActive(withFrame);
    if (ImageSkill)
        ImageSkill->GetGameObject().SetActive(!withFrame);
}

void ElementEffectInfo::SetEquipage(const std::string& equipageID) {
    equipageID_ = equipageID;
    SetKind("EffectTitle_Equipage", true);
    // One island ID serves both the piece's state and its name, so the two can't refer to
    // different islands.
    const int mapID = MapManager::NowMapID();
    const EquipageValueStateData piece = EquipageManager::GetEquipageValueStateData(mapID, equipageID);
    if (ElementItemFrame6)
        ElementItemFrame6->SetEquipage(equipageID, piece.Level);
    if (TextEffectObject)
        TextEffectObject->SetText(EquipageManager::GetEquipageLocalName(mapID, equipageID, piece.Level));
    // The effect text depends on the piece's item and quality, while the frame and the name above
    // take its level.
    if (TextEffect)
        TextEffect->SetText(
            LocalizationGameManager::GetEquipmentEffectLocalString(piece.ItemID, piece.Quality));
}

void ElementEffectInfo::SetProps(int propsID) {
    propsID_ = propsID;
    SetKind("EffectTitle_Props", true);
    if (ElementItemFrame6)
        ElementItemFrame6->SetItem(propsID);
    // An unknown ID has no row. The name is then set to empty rather than skipped, which also
    // removes the name left by an earlier use of the row.
    const ItemData* row = TableManager::ItemTable.GetData(propsID);
    if (TextEffectObject)
        TextEffectObject->SetText(
            row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname)
                           : "");
    if (TextEffect)
        TextEffect->SetText(LocalizationGameManager::GetPropEffectLocalString(propsID));
}

void ElementEffectInfo::SetSkill(int skillID) {
    skillID_ = skillID;
    SetKind("EffectTitle_Skill", false);
    // The sprite name is made from the ID: skill 12 looks for "Skill_12" in the atlas.
    CharacterLook::AtlasIcon(ImageSkill, "SkillAtlas", "Skill_" + std::to_string(skillID));
    const SkillData* row = TableManager::SkillTable.GetData(skillID);
    if (TextEffectObject)
        TextEffectObject->SetText(
            row != nullptr ? LocalizationManager::GetTranslation("Skill", row->Localname) : "");
    // Looked up by ID and not through the row, so this text is set even when the table has no such
    // skill.
    if (TextEffect)
        TextEffect->SetText(LocalizationGameManager::GetSkillDataLocalString(skillID));
}

void ElementEffectInfo::SetFetsival(int festivalID) {
    festivalID_ = festivalID;
    SetKind("EffectTitle_Festival", false);
    if (ImageSkill) {
        // The task gets its own reference to the image and does not capture the row, so nothing in
        // it reaches through this after the wait.
        engine::ObjRef<engine::ui::Image> image = ImageSkill;
        engine::RunOwned(Lifetime(), [image, festivalID]() -> engine::Task<void> {
            auto sprite = co_await AtlasStation::GetFestivalIconAtlas(festivalID);
            // The image may have gone while the atlas was loading, so the reference is tested
            // again after the wait.
            if (image)
                image->SetSprite(sprite);
        }).Forget();
    }
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    if (TextEffectObject)
        TextEffectObject->SetText(
            row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Festival, row->Localname)
                           : "");
    if (TextEffect)
        TextEffect->SetText(LocalizationGameManager::GetFestivalEffectLocalString(festivalID));
}

void ElementEffectInfo::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({820.0f, 130.0f});
            auto& row = root.AddComponent<ElementEffectInfo>();
            L::Box(root, "ImageBack", {0.0f, 0.0f}, {816.0f, 126.0f}, {0.08f, 0.11f, 0.17f, 0.9f});
            row.ElementItemFrame6 =
                &CellTemplates::ItemFrame6(root, "ElementItemFrame6", {-340.0f, 0.0f}, 110.0f);
            // Shares the centre of the item frame above, at -340; SetKind decides which of the two
            // is seen.
            row.ImageSkill =
                &L::Box(root, "ImageSkill", {-340.0f, 0.0f}, {104.0f, 104.0f}, engine::Color::White());
            row.TextEffectTitle = &L::Label(root, "TextEffectTitle", {-50.0f, 38.0f}, {220.0f, 40.0f}, 24,
                                            L::Dim, engine::TextAnchor::MiddleLeft);
            row.TextEffectObject = &L::Label(root, "TextEffectObject", {140.0f, 38.0f}, {380.0f, 40.0f}, 28,
                                             L::Title, engine::TextAnchor::MiddleLeft);
            row.TextEffect = &L::Label(root, "TextEffect", {60.0f, -22.0f}, {560.0f, 70.0f}, 24, L::Body,
                                       engine::TextAnchor::UpperLeft);
        });
}
