/*
 * Keeps a request's entries in one vector searched front to back, with keys lowered when stored
 * and compared without regard to case. The vectors are recycled: destruction and move assignment
 * hand a list to a per-thread store, and the constructors that take entries, or the first Set on
 * an empty table, draw from it. The typed getters go through Find and leave conversion to
 * HashtableValue.
 */
#include "engine/tween/Hashtable.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr size_t KeptLists = 64;
constexpr size_t ListCapacity = 16;

char LowerChar(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// `stored` is lower case already.
bool SameKey(std::string_view stored, std::string_view key) {
    if (stored.size() != key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        if (stored[i] != LowerChar(key[i]))
            return false;
    }
    return true;
}

// Set once this thread's kept lists are destroyed: a table freed later just frees its list.
thread_local bool spareGone = false;

// Reserving the outer vector up front lets lists be stored without growing it. The flag set on
// destruction is a plain bool, so it can still be read afterwards.
struct SpareLists {
    SpareLists() { lists.reserve(KeptLists); }
    ~SpareLists() { spareGone = true; }
    std::vector<std::vector<Hashtable::Entry>> lists;
};

// Check spareGone before calling: the list store must not be touched once its destructor has run.
SpareLists& Spare() {
    thread_local SpareLists spare;
    return spare;
}

}  // namespace

std::vector<Hashtable::Entry> Hashtable::TakeList(size_t size) {
    std::vector<Entry> list;
    if (!spareGone) {
        std::vector<std::vector<Entry>>& spare = Spare().lists;
        if (!spare.empty()) {
            list = std::move(spare.back());
            spare.pop_back();
        }
    }
    // A recycled list may be smaller than this request needs, so capacity is ensured for both
    // sources.
    list.reserve(std::max(size, ListCapacity));
    return list;
}

void Hashtable::GiveList(std::vector<Entry>&& list) {
    // A moved-from list has no storage worth keeping. On either early return the list stays with
    // the caller, which frees it.
    if (list.capacity() == 0 || spareGone)
        return;
    std::vector<std::vector<Entry>>& spare = Spare().lists;
    if (spare.size() >= KeptLists)
        return;
    list.clear();
    spare.push_back(std::move(list));
}

void Hashtable::ReserveLists(int count) {
    // The cap also ends the loop: GiveList refuses lists beyond KeptLists, so a wanted size of 100
    // would never be reached. Negative counts become 0.
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), KeptLists);
    while (!spareGone && Spare().lists.size() < wanted) {
        std::vector<Entry> list;
        list.reserve(ListCapacity);
        GiveList(std::move(list));
    }
}

Hashtable::Hashtable(std::initializer_list<std::pair<std::string, HashtableValue>> entries)
    : entries_(TakeList(entries.size())) {
    // Going through Set lowers the keys and merges duplicates: {"Time", 1}, {"time", 2} leaves one
    // entry holding 2.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

Hashtable::Hashtable(const Hashtable& other) : entries_(TakeList(other.entries_.size())) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

Hashtable& Hashtable::operator=(const Hashtable& other) {
    if (this != &other)
        entries_.assign(other.entries_.begin(), other.entries_.end());
    return *this;
}

Hashtable& Hashtable::operator=(Hashtable&& other) noexcept {
    if (this != &other) {
        // The old list goes to the store first; whatever GiveList declined is released by the
        // assignment that follows.
        GiveList(std::move(entries_));
        entries_ = std::move(other.entries_);
    }
    return *this;
}

Hashtable::~Hashtable() {
    GiveList(std::move(entries_));
}

std::string Hashtable::Lower(std::string_view key) {
    std::string lower(key);
    for (char& c : lower)
        c = LowerChar(c);
    return lower;
}

Hashtable& Hashtable::Set(std::string_view key, HashtableValue value) {
    for (auto& entry : entries_) {
        if (SameKey(entry.first, key)) {
            entry.second = std::move(value);
            return *this;
        }
    }
    // Capacity is zero after default construction or after being moved from, so the list is
    // fetched only when something is stored.
    if (entries_.capacity() == 0)
        entries_ = TakeList(1);
    entries_.emplace_back(Lower(key), std::move(value));
    return *this;
}

bool Hashtable::Remove(std::string_view key) {
    return std::erase_if(entries_, [&](const auto& entry) { return SameKey(entry.first, key); }) > 0;
}

// The pointer refers into entries_, so don't hold it across a Set, Remove or assignment.
const HashtableValue* Hashtable::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (SameKey(entry.first, key))
            return &entry.second;
    }
    return nullptr;
}

// An absent key and a value of an unsuitable type both give nullopt, so callers can cover both
// with value_or.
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
