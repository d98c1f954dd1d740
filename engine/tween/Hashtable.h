#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/HashtableValue.h"

namespace engine {

// The key/value list of a tween script request. Keys are case-insensitive.
//   Hashtable{{"name", "Move"}, {"position", Vector3{0, 1, 0}}, {"time", 0.5f}, {"oncomplete", "Done"}}
class Hashtable {
public:
    Hashtable() = default;
    Hashtable(std::initializer_list<std::pair<std::string, HashtableValue>> entries);
    Hashtable(const Hashtable& other);
    Hashtable(Hashtable&& other) noexcept = default;
    Hashtable& operator=(const Hashtable& other);
    Hashtable& operator=(Hashtable&& other) noexcept;
    ~Hashtable();

    // Replaces an existing key.
    Hashtable& Set(std::string_view key, HashtableValue value);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    // Null when absent.
    const HashtableValue* Find(std::string_view key) const;
    int Count() const { return static_cast<int>(entries_.size()); }

    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<Vector3> GetVector3(std::string_view key) const;
    std::optional<Color> GetColor(std::string_view key) const;
    GameObject* GetObject(std::string_view key) const;
    std::optional<std::vector<Vector3>> GetPath(std::string_view key) const;

    // Puts `count` lists in store for the requests to come (a play starting its animations).
    static void ReserveLists(int count);

    using Entry = std::pair<std::string, HashtableValue>;

private:
    // The entry lists of requests gone are kept for the next ones (one is made every tween start).
    static std::vector<Entry> TakeList(size_t size);
    static void GiveList(std::vector<Entry>&& list);

    static std::string Lower(std::string_view key);
    std::vector<Entry> entries_;
};

}  // namespace engine
