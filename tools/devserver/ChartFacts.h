#pragma once

#include <optional>

// What the server knows of a chart from the game's own chart files: its note total (the hits a play
// judges) and its length (the time of its last judged note, the least a play of it lasts). Read from
// the resources once per chart and resource folder. Thread-safe.
class ChartFacts {
public:
    struct Facts {
        int notes = 0;
        double seconds = 0.0;
    };

    // Nothing for a chart that is not there or does not read (logged).
    static std::optional<Facts> Of(int songId, int difficulty);
};
