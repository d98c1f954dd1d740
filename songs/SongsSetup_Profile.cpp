/*
 * Forwards what the device-local profile asks about unlocks and ratings to SongLib and
 * SongRecordManager. The forwarding object has no state of its own, so the answers come straight
 * from those two.
 */
#include <memory>

#include "data/profile/services/ProfileServices.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongsSetup.h"

namespace {

// The profile's merge keeps the catalogue's pending unlocks in step.
class CatalogueUnlocks final : public ISongUnlocks {
public:
    void UnlockEventReset() override { SongLib::UnlockEventReset(); }
    void UnlockEventReplace() override { SongLib::UnlockEventReplace(); }
    float HighestRating() const override { return SongRecordManager::HighestRating(); }
};

}  // namespace

void SongsSetup::RegisterProfileServices() {
    ProfileServices::SetSongUnlocks(std::make_shared<CatalogueUnlocks>());
}
