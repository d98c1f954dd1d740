#pragma once

#include <memory>

#include "screens/lobby/services/IDailyMusicCoinRules.h"
#include "screens/lobby/services/IIslandBaseOps.h"
#include "screens/lobby/services/IIslandShop.h"
#include "screens/lobby/services/IItemShortage.h"
#include "screens/lobby/services/IMapManager.h"
#include "screens/lobby/services/ISceneExits.h"

// Where the lobby's screens and popups find the services of other subsystems (PlayerLobbyBindings the
// player rules' and the common widgets', the shop its purchase, the song screens and the
// island their scene exits). The executable's composition fills every slot; reading one nobody filled
// stops the program with its name. Null empties a slot; so does an engine reset.
class LobbyScreenServices {
public:
    static std::shared_ptr<IIslandBaseOps> IslandBase();
    static void SetIslandBase(std::shared_ptr<IIslandBaseOps> service);

    static std::shared_ptr<IMapManager> MapManager();
    static void SetMapManager(std::shared_ptr<IMapManager> service);

    static std::shared_ptr<IIslandShop> IslandShop();
    static void SetIslandShop(std::shared_ptr<IIslandShop> service);

    static std::shared_ptr<IDailyMusicCoinRules> DailyMusicCoin();
    static void SetDailyMusicCoin(std::shared_ptr<IDailyMusicCoinRules> service);

    static std::shared_ptr<IItemShortage> ItemShortage();
    static void SetItemShortage(std::shared_ptr<IItemShortage> service);

    static std::shared_ptr<ISceneExits> SceneExits();
    static void SetSceneExits(std::shared_ptr<ISceneExits> service);

    static void EmptySlots();
};
