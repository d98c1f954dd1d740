#include "engine/tween/Tweens.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenBlocks.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// The per-target lists and the index's entries live in tween blocks too: a play's first tween on an
// object takes nothing from the heap.
using Filed = std::vector<TweenCore*, TweenBlockAllocator<TweenCore*>>;
using TargetIndex = std::unordered_map<const void*, Filed, std::hash<const void*>, std::equal_to<const void*>,
                                       TweenBlockAllocator<std::pair<const void* const, Filed>>>;

struct TweenTable {
    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> added;  // while updating
    // Top-level tweens by target key. Entries stay valid until Compact drops their tween. A key whose
    // list empties keeps it (its capacity serves the key's next tweens) until there are many such.
    TargetIndex byTarget;
    size_t emptyLists = 0;
    bool updating = false;
    int visiting = 0;  // per-target calls in progress; their visitors may call back in
    bool hooked = false;
};

TweenTable& Table() {
    static TweenTable table;
    return table;
}

void Hook() {
    TweenTable& table = Table();
    if (table.hooked)
        return;
    table.hooked = true;
    table.byTarget.reserve(1024);
    FrameHooks::Add(FramePhase::Tweens, [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    FrameHooks::AddResetHook([] { Tweens::Clear(); });
}

bool Listed(const TweenCore& tween) {
    return !tween.Killed() && !tween.Nested();
}

// Drops killed and nested tweens (and their index entries) and takes in the tweens added while updating.
void Compact() {
    TweenTable& table = Table();
    if (table.updating || table.visiting > 0)
        return;
    auto unlist = [](const std::shared_ptr<TweenCore>& tween) {
        if (Listed(*tween))
            return false;
        Tweens::SetTarget(*tween, nullptr);
        return true;
    };
    std::erase_if(table.running, unlist);
    for (auto& tween : table.added) {
        if (unlist(tween))
            continue;
        table.running.push_back(std::move(tween));
    }
    table.added.clear();
    // Keys of objects long gone would pile up otherwise.
    constexpr size_t KeptEmptyLists = 512;
    if (table.emptyLists > KeptEmptyLists) {
        std::erase_if(table.byTarget, [](const auto& entry) { return entry.second.empty(); });
        table.emptyLists = 0;
    }
}

}  // namespace

void Tweens::SetTarget(TweenCore& tween, const void* key) {
    TweenTable& table = Table();
    tween.Configure().targetKey = key;
    if (tween.indexedKey_ == key)
        return;
    if (tween.indexedKey_ != nullptr) {
        auto found = table.byTarget.find(tween.indexedKey_);
        if (found != table.byTarget.end() && std::erase(found->second, &tween) > 0 && found->second.empty())
            ++table.emptyLists;
    }
    tween.indexedKey_ = nullptr;
    // Nested and killed tweens are not filed; they are not reached through their target.
    if (key == nullptr || !Listed(tween))
        return;
    Filed& filed = table.byTarget[key];
    if (filed.empty() && filed.capacity() > 0 && table.emptyLists > 0)
        --table.emptyLists;
    filed.push_back(&tween);
    tween.indexedKey_ = key;
}

namespace {

// Visits the listed tweens of a target; the visitor may add or kill tweens.
template <typename Visit>
int ForTarget(const void* target, Visit&& visit) {
    if (target == nullptr)
        return 0;
    TweenTable& table = Table();
    auto found = table.byTarget.find(target);
    if (found == table.byTarget.end())
        return 0;
    // The map keeps element references through rehashing, and no entry is erased while visiting.
    Filed& filed = found->second;
    ++table.visiting;
    int count = 0;
    // Index by position, and only over the tweens filed before the call: a visitor's callbacks may
    // file new tweens under the same key, and those are left alone.
    const size_t before = filed.size();
    for (size_t i = 0; i < before && i < filed.size(); ++i) {
        TweenCore* tween = filed[i];
        if (!Listed(*tween) || tween->Get().targetKey != target)
            continue;
        visit(*tween);
        ++count;
    }
    --table.visiting;
    return count;
}

}  // namespace

void Tweens::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween)
        return;
    Hook();
    TweenTable& table = Table();
    const void* key = tween->Get().targetKey;
    tween->Configure().targetKey = nullptr;
    SetTarget(*tween, key);
    (table.updating ? table.added : table.running).push_back(std::move(tween));
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenTable& table = Table();
    if (table.updating)
        return;
    table.updating = true;
    for (size_t i = 0; i < table.running.size(); ++i) {
        TweenCore& tween = *table.running[i];
        if (Listed(tween))
            tween.Advance(scaledDelta, unscaledDelta);
    }
    table.updating = false;
    Compact();
}

int Tweens::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](TweenCore& tween) { tween.Kill(complete); });
}

int Tweens::KillById(const void* target, std::string_view id, bool complete) {
    int killed = 0;
    ForTarget(target, [&](TweenCore& tween) {
        if (tween.Get().id != id)
            return;
        tween.Kill(complete);
        ++killed;
    });
    return killed;
}

int Tweens::Pause(const void* target) {
    return ForTarget(target, [](TweenCore& tween) { tween.Pause(); });
}

int Tweens::Play(const void* target) {
    return ForTarget(target, [](TweenCore& tween) { tween.Play(); });
}

bool Tweens::IsTweening(const void* target) {
    return Count(target) > 0;
}

int Tweens::Count(const void* target) {
    return ForTarget(target, [](TweenCore&) {});
}

void Tweens::KillAll(bool complete) {
    TweenTable& table = Table();
    ++table.visiting;
    for (auto* list : {&table.running, &table.added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (Listed(*tween))
                tween->Kill(complete);
        }
    }
    --table.visiting;
    Compact();
}

void Tweens::Clear() {
    TweenTable& table = Table();
    for (auto* list : {&table.running, &table.added}) {
        for (const auto& tween : *list)
            tween->KillSilently();
    }
    Compact();
}

int Tweens::ActiveCount() {
    TweenTable& table = Table();
    int count = 0;
    for (auto* list : {&table.running, &table.added}) {
        for (const auto& tween : *list)
            count += Listed(*tween) ? 1 : 0;
    }
    return count;
}

}  // namespace engine
