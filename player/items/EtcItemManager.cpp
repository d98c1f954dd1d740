/*
 * Routes a reward to the system that owns its effect, chosen by a switch on the reward id.
 * ItemCount changes meaning with that id: an amount for experience and stamina, the id of the
 * thing unlocked for an avatar, song, chart or character, and the new progress value for the
 * story. Apart from the character event, no state is kept here.
 */
#include "player/items/EtcItemManager.h"

#include <string>

#include "core/services/ServiceSlots.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/services/PlayerServices.h"

namespace {

struct Events {
    engine::Event<int> characterAdd;
};

void AddCharacter(int charID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Three cases: a missing record is created and then initialised, a record not yet owned is
    // only initialised, and an owned one returns before Init, so its state is kept and no event is
    // raised.
    if (!save.Have_CharacterValueStateData(charID)) {
        save.Set_CharacterValueStateData(CharacterValueStateData(charID));
    } else if (save.Get_CharacterValueStateData(charID).IsHave) {
        return;
    }
    CharacterValueStateData& character = save.Get_CharacterValueStateData(charID);
    character.Init();
    // Raised last, so listeners find the record already initialised.
    EtcItemManager::OnCharacterAdd().Invoke(charID);
}

}  // namespace

engine::Event<int>& EtcItemManager::OnCharacterAdd() {
    return ResettableSlots<Events>().characterAdd;
}

bool EtcItemManager::CheckIsEtcItem(int itemID) {
    return TableManager::EtcItemTable.Contain(itemID);
}

void EtcItemManager::AddEtcItem(const EtcItemAddValues& values) {
    switch (values.ItemID) {
        case ID_MapExp: {
            MapAddExpResult result;
            MapManager::AddExp(values.MapID, values.ItemCount, result);
            // One award may cross several levels; the event is still raised once, with the final
            // level, and after MathArea has run.
            if (result.NewLevel > result.OldLevel) {
                PlayerServices::Island()->MathArea(values.MapID);
                MapManager::OnMapLevelChange().Invoke(result.NewLevel);
            }
            break;
        }
        case ID_Stamina:
            if (values.CharID < 0) {
                engine::Log::Warning("EtcItemManager: a stamina reward of " +
                                     std::to_string(values.ItemCount) +
                                     " names no character; nothing is given");
                break;
            }
            CharacterStaminaSystem::RecoverStamina(values.CharID, values.ItemCount, false);
            break;
        case ID_PlayerHead:
            PlayerInfoManager::AddPlayerHead(values.ItemCount);
            break;
        case ID_Song:
            PlayerInfoManager::AddSongUnlock(values.ItemCount);
            break;
        case ID_SongSheet_N:
        case ID_SongSheet_H:
        case ID_SongSheet_M:
        case ID_SongSheet_S:
            // Maps the four sheet ids to chart numbers: 5 gives 5 - 5 + 2 = 2, and 8 gives 5. This
            // relies on the ID_SongSheet constants staying consecutive and in this order.
            PlayerInfoManager::AddChartUnlock(values.ItemCount, values.ItemID - ID_SongSheet_N + 2);
            break;
        case ID_Character:
            AddCharacter(values.ItemCount);
            break;
        case ID_StoryProgress:
            // Progress never moves backwards here: with 7 stored, a reward of 5 is ignored, while
            // 7 is set again.
            if (values.ItemCount >= MapManager::GetMapValueStateData(values.MapID).MainStoryProgress)
                MapManager::SetMainStoryProgress(values.MapID, values.ItemCount);
            break;
        default:
            break;
    }
}
