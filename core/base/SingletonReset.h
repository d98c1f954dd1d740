#pragma once

#include <functional>

// Registers how a singleton type forgets its instance when the engine resets between runs
// (engine shutdown, a test fixture booting anew). Each type registers once.
class SingletonReset {
public:
    using Forget = std::function<void()>;
    static void Register(Forget forget);
};
