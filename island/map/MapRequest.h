#pragma once

#include <functional>
#include <utility>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Lifetime.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/Task.h"
#include "island/map/MapFailure.h"

// One request of a map object, guarded and repeatable. While it is under way (`busy`) a second start
// does nothing, but the repeat of a failed one goes through (`isRepeatApi`, so the first token goes
// again). A success runs `done`; a failure goes to the handler of its code, whose repeat runs `repeat`
// on the object within its session. Nothing runs once the object or its session has ended.
class MapRequest {
public:
    template <typename Object>
    static engine::Task<void> Run(Object& object, bool& busy, bool isRepeatApi,
                                  std::function<engine::Task<ServerAPIResult>()> send,
                                  std::function<void()> done,
                                  std::function<engine::Task<void>(Object&)> repeat) {
        if (busy && !isRepeatApi)
            co_return;
        busy = true;
        engine::ObjRef<Object> self = &object;
        engine::LifetimeRef session = object.Session();
        const ServerAPIResult result = co_await send();
        if (!self || !session.Alive())
            co_return;
        if (result.IsSuccess) {
            done();
            co_return;
        }
        MapFailure::Handle(result, [self, session, repeat = std::move(repeat)] {
            if (self && session.Alive())
                engine::RunOwned(session, [target = self.Get(), repeat] { return repeat(*target); }).Forget();
        });
    }
};
