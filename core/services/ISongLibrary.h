#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The song catalogue, the singers and the player's song records.
// Implemented by songs/ (SongRecordManager, SongLib, SingerData), registered in CoreServices at start-up.
class ISongLibrary {
public:
    using ProgressCallback = std::function<void(const std::string&)>;

    virtual ~ISongLibrary() = default;

    // Reads the player's song records once per process.
    virtual void InitializeSongRecords() = 0;
    // Builds the song catalogue from its data tables once.
    virtual void InitializeSongCatalogue() = 0;
    // Builds the singer data once.
    virtual void InitializeSingerData() = 0;
    // Merges the server copy of the signed-in player's records into the local ones; reports texts.
    virtual engine::Task<void> PullSongLibRecord(ProgressCallback progress) = 0;
};
