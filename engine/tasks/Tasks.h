#pragma once

// Everything game code needs from the task module.
//
// How it runs: tasks start at once and run up to their first co_await inside the call. Waits
// resume in the frame's Tasks phase (EndOfFrame() in the EndOfFrame phase), in the order they
// began; results of TaskCompletionSource come back through MainThread::Post. Timers run right
// after the tasks in the Tasks phase. Everything here is main-thread only, except
// TaskCompletionSource::SetResult/SetException.
//
// Typical uses:
//   Task<void> Popup::Open() { co_await Delay(150); ... }            // awaited by the caller
//   RunOwned(Lifetime().Ref(), [this]() -> Task<> { ... }).Forget();  // fire and forget, bound
//   auto reply = co_await WithTimeout(Call(), timeoutSeconds);        // nullopt on timeout
//   RoutineHandle h = Routines::Start({Lifetime().Ref(), this}, [this]() -> Task<> { ... });
//   Disposable hide = Timers::After(0.5, [this] { Hide(); }, DelayKind::Scaled, Lifetime().Ref());
//
// Cancellation: a dropped Task, a stopped routine, a task whose owner died: the coroutine is
// never resumed again and its frame is destroyed; whoever awaited it gets TaskCancelled.
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/DelayKind.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Timers.h"
