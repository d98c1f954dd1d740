/*
 * Wires the save into the start-up and installs the seed source and the stamina rule, which
 * CharacterValueStateData::Init asks for its result.
 */
#include "data/save/SaveSetup.h"

#include <memory>

#include "data/save/SaveDataSystemService.h"
#include "data/save/services/SaveDataServices.h"
#include "data/save/services/TableCharacterStaminaRule.h"
#include "data/save/services/TableSaveSeedSource.h"

void SaveSetup::Register() {
    SaveDataSystemService::Register();
    SaveDataServices::SetSeedSource(std::make_shared<TableSaveSeedSource>());
    SaveDataServices::SetStaminaRule(std::make_shared<TableCharacterStaminaRule>());
}
