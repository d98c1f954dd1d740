/*
 * Keeps one named slot for each service the player save borrows, plus an optional callback for the
 * version text. Setters move a shared pointer into a slot and getters dereference what the slot
 * holds, so set-up code has to fill a slot before save code reads it. The version text is the
 * exception: without a callback it is built from the settings.
 */
#include "data/save/services/SaveDataServices.h"

#include <cstdio>
#include <utility>

#include "core/services/ServiceSlot.h"
#include "core/services/ServiceSlots.h"
#include "core/settings/BaseSetting.h"

namespace {

ServiceSlot<ISaveSeedSource> seedSourceSlot("SaveDataServices.SeedSource");
ServiceSlot<ISaveItemManager> itemManagerSlot("SaveDataServices.ItemManager");
ServiceSlot<IMissionPointSystem> missionPointSystemSlot("SaveDataServices.MissionPointSystem");
ServiceSlot<ISaveProfileMerge> profileMergeSlot("SaveDataServices.ProfileMerge");
ServiceSlot<ICharacterStaminaRule> staminaRuleSlot("SaveDataServices.StaminaRule");

struct Texts {
    SaveDataServices::VersionText versionText;
};

// Returns a reference, so the setter, the reader and the reset in EmptySlots all act on the same
// object.
Texts& TheTexts() {
    return ResettableSlots<Texts>();
}

std::string SettingsVersionText() {
    const BaseSetting::appVer& version = BaseSetting::Instance().AppVer();
    char text[64];
    // Ver is printed with one decimal, so Ver 2, MinVer 0 and Fix 1 give "2.0.0f1". The size
    // argument cuts a longer text at 63 characters plus the terminator.
    std::snprintf(text, sizeof(text), "%.1f.%df%d", static_cast<double>(version.Ver), version.MinVer,
                  version.Fix);
    return text;
}

}  // namespace

ISaveSeedSource& SaveDataServices::SeedSource() {
    return *seedSourceSlot.Get();
}
void SaveDataServices::SetSeedSource(std::shared_ptr<ISaveSeedSource> source) {
    seedSourceSlot.Fill(std::move(source));
}

ISaveItemManager& SaveDataServices::ItemManager() {
    return *itemManagerSlot.Get();
}
void SaveDataServices::SetItemManager(std::shared_ptr<ISaveItemManager> manager) {
    itemManagerSlot.Fill(std::move(manager));
}

IMissionPointSystem& SaveDataServices::MissionPointSystem() {
    return *missionPointSystemSlot.Get();
}
void SaveDataServices::SetMissionPointSystem(std::shared_ptr<IMissionPointSystem> system) {
    missionPointSystemSlot.Fill(std::move(system));
}

ISaveProfileMerge& SaveDataServices::ProfileMerge() {
    return *profileMergeSlot.Get();
}
void SaveDataServices::SetProfileMerge(std::shared_ptr<ISaveProfileMerge> merge) {
    profileMergeSlot.Fill(std::move(merge));
}

ICharacterStaminaRule& SaveDataServices::StaminaRule() {
    return *staminaRuleSlot.Get();
}
void SaveDataServices::SetStaminaRule(std::shared_ptr<ICharacterStaminaRule> rule) {
    staminaRuleSlot.Fill(std::move(rule));
}

std::string SaveDataServices::ApplicationVersion() {
    const VersionText& versionText = TheTexts().versionText;
    // An empty std::function tests false and would throw if called, so null here means "use the
    // settings".
    return versionText ? versionText() : SettingsVersionText();
}
void SaveDataServices::SetApplicationVersion(VersionText versionText) {
    TheTexts().versionText = std::move(versionText);
}

void SaveDataServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("SaveDataServices");
    // The callback does not live in a ServiceSlot, so it is cleared separately; ApplicationVersion
    // then falls back to the settings.
    TheTexts() = Texts{};
}
