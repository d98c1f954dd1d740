#pragma once

#include <cstdint>

namespace engine {

// Names one started routine. Copyable; stopping through any copy stops the routine. An empty
// handle names nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}

    bool Empty() const { return id_ == 0; }
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    void Stop() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
