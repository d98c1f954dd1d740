#pragma once

#include "data/tables/characters/CharacterData.h"

// The value of one character attribute at a level, from the character's table row. Holds no state.
class IAttributeGrowStrategy {
public:
    virtual ~IAttributeGrowStrategy() = default;

    // floor((5.5 - level / 20 + addValue) x level + baseValue), in single precision.
    static int AttributeValueFunction(int level, int baseValue, float addValue);

    // At the character's saved level.
    virtual int MathAttributeValue(int charID);
    // 0 (with a warning) for a character without a row.
    virtual int MathAttributeValue(int charID, int level);

protected:
    virtual int ValueOf(const CharacterData& row, int level) const = 0;
};

class AttributeGrowStrategy_Stamina : public IAttributeGrowStrategy {
protected:
    // floor(stamina_add x (level - 1) + stamina).
    int ValueOf(const CharacterData& row, int level) const override;
};

class AttributeGrowStrategy_Strength : public IAttributeGrowStrategy {
protected:
    int ValueOf(const CharacterData& row, int level) const override;
};

class AttributeGrowStrategy_Agile : public IAttributeGrowStrategy {
protected:
    int ValueOf(const CharacterData& row, int level) const override;
};

class AttributeGrowStrategy_Collect : public IAttributeGrowStrategy {
protected:
    int ValueOf(const CharacterData& row, int level) const override;
};

class AttributeGrowStrategy_Spirituality : public IAttributeGrowStrategy {
protected:
    int ValueOf(const CharacterData& row, int level) const override;
};
