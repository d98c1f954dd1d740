/*
 * Turns the overlaps found in each fixed step into enter, stay and exit calls. A step collects the
 * current pairs, compares them with those of the step before, then raises exits first and enters
 * and stays after. The list of pairs in force is replaced before any handler runs, because a
 * handler may disable a collider, which takes that collider's pairs out of the list and raises
 * their exits at once. The lists are static and unlocked, so steps and disables must not run at
 * the same time.
 */
#include "engine/events/TriggerSystem.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/events/Collider.h"
#include "engine/events/ITriggerHandler.h"

namespace engine {
namespace {

enum Kind { Enter, Stay, Exit };

}  // namespace

void TriggerSystem::EnsureInstalled() {
    static bool installed = false;
    // Repeated calls must not add the hooks again, or each fixed step would run more than once.
    if (installed)
        return;
    installed = true;
    FrameHooks::Add(FramePhase::FixedStep, [] { TriggerSystem::Step(); });
    FrameHooks::AddResetHook([] { TriggerSystem::Reset(); });
}

void TriggerSystem::Reset() {
    previous_.clear();
    current_.clear();
    stepPrevious_.clear();
    colliders_.clear();
}

int TriggerSystem::OverlapCount() {
    return static_cast<int>(previous_.size());
}

void TriggerSystem::Raise(Collider* receiver, Collider* other, int kind) {
    // Either side can be null by the time a pair is raised, as its collider may be gone; the call
    // is then dropped for both.
    if (receiver == nullptr || other == nullptr)
        return;
    GameObject& object = receiver->GetGameObject();
    // The count is read anew each time round, since a handler may add or remove components.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        Behaviour* behaviour = component.AsBehaviour();
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled())
            continue;
        // ITriggerHandler is unrelated to Component, so only the dynamic type can tell whether
        // this behaviour implements it.
        auto* handler = dynamic_cast<ITriggerHandler*>(&component);
        if (handler == nullptr)
            continue;
        if (kind == Enter)
            handler->OnTriggerEnter(*other);
        else if (kind == Stay)
            handler->OnTriggerStay(*other);
        else
            handler->OnTriggerExit(*other);
    }
}

void TriggerSystem::Step() {
    ObjectDestroyer::CallbackScope scope;
    // Storage is kept between steps; callbacks may change the collider list and previous_ only.
    std::vector<Pair>& current = current_;
    std::vector<Pair>& previous = stepPrevious_;
    std::vector<Collider*>& colliders = colliders_;
    // Room made ahead for a field of colliders, so that steps allocate nothing as it fills.
    constexpr size_t Room = 256;
    if (current.capacity() < Room) {
        current.reserve(Room);
        previous.reserve(Room);
        previous_.reserve(Room);
        colliders.reserve(Room);
        ended_.reserve(Room);
    }
    current.clear();
    // These raw pointers are used only in the search below, before any handler runs and could
    // destroy a collider.
    colliders.assign(Collider::All().begin(), Collider::All().end());
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* a = colliders[i];
        if (!a->IsActiveAndEnabled())
            continue;
        // Starting at i + 1 tests each pair once and none with itself: 4 colliders make 6 tests.
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider* b = colliders[j];
            if (!b->IsActiveAndEnabled() || (!a->IsTrigger() && !b->IsTrigger()))
                continue;
            if (&a->GetGameObject() == &b->GetGameObject())
                continue;
            if (!Collider::Overlap(*a, *b))
                continue;
            // Keyed by address order so a pair reads the same whichever comes first.
            Collider* low = std::less<Collider*>()(a, b) ? a : b;
            Collider* high = low == a ? b : a;
            // The references tell whether the colliders still exist; the raw addresses only
            // identify the pair and are never followed.
            current.push_back(Pair{low, high, low, high});
        }
    }
    auto contains = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
            return p.firstKey == pair.firstKey && p.secondKey == pair.secondKey;
        });
    };
    // After these two lines previous holds the last step's pairs and previous_ the new ones. If
    // A-B becomes A-C, the first loop raises the exit of A-B and the second the enter of A-C.
    previous.swap(previous_);
    previous_.assign(current.begin(), current.end());
    for (const Pair& pair : previous) {
        if (contains(current, pair))
            continue;
        Raise(pair.first.Get(), pair.second.Get(), Exit);
        Raise(pair.second.Get(), pair.first.Get(), Exit);
    }
    for (const Pair& pair : current) {
        // A handler may have disabled one of the two meanwhile (its exit was raised then).
        if (!contains(previous_, pair))
            continue;
        int kind = contains(previous, pair) ? Stay : Enter;
        Raise(pair.first.Get(), pair.second.Get(), kind);
        Raise(pair.second.Get(), pair.first.Get(), kind);
    }
}

void TriggerSystem::OnColliderDisabled(Collider& collider) {
    // Nested calls share ended_ as a stack, and this call owns the part from first on. If it takes
    // entries 0 and 1, a nested call starts at 2 and trims back to 2 before returning.
    const size_t first = ended_.size();
    // The pairs leave previous_ before any exit is raised, so a nested disable of the other
    // collider cannot raise the same exits again.
    std::erase_if(previous_, [&](const Pair& pair) {
        bool involved = pair.firstKey == &collider || pair.secondKey == &collider;
        if (involved)
            ended_.push_back(pair);
        return involved;
    });
    const size_t end = ended_.size();
    for (size_t i = first; i < end; ++i) {
        // By value: an exit handler may disable another collider, which stacks its pairs above.
        const Pair pair = ended_[i];
        Raise(pair.first.Get(), pair.second.Get(), Exit);
        Raise(pair.second.Get(), pair.first.Get(), Exit);
    }
    ended_.erase(ended_.begin() + static_cast<std::ptrdiff_t>(first), ended_.end());
}

}  // namespace engine
