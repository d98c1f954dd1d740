#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "screens/character/ElementEffectInfo.h"
#include "screens/character/ElementExpBar2.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/frames/ElementItemFrame6.h"

// What counts for a working character's work: its head, name, level and experience, its attributes
// with the equipment, prop and festival applied, what it wears and carries, and one line per source of
// effects on the work (epic or better equipment, the prop, the skills its level has opened, the
// island's festival).
class PopupUI_CharacterWorkingInfo : public PopupUIBase {
public:
    // Equipment counts as an effect from this quality on (epic); skills 2 and 3 from these levels.
    static constexpr int EffectQuality = 2;
    static constexpr int SecondSkillLevel = 15;
    static constexpr int ThirdSkillLevel = 30;

    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextLv;
    engine::ObjRef<::ElementExpBar2> ElementExpBar2;
    engine::ObjRef<engine::ui::Text> TextStrength;
    engine::ObjRef<engine::ui::Text> TextAgile;
    engine::ObjRef<engine::ui::Text> TextCollect;
    engine::ObjRef<engine::ui::Text> TextSpirituality;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6_Equipage;
    engine::ObjRef<ElementItemFrame6> ElementItemFrame6_Props;
    engine::ObjRef<engine::ui::ScrollRect> ScrollEffect;
    std::vector<engine::ObjRef<ElementEffectInfo>> ElementEffectInfos;
    engine::ObjRef<engine::GameObject> NoEffectInfo;
    engine::ObjRef<engine::ui::Button> ButtonX;

    void Show(const MissionProgressLocalData& missionProgressData);
    using PopupUIBase::Show;
    void ClickX();
    void EscapeDo() override { ClickX(); }
    bool EffectsReady() const { return effectsReady_; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetCharacter(int charID);
    engine::Task<void> SetEffect(int charID);

    bool effectsReady_ = false;
    unsigned build_ = 0;
    engine::ScopedConnection close_;
};
