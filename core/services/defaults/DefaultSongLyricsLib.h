#pragma once

#include "core/services/ISongLyricsLib.h"

// Until the rhythm game exists: there are no lyric tokens to reload.
class DefaultSongLyricsLib : public ISongLyricsLib {
public:
    void ReloadDatas() override;
};
