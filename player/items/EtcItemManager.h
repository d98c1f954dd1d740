#pragma once

#include "engine/base/Event.h"
#include "player/items/EtcItemAddValues.h"

// Rewards that are not inventory items and take effect at once: island experience, stamina, an
// avatar, a song or chart, a character, main-story progress. Main thread only.
class EtcItemManager {
public:
    EtcItemManager() = delete;

    static constexpr int ID_None = 0;
    static constexpr int ID_MapExp = 1;
    static constexpr int ID_Stamina = 2;
    static constexpr int ID_PlayerHead = 3;
    static constexpr int ID_Song = 4;
    static constexpr int ID_SongSheet_N = 5;
    static constexpr int ID_SongSheet_H = 6;
    static constexpr int ID_SongSheet_M = 7;
    static constexpr int ID_SongSheet_S = 8;
    static constexpr int ID_Character = 9;
    static constexpr int ID_StoryProgress = 10;

    // Raised when a character joins the player (listeners are dropped by an engine reset).
    static engine::Event<int>& OnCharacterAdd();

    static bool CheckIsEtcItem(int itemID);
    // Applies one reward by its id; ids other than 1 to 10 do nothing. A stamina reward without a
    // character (CharID below 0) is not given. A character reward makes a character owned once: a
    // record that is not owned yet becomes owned, an owned one changes nothing.
    static void AddEtcItem(const EtcItemAddValues& etcItemAddValues);
};
