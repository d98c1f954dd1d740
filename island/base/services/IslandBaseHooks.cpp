/*
 * Carries the island base's requests to the story and to the reward popup. The story objects are
 * fetched from their services at each call, so a replaced one is used from the next call on. The
 * two popup methods are coroutines that copy their records, wait for the popup and then hand it
 * the copies together with the close action.
 */
#include "island/base/services/IslandBaseHooks.h"

#include <string>

#include "core/services/CoreServices.h"
#include "core/services/ServiceSlot.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

namespace {

// The work-finish reward popup; without a UI station nothing is shown and `close` runs at once.
engine::Task<PopupUI_RewardMissionFinish*> RewardPopup(const IIslandBaseHooks::Action& close) {
    // The task is passed on without being awaited here, so `close` must outlive it; both callers
    // pass their own by-value parameter, which stays in their coroutine frame.
    return UIStation::CallPopupIfStation<PopupUI_RewardMissionFinish>(close);
}

}  // namespace

void IslandBaseHooks::PlayerMissionDailyRefresh() {
    ServiceSlotBase::FailUnfilled("IslandBaseServices.Hooks (PlayerMissionDailyRefresh)");
}

void IslandBaseHooks::RefreshMissionPoint(int) {
    ServiceSlotBase::FailUnfilled("IslandBaseServices.Hooks (RefreshMissionPoint)");
}

void IslandBaseHooks::MathRandomChooseEvent(int mapID) {
    CoreServices::StoryPoints()->MathRandomChooseEvent(mapID);
}

void IslandBaseHooks::CheckAllDailogue(int mapID) {
    PopupServices::Rules()->CheckAllDailogue(mapID);
}

// An opened area's dialogue is queued by the island's next CheckAllDailogue; nothing plays here.
void IslandBaseHooks::Dialogue_MapAreaUnlock(int, int) {}

engine::Task<void> IslandBaseHooks::ShowAreaExplore(int mapID, int areaID,
                                                    const CharacterAddExpResult& expResult,
                                                    const MissionValueStateData& mission, Action close) {
    // The references may dangle once the coroutine is suspended, so the records are copied into
    // its frame before the co_await. Reading the parameters after the wait could touch objects the
    // caller has already destroyed.
    const CharacterAddExpResult exp = expResult;
    const MissionValueStateData record = mission;
    PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
    // On null `close` has already run, so calling it here as well would run it twice.
    if (popup != nullptr)
        popup->Show_AreaExplore(mapID, areaID, exp, record, std::move(close));
}

engine::Task<void> IslandBaseHooks::ShowBuildingUpgrade(const BuildingValueStateData& building,
                                                        const BuildingSetting& setting,
                                                        const CharacterAddExpResult& expResult,
                                                        const MissionValueStateData& mission, Action close) {
    // The copy also fixes what the popup shows: the building as it was before the wait, even if
    // its save record changes meanwhile.
    const BuildingValueStateData old = building;
    const BuildingSetting site = setting;
    const CharacterAddExpResult exp = expResult;
    const MissionValueStateData record = mission;
    PopupUI_RewardMissionFinish* popup = co_await RewardPopup(close);
    if (popup != nullptr)
        popup->Show_BuildingUpgrade(old, site, exp, record, std::move(close));
}
