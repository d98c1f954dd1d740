#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that enumerates its entries in insertion order. References to values stay valid
// until their own entry is removed, so callers may hold a live record while others are added.
// The entries are list nodes; small dictionaries are searched in order, larger ones through an
// open-addressed index of the nodes (no allocation per entry beyond its node).
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedDictionary {
public:
    using Entry = std::pair<const Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }
    OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) { Reindex(0); }
    OrderedDictionary(OrderedDictionary&& other) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            std::list<Entry> copy(other.entries_);
            entries_.swap(copy);
            Reindex(0);
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept = default;

    // The value under key, created with its default at the end when absent.
    Value& operator[](const Key& key) {
        const size_t hash = HashOf(key);
        if (Entry* found = Lookup(key, hash)) {
            return found->second;
        }
        return Append(key, Value{}, hash);
    }

    // The value under key and false, or a new default value appended under key and true.
    std::pair<Value&, bool> FindOrAdd(Key key) {
        const size_t hash = HashOf(key);
        if (Entry* found = Lookup(key, hash)) {
            return {found->second, false};
        }
        return {Append(std::move(key), Value{}, hash), true};
    }

    // Stores the value, keeping the key's position when it is already present.
    Value& Set(const Key& key, Value value) {
        const size_t hash = HashOf(key);
        if (Entry* found = Lookup(key, hash)) {
            found->second = std::move(value);
            return found->second;
        }
        return Append(key, std::move(value), hash);
    }

    // Adds only when the key is absent; true when added.
    bool TryAdd(Key key, Value value) {
        const size_t hash = HashOf(key);
        if (Lookup(key, hash) != nullptr) {
            return false;
        }
        Append(std::move(key), std::move(value), hash);
        return true;
    }

    Value* Find(const Key& key) {
        Entry* found = Lookup(key, HashOf(key));
        return found == nullptr ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const {
        const Entry* found = Lookup(key, HashOf(key));
        return found == nullptr ? nullptr : &found->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // True when the key was present.
    bool Remove(const Key& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                Reindex(0);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        entries_.clear();
        slots_.clear();
    }

    // Readies the index for this many entries in all (a reader that knows the count).
    void Reserve(size_t count) {
        if (count > SearchedInOrder && SlotCountFor(count) > slots_.size()) {
            Reindex(count);
        }
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when the same entries come in the same order.
    bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

private:
    // Up to this many entries there is no index.
    static constexpr size_t SearchedInOrder = 8;

    struct Slot {
        size_t hash = 0;
        Entry* entry = nullptr;
    };

    static size_t HashOf(const Key& key) { return Hash{}(key); }

    // At most half the slots are taken; always a power of two.
    static size_t SlotCountFor(size_t count) {
        size_t slots = 32;
        while (slots < count * 2) {
            slots *= 2;
        }
        return slots;
    }

    Entry* Lookup(const Key& key, size_t hash) {
        return const_cast<Entry*>(std::as_const(*this).Lookup(key, hash));
    }
    const Entry* Lookup(const Key& key, size_t hash) const {
        if (slots_.empty()) {
            for (const Entry& entry : entries_) {
                if (entry.first == key) {
                    return &entry;
                }
            }
            return nullptr;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t at = Spread(hash) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.entry == nullptr) {
                return nullptr;
            }
            if (slot.hash == hash && slot.entry->first == key) {
                return slot.entry;
            }
        }
    }

    // Integer keys hash to themselves: spread them over the slots.
    static size_t Spread(size_t hash) { return (hash * 0x9e3779b97f4a7c15ull) >> 16; }

    template <typename K>
    Value& Append(K&& key, Value value, size_t hash) {
        Entry& entry = entries_.emplace_back(std::forward<K>(key), std::move(value));
        if (!slots_.empty() || entries_.size() > SearchedInOrder) {
            if (entries_.size() * 2 > slots_.size()) {
                Reindex(entries_.size());
            } else {
                Place(entry, hash);
            }
        }
        return entry.second;
    }

    void Place(Entry& entry, size_t hash) {
        const size_t mask = slots_.size() - 1;
        size_t at = Spread(hash) & mask;
        while (slots_[at].entry != nullptr) {
            at = (at + 1) & mask;
        }
        slots_[at] = {hash, &entry};
    }

    // Builds the index for at least `count` entries, or drops it when the entries are few.
    void Reindex(size_t count) {
        slots_.clear();
        const size_t needed = count > entries_.size() ? count : entries_.size();
        if (needed <= SearchedInOrder) {
            return;
        }
        slots_.resize(SlotCountFor(needed));
        for (Entry& entry : entries_) {
            Place(entry, HashOf(entry.first));
        }
    }

    std::list<Entry> entries_;
    std::vector<Slot> slots_;
};

}  // namespace engine
