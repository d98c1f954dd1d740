#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/services/ServiceSlots.h"
#include "data/save/model/SaveTime.h"
#include "engine/base/Log.h"
#include "engine/text/DateTime.h"

// A batch of queued events of one kind (in memory only; an engine reset empties it) and the replay of
// a list of them. Main thread only.
template <class Event>
class EventBatch {
public:
    EventBatch() = delete;

    static std::vector<Event>& Events() { return ResettableSlots<Holder>().events; }
    static void Add(Event event) { Events().push_back(std::move(event)); }
    static void Clear() { Events().clear(); }
    // Removes the first `count` events (those a flush sent); events queued since stay.
    static void RemoveFirst(size_t count) {
        std::vector<Event>& events = Events();
        events.erase(events.begin(),
                     events.begin() + static_cast<std::ptrdiff_t>(std::min(count, events.size())));
    }

    // Applies the events in order, each logged by its name and at its time clamped to [the previous
    // event's, now]; the number that applied.
    template <class Apply>
    static int Replay(std::vector<Event> events, Apply apply) {
        const engine::DateTime now = engine::DateTime::UtcNow();
        engine::DateTime previous = SaveTime::MinUtc();
        int applied = 0;
        for (Event& event : events) {
            event.DoEventTime = std::clamp(event.DoEventTime, previous, now);
            previous = event.DoEventTime;
            engine::Log::Message(EventNameText(event.EventName));
            if (apply(event))
                ++applied;
        }
        return applied;
    }

private:
    struct Holder {
        std::vector<Event> events;
    };
};
