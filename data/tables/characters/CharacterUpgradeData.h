#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One character level and the experience it takes.
struct CharacterUpgradeData {
    int Lv = 0;
    int Totalexp = 0;
    int Nextupexp = 0;

    DATA_COLUMNS(CharacterUpgradeData, ("lv", Lv), ("totalexp", Totalexp), ("nextupexp", Nextupexp))
};

using CharacterUpgradeDataGroup = DataGroup<CharacterUpgradeData>;
