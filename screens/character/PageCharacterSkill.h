#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The skill page of the character sheet: icon, name and description of the character's three skills
// (a skill id without a row leaves its view as it was).
class PageCharacterSkill : public engine::Behaviour {
public:
    struct ElementSkillGroup {
        engine::ObjRef<engine::ui::Image> ImageSkillIcon;
        engine::ObjRef<engine::ui::Text> TextSkillName;
        engine::ObjRef<engine::ui::Text> TextSkillInfo;
    };
    std::array<ElementSkillGroup, 3> ElementSkillGroups;
    int CharID = 0;

    static PageCharacterSkill& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);
    void SetData(int charID);
};
