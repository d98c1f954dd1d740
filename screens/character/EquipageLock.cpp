/*
 * Works out how long a worn piece stays locked and counts that down in a label. SecondsLeft
 * compares the end time in the save data with UTC now; Follow asks it again every frame and
 * formats the answer. A table of counters keyed by label lets the newest Follow retire the earlier
 * ones.
 */
#include "screens/character/EquipageLock.h"

#include <map>

#include "core/localization/LocalizationGameManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "player/map/MapManager.h"

namespace {

std::map<const void*, unsigned>& Routines() {
    static std::map<const void*, unsigned> routines;
    return routines;
}

}  // namespace

int EquipageLock::SecondsLeft(int charID, int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (!save.Have_CharacterValueStateData(charID))
        return 0;
    const CharacterEquValueData& slot =
        save.Get_CharacterValueStateData(charID).GetCharacterEquValueData(mapID);
    if (slot.EquID.empty())
        return 0;
    const double seconds = (slot.EquTimeE - engine::DateTime::UtcNow()).TotalSeconds();
    // The fraction is cut off, so with 0.8 seconds left the result is 0 and IsLocked is already
    // false.
    return seconds > 0.0 ? static_cast<int>(seconds) : 0;
}

void EquipageLock::Follow(engine::ObjRef<engine::ui::Text> label, int charID) {
    engine::ui::Text* target = label.Get();
    if (target == nullptr)
        return;
    // A new key starts at 0, so the first call gets 1; a second call on the label makes it 2, and
    // the loop holding 1 ends at its next check without touching the text.
    const unsigned routine = ++Routines()[target];
    engine::RunOwned(target->GetGameObject().Lifetime(),
                     [label, charID, routine, target]() -> engine::Task<void> {
                         while (label && Routines()[target] == routine) {
                             const int left = SecondsLeft(charID, MapManager::NowMapID());
                             if (left <= 0) {
                                 label->SetText("");
                                 co_return;
                             }
                             label->SetText(LocalizationGameManager::GetTimeFormat(left));
                             co_await engine::NextFrame();
                         }
                     })
        .Forget();
}
