#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

// Rows by key, with the keys in the order they were added. Rows are handed out as the table's own
// objects; they stay put until the table is emptied.
template <typename Row, typename Key>
class TableClass {
public:
    using RowType = Row;
    using KeyType = Key;

    virtual ~TableClass() = default;

    // Fills the table; false (logged) when its data is missing or broken.
    virtual bool Init() = 0;

    // The row under `id`, or null when the key is absent.
    const Row* GetData(const Key& id) const {
        auto found = TableData.find(id);
        return found == TableData.end() ? nullptr : &found->second;
    }
    bool ContainsKey(const Key& id) const { return TableData.contains(id); }
    // The keys in load order.
    const std::vector<Key>& ListID() const { return listID_; }
    size_t Count() const { return listID_.size(); }

protected:
    // False (logged) when the key is already present; the table keeps its first row.
    bool AddData(const Key& id, Row row) {
        if (!TableData.try_emplace(id, std::move(row)).second) {
            engine::Log::Error(std::string(TableName()) + ": duplicate key " + KeyText(id));
            return false;
        }
        listID_.push_back(id);
        return true;
    }

    // Takes the row out (its key leaves the load order); false when the key is absent.
    bool RemoveData(const Key& id) {
        if (TableData.erase(id) == 0)
            return false;
        listID_.erase(std::remove(listID_.begin(), listID_.end(), id), listID_.end());
        return true;
    }

    void ClearData() {
        listID_.clear();
        TableData.clear();
    }

    // Keys, in load order, whose row matches.
    template <typename Predicate>
    std::vector<Key> KeysWhere(Predicate matches) const {
        std::vector<Key> keys;
        for (const auto& key : listID_) {
            if (matches(TableData.at(key))) {
                keys.push_back(key);
            }
        }
        return keys;
    }

    // The first key, in load order, whose row matches.
    template <typename Predicate>
    std::optional<Key> FirstKeyWhere(Predicate matches) const {
        for (const auto& key : listID_) {
            if (matches(TableData.at(key))) {
                return key;
            }
        }
        return std::nullopt;
    }

    // The name used in log lines.
    virtual const char* TableName() const = 0;

    static std::string KeyText(const Key& id) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return "\"" + id + "\"";
        } else {
            return std::to_string(id);
        }
    }

    std::unordered_map<Key, Row> TableData;

private:
    std::vector<Key> listID_;
};
