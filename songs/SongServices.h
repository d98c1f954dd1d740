#pragma once

#include <memory>

#include "songs/IMissionReports.h"
#include "songs/ISongUnlockPresentation.h"

// Where the song logic finds the services of the subsystems above it. Each slot holds a default that
// logs and completes until its owner registers one; setting null puts the default back, and an engine
// reset puts every default back.
class SongServices {
public:
    static std::shared_ptr<ISongUnlockPresentation> UnlockPresentation();
    static void SetUnlockPresentation(std::shared_ptr<ISongUnlockPresentation> service);

    static std::shared_ptr<IMissionReports> MissionReports();
    static void SetMissionReports(std::shared_ptr<IMissionReports> service);

    static void ResetToDefaults();
};
