/*
 * Combines the network state with the sign-in state; both must hold.
 */
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "songs/SongResults.h"

bool SongResults::IsOnlineAndSignedIn() {
    return ProfileServices::Network().IsReachable() && SaveDataSystem::IsLogged();
}
