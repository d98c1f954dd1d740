#pragma once

#include "core/services/ISongLibrary.h"

// Until the song catalogue exists: no songs, no records, nothing to pull.
class DefaultSongLibrary : public ISongLibrary {
public:
    void InitializeSongRecords() override;
    void InitializeSongCatalogue() override;
    void InitializeSingerData() override;
    engine::Task<void> PullSongLibRecord(ProgressCallback progress) override;
};
