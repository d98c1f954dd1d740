/*
 * Fills the four working attributes of one character from CharacterManager, one equipment-aware
 * lookup each for the given island. The other fields keep their in-class defaults, so WorkType
 * stays None until a caller sets it.
 */
#include "player/effects/EffectMathData.h"

#include "player/character/CharacterManager.h"

EffectMathData::EffectMathData(int CharID, int mapID)
    : Attribute_Strength(
          CharacterManager::GetAttribute_WithEquipage(CharID, mapID, eCharacterAttributeType::Strength)),
      Attribute_Agile(
          CharacterManager::GetAttribute_WithEquipage(CharID, mapID, eCharacterAttributeType::Agile)),
      Attribute_Collect(
          CharacterManager::GetAttribute_WithEquipage(CharID, mapID, eCharacterAttributeType::Collect)),
      Attribute_Spirituality(CharacterManager::GetAttribute_WithEquipage(
          CharID, mapID, eCharacterAttributeType::Spirituality)) {}
