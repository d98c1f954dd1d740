/*
 * Forwards the settings screen's rhythm calls straight to the play's own systems and keeps no
 * state itself, so a change made on the screen and the value used in play cannot drift apart.
 */
#include "screens/settings/RhythmPlaySettings.h"

#include "engine/audio/AudioSource.h"
#include "rhythm/MGSESystem.h"
#include "rhythm/MGSysteam.h"

float RhythmPlaySettings::WordSpeedLv() {
    return MGSysteam::WordSpeedLv();
}

void RhythmPlaySettings::SetWordSpeedLv(float level) {
    MGSysteam::SetWordSpeedLv(level);
}

float RhythmPlaySettings::FallSpeedLv() {
    return MGSysteam::FallSpeedLv();
}

void RhythmPlaySettings::SetFallSpeedLv(float level) {
    MGSysteam::SetFallSpeedLv(level);
}

int RhythmPlaySettings::SEClip1_ID() {
    return MGSESystem::Instance().SEClip1_ID;
}

// Goes through SetClipId instead of writing the field that SEClip1_ID reads.
void RhythmPlaySettings::SetSEClip1_ID(int id) {
    MGSESystem::Instance().SetClipId(id);
}

void RhythmPlaySettings::AudioClipSet(bool reload) {
    MGSESystem::Instance().AudioClipSet(reload);
}

void RhythmPlaySettings::HitNoteSE() {
    MGSESystem::Instance().HitNoteSE();
}
