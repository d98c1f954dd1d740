/*
 * Logs the lyric reload request and keeps no state.
 */
#include "core/services/defaults/DefaultSongLyricsLib.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultSongLyricsLib::ReloadDatas() {
    LogDefaultService("SongLyricsLib.ReloadDatas");
}
