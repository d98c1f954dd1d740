#pragma once

#include <memory>

#include "screens/lobby/services/IDailyMusicCoinRules.h"
#include "screens/lobby/services/IIslandBaseOps.h"
#include "screens/lobby/services/IIslandShop.h"
#include "screens/lobby/services/IItemShortage.h"
#include "screens/lobby/services/IMapManager.h"
#include "screens/lobby/services/ISceneExits.h"

// Where the lobby's screens and popups find the services of other subsystems. Each slot holds a
// default until the owning subsystem registers its implementation at start-up (PlayerLobbyBindings
// the player rules' and the common widgets'): a default logs "[default] <operation>" and completes,
// an operation that changes the save fails with "<operation> is not available". Null puts the default
// back; so does an engine reset.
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

    static void ResetToDefaults();
};
