/*
 * Builds the skill page in code and fills it from the tables. Build creates the node, adds the
 * component and stores references to the widgets; SetData then goes from the character's row to
 * its skill rows and writes icon, name and description into those widgets.
 */
#include "screens/character/PageCharacterSkill.h"

#include <string>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterLook.h"
#include "widgets/screen/ScreenLayout.h"

PageCharacterSkill& PageCharacterSkill::Build(engine::GameObject& parent, const char* name,
                                              engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {800.0f, 560.0f});
    auto& page = node.AddComponent<PageCharacterSkill>();
    for (size_t i = 0; i < page.ElementSkillGroups.size(); ++i) {
        // The groups sit at y = 180, 10 and -160; the step of 170 leaves 10 units between nodes
        // 160 high.
        const float y = 180.0f - 170.0f * static_cast<float>(i);
        engine::GameObject& group =
            L::Node(node, "ElementSkillGroup" + std::to_string(i + 1), {0.0f, y}, {780.0f, 160.0f});
        L::Box(group, "ImageBack", {0.0f, 0.0f}, {780.0f, 156.0f}, {0.08f, 0.11f, 0.17f, 0.9f});
        ElementSkillGroup& skill = page.ElementSkillGroups[i];
        skill.ImageSkillIcon =
            &L::Box(group, "ImageSkillIcon", {-320.0f, 0.0f}, {120.0f, 120.0f}, L::PanelLight);
        skill.TextSkillName = &L::Label(group, "TextSkillName", {60.0f, 45.0f}, {560.0f, 50.0f}, 32, L::Title,
                                        engine::TextAnchor::MiddleLeft);
        skill.TextSkillInfo = &L::Label(group, "TextSkillInfo", {60.0f, -20.0f}, {560.0f, 90.0f}, 26, L::Body,
                                        engine::TextAnchor::UpperLeft);
    }
    return page;
}

void PageCharacterSkill::SetData(int charID) {
    // CharID changes even when the character has no row, in which case the views keep what they
    // showed before.
    CharID = charID;
    const CharacterData* row = TableManager::CharacterTable.GetData(charID);
    if (row == nullptr)
        return;
    // The order here decides which group shows which skill. The loop below runs over the groups,
    // so this list needs at least as many entries as ElementSkillGroups.
    const int ids[] = {row->Skill_Id1, row->Skill_Id2, row->Skill_Id3};
    for (size_t i = 0; i < ElementSkillGroups.size(); ++i) {
        const SkillData* skill = TableManager::SkillTable.GetData(ids[i]);
        if (skill == nullptr)
            continue;
        ElementSkillGroup& view = ElementSkillGroups[i];
        CharacterLook::AtlasIcon(view.ImageSkillIcon, "SkillAtlas", "Skill_" + std::to_string(ids[i]));
        // The name is translated from the row's Localname key, while the description is looked up
        // by skill id.
        if (view.TextSkillName)
            view.TextSkillName->SetText(LocalizationManager::GetTranslation("Skill", skill->Localname));
        if (view.TextSkillInfo)
            view.TextSkillInfo->SetText(LocalizationGameManager::GetSkillDataLocalString(ids[i]));
    }
}
