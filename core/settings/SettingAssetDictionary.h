#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// A dictionary kept as two parallel lists, as settings assets store it.
template <typename TKey, typename TValue>
class SettingAssetDictionary {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;
    bool initialized = false;

    bool ContainsKey(const TKey& key) const { return IndexOf(key) < keys.size(); }

    // Replaces the key's value, or appends the key and the value.
    void SetValue(const TKey& key, const TValue& value) {
        size_t index = IndexOf(key);
        if (index < keys.size()) {
            if (index < values.size())
                values[index] = value;
            else
                values.resize(index + 1, value);
            return;
        }
        keys.push_back(key);
        values.resize(keys.size() - 1);
        values.push_back(value);
    }

    // The key's value; callers check ContainsKey first (an absent key answers the first value, or
    // a default value when there is none).
    TValue Data(const TKey& key) const {
        size_t index = IndexOf(key);
        if (index >= keys.size())
            index = 0;
        return index < values.size() ? values[index] : TValue{};
    }

protected:
    size_t IndexOf(const TKey& key) const {
        return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    }
};
