// The per-character text effects of UIAnimation.
#include <cstdlib>
#include <memory>
#include <utility>

#include "anim/UIAnimation.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Text.h"

using engine::CharacterTransform;
using engine::Ease;
using engine::ObjRef;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using engine::ui::Text;

namespace {

using Callback = UIAnimation::Callback;

// Characters of the laid-out text (spaces included, markup excluded); 0 for an empty text.
int CharacterCount(Text& text) {
    return text.GetText().empty() ? 0 : text.CharacterCount();
}

// True (after running the callback) when there is nothing to animate.
bool NothingToAnimate(int n, const Callback& callback) {
    if (n > 0)
        return false;
    // The callback runs before the calling effect returns, so a caller waiting for the end also
    // goes on when the label is empty.
    if (callback)
        callback();
    return true;
}

// Reads the whole transform, sets one field and writes the transform back, so tweens on other
// fields of the same character keep their values. T is deduced from both the field and the value,
// so the types must match exactly: 1.0f and not 1 for a float field.
template <typename T>
void SetCharacter(Text& text, int k, T CharacterTransform::*field, T value) {
    CharacterTransform state = text.GetCharacterTransform(k);
    state.*field = value;
    text.SetCharacterTransform(k, state);
}

template <typename T>
void SetEveryCharacter(Text& text, int n, T CharacterTransform::*field, T value) {
    for (int k = 0; k < n; ++k)
        SetCharacter(text, k, field, value);
}

// The whole label's opacity. Characters multiply the label's alpha, so the label itself is made
// opaque and the characters carry the opacity.
void SetLabelOpacity(Text& text, int n, float opacity) {
    text.SetAlpha(1.0f);
    SetEveryCharacter(text, n, &CharacterTransform::opacity, opacity);
}

// A tween of one field of character k from its value when the tween starts to `end`.
template <typename T>
Tween CharacterTo(const ObjRef<Text>& label, int k, T CharacterTransform::*field, T end, float duration) {
    // The lambdas hold the label by ObjRef and look it up at each call, because the tween can
    // outlive the caller's Text&. With the label gone, the read gives a zero value and the write
    // does nothing.
    return Tween::To(
        [label, k, field]() -> T {
            Text* text = label.Get();
            return text != nullptr ? text->GetCharacterTransform(k).*field : T{};
        },
        [label, k, field](T value) {
            if (Text* text = label.Get())
                SetCharacter(*text, k, field, value);
        },
        end, duration);
}

// A tween of one field of character k from `from` (set when the tween starts) to `to`.
template <typename T>
Tween CharacterFromTo(const ObjRef<Text>& label, int k, T CharacterTransform::*field, T from, T to,
                      float duration) {
    // Nothing is written before the tween starts, so a character keeps its earlier state while it
    // waits; TextProHitIn hides its characters by opacity for that time.
    return Tween::Value<T>(from, to, duration, [label, k, field](T value) {
        if (Text* text = label.Get())
            SetCharacter(*text, k, field, value);
    });
}

// The same angles reached the short way from `from`.
Vector3 ShortWay(Vector3 from, Vector3 to) {
    // The result may lie outside 0 to 360: from 200 to 0 the difference is 160, so the end is 360
    // and the character turns on by 160 degrees instead of back by 200. From 90 to 0 it is -90 and
    // the end stays 0.
    return {from.x + engine::Mathf::DeltaAngle(from.x, to.x),
            from.y + engine::Mathf::DeltaAngle(from.y, to.y),
            from.z + engine::Mathf::DeltaAngle(from.z, to.z)};
}

// A whole degree from 1 to 358 about the view axis.
Vector3 RandomTurn() {
    return {0.0f, 0.0f, static_cast<float>(engine::Random::Range(1, 359))};
}

// Sequences of an effect stop silently with the label and answer Tweens::Kill(&text).
Sequence NewSequence(Text& text) {
    // Effects that make one sequence per character give each the same target, so one Kill on the
    // label reaches all of them.
    Sequence sequence = Sequence::Create();
    sequence.SetTarget(&text, text.Lifetime());
    return sequence;
}

// Adds the test for an empty callback, so callers of the effects may pass none. It keeps no count
// of its calls.
Callback Once(Callback callback) {
    return [callback = std::move(callback)] {
        if (callback)
            callback();
    };
}

// The callback of an entrance that leaves every character shown: the label's n characters opaque first.
Callback ShownThen(ObjRef<Text> label, int n, Callback callback) {
    return [label, n, callback = std::move(callback)] {
        if (Text* t = label.Get())
            SetLabelOpacity(*t, n, 1.0f);
        if (callback)
            callback();
    };
}

// Start of character k of n in the staggered entrances: interval / 2 apart, from interval / 2 on.
float StaggeredStart(int n, int k, float interval, bool lastFirst) {
    // With n = 4 and interval = 0.2, characters 0 to 3 start at 0.1, 0.2, 0.3 and 0.4, or in the
    // reverse order with lastFirst. A tween of one whole interval therefore overlaps the next
    // character's by half.
    return static_cast<float>(lastFirst ? n - k : k + 1) * interval / 2.0f;
}

// The edge-on start of the flips.
Vector3 EdgeOn(int Dir) {
    // In TextProFlipIn, 0 turns about y from the first character, 1 about y from the last, 2 about
    // x from the first and 3 about x from the last. Any other value acts as 0.
    return Dir == 2 || Dir == 3 ? Vector3{90, 0, 0} : Vector3{0, 90, 0};
}

// Start of character k of n in the fly-outs: I times the sum of d_j for j >= k, with d_j = j in
// the first half and j - h in the second (h = n / 2).
float FlyOutStart(int n, int k, float interval) {
    // For n = 5, h is 2 and d is 0, 1, 0, 1, 2, so characters 0 to 4 start at 4, 4, 3, 3 and 2
    // intervals. The end of the text leaves first, and neighbours may leave together.
    const int h = n / 2;
    int sum = 0;
    for (int j = k; j < n; ++j)
        sum += j < h ? j : j - h;
    return static_cast<float>(sum) * interval;
}

// Shared by TextProHitOut and TextProPopOut, which differ only in `turn`. All tweens go into one
// sequence, so its completion follows the last of them, whatever the order of the starts.
void FlyOut(Text& text, float OutTimer, float Intervals, float OffsetRate, bool turn, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    const float fs = static_cast<float>(text.FontSize());
    const int h = n / 2;
    ObjRef<Text> label(text);
    Sequence sequence = NewSequence(text);
    for (int k = 0; k < n; ++k) {
        const float start = FlyOutStart(n, k, Intervals);
        const float side = k < h ? -2.0f : 2.0f;
        // A font size of 40 and a rate of 1 send the first half to (-80, 40) and the second to
        // (80, 40), so the text parts in the middle as it rises.
        const Vector3 offset{side * fs * OffsetRate, fs * OffsetRate, 0.0f};
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::offset, offset, OutTimer));
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::opacity, 0.0f, OutTimer));
        sequence.Insert(
            start, CharacterTo(label, k, &CharacterTransform::scale, 3.0f, OutTimer).SetEase(Ease::OutQuad));
        // The random angle is the end value as it is, without ShortWay, so a character can turn
        // nearly full circle on its way out.
        if (turn)
            sequence.Insert(start,
                            CharacterTo(label, k, &CharacterTransform::rotation, RandomTurn(), OutTimer));
    }
    sequence.SetEase(Ease::OutQuad).OnComplete(Once(std::move(callback)));
}

// m = (n + 1) / 2, the middle position counting from 1; p = k + 1.
float Middle(int n) {
    return static_cast<float>(n + 1) / 2.0f;
}
// Moves a character away from the middle in proportion to its distance. With n = 5 and fs = 40 the
// offsets are about -26.7, -13.3, 0, 13.3 and 26.7; (p - m) / m stays below 1, so no character
// moves a full font size.
Vector3 OutwardOffset(int n, int k, float fs) {
    const float m = Middle(n);
    return {(static_cast<float>(k + 1) - m) * fs / m, 0.0f, 0.0f};
}

}  // namespace

engine::Sequence UIAnimation::TextProIn(Text& text, float interval, int direction, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return {};
    text.ResetCharacterTransforms();
    SetEveryCharacter(text, n, &CharacterTransform::scale, 0.0f);
    // One timeline for the whole line: each step sets only the characters that are growing and those
    // that finished since the last step (about two at a time), so a frame costs the same and allocates
    // nothing, however long the line.
    struct Reveal {
        ObjRef<Text> label;
        int n = 0;
        float interval = 0.0f;
        bool lastFirst = false;
        int done = 0;  // characters at full size, in reveal order
    };
    // Held by a shared pointer, so copies of the lambda advance one and the same `done`.
    auto reveal = std::make_shared<Reveal>(Reveal{ObjRef<Text>(text), n, interval, direction == 1});
    // The last character starts at n / 2 intervals and needs one more to grow: n = 10 at 0.1 gives
    // 0.5 + 0.1 = 0.6. Value and duration are the same number, so t is the time elapsed in
    // seconds.
    const float total = (static_cast<float>(n) / 2.0f + 1.0f) * interval;
    Tween timeline = Tween::Value<float>(0.0f, total, total, [reveal](float t) {
        Text* label = reveal->label.Get();
        if (label == nullptr)
            return;
        for (int order = reveal->done; order < reveal->n; ++order) {
            const int k = reveal->lastFirst ? reveal->n - 1 - order : order;
            const float start = StaggeredStart(reveal->n, k, reveal->interval, reveal->lastFirst);
            // Start times grow with `order` in both directions, so the first character that has
            // not begun ends the step.
            if (t < start)
                break;
            const float progress = reveal->interval > 0.0f ? (t - start) / reveal->interval : 1.0f;
            if (progress >= 1.0f) {
                SetCharacter(*label, k, &CharacterTransform::scale, 1.0f);
                // Starts are evenly spaced, so characters finish in reveal order and `done` moves
                // on without gaps, past several of them after a long frame. The next step begins
                // behind them.
                if (order == reveal->done)
                    ++reveal->done;
                continue;
            }
            SetCharacter(*label, k, &CharacterTransform::scale,
                         engine::Easing::Evaluate(Ease::OutQuad, progress));
        }
    });
    // The timeline must run evenly for t to be elapsed time; each character gets its own easing
    // above.
    timeline.SetEase(Ease::Linear);
    Sequence sequence = NewSequence(text);
    sequence.Insert(0.0f, timeline);
    sequence.OnComplete(Once(std::move(callback)));
    return sequence;
}

engine::Sequence UIAnimation::TextProFadeIn(Text& text, float Intervals, int Dir, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return {};
    text.ResetCharacterTransforms();
    SetLabelOpacity(text, n, 0.0f);
    ObjRef<Text> label(text);
    Sequence sequence = NewSequence(text);
    for (int k = 0; k < n; ++k)
        sequence.Insert(StaggeredStart(n, k, Intervals, Dir == 1),
                        CharacterTo(label, k, &CharacterTransform::opacity, 1.0f, Intervals));
    sequence.OnComplete(Once(std::move(callback)));
    return sequence;
}

engine::Sequence UIAnimation::TextProFlipIn(Text& text, float Intervals, int Dir, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return {};
    text.ResetCharacterTransforms();
    SetLabelOpacity(text, n, 1.0f);
    const Vector3 edgeOn = EdgeOn(Dir);
    // The turn is set before the tweens exist, because CharacterTo takes its start value from the
    // character. Edge-on characters are opaque yet show nothing until they turn.
    SetEveryCharacter(text, n, &CharacterTransform::rotation, edgeOn);
    ObjRef<Text> label(text);
    Sequence sequence = NewSequence(text);
    for (int k = 0; k < n; ++k)
        sequence.Insert(StaggeredStart(n, k, Intervals, Dir == 1 || Dir == 3),
                        CharacterTo(label, k, &CharacterTransform::rotation,
                                    ShortWay(edgeOn, Vector3::Zero()), Intervals));
    sequence.OnComplete(Once(std::move(callback)));
    return sequence;
}

// All characters start at once and differ in how long they take, so they settle one after another.
engine::Sequence UIAnimation::TextProFlipInB(Text& text, float Timer, int Dir, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return {};
    text.ResetCharacterTransforms();
    SetLabelOpacity(text, n, 1.0f);
    const Vector3 edgeOn = EdgeOn(Dir);
    SetEveryCharacter(text, n, &CharacterTransform::rotation, edgeOn);
    ObjRef<Text> label(text);
    Sequence sequence = NewSequence(text);
    const bool firstSlowest = Dir == 1 || Dir == 3;
    for (int k = 0; k < n; ++k) {
        // Durations grow in equal steps from 0: Timer = 1 and n = 4 give 0, 0.25, 0.5 and 0.75, so
        // the whole effect lasts Timer * (n - 1) / n.
        const int share = firstSlowest ? n - 1 - k : k;
        const float duration = Timer * static_cast<float>(share) / static_cast<float>(n);
        sequence.Insert(0.0f, CharacterTo(label, k, &CharacterTransform::rotation,
                                          ShortWay(edgeOn, Vector3::Zero()), duration));
    }
    sequence.OnComplete(Once(std::move(callback)));
    return sequence;
}

void UIAnimation::TextProRotateIn(Text& text, float OutTimer, float Intervals, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    ObjRef<Text> label(text);
    for (int k = 0; k < n; ++k) {
        const Vector3 turn = RandomTurn();
        SetCharacter(text, k, &CharacterTransform::rotation, turn);
        SetCharacter(text, k, &CharacterTransform::scale, 0.0f);
        const float start = static_cast<float>(k) * Intervals;
        Sequence sequence = NewSequence(text);
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::scale, 1.0f, OutTimer));
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::rotation,
                                           ShortWay(turn, Vector3::Zero()), OutTimer));
        // With Intervals not negative the last character starts latest, and all take OutTimer, so
        // its end is the end of the effect. This is also the one pass that moves from `callback`.
        if (k == n - 1) {
            sequence.OnComplete(ShownThen(label, n, std::move(callback)));
        }
    }
}

// Shrinks the characters from the first to the last. They stay at scale 0 afterwards, until
// something resets their transforms.
void UIAnimation::TextProRotateOut(Text& text, float OutTimer, float Intervals, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    ObjRef<Text> label(text);
    for (int k = 0; k < n; ++k) {
        const float start = static_cast<float>(k) * Intervals;
        Sequence sequence = NewSequence(text);
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::scale, 0.0f, OutTimer));
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::rotation, RandomTurn(), OutTimer));
        if (k == n - 1)
            sequence.OnComplete(Once(std::move(callback)));
    }
}

void UIAnimation::TextProHitIn(Text& text, float Intervals, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    SetLabelOpacity(text, n, 0.0f);
    const Vector3 above{0.0f, 2.0f * static_cast<float>(text.FontSize()), 0.0f};
    ObjRef<Text> label(text);
    Sequence sequence = NewSequence(text);
    for (int k = 0; k < n; ++k) {
        const float start = static_cast<float>(k) * Intervals;
        sequence.Insert(
            start, CharacterFromTo(label, k, &CharacterTransform::offset, above, Vector3::Zero(), Intervals)
                       .SetEase(Ease::OutBounce));
        sequence.Insert(start, CharacterFromTo(label, k, &CharacterTransform::scale, 3.0f, 1.0f, Intervals)
                                   .SetEase(Ease::OutBounce));
        // Takes no bounce ease, under which the opacity would dip several times before it settled.
        sequence.Insert(start, CharacterTo(label, k, &CharacterTransform::opacity, 1.0f, Intervals));
    }
    sequence.OnComplete(ShownThen(label, n, std::move(callback)));
}

void UIAnimation::TextProHitOut(Text& text, float OutTimer, float Intervals, float OffsetRate,
                                Callback callback) {
    FlyOut(text, OutTimer, Intervals, OffsetRate, false, std::move(callback));
}

void UIAnimation::TextProPopOut(Text& text, float OutTimer, float Intervals, float OffsetRate,
                                Callback callback) {
    FlyOut(text, OutTimer, Intervals, OffsetRate, true, std::move(callback));
}

void UIAnimation::TextProMoveFadeIn(Text& text, float OutTimer, float Intervals, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    SetLabelOpacity(text, n, 0.0f);
    const float fs = static_cast<float>(text.FontSize());
    const float m = Middle(n);
    ObjRef<Text> label(text);
    for (int k = 0; k < n; ++k) {
        const float p = static_cast<float>(k + 1);
        // m is a multiple of a half and exact as a float, so the comparison holds. The middle
        // character of an odd count has a zero offset and keeps its reset state.
        if (p != m)
            SetCharacter(text, k, &CharacterTransform::offset, OutwardOffset(n, k, fs));
        Sequence sequence = NewSequence(text);
        sequence.Insert(0.0f, CharacterTo(label, k, &CharacterTransform::offset, Vector3::Zero(), OutTimer));
        // The fade runs from the middle outwards: n = 5 gives waits of 2, 1, 0, 1 and 2 intervals.
        // No character waits longer than the last, so its sequence can carry the callback.
        sequence.Insert(std::abs(p - m) * Intervals,
                        CharacterTo(label, k, &CharacterTransform::opacity, 1.0f, OutTimer));
        sequence.SetEase(Ease::InSine);
        if (k == n - 1) {
            sequence.OnComplete(ShownThen(label, n, std::move(callback)));
        }
    }
}

void UIAnimation::TextProMoveFadeOut(Text& text, float OutTimer, float Intervals, Callback callback) {
    const int n = CharacterCount(text);
    if (NothingToAnimate(n, callback))
        return;
    text.ResetCharacterTransforms();
    const float fs = static_cast<float>(text.FontSize());
    const float m = Middle(n);
    // The middle character: p = m for an odd count, k = n / 2 for an even one.
    const int middle = n % 2 == 1 ? (n - 1) / 2 : n / 2;
    ObjRef<Text> label(text);
    for (int k = 0; k < n; ++k) {
        const float p = static_cast<float>(k + 1);
        // The fade runs from both ends inwards: the waits are 0, 1, 2, 1 and 0 intervals for n =
        // 5, and 0, 1, 1 and 0 for n = 4.
        const float fadeStart = (p < m ? p - 1.0f : static_cast<float>(n) - p) * Intervals;
        Sequence sequence = NewSequence(text);
        sequence.Insert(
            0.0f, CharacterTo(label, k, &CharacterTransform::offset, OutwardOffset(n, k, fs), OutTimer));
        sequence.Insert(fadeStart, CharacterTo(label, k, &CharacterTransform::opacity, 0.0f, OutTimer));
        sequence.SetEase(Ease::InSine);
        // The middle character fades last, or level with its neighbour for an even count, so its
        // end is the end of the effect.
        if (k == middle)
            sequence.OnComplete(Once(std::move(callback)));
    }
}
