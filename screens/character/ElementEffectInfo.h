#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame6.h"

namespace engine {
class GameObject;
}

// One source of effects on a running work: worn equipment, the prop carried, a skill or the island's
// festival, with its picture, its name and what it does.
class ElementEffectInfo : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementEffectInfo";

    engine::ObjRef<engine::ui::Text> TextEffectTitle;
    engine::ObjRef<::ElementItemFrame6> ElementItemFrame6;
    engine::ObjRef<engine::ui::Image> ImageSkill;
    engine::ObjRef<engine::ui::Text> TextEffectObject;
    engine::ObjRef<engine::ui::Text> TextEffect;

    const std::string& EquipageID() const { return equipageID_; }
    int PropsID() const { return propsID_; }
    int SkillID() const { return skillID_; }
    int FestivalID() const { return festivalID_; }

    // Equipment and props as they count on the island shown.
    void SetEquipage(const std::string& equipageID);
    void SetProps(int propsID);
    void SetSkill(int skillID);
    void SetFetsival(int festivalID);

    static void RegisterTemplate();

private:
    void SetKind(const std::string& titleKey, bool withFrame);

    std::string equipageID_;
    int propsID_ = -1;
    int skillID_ = -1;
    int festivalID_ = -1;
};
