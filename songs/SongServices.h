#pragma once

#include <functional>
#include <memory>

#include "core/gameapi/GameAPI.h"
#include "songs/IMissionReports.h"
#include "songs/ISongUnlockPresentation.h"

// Where the song logic finds the services of the subsystems above it (the song screens' unlock popups,
// the missions' reports, the API layer's chosen game-API set). The executable's composition fills them;
// reading one nobody filled stops the program with its name. Null empties a slot; so does an engine reset.
class SongServices {
public:
    static std::shared_ptr<ISongUnlockPresentation> UnlockPresentation();
    static void SetUnlockPresentation(std::shared_ptr<ISongUnlockPresentation> service);

    static std::shared_ptr<IMissionReports> MissionReports();
    static void SetMissionReports(std::shared_ptr<IMissionReports> service);

    // The game-API set chosen for the run (its song records, the player's profile, the account).
    static ::GameAPI GameApi();
    static void SetGameApi(std::function<::GameAPI()> chosen);

    static void EmptySlots();
};
