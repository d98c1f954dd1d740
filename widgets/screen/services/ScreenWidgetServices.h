#pragma once

#include <memory>

#include "widgets/screen/services/IApiFailures.h"
#include "widgets/screen/services/IIslandShop.h"
#include "widgets/screen/services/IItemShortage.h"
#include "widgets/screen/services/ILobbyScreens.h"
#include "widgets/screen/services/IMusicCoinScore.h"
#include "widgets/screen/services/ISceneExits.h"
#include "widgets/screen/services/ISongRecords.h"

// Where the shared screen widgets and the screens that draw with them find the services of other
// subsystems (the songs their records and coins, ScreenWidgetsSetup the server layer's failure
// strategies, the lobby its screens and the item-shortage popup, the shop its island purchase, the song
// screens and the island their scene exits). The executable's composition fills
// every slot; reading one nobody filled stops the program with its name. Null empties a slot; so does
// an engine reset.
class ScreenWidgetServices {
public:
    static std::shared_ptr<ISongRecords> SongRecords();
    static void SetSongRecords(std::shared_ptr<ISongRecords> service);

    static std::shared_ptr<IMusicCoinScore> MusicCoinScore();
    static void SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service);

    static std::shared_ptr<IApiFailures> Failures();
    static void SetFailures(std::shared_ptr<IApiFailures> service);

    static std::shared_ptr<IIslandShop> IslandShop();
    static void SetIslandShop(std::shared_ptr<IIslandShop> service);

    static std::shared_ptr<IItemShortage> ItemShortage();
    static void SetItemShortage(std::shared_ptr<IItemShortage> service);

    static std::shared_ptr<ISceneExits> SceneExits();
    static void SetSceneExits(std::shared_ptr<ISceneExits> service);

    static std::shared_ptr<ILobbyScreens> LobbyScreens();
    static void SetLobbyScreens(std::shared_ptr<ILobbyScreens> service);

    static void EmptySlots();
};
