#pragma once

#include <memory>

#include "screens/lobby/services/IDailyMusicCoinRules.h"
#include "screens/lobby/services/IIslandBaseOps.h"
#include "screens/lobby/services/IMapManager.h"

// Where the lobby's screens and popups find the services of other subsystems (the island's base and
// map, the player's daily music-coin rules). The executable's composition fills every slot; reading one
// nobody filled stops the program with its name. Null empties a slot; so does an engine reset.
class LobbyScreenServices {
public:
    static std::shared_ptr<IIslandBaseOps> IslandBase();
    static void SetIslandBase(std::shared_ptr<IIslandBaseOps> service);

    static std::shared_ptr<IMapManager> MapManager();
    static void SetMapManager(std::shared_ptr<IMapManager> service);

    static std::shared_ptr<IDailyMusicCoinRules> DailyMusicCoin();
    static void SetDailyMusicCoin(std::shared_ptr<IDailyMusicCoinRules> service);

    static void EmptySlots();
};
