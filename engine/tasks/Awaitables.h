#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/DelayKind.h"
#include "engine/tasks/TaskRuntime.h"

// Awaitables for tasks. Each resumes the task in the Tasks phase of a later frame (EndOfFrame: in
// the EndOfFrame phase), on the main thread.
namespace engine {

namespace detail {

class NextFrameAwaiter {
public:
    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskRuntime::WaitNextFrame(handle.promise().Control());
    }
    void await_resume() const {}
};

class EndOfFrameAwaiter {
public:
    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskRuntime::WaitEndOfFrame(handle.promise().Control());
    }
    void await_resume() const {}
};

class DelayAwaiter {
public:
    DelayAwaiter(double seconds, DelayKind clock) : seconds_(seconds), clock_(clock) {}
    bool await_ready() const { return seconds_ <= 0.0; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskRuntime::WaitSeconds(handle.promise().Control(), seconds_, clock_);
    }
    void await_resume() const {}

private:
    double seconds_;
    DelayKind clock_;
};

class DelayFramesAwaiter {
public:
    explicit DelayFramesAwaiter(int64_t frames) : frames_(frames) {}
    bool await_ready() const { return frames_ <= 0; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskRuntime::WaitFrames(handle.promise().Control(), frames_);
    }
    void await_resume() const {}

private:
    int64_t frames_;
};

class WaitUntilAwaiter {
public:
    explicit WaitUntilAwaiter(std::function<bool()> predicate) {
        condition_.predicate = std::move(predicate);
    }
    WaitUntilAwaiter(WaitUntilAwaiter&&) = default;
    bool await_ready() {
        try {
            return condition_.predicate();
        } catch (...) {
            condition_.error = std::current_exception();
            return true;
        }
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskRuntime::WaitUntil(handle.promise().Control(), &condition_);
    }
    void await_resume() const {
        if (condition_.error)
            std::rethrow_exception(condition_.error);
    }

private:
    PolledCondition condition_;
};

}  // namespace detail

// Resumes in the Tasks phase of the next frame.
inline detail::NextFrameAwaiter NextFrame() {
    return {};
}
// Resumes in the EndOfFrame phase of this frame (of the next one when awaited during EndOfFrame).
inline detail::EndOfFrameAwaiter EndOfFrame() {
    return {};
}
// Waits the given frame time; counting starts with the frame after the one it was awaited in.
// Zero or less does not suspend.
inline detail::DelayAwaiter Delay(double milliseconds, DelayKind clock = DelayKind::Scaled) {
    return {milliseconds / 1000.0, clock};
}
inline detail::DelayAwaiter DelaySeconds(double seconds, DelayKind clock = DelayKind::Scaled) {
    return {seconds, clock};
}
// Resumes in the Tasks phase `frames` frames later; DelayFrames(1) is NextFrame().
inline detail::DelayFramesAwaiter DelayFrames(int64_t frames) {
    return detail::DelayFramesAwaiter(frames);
}
// Checks the predicate now and then once per frame in the Tasks phase; resumes once it is true.
// An exception of the predicate is thrown to the awaiting task.
inline detail::WaitUntilAwaiter WaitUntil(std::function<bool()> predicate) {
    return detail::WaitUntilAwaiter(std::move(predicate));
}

}  // namespace engine
