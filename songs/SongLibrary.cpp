/*
 * Forwards the start-up steps to the static functions of SongRecordManager, SongLib and
 * SingerData, which hold the state; the object itself keeps none.
 */
#include "songs/SongLibrary.h"

#include <utility>

#include "songs/SingerData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"

void SongLibrary::InitializeSongRecords() {
    SongRecordManager::initialization();
}

void SongLibrary::InitializeSongCatalogue() {
    SongLib::DataInitialize();
}

void SongLibrary::InitializeSingerData() {
    SingerData::DataInitialize();
}

engine::Task<void> SongLibrary::PullSongLibRecord(ProgressCallback progress) {
    return SongRecordManager::PullSongLibRecord(std::move(progress));
}
