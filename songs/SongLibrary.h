#pragma once

#include "core/services/ISongLibrary.h"

// The start-up's song-library steps: the records, the catalogue, the singers and the record pull.
class SongLibrary final : public ISongLibrary {
public:
    void InitializeSongRecords() override;
    void InitializeSongCatalogue() override;
    void InitializeSingerData() override;
    engine::Task<void> PullSongLibRecord(ProgressCallback progress) override;
};
