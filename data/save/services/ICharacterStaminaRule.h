#pragma once

// The stamina attribute rule: a character's full stamina at a level.
class ICharacterStaminaRule {
public:
    virtual ~ICharacterStaminaRule() = default;
    virtual int MathAttributeValue(int charID, int level) = 0;
};
