#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that enumerates its entries in insertion order. References to values stay valid
// until their own entry is removed, so callers may hold a live record while others are added.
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
    OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) { Reindex(); }
    OrderedDictionary(OrderedDictionary&& other) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            std::list<Entry> copy(other.entries_);
            entries_.swap(copy);
            Reindex();
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept = default;

    // The value under key, created with its default at the end when absent.
    Value& operator[](const Key& key) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            return found->second->second;
        }
        return Append(key, Value{});
    }

    // Stores the value, keeping the key's position when it is already present.
    Value& Set(const Key& key, Value value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            found->second->second = std::move(value);
            return found->second->second;
        }
        return Append(key, std::move(value));
    }

    // Adds only when the key is absent; true when added.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    Value* Find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    bool Contains(const Key& key) const { return index_.contains(key); }

    // True when the key was present.
    bool Remove(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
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
    Value& Append(const Key& key, Value value) {
        entries_.emplace_back(key, std::move(value));
        auto last = std::prev(entries_.end());
        index_.emplace(key, last);
        return last->second;
    }

    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            index_.emplace(it->first, it);
        }
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, iterator, Hash> index_;
};

}  // namespace engine
