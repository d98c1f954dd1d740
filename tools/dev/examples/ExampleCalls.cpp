#include "tools/dev/examples/ExampleCalls.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"

void ExampleCalls::Send(engine::LifetimeRef owner, std::function<engine::Task<std::string>()> call) {
    ++pending_;
    engine::RunOwned(std::move(owner), [this, call = std::move(call)]() -> engine::Task<void> {
        struct Done {
            int& pending;
            ~Done() { --pending; }
        } done{pending_};
        std::string line;
        try {
            line = co_await call();
        } catch (const std::exception& error) {
            ++failed_;
            engine::Log::Error(std::string("the call failed: ") + error.what());
            co_return;
        }
        engine::Log::Message(line);
    }).Forget();
}
