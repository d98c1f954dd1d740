#pragma once

#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireTypes.h"

// Brings a stored state up to the rules the server now runs, before it is served: the task missions it
// lacks are made (an account made before the server made them, or an activity task added since), the
// player missions' missing counters are added (the song counters counted from the user's kept song
// records, as an upload counts them, the others at 0), and a mission whose counter reached its target but
// was never marked is made claimable and dated now, and what the user holds but never met in the gallery
// is met. The server mends every stored state when it starts,
// so a fetch serves the mended state and changes nothing. The data tables and the island layouts must
// be loaded.
class StoredStateMending {
public:
    StoredStateMending() = delete;

    // True when the state changed (it is left as it was otherwise).
    static bool Mend(wire::ApiSaveData& state, const wire::NullableBytes& songRecords);
};
