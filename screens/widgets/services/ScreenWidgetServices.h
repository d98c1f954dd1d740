#pragma once

#include <memory>

#include "screens/widgets/services/IApiFailures.h"
#include "screens/widgets/services/IMusicCoinScore.h"
#include "screens/widgets/services/ISongRecords.h"

// Where the shared screen widgets find the services of other subsystems (the songs their records and
// coins, ScreenWidgetsSetup the server layer's failure strategies). The executable's composition fills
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

    static void EmptySlots();
};
