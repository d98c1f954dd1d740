/*
 * Describes short effects as recipes, each a name, a length and a function that draws into a
 * silent Synth. Arpeggio and Chord cover the common note patterns, and other recipes call the
 * synth directly. Rendering runs the recipe, scales the result to a fixed peak and fades the
 * edges, in that order. The hit sounds live in a table of their own and are made by a separate
 * call.
 */
#include "tools/soundgen/SoundEffects.h"

#include <functional>
#include <utility>

namespace soundgen {

namespace {

// The length fixes the buffer before draw runs, and whatever a recipe draws past it is dropped. A
// longer sound therefore needs a larger value here as well.
struct Recipe {
    const char* name;
    double seconds;
    std::function<void(Synth&)> draw;
};

// Notes start a step apart and overlap when length exceeds step. With step 0.07 and length 0.18,
// four notes start at 0, 0.07, 0.14 and 0.21, and the last ends at 0.39 s.
void Arpeggio(Synth& s, std::initializer_list<int> notes, double step, double length, float amp, Wave wave) {
    double start = 0.0;
    for (int note : notes) {
        s.AddTone(start, length, NoteFrequency(note), amp, wave);
        start += step;
    }
}

// The notes start together and spend the last 60% of their length fading: a length of 0.55 fades
// over 0.33 s, from 0.22 s on.
void Chord(Synth& s, std::initializer_list<int> notes, double start, double length, float amp, Wave wave) {
    for (int note : notes)
        s.AddTone(start, length, NoteFrequency(note), amp, wave, 0.01, length * 0.6);
}

// Amplitudes in a recipe set only the balance between its own parts, because the finished sound is
// scaled to a common peak.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"SE_Cancel", 0.18, [](Synth& s) { s.AddSweep(0, 0.16, 660, 330, 0.8f, Wave::Triangle); }},
        {"SE_Click1", 0.07, [](Synth& s) { s.AddTone(0, 0.06, 1320, 0.8f, Wave::Sine, 0.002, 0.04); }},
        {"SE_Click2", 0.08, [](Synth& s) { s.AddTone(0, 0.07, 990, 0.7f, Wave::Triangle, 0.002, 0.05); }},
        {"SE_Cutover", 0.14,
         [](Synth& s) {
             Arpeggio(s, {76, 81}, 0.06, 0.07, 0.6f, Wave::Square);
         }},
        {"SE_Error", 0.26,
         [](Synth& s) {
             // Two low tones, the second slightly lower, with 0.02 s of silence between them.
             s.AddTone(0, 0.11, 196, 0.7f, Wave::Square);
             s.AddTone(0.13, 0.11, 185, 0.7f, Wave::Square);
         }},
        {"SE_Get1", 0.4,
         [](Synth& s) {
             Arpeggio(s, {72, 76, 79, 84}, 0.07, 0.18, 0.5f, Wave::Triangle);
         }},
        {"SE_GetMini", 0.2,
         [](Synth& s) {
             Arpeggio(s, {84, 88}, 0.06, 0.12, 0.5f, Wave::Sine);
         }},
        {"SE_Toggle", 0.09, [](Synth& s) { s.AddSweep(0, 0.08, 500, 900, 0.6f, Wave::Square); }},
        {"SE_Unlock1", 0.45,
         [](Synth& s) {
             Arpeggio(s, {67, 71, 74, 79}, 0.08, 0.2, 0.5f, Wave::Square);
         }},
        {"SE_Unlock2", 0.6,
         [](Synth& s) {
             Chord(s, {72, 76, 79, 83}, 0.0, 0.55, 0.3f, Wave::Triangle);
         }},
        {"SE1", 0.12, [](Synth& s) { s.AddTone(0, 0.1, 523.25, 0.7f, Wave::Sine); }},
        {"SE2", 0.12, [](Synth& s) { s.AddTone(0, 0.1, 659.25, 0.7f, Wave::Sine); }},
        {"SE3", 0.12, [](Synth& s) { s.AddTone(0, 0.1, 783.99, 0.7f, Wave::Sine); }},
        {"SE4", 0.12, [](Synth& s) { s.AddTone(0, 0.1, 1046.5, 0.7f, Wave::Sine); }},
        {"Sell", 0.3,
         [](Synth& s) {
             s.AddTone(0, 0.08, 1568, 0.5f, Wave::Square);
             s.AddTone(0.09, 0.2, 2093, 0.5f, Wave::Square);
         }},
        {"SkipTicket", 0.3, [](Synth& s) { s.AddSweep(0, 0.28, 300, 1800, 0.6f, Wave::Saw); }},
        {"FullItem", 0.35,
         [](Synth& s) {
             Arpeggio(s, {79, 83, 86}, 0.05, 0.2, 0.5f, Wave::Triangle);
         }},
        {"RewardGem", 0.7,
         [](Synth& s) {
             // The last note starts at 0.18 s and ends at 0.48 s; the quiet noise runs from 0.2 to
             // 0.6 s and so outlasts it.
             Arpeggio(s, {84, 88, 91, 96}, 0.06, 0.3, 0.4f, Wave::Sine);
             s.AddNoise(0.2, 0.4, 0.08f);
         }},
        {"Finish", 0.8,
         [](Synth& s) {
             Chord(s, {60, 64, 67, 72}, 0.0, 0.75, 0.3f, Wave::Saw);
         }},
        {"Failure", 0.7,
         [](Synth& s) {
             // The notes go downwards, the opposite of the rising arpeggios above.
             Arpeggio(s, {67, 63, 60, 55}, 0.12, 0.22, 0.5f, Wave::Triangle);
         }},
        {"ChallengeStart", 0.45,
         [](Synth& s) {
             s.AddKick(0.0, 0.8f);
             // Starts just after the kick, so that the kick's onset is heard alone.
             Chord(s, {67, 71, 74}, 0.05, 0.35, 0.3f, Wave::Square);
         }},
        {"ChallengeFailed", 0.6, [](Synth& s) { s.AddSweep(0, 0.55, 440, 110, 0.6f, Wave::Saw); }},
        {"ExpUp", 0.35, [](Synth& s) { s.AddSweep(0, 0.33, 400, 1200, 0.5f, Wave::Triangle); }},
        {"LevelUp", 0.7,
         [](Synth& s) {
             // The third note lasts until 0.31 s while the chord enters at 0.26 s, so the two
             // overlap without a gap. The chord ends at 0.66 s, inside the 0.7 s buffer.
             Arpeggio(s, {72, 76, 79}, 0.08, 0.15, 0.5f, Wave::Square);
             Chord(s, {84, 88, 91}, 0.26, 0.4, 0.3f, Wave::Triangle);
         }},
        {"BufUp", 0.4,
         [](Synth& s) {
             Arpeggio(s, {69, 73, 76, 81}, 0.05, 0.2, 0.45f, Wave::Saw);
         }},
        {"Notice", 0.5,
         [](Synth& s) {
             // The second tone starts exactly when the first has faded out.
             s.AddTone(0, 0.2, 880, 0.6f, Wave::Sine, 0.005, 0.15);
             s.AddTone(0.2, 0.28, 1174.66, 0.6f, Wave::Sine, 0.005, 0.2);
         }},
    };
    return recipes;
}

// Attacks here are 0.001 s, so that the sound is at full level almost at once when a hit is
// played. The table's order is the order of the returned list.
const std::vector<Recipe>& HitRecipes() {
    static const std::vector<Recipe> recipes = {
        {"SE00", 0.09,
         [](Synth& s) {
             s.AddTone(0, 0.06, 1046.5, 0.7f, Wave::Triangle, 0.001, 0.05);
             // An octave above the main tone, quieter and shorter, so it colours only the start.
             s.AddTone(0, 0.04, 2093.0, 0.25f, Wave::Sine, 0.001, 0.03);
         }},
        {"SE01", 0.1,
         [](Synth& s) {
             s.AddNoise(0, 0.08, 0.7f);
             s.AddTone(0, 0.03, 1500, 0.3f, Wave::Square, 0.001, 0.02);
         }},
        {"SE02", 0.18,
         [](Synth& s) {
             s.AddTone(0, 0.16, 1567.98, 0.5f, Wave::Sine, 0.001, 0.14);
             // About 2.52 times the lower tone; a ratio that isn't a whole number gives a
             // metallic, bell-like ring.
             s.AddTone(0, 0.12, 3951.07, 0.2f, Wave::Sine, 0.001, 0.1);
         }},
        {"SE03", 0.08,
         [](Synth& s) {
             // A kick lasts 0.18 s, longer than this 0.08 s buffer, so its tail is cut and the
             // edge fade softens the cut.
             s.AddKick(0, 0.5f);
             s.AddNoise(0, 0.05, 0.5f);
             s.AddTone(0, 0.03, 880, 0.4f, Wave::Square, 0.001, 0.02);
         }},
        {"SE04", 0.06, [](Synth& s) { s.AddTone(0, 0.04, 2637.02, 0.6f, Wave::Sine, 0.001, 0.03); }},
    };
    return recipes;
}

std::vector<NamedSound> Make(const std::vector<Recipe>& recipes, int sampleRate) {
    std::vector<NamedSound> sounds;
    for (const Recipe& recipe : recipes) {
        Synth synth(sampleRate, recipe.seconds);
        recipe.draw(synth);
        // The peak is set before the fade, so a sound whose loudest sample lies within the first
        // or last 2 ms ends up slightly below 0.8.
        synth.Normalize(0.8f);
        synth.FadeEdges(0.002);
        sounds.push_back(NamedSound{recipe.name, std::move(synth)});
    }
    return sounds;
}

}  // namespace

std::vector<NamedSound> SoundEffects::MakeHitSounds(int sampleRate) {
    return Make(HitRecipes(), sampleRate);
}

// Covers the general effects only; the hit sounds come from MakeHitSounds. The steps are the same
// as in Make, so a change to the level or fade has to be made in both to keep the two sets alike.
std::vector<NamedSound> SoundEffects::MakeAll(int sampleRate) {
    std::vector<NamedSound> sounds;
    for (const Recipe& recipe : Recipes()) {
        Synth synth(sampleRate, recipe.seconds);
        recipe.draw(synth);
        synth.Normalize(0.8f);
        synth.FadeEdges(0.002);
        sounds.push_back(NamedSound{recipe.name, std::move(synth)});
    }
    return sounds;
}

}  // namespace soundgen
