#pragma once

#include <memory>

#include "songs/IMissionReports.h"
#include "songs/ISongUnlockPresentation.h"

// Where the song logic finds the services of the subsystems above it (the song screens' unlock popups,
// the missions' reports). The executable's composition fills both; reading one nobody filled stops
// the program with its name. Null empties a slot; so does an engine reset.
class SongServices {
public:
    static std::shared_ptr<ISongUnlockPresentation> UnlockPresentation();
    static void SetUnlockPresentation(std::shared_ptr<ISongUnlockPresentation> service);

    static std::shared_ptr<IMissionReports> MissionReports();
    static void SetMissionReports(std::shared_ptr<IMissionReports> service);

    static void EmptySlots();
};
