#pragma once

#include "core/services/ISongLyricsLib.h"

// The lyric library as the start-up reaches it: a language change reloads the lyric tokens of the new
// language.
class SongLyricsLibService final : public ISongLyricsLib {
public:
    void ReloadDatas() override;
};
