#include "engine/tween/Hashtable.h"

#include <algorithm>
#include <cctype>

namespace engine {

Hashtable::Hashtable(std::initializer_list<std::pair<std::string, HashtableValue>> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

std::string Hashtable::Lower(std::string_view key) {
    std::string lower(key);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

Hashtable& Hashtable::Set(std::string_view key, HashtableValue value) {
    std::string lower = Lower(key);
    for (auto& entry : entries_) {
        if (entry.first == lower) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::move(lower), std::move(value));
    return *this;
}

bool Hashtable::Remove(std::string_view key) {
    std::string lower = Lower(key);
    return std::erase_if(entries_, [&](const auto& entry) { return entry.first == lower; }) > 0;
}

const HashtableValue* Hashtable::Find(std::string_view key) const {
    std::string lower = Lower(key);
    for (const auto& entry : entries_) {
        if (entry.first == lower)
            return &entry.second;
    }
    return nullptr;
}

std::optional<float> Hashtable::GetFloat(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsFloat() : std::nullopt;
}

std::optional<int> Hashtable::GetInt(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsInt() : std::nullopt;
}

std::optional<bool> Hashtable::GetBool(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsBool() : std::nullopt;
}

std::optional<std::string> Hashtable::GetString(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsString() : std::nullopt;
}

std::optional<Vector3> Hashtable::GetVector3(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsVector3() : std::nullopt;
}

std::optional<Color> Hashtable::GetColor(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsColor() : std::nullopt;
}

GameObject* Hashtable::GetObject(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsObject() : nullptr;
}

std::optional<std::vector<Vector3>> Hashtable::GetPath(std::string_view key) const {
    const HashtableValue* value = Find(key);
    return value ? value->AsPath() : std::nullopt;
}

}  // namespace engine
