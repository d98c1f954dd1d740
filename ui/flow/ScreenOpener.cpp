/*
 * Checks the registration before the request, so an unknown key costs one log line and a false
 * result.
 */
#include "ui/flow/ScreenOpener.h"

#include "engine/base/Log.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/UIStation.h"

std::string ScreenOpener::UnregisteredLine(std::string_view label, std::string_view key) {
    return std::string(label) + " " + std::string(key) + " is not registered";
}

// Both strings are taken by value: the coroutine frame owns them across the await.
engine::Task<bool> ScreenOpener::Open(std::string label, std::string key) {
    if (!UIStation::HasMainUITemplate(key)) {
        engine::Log::Message(UnregisteredLine(label, key));
        co_return false;
    }
    MainUIBase* screen = co_await UIStation::Instance().CallMainUI(key);
    if (screen == nullptr)
        co_return false;
    screen->ShowAction();
    co_return true;
}
