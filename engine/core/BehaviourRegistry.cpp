/*
 * Keeps the process-wide list of behaviours and makes the per-frame and application calls on it.
 * Each behaviour stores its own slot in registryIndex_, so removal needs no search: it nulls the
 * slot and counts a hole. Slots must not move while a pass walks them, so Compact runs only when
 * passes_ is zero. Starts take a separate path, from QueueStart through pendingStarts_ to
 * RunStarts.
 */
#include "engine/core/BehaviourRegistry.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"

namespace engine {
namespace {

constexpr size_t kNotRegistered = static_cast<size_t>(-1);

}  // namespace

void BehaviourRegistry::Add(Behaviour& behaviour) {
    behaviour.registryIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void BehaviourRegistry::Remove(Behaviour& behaviour) {
    if (behaviour.registryIndex_ == kNotRegistered)
        return;
    behaviours_[behaviour.registryIndex_] = nullptr;
    behaviour.registryIndex_ = kNotRegistered;
    ++holes_;
    // Compacts once more than half the slots are holes: with 10 slots, five holes give 10 > 10 and
    // wait, the sixth gives 12 > 10. Destroying many behaviours thus does not shift the list each
    // time.
    if (passes_ == 0 && holes_ * 2 > behaviours_.size())
        Compact();
}

void BehaviourRegistry::QueueStart(Behaviour& behaviour) {
    if (behaviour.startQueued_)
        return;
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(behaviour);
}

void BehaviourRegistry::Compact() {
    if (holes_ == 0)
        return;
    // std::erase keeps the order of the remaining entries, so creation order survives, but their
    // slots shift and every stored index has to be rewritten.
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->registryIndex_ = i;
    holes_ = 0;
}

namespace {

// Counts a running pass even when a callback throws.
class PassGuard {
public:
    explicit PassGuard(int& passes) : passes_(passes) { ++passes_; }
    ~PassGuard() { --passes_; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    int& passes_;
};

}  // namespace

template <typename Call>
void BehaviourRegistry::ForEachStarted(Call call) {
    ObjectDestroyer::CallbackScope scope;
    PassGuard guard(passes_);
    // Behaviours added during the pass have not started yet, so the count is fixed up front.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index at its turn: an Add in a callback may reallocate the vector, and a Remove
        // may have nulled this slot since the pass began.
        Behaviour* behaviour = behaviours_[i];
        if (behaviour != nullptr && behaviour->enabledCalled_ && behaviour->started_)
            call(*behaviour);
    }
}

template <typename Call>
void BehaviourRegistry::ForEachOnActiveObject(Call call) {
    ObjectDestroyer::CallbackScope scope;
    PassGuard guard(passes_);
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // Unlike ForEachStarted, this reaches disabled behaviours and those whose Start is still
        // to come; it asks only that Awake has run and the object is active.
        if (behaviour == nullptr || behaviour->destroying_ || !behaviour->awoken_)
            continue;
        if (!behaviour->GetGameObject().ActiveInHierarchy())
            continue;
        call(*behaviour);
    }
}

void BehaviourRegistry::RunStarts() {
    // Closes the holes that removals during earlier passes left behind, before the frame's Update
    // passes walk the list.
    if (passes_ == 0)
        Compact();
    if (pendingStarts_.empty())
        return;
    ObjectDestroyer::CallbackScope scope;
    // Behaviours enabled while these start wait for the next frame.
    starting_.swap(pendingStarts_);
    for (const ObjRef<Behaviour>& queued : starting_) {
        Behaviour* behaviour = queued.Get();
        if (behaviour == nullptr)
            continue;
        // Cleared before the checks below, so a behaviour that was disabled before its Start can
        // be queued again by its next OnEnable.
        behaviour->startQueued_ = false;
        if (!behaviour->enabledCalled_ || behaviour->started_ || behaviour->destroying_)
            continue;
        behaviour->started_ = true;
        behaviour->Start();
    }
    starting_.clear();
}

void BehaviourRegistry::RunFixedUpdates() {
    ForEachStarted([](Behaviour& b) { b.FixedUpdate(); });
}

void BehaviourRegistry::RunUpdates() {
    ForEachStarted([](Behaviour& b) { b.Update(); });
}

void BehaviourRegistry::RunLateUpdates() {
    ForEachStarted([](Behaviour& b) { b.LateUpdate(); });
}

void BehaviourRegistry::BroadcastPause(bool paused) {
    ForEachOnActiveObject([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void BehaviourRegistry::BroadcastFocus(bool focused) {
    ForEachOnActiveObject([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void BehaviourRegistry::BroadcastQuit() {
    ForEachOnActiveObject([](Behaviour& b) { b.OnApplicationQuit(); });
}

size_t BehaviourRegistry::Count() {
    return behaviours_.size() - holes_;
}

void BehaviourRegistry::Reset() {
    for (Behaviour* behaviour : behaviours_) {
        // Behaviours that outlive the reset are marked unregistered, so their destructors do not
        // index the emptied list.
        if (behaviour != nullptr)
            behaviour->registryIndex_ = kNotRegistered;
    }
    behaviours_.clear();
    pendingStarts_.clear();
    starting_.clear();
    holes_ = 0;
}

}  // namespace engine
