/*
 * Holds the song catalogue and the sorted lists that selection, challenges and random picks read,
 * all as static state used together with the selection in MGSysteam. DataInitialize loads the
 * sheets once, Build makes the songs, ResetSorting deals them into a shown and an unlocked list
 * for each difficulty, and SortingSet orders those lists. Unlock state comes from the ownership
 * slot, so it should be filled before the lists are made. After a change of ownership ResetSorting
 * has to run again; for new scores SortingSet is enough.
 */
#include "songs/SongLib.h"

#include <algorithm>

#include "core/services/ServiceSlot.h"
#include "data/tables/base/DataGroupLoader.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "rhythm/MGSysteam.h"
#include "songs/ISongOwnership.h"
#include "songs/SongData.h"
#include "songs/SongRecordManager.h"

namespace {

ServiceSlot<ISongOwnership> ownershipSlot("SongLib.Ownership");

// List and UnlockedList return references, so their empty answer needs an object that outlives the
// call.
const SongLib::SongList& EmptyList() {
    static const SongLib::SongList empty;
    return empty;
}

// Compares addresses, not ids; this works because the lists and the id map share the same song
// objects.
bool Contains(const SongLib::SongList& list, const SongData* song) {
    return std::any_of(list.begin(), list.end(),
                       [song](const SongLib::SongPtr& entry) { return entry.get() == song; });
}

}  // namespace

void SongLib::EnsureResetHook() {
    // The initialiser of a local static runs once, so the several callers together register a
    // single hook.
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { SongLib::Reset(); });
        return true;
    }();
    (void)registered;
}

ISongOwnership& SongLib::Ownership() {
    return *ownershipSlot.Get();
}

bool SongLib::HasOwnership() {
    return ownershipSlot.Filled();
}

void SongLib::SetOwnership(std::shared_ptr<ISongOwnership> ownership) {
    EnsureResetHook();
    ownershipSlot.Fill(std::move(ownership));
}

// The ownership slot is not touched here. Songs that callers still hold through a SongPtr stay
// alive.
void SongLib::Reset() {
    isInitialized = false;
    songs_.clear();
    byId_.clear();
    sorted_.clear();
    sortSelect_ = eSongSort::Default;
    filterSelect_ = eSongFilter::None;
    UnlockSongEvent.clear();
    UnlockChartEvent.clear();
    DisableEvents_Chart.clear();
}

// ---- the catalogue

void SongLib::Build(const std::vector<SongSheet>& songs, const std::vector<LyricsSheet>& lyrics) {
    EnsureResetHook();
    // The sorted lists are not cleared here and keep the former songs until ResetSorting runs, so
    // a rebuild must be followed by it.
    songs_.clear();
    byId_.clear();
    for (const SongSheet& row : songs) {
        if (row.IsCommentRow())
            continue;
        // The first row with an id wins; later ones are logged and dropped, which keeps songs_ and
        // byId_ in step.
        if (byId_.contains(row.Id)) {
            engine::Log::Warning(std::string(DuplicateSongWarning) + std::to_string(row.Id));
            continue;
        }
        auto song = std::make_shared<SongData>(std::make_shared<const SongSheet>(row));
        // The map takes its copy first, because the move into songs_ leaves this pointer empty.
        byId_.emplace(row.Id, song);
        songs_.push_back(std::move(song));
    }
    engine::Log::Message(std::string(SongCountLog) + std::to_string(songs_.size()));
    for (const LyricsSheet& row : lyrics) {
        const SongPtr song = Find(row.Id);
        if (!song) {
            engine::Log::Message("歌詞資料-歌曲ID: " + std::to_string(row.Id) + " 不符");
            break;
        }
        song->LyricsSet(std::make_shared<const LyricsSheet>(row));
    }
}

void SongLib::DataInitialize() {
    EnsureResetHook();
    if (isInitialized)
        return;
    std::vector<SongSheet> rows;
    auto songs = DataGroupLoader::Load<SongSheet>(SongSheetResourcePath);
    if (!songs.Ok() || songs.group->dataArray.empty()) {
        engine::Log::Message(NoDataLog);
        if (!songs.Ok())
            engine::Log::Warning("Song catalogue: " + songs.error);
    } else {
        rows = std::move(songs.group->dataArray);
    }
    std::vector<LyricsSheet> lyricRows;
    auto lyrics = DataGroupLoader::Load<LyricsSheet>(LyricsSheetResourcePath);
    if (!lyrics.Ok() || lyrics.group->dataArray.empty())
        engine::Log::Message(NoDataLog);
    else
        lyricRows = std::move(lyrics.group->dataArray);
    if (!rows.empty())
        Build(rows, lyricRows);
    // Set even if no rows were loaded, so a failed load is not tried again until Reset clears the
    // flag.
    isInitialized = true;
    // The lists are filled first, so whatever the calls after this ask of them is answered from
    // the new songs.
    ResetSorting();
    SongRecordManager::SongDataLibStats();
    MGSysteam::SongIDReset();
}

// Gives null for an unknown id, which callers have to test.
SongLib::SongPtr SongLib::Find(int songId) {
    const auto found = byId_.find(songId);
    return found != byId_.end() ? found->second : nullptr;
}

// ---- the lists

void SongLib::EnsureKeys() {
    for (int n = 1; n <= 5; ++n) {
        // Indexing creates an empty list where the key is missing and leaves an existing list as
        // it is.
        sorted_[keyDiff(n)];
        sorted_[keyDiffUL(n)];
    }
}

// The reference leads into sorted_: Reset ends it, and ResetSorting or a new sort changes what it
// shows. Take what is needed from it before calling those.
const SongLib::SongList& SongLib::List(int difficulty) {
    const auto found = sorted_.find(keyDiff(difficulty));
    return found != sorted_.end() ? found->second : EmptyList();
}

const SongLib::SongList& SongLib::UnlockedList(int difficulty) {
    const auto found = sorted_.find(keyDiffUL(difficulty));
    return found != sorted_.end() ? found->second : EmptyList();
}

void SongLib::ResetSorting() {
    EnsureResetHook();
    EnsureKeys();
    for (auto& [key, list] : sorted_)
        list.clear();
    for (const SongPtr& song : songs_) {
        const int type = song->UnlockType();
        if (type == SongData::UnlockType_NotOpen)
            continue;
        const bool unlocked = song->isUnlocked();
        // A default song is kept while locked but goes into the shown lists only; other locked
        // songs appear in neither.
        if (!song->isDefaultSong() && !unlocked)
            continue;
        for (int n = 1; n <= 5; ++n) {
            if (song->DifficultyValue(n - 1) < 0.0f)
                continue;
            // Charts 2 and 3 may be listed while coin-locked, charts 4 and 5 must be unlocked: an
            // unowned "C3" on both chart 3 and chart 4 lists the song at difficulty 3 but not at
            // 4.
            if (n >= 2 && !song->isChartShow(n, n >= 4))
                continue;
            sorted_[keyDiff(n)].push_back(song);
            // Depends on the song's lock alone, so an unlocked song with a coin-locked chart 3 is
            // in the unlocked list of difficulty 3 as well.
            if (unlocked)
                sorted_[keyDiffUL(n)].push_back(song);
        }
    }
    SortingSet();
}

namespace {

// One list entry with what the sort rule reads of it, taken once per sort.
struct SortEntry {
    SongLib::SongPtr song;
    bool unlocked = false;
    float key = 0.0f;  // the mode's value (difficulty, sort key or best score)
    int tag = 0;       // the play tag (Rank mode)
};

// The rule of the mode: true when b moves ahead of a.
bool MovesAhead(eSongSort mode, const SortEntry& a, const SortEntry& b) {
    // Larger keys come first in each mode; Default and Rank put unlocked songs ahead of locked
    // ones before they look at the key.
    switch (mode) {
        case eSongSort::Default:
            if (a.unlocked != b.unlocked)
                return !a.unlocked && b.unlocked;
            return a.key > b.key;
        case eSongSort::Rank:
            if (a.unlocked != b.unlocked)
                return !a.unlocked && b.unlocked;
            if (a.key != b.key)
                return a.key > b.key;
            // True for two equal entries, so this is not a strict ordering. Handing it to
            // std::sort or std::stable_sort would be undefined behaviour, hence the separate loop
            // for Rank in SortingSet.
            return a.tag == b.tag;
        default:
            return a.key > b.key;
    }
}

}  // namespace

// Reorders the entries that ResetSorting put into the lists and neither adds nor removes any. A
// song unlocked since then moves up in the shown list but does not enter the unlocked one.
void SongLib::SortingSet() {
    EnsureKeys();
    // The unlock state of each song, taken once for the whole sort.
    std::unordered_map<const SongData*, bool> unlocked;
    unlocked.reserve(songs_.size());
    for (const SongPtr& song : songs_)
        unlocked.emplace(song.get(), song->isUnlocked());
    std::vector<SortEntry> entries;
    for (int n = 1; n <= 5; ++n) {
        const size_t chart = static_cast<size_t>(n - 1);
        for (const std::string& key : {keyDiff(n), keyDiffUL(n)}) {
            SongList& list = sorted_[key];
            entries.clear();
            entries.reserve(list.size());
            for (SongPtr& song : list) {
                SortEntry entry;
                const auto found = unlocked.find(song.get());
                entry.unlocked = found != unlocked.end() && found->second;
                switch (sortSelect_) {
                    case eSongSort::Default:
                        entry.key = static_cast<float>(song->Sort());
                        break;
                    case eSongSort::SongName:
                        entry.key = static_cast<float>(song->SortSongName());
                        break;
                    case eSongSort::Artist:
                        entry.key = static_cast<float>(song->SortArtist());
                        break;
                    case eSongSort::Rank:
                        entry.key = static_cast<float>(song->songRecord.Score()[chart]);
                        entry.tag = song->songRecord.PlayTag()[chart];
                        break;
                    case eSongSort::Difficulty:
                    default:
                        entry.key = song->DifficultyValue(n - 1);
                        break;
                }
                // Moved last, since the reads above still need the pointer. The list holds empty
                // pointers from here until the loop at the end puts the songs back, so nothing may
                // read it in between.
                entry.song = std::move(song);
                entries.push_back(std::move(entry));
            }
            if (sortSelect_ == eSongSort::Rank) {
                // Insertion by neighbour swaps: equal scores with equal tags trade places, as the rule says.
                for (size_t i = 1; i < entries.size(); ++i) {
                    // Entries A, B, C with equal scores and tags end up as C, B, A, and another
                    // sort turns them round again. With equal scores but different tags,
                    // neighbours keep their order.
                    for (size_t j = i; j > 0 && MovesAhead(sortSelect_, entries[j - 1], entries[j]); --j)
                        std::swap(entries[j - 1], entries[j]);
                }
            } else {
                // The other rules order strictly: the neighbour-swap insertion is a stable sort.
                const eSongSort mode = sortSelect_;
                // The arguments are swapped because MovesAhead tells whether its second entry goes
                // first, while the library asks that about its first.
                std::stable_sort(
                    entries.begin(), entries.end(),
                    [mode](const SortEntry& x, const SortEntry& y) { return MovesAhead(mode, y, x); });
            }
            for (size_t i = 0; i < entries.size(); ++i)
                list[i] = std::move(entries[i].song);
        }
    }
}

void SongLib::SetSortSelect(eSongSort value) {
    // Choosing the current mode again does not sort, so fresh scores need a direct call of
    // SortingSet.
    if (value == sortSelect_)
        return;
    sortSelect_ = value;
    SortingSet();
}

int SongLib::PositionOf(int difficulty, int songId) {
    const SongList& list = List(difficulty);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->SongID == songId)
            return static_cast<int>(i);
    return -1;
}

void SongLib::SetSortKeepingSelection(eSongSort value) {
    SetSortSelect(value);
    // A song that is not in the list gives -1, which becomes the first position; SongID itself
    // stays unchanged.
    MGSysteam::SortingID = std::max(0, PositionOf(MGSysteam::Difficulty, MGSysteam::SongID));
}

void SongLib::SetFilterSelect(eSongFilter value) {
    if (value == filterSelect_)
        return;
    filterSelect_ = value;
    SortingSet();
}

// ---- the selection

SongLib::SongPtr SongLib::NowSongData() {
    if (SongPtr song = Find(MGSysteam::SongID))
        return song;
    // An unknown id makes this getter move the selection in MGSysteam. If there is no song to move
    // to, the result is null, so callers must test it.
    SetToDefSongId();
    return Find(MGSysteam::SongID);
}

bool SongLib::SetToDefSongId() {
    const bool own = !List(MGSysteam::Difficulty).empty();
    // Difficulty 2 is the only fallback. With both lists empty, the selection is left entirely as
    // it was.
    if (!own && List(2).empty()) {
        engine::Log::Warning("No song is shown at difficulty " + std::to_string(MGSysteam::Difficulty) +
                             " or 2; the selection stays");
        return false;
    }
    MGSysteam::SortingID = 0;
    if (!own)
        MGSysteam::Difficulty = 2;
    // Difficulty has to be settled before this line, as it picks the list; the test above
    // guarantees that this list has a first entry.
    MGSysteam::SongID = List(MGSysteam::Difficulty).front()->SongID;
    return true;
}

bool SongLib::CheckSongId() {
    const SongList& list = List(MGSysteam::Difficulty);
    if (list.empty())
        return false;
    const SongPtr song = Find(MGSysteam::SongID);
    // Being shown is enough: a locked default song passes.
    return song && Contains(list, song.get());
}

bool SongLib::CheckIsSongOpen(int songId) {
    const SongPtr song = Find(songId);
    // Looks at the sheet's type only, so a song the player has not unlocked counts as open.
    return song && song->UnlockType() != SongData::UnlockType_NotOpen;
}

bool SongLib::CheckIsChartOpen(int songId, int difficulty) {
    const SongPtr song = Find(songId);
    return song && song->isChartOpen(difficulty);
}

bool SongLib::CheckIsUnlockedSong(int songId, int condDifficulty) {
    const SongPtr song = Find(songId);
    // Reads the list and not the song, so an unlock gained after the last ResetSorting is not seen
    // yet.
    return song && Contains(UnlockedList(condDifficulty), song.get());
}

int SongLib::GetChallengeSong(int songId, int condDifficulty) {
    // With no unlocked song at that difficulty the random pick gives NoSong, so the caller has to
    // expect it.
    return CheckIsUnlockedSong(songId, condDifficulty) ? songId : RandomSong(condDifficulty);
}

int SongLib::RandomSong(int condDifficulty) {
    const SongList& list = UnlockedList(condDifficulty);
    if (list.empty())
        return NoSong;
    // The size is passed as the upper bound, which Range must exclude for the index to stay inside
    // the list.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]->SongID;
}

int SongLib::RandomSong(int condDifficulty, int banSongId) {
    const SongList& list = UnlockedList(condDifficulty);
    if (list.empty())
        return NoSong;
    size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    if (list[at]->SongID == banSongId)
        at = (at + 1) % list.size();
    return list[at]->SongID;
}

std::vector<int> SongLib::GetChallengeRandomSongList(int count, int condDifficulty) {
    std::vector<int> picks;
    for (int i = 0; i < count; ++i)
        picks.push_back(RandomSong(condDifficulty));
    if (picks.size() >= 2) {
        // Going backwards settles the right neighbour before it is compared: 7, 7, 7 can become 7,
        // 4, 7. Only neighbours are kept apart, so a song may return further on, and with a single
        // unlocked song the repeats stay.
        for (size_t i = picks.size() - 1; i-- > 0;) {
            if (picks[i] == picks[i + 1])
                picks[i] = RandomSong(condDifficulty, picks[i + 1]);
        }
    }
    return picks;
}
