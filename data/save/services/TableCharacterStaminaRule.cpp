/*
 * Works out a character's full stamina at a level from the row that the SaveDataServices seed
 * source gives.
 */
#include "data/save/services/TableCharacterStaminaRule.h"

#include <cmath>

#include "data/save/services/SaveDataServices.h"
#include "engine/base/Log.h"

int TableCharacterStaminaRule::MathAttributeValue(int charID, int level) {
    const CharacterData* row = SaveDataServices::SeedSource().GetCharacterData(charID);
    if (row == nullptr) {
        engine::Log::Warning("Character:" + std::to_string(charID) + " has no row; full stamina is 0");
        return 0;
    }
    // Level 1 gives the base alone; Stamina 100 with Stamina_Add 2.5 at level 4 gives floor(107.5)
    // = 107.
    return static_cast<int>(std::floor(row->Stamina_Add * static_cast<float>(level - 1) + row->Stamina));
}
