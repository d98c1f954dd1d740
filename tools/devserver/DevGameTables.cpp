#include "tools/devserver/DevGameTables.h"

#include <memory>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/songs/SongSheet.h"
#include "songs/SongLib.h"
#include "tools/devserver/UserStateSongOwnership.h"

bool DevGameTables::Load(std::string* error) {
    if (!TableManager::Init()) {
        if (error != nullptr)
            *error = "the data tables do not load";
        return false;
    }
    // The activity tasks the rules of their family read (the sample rows, or the device's cached copy).
    TableManager::ActivityTaskTable.Init();
    // The rows alone: the server keeps no records, lists or selection of its own.
    auto songs = DataGroupLoader::Load<SongSheet>(SongSheetResourcePath);
    if (!songs.Ok() || songs.group->dataArray.empty()) {
        if (error != nullptr)
            *error =
                songs.Ok() ? std::string("the song sheet has no songs") : "the song sheet: " + songs.error;
        return false;
    }
    SongLib::Build(songs.group->dataArray, {});
    // The charts a player is shown follow the player's profile, read from the user's state while a rule
    // runs on it.
    if (!SongLib::HasOwnership())
        SongLib::SetOwnership(std::make_shared<UserStateSongOwnership>());
    return true;
}
