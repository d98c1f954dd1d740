#pragma once

#include <vector>

#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/eWorkType.h"

// The numbers of one work that the effects change: the character's attributes (with the worn piece),
// the stamina cost, the experience, the festival factor, the time factor and total time, the consumed
// items and extra rewards. Single-precision where a factor.
class EffectMathData {
public:
    // Every number 0, the factors 1, the lists empty.
    EffectMathData() = default;
    // The four working attributes of the character on the island, with its worn piece.
    EffectMathData(int CharID, int mapID);

    // The working attribute of the type (Strength, Agile, Collect or Spirituality); null for any other.
    int* Attribute(eCharacterAttributeType type) { return AttributeOf(*this, type); }
    const int* Attribute(eCharacterAttributeType type) const { return AttributeOf(*this, type); }
    // Its value; 0 for any other type.
    int AttributeValue(eCharacterAttributeType type) const {
        const int* attribute = Attribute(type);
        return attribute != nullptr ? *attribute : 0;
    }

    eWorkType WorkType = eWorkType::None;
    int Attribute_Strength = 0;
    int Attribute_Agile = 0;
    int Attribute_Collect = 0;
    int Attribute_Spirituality = 0;
    int CostStamina = 0;
    int AddExp = 0;
    float FestivalUp = 1.0f;
    float TimeReducePercent = 1.0f;
    int TotalSecond = 0;
    std::vector<ItemValueStateData> NeedItems;
    std::vector<ItemValueStateData> RewardItemList;

private:
    template <class Data>
    static auto AttributeOf(Data& data, eCharacterAttributeType type) -> decltype(&data.Attribute_Strength) {
        switch (type) {
            case eCharacterAttributeType::Strength:
                return &data.Attribute_Strength;
            case eCharacterAttributeType::Agile:
                return &data.Attribute_Agile;
            case eCharacterAttributeType::Collect:
                return &data.Attribute_Collect;
            case eCharacterAttributeType::Spirituality:
                return &data.Attribute_Spirituality;
            default:
                return nullptr;
        }
    }
};
