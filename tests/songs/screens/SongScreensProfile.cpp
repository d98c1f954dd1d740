/*
 * Registers every game API factory, has the local player-info factory return the given profile,
 * and only then chooses the API.
 */
#include "net/api/APIManager.h"
#include "net/api/GameApiFactories.h"
#include "tests/songs/screens/SongScreensFixture.h"
#include "tests/net/support/EveryGameApiFactory.h"

namespace songs_screens_test {

void InstallProfile(std::shared_ptr<IPlayerInfoManager> profile) {
    net_test::RegisterEveryGameApiFactory();
    APIManager::Factories().PlayerInfoManager.local = [profile] { return profile; };
    APIManager::ChooseAPI(false);
}

}  // namespace songs_screens_test
