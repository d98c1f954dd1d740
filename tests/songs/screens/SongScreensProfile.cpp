#include "net/api/APIManager.h"
#include "net/api/GameApiFactories.h"
#include "tests/songs/screens/SongScreensFixture.h"

namespace songs_screens_test {

void InstallProfile(std::shared_ptr<IPlayerInfoManager> profile) {
    APIManager::Factories().PlayerInfoManager.local = [profile] { return profile; };
    APIManager::ChooseAPI(false);
}

}  // namespace songs_screens_test
