#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/save/services/ICharacterStaminaRule.h"
#include "data/save/services/IMissionPointSystem.h"
#include "data/save/services/ISaveItemManager.h"
#include "data/save/services/ISaveProfileMerge.h"
#include "data/save/services/ISaveSeedSource.h"

// Where the player save finds the tables, the layouts and what later subsystems provide. Each slot
// holds a local default until its owner registers (tables and layouts: TableManager and
// MapDataSystem); null puts the default back, and so does an engine reset.
class SaveDataServices {
public:
    using VersionText = std::function<std::string()>;

    static ISaveSeedSource& SeedSource();
    static void SetSeedSource(std::shared_ptr<ISaveSeedSource> source);

    static ISaveItemManager& ItemManager();
    static void SetItemManager(std::shared_ptr<ISaveItemManager> manager);

    static IMissionPointSystem& MissionPointSystem();
    static void SetMissionPointSystem(std::shared_ptr<IMissionPointSystem> system);

    static ISaveProfileMerge& ProfileMerge();
    static void SetProfileMerge(std::shared_ptr<ISaveProfileMerge> merge);

    static ICharacterStaminaRule& StaminaRule();
    static void SetStaminaRule(std::shared_ptr<ICharacterStaminaRule> rule);

    // The application's version text written into every save; by default the settings asset's
    // version as "Ver.MinVer" + "f" + Fix, e.g. "1.2.3f4".
    static std::string ApplicationVersion();
    static void SetApplicationVersion(VersionText versionText);

    static void ResetToDefaults();
};
