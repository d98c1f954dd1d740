#pragma once

#include "engine/base/Event.h"
#include "rhythm/MGSysteam.h"

// Subscribes a guide marker to the play's pause and resume once, for its whole life (markers come
// and go often during a play, and a subscription made at each showing would allocate); a marker off
// the screen takes no part.
template <typename Marker>
void SubscribeToPauseAndResume(Marker& marker, engine::ScopedConnection& pause,
                               engine::ScopedConnection& resume) {
    pause = MGSysteam::PauseEvent.Connect([&marker] {
        if (marker.IsActiveAndEnabled())
            marker.TipPause();
    });
    resume = MGSysteam::ResumeEvent.Connect([&marker] {
        if (marker.IsActiveAndEnabled())
            marker.TipResume();
    });
}
