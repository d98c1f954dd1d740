#pragma once

#include "core/gameapi/ISongLibRecordManager.h"
#include "songs/SongLibRecord.h"

// Local mode: the device's records are the only ones. A pull answers success without a record (so the
// first pull marks the run synchronised) and every send succeeds without sending anything.
class SongLibRecordManager_Client final : public ISongLibRecordManager {
public:
    engine::Task<PullResult> AsnycRecord(bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SendNewRecord(std::string songLibRecord, bool isRepeatApi) override;
};
