/*
 * Copies a catalogue song into the plain struct the popups take, chart by chart.
 */
#include "songs/SongRewardLookup.h"

#include <cstddef>

#include "songs/SongData.h"
#include "songs/SongLib.h"

std::optional<RewardSongData> SongRewardLookup::Find(int songID) {
    const SongLib::SongPtr song = SongLib::Find(songID);
    // An id the catalogue lacks ends here with an empty optional, before the song is read.
    if (!song)
        return std::nullopt;
    RewardSongData shown;
    shown.SongID = song->SongID;
    shown.SongName = song->SongName();
    shown.Pictureid = song->Pictureid();
    for (int index = 0; index < SongData::ChartCount; ++index) {
        shown.DifficultyStrings[static_cast<size_t>(index)] = song->DifficultyString(index);
        shown.DifficultyPlus[static_cast<size_t>(index)] = song->DifficultyPlus[static_cast<size_t>(index)];
    }
    return shown;
}
