/*
 * Carries the exchange of a worn piece from the tap to the server call. Offer refuses while the
 * lock runs; otherwise it opens the picker and leaves a callback with it, through which the choice
 * reaches Send. Send calls the server and reports success through `changed`. The owner popup is
 * held by a reference that is tested before the send and before a repeat, since it may be gone by
 * then.
 */
#include "screens/character/EquipageChange.h"

#include <string>
#include <utility>

#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RunOwned.h"
#include "player/api/PlayerGameAPI.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "screens/character/EquipageLock.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

// The parameters are taken by value because the coroutine uses them after its await, when the
// lambda that started it may no longer exist.
engine::Task<void> Send(engine::ObjRef<PopupUIBase> owner, int charID, std::string equipageID,
                        bool isRepeatApi, std::function<void()> changed) {
    const ServerAPIResult result = co_await PlayerGameAPI::CharacterManager()->SetupEquipage(
        MapManager::NowMapID(), charID, equipageID, isRepeatApi);
    if (result.IsSuccess) {
        // `changed` runs only on success, and it may be empty.
        if (changed)
            changed();
        co_return;
    }
    // The failure handler gets an action that repeats the same request with isRepeatApi set to
    // true. If that fails too, it comes back through here; if the owner is gone, the action does
    // nothing.
    FailThenLobby(result, [owner, charID, equipageID, changed] {
        if (owner)
            engine::RunOwned(owner->Lifetime(), [=] {
                return Send(owner, charID, equipageID, true, changed);
            }).Forget();
    });
}

}  // namespace

void EquipageChange::Offer(PopupUIBase& owner, Request request, std::function<void()> changed) {
    if (EquipageLock::IsLocked(request.charID, request.mapID)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        engine::RunOwned(owner.Lifetime(), [] {
            return MessageManager::Error_EquipageTimeNotEnd();
        }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The id worn at the time of the tap is copied, so the picker and the later comparison use the
    // same value even if the save data changes while the picker is open.
    const std::string worn = SaveDataSystem::Instance()
                                 .Get_CharacterValueStateData(request.charID)
                                 .GetCharacterEquValueData(request.mapID)
                                 .EquID;
    engine::ObjRef<PopupUIBase> popup(&owner);
    engine::RunOwned(owner.Lifetime(),
                     [popup, request, worn, changed = std::move(changed)]() -> engine::Task<void> {
                         auto* select = co_await UIStation::Instance().CallPopup<PopupUI_SelectItemNew>();
                         select->Show_Equipage(
                             [popup, request, worn, changed](const std::string& chosen) {
                                 // Giving the worn piece back changes nothing: nothing is sent.
                                 if (!popup || !popup->IsShow() || chosen == worn)
                                     return;
                                 engine::RunOwned(popup->Lifetime(), [=] {
                                     return Send(popup, request.charID, chosen, false, changed);
                                 }).Forget();
                             },
                             worn, request.charID, request.mapID, request.workType, request.advantage);
                     })
        .Forget();
}
