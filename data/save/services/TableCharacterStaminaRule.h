#pragma once

#include "data/save/services/ICharacterStaminaRule.h"

// floor(stamina_add x (level - 1) + stamina) of the character's row; 0 (with a warning) without one.
class TableCharacterStaminaRule : public ICharacterStaminaRule {
public:
    int MathAttributeValue(int charID, int level) override;
};
