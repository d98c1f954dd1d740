/*
 * Passes the reload on to the static SongLyricsLib, which holds the lists.
 */
#include "rhythm/SongLyricsLibService.h"

#include "rhythm/SongLyricsLib.h"

void SongLyricsLibService::ReloadDatas() {
    SongLyricsLib::ReloadDatas();
}
