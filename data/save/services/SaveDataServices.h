#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/save/services/ICharacterStaminaRule.h"
#include "data/save/services/IMissionPointSystem.h"
#include "data/save/services/ISaveItemManager.h"
#include "data/save/services/ISaveProfileMerge.h"
#include "data/save/services/ISaveSeedSource.h"

// Where the player save finds the tables, the layouts and what other subsystems provide: the seed
// source and the stamina formula of the tables (the save's set-up fills them; the player rules put
// theirs over the formula), the player rules' items, the missions' point builder, the profile's merge.
// The executable's composition fills every slot; reading one nobody filled stops the program with its
// name. Null empties a slot; so does an engine reset.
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

    static void EmptySlots();
};
