#pragma once

#include "engine/text/DateTime.h"

// The two defaults of the save's times: the earliest time unmarked, and the same marked UTC.
struct SaveTime {
    static constexpr engine::DateTime Min() { return engine::DateTime::MinValue(); }
    static constexpr engine::DateTime MinUtc() {
        return engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    }
};
