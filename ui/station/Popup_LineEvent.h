#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

// The handler and arguments stored for one queued popup.
struct Popup_LineEvent {
    using Handler = std::function<void(const std::vector<std::any>&)>;

    Popup_LineEvent(Handler lineEvent, std::vector<std::any> eventValue)
        : LineEvent(std::move(lineEvent)), EventValue(std::move(eventValue)) {}

    Handler LineEvent;
    std::vector<std::any> EventValue;
};
