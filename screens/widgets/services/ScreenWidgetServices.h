#pragma once

#include <memory>

#include "screens/widgets/services/IApiFailures.h"
#include "screens/widgets/services/IMusicCoinScore.h"
#include "screens/widgets/services/ISongRecords.h"

// Where the shared screen widgets find the services of other subsystems. Each slot holds a default
// that does the least (it logs "[default] <operation>" and answers nothing; the failure handlers give
// up at once) until the owning subsystem registers its implementation at start-up (ScreenWidgetsSetup
// the server layer's failure strategies). Null puts the default back; so does an engine reset.
class ScreenWidgetServices {
public:
    static std::shared_ptr<ISongRecords> SongRecords();
    static void SetSongRecords(std::shared_ptr<ISongRecords> service);

    static std::shared_ptr<IMusicCoinScore> MusicCoinScore();
    static void SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service);

    static std::shared_ptr<IApiFailures> Failures();
    static void SetFailures(std::shared_ptr<IApiFailures> service);

    static void ResetToDefaults();
};
