/*
 * Keeps two containers in step: the ids in insertion order, and the shared results by id. Set and
 * clear change both together, and GetOrAdd adds through Set. Copying creates new result objects,
 * while moving hands over the existing ones.
 */
#include "songs/SongRecordMap.h"

#include <utility>

SongRecordMap::SongRecordMap(const SongRecordMap& other) : order_(other.order_) {
    entries_.reserve(other.entries_.size());
    for (const auto& [id, data] : other.entries_)
        entries_.emplace(id, std::make_shared<SongRecordData>(data ? *data : SongRecordData{}));
}

SongRecordMap& SongRecordMap::operator=(const SongRecordMap& other) {
    if (this != &other) {
        // The copy is finished before anything is replaced, so an exception while copying leaves
        // this map as it was.
        SongRecordMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::shared_ptr<SongRecordData> SongRecordMap::Find(int songId) const {
    const auto found = entries_.find(songId);
    return found != entries_.end() ? found->second : nullptr;
}

void SongRecordMap::Set(int songId, std::shared_ptr<SongRecordData> data) {
    // A null becomes an empty record, so a null from Find means that the song has no entry.
    if (!data)
        data = std::make_shared<SongRecordData>();
    const auto [at, added] = entries_.insert_or_assign(songId, std::move(data));
    (void)at;
    // Replacing keeps the song's place: setting 7, 3 and 7 again gives the order 7, 3.
    if (added)
        order_.push_back(songId);
}

std::shared_ptr<SongRecordData> SongRecordMap::GetOrAdd(int songId) {
    if (std::shared_ptr<SongRecordData> found = Find(songId))
        return found;
    auto data = std::make_shared<SongRecordData>();
    Set(songId, data);
    return data;
}

void SongRecordMap::clear() {
    order_.clear();
    entries_.clear();
}

// Order counts: equal results added in a different order compare unequal. Results are compared by
// value, not by pointer.
bool operator==(const SongRecordMap& a, const SongRecordMap& b) {
    if (a.order_ != b.order_)
        return false;
    for (int id : a.order_) {
        const auto left = a.Find(id);
        const auto right = b.Find(id);
        if (!left || !right || !(*left == *right))
            return false;
    }
    return true;
}
