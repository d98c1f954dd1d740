/*
 * Answers the play state's questions about songs by passing each one to the static SongLib and to
 * the SongData it finds, so the object keeps no state of its own. An id that finds no song gives
 * false or an empty name.
 */
#include "songs/SongCatalogue.h"

#include "songs/SongData.h"
#include "songs/SongLib.h"

bool SongCatalogue::HasSong(int songId) const {
    return SongLib::Find(songId) != nullptr;
}

int SongCatalogue::ShownCount(int difficulty) const {
    return static_cast<int>(SongLib::List(difficulty).size());
}

bool SongCatalogue::CheckSongId() const {
    return SongLib::CheckSongId();
}

void SongCatalogue::SetToDefSongId() {
    SongLib::SetToDefSongId();
}

int SongCatalogue::UnlockedCount(int difficulty) const {
    return static_cast<int>(SongLib::UnlockedList(difficulty).size());
}

int SongCatalogue::UnlockedSongId(int difficulty, int index) const {
    const SongLib::SongList& list = SongLib::UnlockedList(difficulty);
    // Covers an empty list too, so a caller may try an index without asking for the count first.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return SongLib::NoSong;
    return list[static_cast<size_t>(index)]->SongID;
}

bool SongCatalogue::IsChartUnlocked(int songId, int difficulty) const {
    const SongLib::SongPtr song = SongLib::Find(songId);
    // Both locks count: a chart with the code "0" in a locked song is still not unlocked.
    return song && song->isUnlocked() && song->isChartUnlocked(difficulty);
}

std::vector<int> SongCatalogue::SongIds() const {
    std::vector<int> ids;
    ids.reserve(SongLib::Songs().size());
    for (const SongLib::SongPtr& song : SongLib::Songs())
        ids.push_back(song->SongID);
    return ids;
}

std::string SongCatalogue::DisplayName(int songId) const {
    const SongLib::SongPtr song = SongLib::Find(songId);
    return song ? song->SongName() : std::string();
}
