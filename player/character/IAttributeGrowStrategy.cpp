/*
 * Computes character attributes from a table row and a level. MathAttributeValue finds the level
 * and the row, then calls the virtual ValueOf, where each subclass supplies its own columns.
 * Stamina grows in a straight line; the others share the curve in AttributeValueFunction.
 */
#include "player/character/IAttributeGrowStrategy.h"

#include <cmath>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

// The order of the float steps matters, since another order can round differently and move the
// floor by one. Level 10, base 20 and add 0.5: -0.5 + 5.5 + 0.5 = 5.5, times 10 is 55, plus 20 is
// 75.
int IAttributeGrowStrategy::AttributeValueFunction(int level, int baseValue, float addValue) {
    const float l = static_cast<float>(level);
    float value = l / -20.0f;
    value += 5.5f;
    value += addValue;
    value *= l;
    value += static_cast<float>(baseValue);
    return static_cast<int>(std::floor(value));
}

int IAttributeGrowStrategy::MathAttributeValue(int charID) {
    const CharacterValueStateData* record =
        SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(charID);
    // A character without a saved record is valued at level 1.
    return MathAttributeValue(charID, record != nullptr ? record->Level : 1);
}

int IAttributeGrowStrategy::MathAttributeValue(int charID, int level) {
    const CharacterData* row = TableManager::CharacterTable.GetData(charID);
    if (row == nullptr) {
        engine::Log::Warning("Character:" + std::to_string(charID) + " has no row; its attributes are 0");
        return 0;
    }
    return ValueOf(*row, level);
}

int AttributeGrowStrategy_Stamina::ValueOf(const CharacterData& row, int level) const {
    // Level 1 gives the base value; with base 100 and 2.5 per level, level 5 gives 110.
    const float value = row.Stamina_Add * static_cast<float>(level - 1) + static_cast<float>(row.Stamina);
    return static_cast<int>(std::floor(value));
}

int AttributeGrowStrategy_Strength::ValueOf(const CharacterData& row, int level) const {
    return AttributeValueFunction(level, row.Strength, row.Strength_Add);
}

int AttributeGrowStrategy_Agile::ValueOf(const CharacterData& row, int level) const {
    return AttributeValueFunction(level, row.Agile, row.Agile_Add);
}

int AttributeGrowStrategy_Collect::ValueOf(const CharacterData& row, int level) const {
    return AttributeValueFunction(level, row.Collect, row.Collect_Add);
}

int AttributeGrowStrategy_Spirituality::ValueOf(const CharacterData& row, int level) const {
    return AttributeValueFunction(level, row.Spirituality, row.Spirituality_Add);
}
