#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "songs/SongRecordData.h"

// Song id to stored results, in the order the entries were added. The entries are shared: a song's
// record view (SongRecord) and the map hold the same object. A copy of the map copies the results.
class SongRecordMap {
public:
    SongRecordMap() = default;
    SongRecordMap(const SongRecordMap& other);
    SongRecordMap& operator=(const SongRecordMap& other);
    SongRecordMap(SongRecordMap&&) noexcept = default;
    SongRecordMap& operator=(SongRecordMap&&) noexcept = default;

    // The entry of the song, or null.
    std::shared_ptr<SongRecordData> Find(int songId) const;
    bool Contains(int songId) const { return entries_.contains(songId); }
    // Replaces the song's entry, or appends it when the song has none.
    void Set(int songId, std::shared_ptr<SongRecordData> data);
    // The song's entry, appended empty when it has none.
    std::shared_ptr<SongRecordData> GetOrAdd(int songId);
    // Song ids in insertion order.
    const std::vector<int>& Order() const { return order_; }
    size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    void clear();

    friend bool operator==(const SongRecordMap& a, const SongRecordMap& b);

private:
    std::vector<int> order_;
    std::unordered_map<int, std::shared_ptr<SongRecordData>> entries_;
};
