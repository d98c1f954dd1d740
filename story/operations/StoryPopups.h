#pragma once

#include <exception>
#include <string>

#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"
#include "ui/station/UIStation.h"

// The popups the story opens, taken from the UI station; null (logged) where there is no UI root or
// the popup cannot be made, so a rule run without screens goes on.
class StoryPopups {
public:
    StoryPopups() = delete;

    template <typename T>
    static engine::Task<T*> Call() {
        UIStation* station = UIStation::ExistingInstance();
        if (station == nullptr) {
            engine::Log::Message("Story: no UI root for " + std::string(TypeFullName<T>()));
            co_return nullptr;
        }
        T* popup = nullptr;
        try {
            engine::Task<T*> called = station->CallPopup<T>();
            popup = co_await std::move(called);
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception& error) {
            engine::Log::Error("Story: " + std::string(TypeFullName<T>()) + ": " + error.what());
        }
        co_return popup;
    }
};
