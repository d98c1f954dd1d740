#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ObjRef.h"

namespace engine {

class Behaviour;

// Every live behaviour, in creation order, for the per-frame calls. Iteration is safe while callbacks
// create or destroy objects: new behaviours wait for the next pass, destroyed ones leave a hole that is
// closed when no pass runs.
class BehaviourRegistry {
public:
    static void Add(Behaviour& behaviour);
    static void Remove(Behaviour& behaviour);
    static void QueueStart(Behaviour& behaviour);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    static size_t Count();
    static void Reset();

private:
    template <typename Call>
    static void ForEachStarted(Call call);
    template <typename Call>
    static void ForEachOnActiveObject(Call call);
    static void Compact();

    static inline std::vector<Behaviour*> behaviours_;
    static inline std::vector<ObjRef<Behaviour>> pendingStarts_;
    static inline std::vector<ObjRef<Behaviour>> starting_;
    static inline size_t holes_ = 0;
    static inline int passes_ = 0;
};

}  // namespace engine
