/*
 * Logs each song start-up step under the name of the subsystem it belongs to, and keeps no data.
 */
#include "core/services/defaults/DefaultSongLibrary.h"

#include "core/services/defaults/DefaultServiceLog.h"

#include "engine/tasks/TaskCombinators.h"

void DefaultSongLibrary::InitializeSongRecords() {
    LogDefaultService("SongRecordManager.initialization");
}

void DefaultSongLibrary::InitializeSongCatalogue() {
    LogDefaultService("SongLib.DataInitialize");
}

void DefaultSongLibrary::InitializeSingerData() {
    LogDefaultService("SingerData.DataInitialize");
}

// The progress callback is dropped uncalled, so only the returned task, already complete, signals
// the end.
engine::Task<void> DefaultSongLibrary::PullSongLibRecord(ProgressCallback /*progress*/) {
    LogDefaultService("SongRecordManager.PullSongLibRecord");
    return engine::CompletedTask();
}
