#pragma once

#include <exception>

namespace engine {

// Thrown by awaiting (or reading the result of) a task that was cancelled: its owner died, its
// routine was stopped, or the task object was dropped while another task awaited it.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "task cancelled"; }
};

}  // namespace engine
