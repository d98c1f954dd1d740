#pragma once

#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/tasks/Task.h"

// How the example clients send a call: the press starts a routine that awaits the reply and writes one
// line to the engine log, then returns at once. A call that fails (no connection, an error status, a
// reply that does not decode) ends its routine with the error logged and counted. Pending() counts the
// calls still awaiting their replies.
class ExampleCalls {
public:
    void Send(engine::LifetimeRef owner, std::function<engine::Task<std::string>()> call);
    int Pending() const { return pending_; }
    int Failed() const { return failed_; }

private:
    int pending_ = 0;
    int failed_ = 0;
};
