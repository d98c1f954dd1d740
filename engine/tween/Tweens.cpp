#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

struct TweenTable {
    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> added;  // while updating
    bool updating = false;
    bool hooked = false;
};

TweenTable& Table() {
    static TweenTable table;
    return table;
}

void Hook() {
    TweenTable& table = Table();
    if (table.hooked) return;
    table.hooked = true;
    FrameHooks::Add(FramePhase::Tweens, [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    FrameHooks::AddResetHook([] { Tweens::Clear(); });
}

bool Listed(const TweenCore& tween) { return !tween.Killed() && !tween.Nested(); }

// Visits the listed tweens of a target; the visitor may add or kill tweens.
template <typename Visit>
int ForTarget(const void* target, Visit&& visit) {
    TweenTable& table = Table();
    int count = 0;
    for (auto* list : {&table.running, &table.added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (!Listed(*tween) || tween->Get().targetKey != target) continue;
            visit(*tween);
            ++count;
        }
    }
    return count;
}

void Compact() {
    TweenTable& table = Table();
    std::erase_if(table.running, [](const auto& tween) { return !Listed(*tween); });
    for (auto& tween : table.added) {
        if (Listed(*tween)) table.running.push_back(std::move(tween));
    }
    table.added.clear();
}

}  // namespace

void Tweens::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Hook();
    TweenTable& table = Table();
    (table.updating ? table.added : table.running).push_back(std::move(tween));
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenTable& table = Table();
    if (table.updating) return;
    table.updating = true;
    for (size_t i = 0; i < table.running.size(); ++i) {
        TweenCore& tween = *table.running[i];
        if (Listed(tween)) tween.Advance(scaledDelta, unscaledDelta);
    }
    table.updating = false;
    Compact();
}

int Tweens::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return ForTarget(target, [complete](TweenCore& tween) { tween.Kill(complete); });
}

int Tweens::KillById(const void* target, std::string_view id, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    ForTarget(target, [&](TweenCore& tween) {
        if (tween.Get().id != id) return;
        tween.Kill(complete);
        ++killed;
    });
    return killed;
}

int Tweens::Pause(const void* target) {
    if (target == nullptr) return 0;
    return ForTarget(target, [](TweenCore& tween) { tween.Pause(); });
}

int Tweens::Play(const void* target) {
    if (target == nullptr) return 0;
    return ForTarget(target, [](TweenCore& tween) { tween.Play(); });
}

bool Tweens::IsTweening(const void* target) { return Count(target) > 0; }

int Tweens::Count(const void* target) {
    if (target == nullptr) return 0;
    return ForTarget(target, [](TweenCore&) {});
}

void Tweens::KillAll(bool complete) {
    TweenTable& table = Table();
    for (auto* list : {&table.running, &table.added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (Listed(*tween)) tween->Kill(complete);
        }
    }
    if (!table.updating) Compact();
}

void Tweens::Clear() {
    TweenTable& table = Table();
    for (auto* list : {&table.running, &table.added}) {
        for (const auto& tween : *list) tween->KillSilently();
    }
    if (!table.updating) Compact();
}

int Tweens::ActiveCount() {
    TweenTable& table = Table();
    int count = 0;
    for (auto* list : {&table.running, &table.added}) {
        for (const auto& tween : *list) count += Listed(*tween) ? 1 : 0;
    }
    return count;
}

}  // namespace engine
