#include "data/save/services/SaveDataServices.h"

#include <cstdio>

#include "core/base/SingletonReset.h"
#include "core/services/ServiceSlots.h"
#include "core/settings/BaseSetting.h"
#include "data/save/services/LocalMissionPointSystem.h"
#include "data/save/services/LocalSaveItemManager.h"
#include "data/save/services/TableCharacterStaminaRule.h"
#include "data/save/services/TableSaveSeedSource.h"

namespace {

class NoProfileMerge : public ISaveProfileMerge {
public:
    void MergeLocalData() override {}
};

struct Slots {
    std::shared_ptr<ISaveSeedSource> seedSource;
    std::shared_ptr<ISaveItemManager> itemManager;
    std::shared_ptr<IMissionPointSystem> missionPointSystem;
    std::shared_ptr<ISaveProfileMerge> profileMerge;
    std::shared_ptr<ICharacterStaminaRule> staminaRule;
    SaveDataServices::VersionText versionText;
};

Slots& TheSlots() {
    static Slots slots;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        SingletonReset::Register([] { SaveDataServices::ResetToDefaults(); });
    }
    return slots;
}

std::string SettingsVersionText() {
    const BaseSetting::appVer& version = BaseSetting::Instance().AppVer();
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f.%df%d", static_cast<double>(version.Ver), version.MinVer,
                  version.Fix);
    return text;
}

}  // namespace

ISaveSeedSource& SaveDataServices::SeedSource() {
    return *SlotOrDefault<TableSaveSeedSource>(TheSlots().seedSource);
}
void SaveDataServices::SetSeedSource(std::shared_ptr<ISaveSeedSource> source) {
    TheSlots().seedSource = std::move(source);
}

ISaveItemManager& SaveDataServices::ItemManager() {
    return *SlotOrDefault<LocalSaveItemManager>(TheSlots().itemManager);
}
void SaveDataServices::SetItemManager(std::shared_ptr<ISaveItemManager> manager) {
    TheSlots().itemManager = std::move(manager);
}

IMissionPointSystem& SaveDataServices::MissionPointSystem() {
    return *SlotOrDefault<LocalMissionPointSystem>(TheSlots().missionPointSystem);
}
void SaveDataServices::SetMissionPointSystem(std::shared_ptr<IMissionPointSystem> system) {
    TheSlots().missionPointSystem = std::move(system);
}

ISaveProfileMerge& SaveDataServices::ProfileMerge() {
    return *SlotOrDefault<NoProfileMerge>(TheSlots().profileMerge);
}
void SaveDataServices::SetProfileMerge(std::shared_ptr<ISaveProfileMerge> merge) {
    TheSlots().profileMerge = std::move(merge);
}

ICharacterStaminaRule& SaveDataServices::StaminaRule() {
    return *SlotOrDefault<TableCharacterStaminaRule>(TheSlots().staminaRule);
}
void SaveDataServices::SetStaminaRule(std::shared_ptr<ICharacterStaminaRule> rule) {
    TheSlots().staminaRule = std::move(rule);
}

std::string SaveDataServices::ApplicationVersion() {
    const VersionText& versionText = TheSlots().versionText;
    return versionText ? versionText() : SettingsVersionText();
}
void SaveDataServices::SetApplicationVersion(VersionText versionText) {
    TheSlots().versionText = std::move(versionText);
}

void SaveDataServices::ResetToDefaults() {
    Slots& slots = TheSlots();
    slots = Slots{};
}
