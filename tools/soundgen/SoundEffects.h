#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct NamedSound {
    std::string name;
    Synth synth;
};

// One short, recognisably different effect for every named sound effect of the game (blips,
// chords, sweeps and noise bursts).
class SoundEffects {
public:
    static std::vector<NamedSound> MakeAll(int sampleRate);
    // The five hit sounds a player chooses from ("SE00" ... "SE04"): short, bright and distinct (a
    // wood block, a clap, a bell, a rim shot and a soft tick).
    static std::vector<NamedSound> MakeHitSounds(int sampleRate);
};

}  // namespace soundgen
