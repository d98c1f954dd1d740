#pragma once

class BasisNote;

// What plays the hit effects (the hit-effect system); the touch area chooses which one.
class HitEffectPlayer {
public:
    virtual ~HitEffectPlayer() = default;
    virtual void PlayHitFX(int FXID, BasisNote& note, bool isFall) = 0;
    virtual void PlayHitBigFX(int FXID, BasisNote& note, bool isFall) = 0;
    virtual void PlayHitMinFX(int FXID, BasisNote& note, bool isFall) = 0;
    virtual void PlayArrowFX(int FXID, BasisNote& note) = 0;
};
