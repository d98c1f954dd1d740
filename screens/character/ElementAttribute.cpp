/*
 * Builds and fills one line showing an attribute's name, value and gain. SetData comes first,
 * since it stores the character and attribute that the later calls work with. AfterEffect then
 * replaces the value, while the two SetAdd forms work out a gain from a level-up result or from
 * effect numbers. Each gain goes through SetGain, which hides anything below 1.
 */
#include "screens/character/ElementAttribute.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "player/effects/EffectMathData.h"
#include "player/map/MapManager.h"
#include "ui/layout/LocalizedText.h"
#include "widgets/screen/ScreenLayout.h"

// Positions are fractions of the width, measured from the centre. At 420 the title spans -197.4 to
// 12.6, the value 16.8 to 117.6 and the gain 117.6 to 201.6, so the right-aligned value and the
// left-aligned gain meet at one edge.
ElementAttribute& ElementAttribute::Build(engine::GameObject& parent, const char* name,
                                          engine::Vector2 position, float width) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {width, 56.0f});
    auto& line = node.AddComponent<ElementAttribute>();
    L::Box(node, "ImageBack", {0.0f, 0.0f}, {width, 52.0f}, {0.08f, 0.11f, 0.17f, 0.85f});
    line.TextAttributeTitle = &L::Label(node, "TextAttributeTitle", {-width * 0.22f, 0.0f},
                                        {width * 0.5f, 50.0f}, 30, L::Dim, engine::TextAnchor::MiddleLeft);
    line.TextAttribute = &L::Label(node, "TextAttribute", {width * 0.16f, 0.0f}, {width * 0.24f, 50.0f}, 32,
                                   L::Body, engine::TextAnchor::MiddleRight);
    line.TextAttributeAdd = &L::Label(node, "TextAttributeAdd", {width * 0.38f, 0.0f}, {width * 0.2f, 50.0f},
                                      30, {0.55f, 0.95f, 0.55f, 1.0f}, engine::TextAnchor::MiddleLeft);
    return line;
}

// The empty result also serves as a test: SetData then leaves the title alone, and the effect form
// of SetAdd shows no gain.
const char* ElementAttribute::TitleKey(eCharacterAttributeType type) {
    switch (type) {
        case eCharacterAttributeType::Stamina:
            return "Attribute_Stamina";
        case eCharacterAttributeType::Strength:
            return "Attribute_Strength";
        case eCharacterAttributeType::Agile:
            return "Attribute_Agile";
        case eCharacterAttributeType::Collect:
            return "Attribute_Collect";
        case eCharacterAttributeType::Spirituality:
            return "Attribute_Spirituality";
        default:
            return "";
    }
}

// 5 gives "+5", while 0 and -3 both give an empty text, so a loss is not shown.
std::string ElementAttribute::GainText(int gain) {
    return gain < 1 ? std::string() : "+" + std::to_string(gain);
}

void ElementAttribute::SetData(int charID, eCharacterAttributeType type, int selectPropsID,
                               eWorkType workType) {
    charID_ = charID;
    type_ = type;
    // Held as a string so that the check for an unnamed attribute compares text and not pointers.
    const std::string key = TitleKey(type);
    if (!key.empty() && TextAttributeTitle)
        LocalizedText::Attach(*TextAttributeTitle, "UI", key);
    if (TextAttribute)
        TextAttribute->SetText(std::to_string(CharacterManager::GetAttribute_AllEffect(
            MapManager::NowMapID(), charID, selectPropsID, type, workType)));
    // Removes the gain of an earlier preview, which would not belong to the new value.
    SetGain(0);
}

// Replaces the value alone. The gain stays as it was, so call SetAdd as well when it should follow
// the same numbers.
void ElementAttribute::AfterEffect(const EffectMathData& data) {
    if (TextAttribute)
        TextAttribute->SetText(std::to_string(data.AttributeValue(type_)));
}

// The gain is new minus old for the attribute stored by SetData: Strength going from 12 to 15
// shows "+3".
void ElementAttribute::SetAdd(const CharacterAddExpResult& result) {
    switch (type_) {
        case eCharacterAttributeType::Stamina:
            return SetGain(result.New_Stamina - result.Old_Stamina);
        case eCharacterAttributeType::Strength:
            return SetGain(result.New_Strength - result.Old_Strength);
        case eCharacterAttributeType::Agile:
            return SetGain(result.New_Agile - result.Old_Agile);
        case eCharacterAttributeType::Collect:
            return SetGain(result.New_Collect - result.Old_Collect);
        case eCharacterAttributeType::Spirituality:
            return SetGain(result.New_Spirituality - result.Old_Spirituality);
        default:
            return SetGain(0);
    }
}

void ElementAttribute::SetAdd(const EffectMathData& data) {
    // Stamina and attributes without a title show no gain from effects, whatever the numbers say.
    if (type_ == eCharacterAttributeType::Stamina || std::string(TitleKey(type_)).empty())
        return SetGain(0);
    // The comparison starts from the value with the worn piece, so that piece's own share is not
    // counted as gain. An effect value of 48 over 40 with the piece shows "+8".
    SetGain(data.AttributeValue(type_) -
            CharacterManager::GetAttribute_WithEquipage(charID_, MapManager::NowMapID(), type_));
}

void ElementAttribute::SetGain(int gain) {
    if (TextAttributeAdd)
        TextAttributeAdd->SetText(GainText(gain));
}
