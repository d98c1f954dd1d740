#pragma once

// The lyric tokens of the songs.
// Implemented by rhythm/ (SongLyricsLibService over SongLyricsLib), registered in CoreServices by
// RhythmSetup.
class ISongLyricsLib {
public:
    virtual ~ISongLyricsLib() = default;
    // Drops the cached lyric tokens and loads them again for the current language.
    virtual void ReloadDatas() = 0;
};
