/*
 * Runs the per-character text effects of UIAnimation on a label and checks when each character
 * starts, when it ends and when the callback comes. StartEffect gives the effects one common call,
 * Watched and FinalValue pick the number to follow, and Cases holds the expected times. Those
 * times are on the effect's own sequence clock, so RealTime converts them for effects whose whole
 * sequence is eased. The main test steps frame by frame, notes the first change and the arrival of
 * each character, and allows one frame of delay. The remaining tests check poses, empty texts,
 * directions and killing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "anim/UIAnimation.h"
#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using engine::CharacterTransform;
using engine::GameObject;
using engine::Vector3;

namespace {

// Cases() holds many results as plain numbers, such as 0.05 for I / 2, so a change to I, O or T
// means working the table out again.
constexpr float I = 0.1f;  // Intervals
constexpr float O = 0.2f;  // OutTimer
constexpr float T = 0.6f;  // Timer of TextProFlipInB
constexpr float R = 1.0f;  // OffsetRate
constexpr int FontSize = 20;
// Changes can be seen only at frame ends, so the time checks accept a window one Dt wide.
constexpr double Dt = engine::HeadlessFixture::DefaultFrameDelta;

// The order matters: Name uses the value as an index into its array, and the empty-text test
// counts from 0 up to MoveFadeOut, which has to stay last.
enum class Effect {
    In,
    FadeIn,
    FlipIn,
    FlipInB,
    RotateIn,
    RotateOut,
    HitIn,
    HitOut,
    PopOut,
    MoveFadeIn,
    MoveFadeOut
};

const char* Name(Effect effect) {
    static const char* names[] = {"TextProIn",         "TextProFadeIn",     "TextProFlipIn",
                                  "TextProFlipInB",    "TextProRotateIn",   "TextProRotateOut",
                                  "TextProHitIn",      "TextProHitOut",     "TextProPopOut",
                                  "TextProMoveFadeIn", "TextProMoveFadeOut"};
    return names[static_cast<int>(effect)];
}

// Runs an effect; the sequence when the effect returns one.
engine::Sequence StartEffect(Effect effect, engine::ui::Text& text, int dir, UIAnimation::Callback callback) {
    // The effects with a direction return their sequence from the switch. The others break out of
    // it, ignore dir and yield a default Sequence, which is not active.
    switch (effect) {
        case Effect::In:
            return UIAnimation::TextProIn(text, I, dir, std::move(callback));
        case Effect::FadeIn:
            return UIAnimation::TextProFadeIn(text, I, dir, std::move(callback));
        case Effect::FlipIn:
            return UIAnimation::TextProFlipIn(text, I, dir, std::move(callback));
        case Effect::FlipInB:
            return UIAnimation::TextProFlipInB(text, T, dir, std::move(callback));
        case Effect::RotateIn:
            UIAnimation::TextProRotateIn(text, O, I, std::move(callback));
            break;
        case Effect::RotateOut:
            UIAnimation::TextProRotateOut(text, O, I, std::move(callback));
            break;
        case Effect::HitIn:
            UIAnimation::TextProHitIn(text, I, std::move(callback));
            break;
        case Effect::HitOut:
            UIAnimation::TextProHitOut(text, O, I, R, std::move(callback));
            break;
        case Effect::PopOut:
            UIAnimation::TextProPopOut(text, O, I, R, std::move(callback));
            break;
        case Effect::MoveFadeIn:
            UIAnimation::TextProMoveFadeIn(text, O, I, std::move(callback));
            break;
        case Effect::MoveFadeOut:
            UIAnimation::TextProMoveFadeOut(text, O, I, std::move(callback));
            break;
    }
    return {};
}

// The value each effect moves from its start to its end, per character.
float Watched(Effect effect, const CharacterTransform& c) {
    switch (effect) {
        case Effect::In:
        case Effect::RotateIn:
        case Effect::RotateOut:
            return c.scale;
        case Effect::FlipIn:
        case Effect::FlipInB:
            // A flip turns about either x or y depending on its direction. The sum of both covers
            // the two axes with one number, falling from 90 to 0.
            return std::abs(c.rotation.x) + std::abs(c.rotation.y);
        default:
            return c.opacity;
    }
}
// The value of Watched at which a character counts as finished. Effects that bring text in end at
// full scale or opacity; those that take it away end at 0, and so do the flips, whose watched
// number is an angle.
float FinalValue(Effect effect) {
    switch (effect) {
        case Effect::In:
        case Effect::RotateIn:
        case Effect::FadeIn:
        case Effect::HitIn:
        case Effect::MoveFadeIn:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// How time within a character's sequence maps to real time: the fly-outs run one sequence eased
// out-quad, the slides one in-sine sequence per character; the rest are linear.
double RealTime(Effect effect, double sequenceTime, double sequenceLength) {
    // Avoids a division by zero for TextProFlipInB with one character, where start and duration
    // are both 0.
    if (sequenceLength <= 0.0)
        return sequenceTime;
    // Summing floats can push the ratio slightly above 1, which would put a negative number under
    // the square root.
    const double y = std::clamp(sequenceTime / sequenceLength, 0.0, 1.0);
    switch (effect) {
        case Effect::HitOut:
        case Effect::PopOut:
            // Inverse of out-quad, y = 1 - (1 - t)^2. For five characters the sequence lasts 0.6
            // s; a start at 0.4 gives y = 0.667 and t = 0.423, so it happens after about 0.254 s
            // of real time.
            return sequenceLength * (1.0 - std::sqrt(1.0 - y));
        case Effect::MoveFadeIn:
        case Effect::MoveFadeOut:
            // Inverse of in-sine, y = 1 - cos(t * PI / 2). A fade placed at 0.2 in a 0.4 s
            // sequence has y = 0.5 and t = 2/3, so it really starts after about 0.267 s.
            return sequenceLength * std::acos(1.0 - y) * 2.0 / engine::Mathf::PI;
        default:
            return sequenceTime;
    }
}

// One effect with one text length and direction. starts and durations hold one entry per
// character, counted on the sequence clock, whereas callbackAt is already real time.
struct TimingCase {
    Effect effect;
    int n;
    int dir;                       // -1: the effect takes none
    std::vector<float> starts;     // seconds into the character's sequence
    std::vector<float> durations;  // seconds
    float callbackAt;              // seconds after the call
};

// I = 0.1, O = 0.2, T = 0.6.
const std::vector<TimingCase>& Cases() {
    // In the rules below, k counts characters from 0 and n is their number. For the slides p is k
    // + 1 and m the middle, (n + 1) / 2: with five characters m is 3, so the first waits 2 * 0.1 =
    // 0.2 s and the third not at all. For TextProFlipInB with five characters, k = 1 gives 0.6 * 1
    // / 5 = 0.12 s, and the slowest takes 0.48 s, not the full 0.6.
    static const std::vector<TimingCase> cases = {
        // TextProIn and TextProFadeIn: (k + 1) I / 2, or (n - k) I / 2 for Dir 1; each over I.
        {Effect::In, 1, 0, {0.05f}, {I}, 0.15f},
        {Effect::In, 1, 1, {0.05f}, {I}, 0.15f},
        {Effect::In, 2, 0, {0.05f, 0.10f}, {I, I}, 0.20f},
        {Effect::In, 2, 1, {0.10f, 0.05f}, {I, I}, 0.20f},
        {Effect::In, 5, 0, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}, {I, I, I, I, I}, 0.35f},
        {Effect::In, 5, 1, {0.25f, 0.20f, 0.15f, 0.10f, 0.05f}, {I, I, I, I, I}, 0.35f},
        {Effect::FadeIn, 1, 0, {0.05f}, {I}, 0.15f},
        {Effect::FadeIn, 1, 1, {0.05f}, {I}, 0.15f},
        {Effect::FadeIn, 2, 0, {0.05f, 0.10f}, {I, I}, 0.20f},
        {Effect::FadeIn, 2, 1, {0.10f, 0.05f}, {I, I}, 0.20f},
        {Effect::FadeIn, 5, 0, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}, {I, I, I, I, I}, 0.35f},
        {Effect::FadeIn, 5, 1, {0.25f, 0.20f, 0.15f, 0.10f, 0.05f}, {I, I, I, I, I}, 0.35f},
        // TextProFlipIn: the last first for Dir 1 and 3.
        {Effect::FlipIn, 1, 0, {0.05f}, {I}, 0.15f},
        {Effect::FlipIn, 1, 3, {0.05f}, {I}, 0.15f},
        {Effect::FlipIn, 2, 0, {0.05f, 0.10f}, {I, I}, 0.20f},
        {Effect::FlipIn, 2, 1, {0.10f, 0.05f}, {I, I}, 0.20f},
        {Effect::FlipIn, 2, 2, {0.05f, 0.10f}, {I, I}, 0.20f},
        {Effect::FlipIn, 2, 3, {0.10f, 0.05f}, {I, I}, 0.20f},
        {Effect::FlipIn, 5, 0, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}, {I, I, I, I, I}, 0.35f},
        {Effect::FlipIn, 5, 1, {0.25f, 0.20f, 0.15f, 0.10f, 0.05f}, {I, I, I, I, I}, 0.35f},
        {Effect::FlipIn, 5, 2, {0.05f, 0.10f, 0.15f, 0.20f, 0.25f}, {I, I, I, I, I}, 0.35f},
        {Effect::FlipIn, 5, 3, {0.25f, 0.20f, 0.15f, 0.10f, 0.05f}, {I, I, I, I, I}, 0.35f},
        // TextProFlipInB: all at 0; T (n - 1 - k) / n for Dir 1 and 3, else T k / n.
        {Effect::FlipInB, 1, 0, {0}, {0}, 0.0f},
        {Effect::FlipInB, 1, 3, {0}, {0}, 0.0f},
        {Effect::FlipInB, 2, 0, {0, 0}, {0, 0.3f}, 0.3f},
        {Effect::FlipInB, 2, 1, {0, 0}, {0.3f, 0}, 0.3f},
        {Effect::FlipInB, 2, 2, {0, 0}, {0, 0.3f}, 0.3f},
        {Effect::FlipInB, 2, 3, {0, 0}, {0.3f, 0}, 0.3f},
        {Effect::FlipInB, 5, 0, {0, 0, 0, 0, 0}, {0, 0.12f, 0.24f, 0.36f, 0.48f}, 0.48f},
        {Effect::FlipInB, 5, 1, {0, 0, 0, 0, 0}, {0.48f, 0.36f, 0.24f, 0.12f, 0}, 0.48f},
        {Effect::FlipInB, 5, 2, {0, 0, 0, 0, 0}, {0, 0.12f, 0.24f, 0.36f, 0.48f}, 0.48f},
        {Effect::FlipInB, 5, 3, {0, 0, 0, 0, 0}, {0.48f, 0.36f, 0.24f, 0.12f, 0}, 0.48f},
        // TextProRotateIn and TextProRotateOut: k I, each over O; the end with the last character.
        {Effect::RotateIn, 1, -1, {0}, {O}, 0.2f},
        {Effect::RotateIn, 2, -1, {0, 0.1f}, {O, O}, 0.3f},
        {Effect::RotateIn, 5, -1, {0, 0.1f, 0.2f, 0.3f, 0.4f}, {O, O, O, O, O}, 0.6f},
        {Effect::RotateOut, 1, -1, {0}, {O}, 0.2f},
        {Effect::RotateOut, 2, -1, {0, 0.1f}, {O, O}, 0.3f},
        {Effect::RotateOut, 5, -1, {0, 0.1f, 0.2f, 0.3f, 0.4f}, {O, O, O, O, O}, 0.6f},
        // TextProHitIn: k I, each over I; the end at n I.
        {Effect::HitIn, 1, -1, {0}, {I}, 0.1f},
        {Effect::HitIn, 2, -1, {0, 0.1f}, {I, I}, 0.2f},
        {Effect::HitIn, 5, -1, {0, 0.1f, 0.2f, 0.3f, 0.4f}, {I, I, I, I, I}, 0.5f},
        // TextProHitOut and TextProPopOut: I times the sum of d_j from k on, in an out-quad sequence.
        {Effect::HitOut, 1, -1, {0}, {O}, 0.2f},
        {Effect::HitOut, 2, -1, {0, 0}, {O, O}, 0.2f},
        {Effect::HitOut, 5, -1, {0.4f, 0.4f, 0.3f, 0.3f, 0.2f}, {O, O, O, O, O}, 0.6f},
        {Effect::PopOut, 1, -1, {0}, {O}, 0.2f},
        {Effect::PopOut, 2, -1, {0, 0}, {O, O}, 0.2f},
        {Effect::PopOut, 5, -1, {0.4f, 0.4f, 0.3f, 0.3f, 0.2f}, {O, O, O, O, O}, 0.6f},
        // TextProMoveFadeIn: fades from |p - m| I into each in-sine sequence; the end with the last.
        {Effect::MoveFadeIn, 1, -1, {0}, {O}, 0.2f},
        {Effect::MoveFadeIn, 2, -1, {0.05f, 0.05f}, {O, O}, 0.25f},
        {Effect::MoveFadeIn, 5, -1, {0.2f, 0.1f, 0, 0.1f, 0.2f}, {O, O, O, O, O}, 0.4f},
        // TextProMoveFadeOut: the outermost fade first; the end with the middle character.
        {Effect::MoveFadeOut, 1, -1, {0}, {O}, 0.2f},
        {Effect::MoveFadeOut, 2, -1, {0, 0}, {O, O}, 0.2f},
        {Effect::MoveFadeOut, 5, -1, {0, 0.1f, 0.2f, 0.1f, 0}, {O, O, O, O, O}, 0.4f},
    };
    return cases;
}

class TextEffectsTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The font is set before the label is created, so the layout doesn't depend on fonts
        // installed on the machine.
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        StepFrame();
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        GameObject& label = GameObject::CreateUI("Label", &canvas);
        // Wide enough for one line: the longest text here has eight characters of 0.6 * 20 = 12
        // px, 96 px together.
        label.GetRectTransform()->SetSizeDelta({400, 60});
        text = &label.AddComponent<engine::ui::Text>();
        text->SetFontSize(FontSize);
    }
    void TearDown() override {
        // The default font stays in place until the fixture's own teardown has run.
        HeadlessFixture::TearDown();
        engine::FontLibrary::Reset();
    }
    CharacterTransform At(int k) { return text->GetCharacterTransform(k); }

    engine::ui::Text* text = nullptr;
};

// Each character's first change and the moment it reaches its end, in real time after the call.
struct Observed {
    // Both lists hold -1 until the event is seen, so a character that never moves or never arrives
    // fails the lower bound of its check.
    std::vector<double> start;
    std::vector<double> end;
    // Stays at -1 if the callback never runs.
    double callback = -1.0;
    int callbacks = 0;
};

TEST_F(TextEffectsTest, EveryEffectStartsAndTimesEachCharacterAsItsRuleSays) {
    const double tolerance = 1e-4;
    for (const TimingCase& c : Cases()) {
        const std::string label =
            std::string(Name(c.effect)) + " n=" + std::to_string(c.n) + " dir=" + std::to_string(c.dir);
        text->SetText(std::string("abcde").substr(0, static_cast<size_t>(c.n)));
        ASSERT_EQ(text->CharacterCount(), c.n);
        Observed seen;
        seen.start.assign(static_cast<size_t>(c.n), -1.0);
        seen.end.assign(static_cast<size_t>(c.n), -1.0);
        double now = 0.0;
        // The callback may run inside this call, when now is still 0, or during a later step. As
        // now is advanced before StepFrame, it then records the time at the end of that frame.
        StartEffect(c.effect, *text, c.dir, [&] {
            seen.callback = now;
            ++seen.callbacks;
        });
        // Read after the effect has set its starting pose but before any frame, so that setting
        // the pose isn't taken for the first change.
        std::vector<float> initial;
        for (int k = 0; k < c.n; ++k)
            initial.push_back(Watched(c.effect, At(k)));
        const float final = FinalValue(c.effect);
        // Sixty frames are one second, well past the latest end in the table, 0.6 s.
        for (int frame = 0; frame < 60; ++frame) {
            now += Dt;
            StepFrame();
            for (int k = 0; k < c.n; ++k) {
                const float value = Watched(c.effect, At(k));
                const auto i = static_cast<size_t>(k);
                // Exact comparison is intended: a waiting character keeps its value bit for bit,
                // so any difference marks the start.
                if (seen.start[i] < 0 && value != initial[i])
                    seen.start[i] = now;
                // Also exact, so an effect that only comes close to its end value never counts as
                // finished.
                if (seen.end[i] < 0 && value == final)
                    seen.end[i] = now;
            }
        }
        EXPECT_EQ(seen.callbacks, 1) << label;
        // Centre and radius of half a frame make the window run from callbackAt to callbackAt +
        // Dt, plus the tolerance.
        EXPECT_NEAR(seen.callback, c.callbackAt + Dt / 2, Dt / 2 + tolerance) << label;
        for (int k = 0; k < c.n; ++k) {
            const auto i = static_cast<size_t>(k);
            // A character's own sequence: the whole effect's, or (slides) its move and its fade.
            double length = 0.0;
            // The easing applies to a whole sequence, so its length matters for the conversion. A
            // slide has one sequence per character, ending with that character's fade; the other
            // effects share one that lasts until the latest character ends.
            if (c.effect == Effect::MoveFadeIn || c.effect == Effect::MoveFadeOut) {
                length = c.starts[i] + c.durations[i];
            } else {
                for (size_t j = 0; j < c.starts.size(); ++j)
                    length = std::max(length, static_cast<double>(c.starts[j] + c.durations[j]));
            }
            const double start = RealTime(c.effect, c.starts[i], length);
            const double end = RealTime(c.effect, c.starts[i] + c.durations[i], length);
            // A start at 0.05 s falls on the end of frame 3, where progress is still 0. The change
            // then shows at frame 4, 0.0667 s, which is the upper edge of the window; the
            // tolerance absorbs rounding there.
            EXPECT_GT(seen.start[i], start - tolerance) << label << " character " << k;
            EXPECT_LE(seen.start[i], start + Dt + tolerance) << label << " character " << k;
            EXPECT_GE(seen.end[i], end - tolerance) << label << " character " << k;
            EXPECT_LE(seen.end[i], end + Dt + tolerance) << label << " character " << k;
        }
        // All cases share one label, so tweens left over from this one would write into the
        // characters of the next.
        engine::Tweens::KillAll();
    }
}

TEST_F(TextEffectsTest, EmptyTextsCallBackAtOnceAndReturnNoSequence) {
    // With rich text on, the tags of "<b></b>" are not characters, which makes a text that isn't
    // an empty string yet has nothing to animate.
    text->SetRichText(true);
    for (int e = 0; e <= static_cast<int>(Effect::MoveFadeOut); ++e) {
        const auto effect = static_cast<Effect>(e);
        for (const std::string empty : {"", "<b></b>"}) {
            text->SetText(empty);
            int calls = 0;
            engine::Sequence sequence = StartEffect(effect, *text, 0, [&] { ++calls; });
            // No frame has been stepped, so the callback must have run inside the call itself.
            EXPECT_EQ(calls, 1) << Name(effect) << " '" << empty << "'";
            EXPECT_FALSE(sequence.IsActive()) << Name(effect);
            // Nothing may be left running, not even a tween of zero length.
            EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << Name(effect);
        }
    }
}

TEST_F(TextEffectsTest, FlipsTurnAboutTheHorizontalAxisForDirectionsTwoAndThree) {
    const struct {
        int dir;
        Vector3 edgeOn;
    } cases[] = {{0, {0, 90, 0}}, {1, {0, 90, 0}}, {2, {90, 0, 0}}, {3, {90, 0, 0}}};
    text->SetText("ab");
    for (const auto& c : cases) {
        for (Effect effect : {Effect::FlipIn, Effect::FlipInB}) {
            // A dimmed label shows that a flip puts the text's alpha back to 1 as soon as it is
            // called.
            text->SetAlpha(0.3f);
            StartEffect(effect, *text, c.dir, nullptr);
            // Checked before any frame: each character is turned edge-on by the call itself, even
            // when its own flip comes later, as the first character's does for direction 1.
            EXPECT_EQ(At(0).rotation, c.edgeOn) << Name(effect) << " dir " << c.dir;
            EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
            // Both flips of two characters are over by then, after 0.2 and 0.3 s.
            StepSeconds(0.7);
            EXPECT_EQ(At(0).rotation, Vector3::Zero()) << Name(effect) << " dir " << c.dir;
            EXPECT_EQ(At(1).rotation, Vector3::Zero()) << Name(effect) << " dir " << c.dir;
        }
    }
}

TEST_F(TextEffectsTest, MoveFadeInStartsOutsideTheMiddleAndSlidesBack) {
    text->SetText("abcd");  // m = 2.5
    UIAnimation::TextProMoveFadeIn(*text, O, I);
    // 0.4 font sizes for each step from the middle: the first character is 1 - 2.5 = -1.5 steps
    // away, giving -0.6 font sizes or -12 px.
    const float expected[] = {-0.6f, -0.2f, 0.2f, 0.6f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(At(k).offset.x, expected[k] * FontSize, 1e-4f) << k;
        EXPECT_FLOAT_EQ(At(k).opacity, 0.0f);
    }
    // The outer characters wait 0.15 s and fade for 0.2 s, so everything is over after 0.35 s.
    StepSeconds(0.5);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(At(k).offset, Vector3::Zero()) << k;
        EXPECT_FLOAT_EQ(At(k).opacity, 1.0f);
    }
}

TEST_F(TextEffectsTest, OneCharacterNeitherSlidesNorWaits) {
    text->SetText("a");
    UIAnimation::TextProMoveFadeIn(*text, O, I);
    // A single character is itself the middle, at distance 0, which leaves it no offset and no
    // delay.
    EXPECT_EQ(At(0).offset, Vector3::Zero());
    StepSeconds(0.3);
    UIAnimation::TextProMoveFadeOut(*text, O, I);
    StepSeconds(0.3);
    EXPECT_EQ(At(0).offset, Vector3::Zero());
    EXPECT_FLOAT_EQ(At(0).opacity, 0.0f);
}

TEST_F(TextEffectsTest, HitOutSendsTheHalvesApartAndOneCharacterToTheRight) {
    const struct {
        const char* text;
        // The left part is n / 2 rounded down: none of one character, one of two, two of five. The
        // middle character of an odd text therefore flies to the right.
        std::vector<float> sides;  // x of the end offset in font sizes
    } cases[] = {{"a", {2}}, {"ab", {-2, 2}}, {"abcde", {-2, -2, 2, 2, 2}}};
    for (const auto& c : cases) {
        text->SetText(c.text);
        for (Effect effect : {Effect::HitOut, Effect::PopOut}) {
            StartEffect(effect, *text, 0, nullptr);
            // Longer than the 0.6 s that five characters take.
            StepSeconds(0.7);
            for (size_t k = 0; k < c.sides.size(); ++k) {
                const CharacterTransform state = At(static_cast<int>(k));
                EXPECT_FLOAT_EQ(state.offset.x, c.sides[k] * FontSize * R) << c.text << " " << k;
                EXPECT_FLOAT_EQ(state.offset.y, FontSize * R) << c.text << " " << k;
                EXPECT_FLOAT_EQ(state.scale, 3.0f);
                EXPECT_FLOAT_EQ(state.opacity, 0.0f);
                if (effect == Effect::PopOut) {
                    // PopOut adds a random turn, so only its range can be checked; HitOut must
                    // leave the characters upright.
                    EXPECT_GE(state.rotation.z, 1.0f);
                    EXPECT_LE(state.rotation.z, 358.0f);
                } else {
                    EXPECT_EQ(state.rotation, Vector3::Zero());
                }
            }
        }
    }
}

TEST_F(TextEffectsTest, HitInDropsEachCharacterFromTwoFontSizesAboveAtScaleThree) {
    text->SetText("ab");
    UIAnimation::TextProHitIn(*text, I);
    // Five frames are 0.083 s, short of the 0.1 s at which character 1 begins. Until then it is
    // hidden by opacity alone and keeps its normal place and size.
    StepFrames(5);  // character 1 waits untouched
    EXPECT_FLOAT_EQ(At(1).opacity, 0.0f);
    EXPECT_EQ(At(1).offset, Vector3::Zero());
    EXPECT_FLOAT_EQ(At(1).scale, 1.0f);
    StepFrames(2);  // 0.117 s: character 1 has just started its drop
    // One sixth of the drop has passed, so the bounds only ask that the character is still in the
    // upper half of its fall from 40 px; they don't fix the ease.
    EXPECT_GT(At(1).offset.y, 1.0f * FontSize);
    EXPECT_LE(At(1).offset.y, 2.0f * FontSize);
    EXPECT_GT(At(1).scale, 2.0f);
    // Character 0 had its turn from 0 to 0.1 s and has already landed.
    EXPECT_EQ(At(0).offset, Vector3::Zero());
    EXPECT_FLOAT_EQ(At(0).scale, 1.0f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(At(1).scale, 1.0f);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
}

TEST_F(TextEffectsTest, RotateInStartsEachCharacterAtARandomWholeAngleAndEndsUpright) {
    text->SetText("abcdefgh");
    UIAnimation::TextProRotateIn(*text, O, I);
    for (int k = 0; k < 8; ++k) {
        const float angle = At(k).rotation.z;
        // The angles are random, so the test checks their form and range, which leaves out 0: each
        // character visibly starts turned.
        EXPECT_EQ(angle, std::floor(angle));
        EXPECT_GE(angle, 1.0f);
        EXPECT_LE(angle, 358.0f);
        EXPECT_FLOAT_EQ(At(k).scale, 0.0f);
    }
    // The eighth character starts at 0.7 s and needs 0.2 s, so all are done by 0.9 s.
    StepSeconds(1.0);
    for (int k = 0; k < 8; ++k) {
        // The short way back: 0 or a whole turn.
        const float angle = At(k).rotation.z;
        // A start at 60 degrees goes down to 0, one at 300 goes up to 360; both look upright.
        EXPECT_TRUE(angle == 0.0f || angle == 360.0f) << angle;
        EXPECT_FLOAT_EQ(At(k).scale, 1.0f);
    }
}

TEST_F(TextEffectsTest, KillingTheLabelsTweensStopsTheEffectsWithoutCallbacks) {
    text->SetText("abc");
    int calls = 0;
    UIAnimation::TextProRotateOut(*text, O, I, [&] { ++calls; });
    // At 0.05 s the first character is shrinking and the others still wait, so the kill has to
    // stop running and pending parts alike.
    StepFrames(3);
    // The effects' tweens can be found by the text component as their target; the count shows that
    // there was something to stop.
    EXPECT_GT(engine::Tweens::Kill(text), 0);
    // Well beyond the 0.4 s at which three characters would have finished and called back.
    StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
