#pragma once

#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/eWorkType.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

class EffectMathData;
namespace engine {
class GameObject;
}

// One attribute line: its name, its value and a gain ("+n", empty below 1).
class ElementAttribute : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextAttributeTitle;
    engine::ObjRef<engine::ui::Text> TextAttribute;
    engine::ObjRef<engine::ui::Text> TextAttributeAdd;

    int CharID() const { return charID_; }
    eCharacterAttributeType CharacterAttributeType() const { return type_; }

    static ElementAttribute& Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                   float width = 420.0f);
    // The "UI" key of an attribute's name; empty for None and All.
    static const char* TitleKey(eCharacterAttributeType type);
    // "" below 1, else "+" and the gain.
    static std::string GainText(int gain);

    // The value after the start effects of the worn piece, the skills, the prop and the island's
    // festival; the gain is cleared.
    void SetData(int charID, eCharacterAttributeType type, int selectPropsID, eWorkType workType);
    void AfterEffect(const EffectMathData& data);
    // The gain of a level-up preview.
    void SetAdd(const CharacterAddExpResult& result);
    // The gain of the effect numbers over the attribute with the worn piece.
    void SetAdd(const EffectMathData& data);

private:
    void SetGain(int gain);
    int charID_ = 0;
    eCharacterAttributeType type_ = eCharacterAttributeType::None;
};
