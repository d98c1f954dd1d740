/*
 * Runs the look of a word note: its label or dot, the closing tip circle, the hold ring and
 * needle, and the fades at its end. Awake records the original scales and colours, RestNote takes
 * the word from a chart row, and RestNoteSet brings the remaining parts back to their start and
 * launches the tweens. While the note is live, NoteUpdate and HoldLineUpdate derive circle and
 * ring from the time, and StepLooks writes the tween values to the parts. DelNote_action starts
 * the closing looks and schedules the deactivation. Since a note object is used again, whatever
 * one run changes has to be reset for the next.
 */
#include "rhythm/Note_Word2.h"

#include <algorithm>
#include <utility>

#include "core/settings/MGSetting.h"
#include "core/util/Utf8Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "rhythm/FilledSpriteRenderer.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"

namespace {

// Longer than the word, dot and ring fades below, which take 0.2 seconds at most, so these finish
// before the note is switched off.
constexpr float EndWait = 1.0f;

// A single space counts as no word, the same as an empty string.
bool ShowsWord(const std::string& word) {
    return !word.empty() && word != " ";
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

void SetActive(engine::Transform* transform, bool active) {
    if (transform != nullptr)
        transform->GetGameObject().SetActive(active);
}

}  // namespace

// Styles 6 to 12 give white; a number without a rule of its own gives black.
engine::Color Note_Word2::HitColorOf(int fxStyle) {
    switch (fxStyle) {
        case 1:
            return {1.0f, 1.0f, 0.6f, 1.0f};
        case 2:
        case 5:
            return {1.0f, 1.0f, 0.35f, 1.0f};
        case 3:
            return {1.0f, 0.9f, 0.3f, 1.0f};
        default:
            if (fxStyle >= 6 && fxStyle <= 12)
                return engine::Color::White();
            return engine::Color::Black();
    }
}

// Length counts UTF-16 units, so a character outside the basic plane counts as two. The background
// flag matters just for the shortest words.
int Note_Word2::FontSizeOf(const std::string& word, bool background) {
    const size_t length = Utf8Text::Utf16Length(word);
    if (length <= 2)
        return background ? 100 : 85;
    if (length == 3) {
        // Kana and the CJK blocks below the unified ideographs ("^[\u0800-\u4e00]+$").
        bool inRange = true;
        // One character outside the range ends the loop. Three kana give 65, while three Latin
        // letters fall below 0x0800 and give 70.
        for (size_t at = 0; at < word.size() && inRange;) {
            const char32_t code = Utf8Text::Next(word, at);
            inRange = code >= 0x0800 && code <= 0x4E00;
        }
        return inRange ? 65 : 70;
    }
    if (length == 4)
        return 60;
    return 55;
}

// checkTime is negative before the hit moment, so the scale shrinks towards 1. With noteTime 2, a
// checkTime of -2 gives 5, -1 gives 3 and 0 gives 1. A noteTime that is not positive returns the
// widest scale and avoids the division.
float Note_Word2::CircleScale(float checkTime, float noteTime) {
    if (!(noteTime > 0.0f))
        return 5.0f;
    return std::clamp(1.0f - 4.0f * checkTime / noteTime, 1.0f, 5.0f);
}

// The scales are recorded before any tween has touched them; later resets and the hold pulse start
// from these values.
void Note_Word2::Awake() {
    if (TipCircle != nullptr)
        TipCircleOrgScale = TipCircle->LocalScale();
    NoteOrgScale = GetTransform().LocalScale();
    if (WordText != nullptr) {
        WordOrgColor = WordText->GetColor();
        WordOrgScale = WordText->GetTransform().LocalScale();
        WordText->GetGameObject().SetActive(false);
    }
    // Looked up once here, so a style chosen later does not reach a note that is already awake.
    WordHitColor = HitColorOf(MGSetting::FXStyle);
    // Once this is true, NotePoint is known to be set; RestNote and DelNote_action use the pointer
    // on that basis without testing it.
    UseNotePoint = NotePoint != nullptr && MyNoteType == NoteType::BigNote;
    if (NotePoint != nullptr) {
        NotePoint->SetColor(engine::Color::White());
        NotePoint->GetGameObject().SetActive(UseNotePoint);
    }
    HoldLookNote::Awake();
}

void Note_Word2::NoteInitSet() {
    SpeedVaule = 1.0f;
    NoteTime = MGSysteam::NoteDelayTime(MoveType::WordNote);
    NoteDelayTime = NoteTime;
}

void Note_Word2::RestNote(const GameNoteData& row) {
    // A fade still running from the previous use would go on lowering the alpha of the new word or
    // dot.
    wordAlpha_.Kill();
    pointAlpha_.Kill();
    if (ShowsWord(row.word)) {
        if (WordText != nullptr) {
            WordText->SetColor(WordOrgColor);
            WordText->GetTransform().SetLocalScale(WordOrgScale);
            WordText->GetGameObject().SetActive(true);
            WordText->SetText(row.word);
            WordText->SetFontSize(FontSizeOf(row.word));
            if (WordAnimator != nullptr)
                WordAnimator->Play("TextDef");
            WordText->SetColor(engine::Color::White());
        }
        // isWord tells DelNote_action whether the word or the dot has to fade out.
        isWord = true;
        if (UseNotePoint)
            NotePoint->GetGameObject().SetActive(false);
    } else {
        if (WordText != nullptr) {
            WordText->GetGameObject().SetActive(false);
            WordText->SetText(row.word);
        }
        isWord = false;
        if (UseNotePoint) {
            NotePoint->SetColor(engine::Color::White());
            NotePoint->GetGameObject().SetActive(true);
        }
    }
    NoteComponent::RestNote(row);
}

void Note_Word2::RestNoteSet() {
    // Has to come first: the turn, the circle's fade and the circle's scale below all use the
    // times set here.
    NoteInitSet();
    holdPulse_.Kill();
    ringAlpha_.Kill();
    // A pulse stopped midway leaves the root at up to 1.2 times its size.
    GetTransform().SetLocalScale(NoteOrgScale);
    if (MyNoteType == NoteType::HoldNote) {
        SetActive(HoldBar, false);
        SetActive(HoldBar2, false);
        // HoldNoteAction does nothing while this flag is set, so without the reset the next hold
        // would show no needle, halo or pulse.
        isHoldAction = false;
        isHoldOn = 0;
        for (engine::ParticleSystem* particles : HoldParticle)
            particles->Stop();
        HoldTimer = 0.0f;
        if (HoldTip != nullptr) {
            HoldTip->SetColor(engine::Color::White());
            HoldTip->SetFillAmount(1.0f);
            if (HoldTipSprite.size() >= 2)
                HoldTip->SetSprite(HoldTipSprite[isLinke ? 1 : 0]);
            HoldTip->GetGameObject().SetActive(true);
        }
    }
    if (MyNoteType == NoteType::ArrowNote && Arrow != nullptr) {
        ArrowReset();
        // Half a second up and half a second back, repeated until the tween is stopped or started
        // again.
        arrowBob_.Start(ArrowOrgPos.y, ArrowOrgPos.y + 0.5f, 0.5f, engine::Ease::InOutSine, true);
    }
    NoteSpriteShow();
    if (NoteSprite != nullptr) {
        NoteSprite->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
        // The quarter turn lasts longer than the approach, so the picture is still turning at the
        // hit moment. With NoteTime 2 it takes 3.5 seconds and has reached about 51 degrees after
        // 2 seconds; a drag note takes 3 and has reached 60.
        const float extra = MyNoteType == NoteType::DragNote ? 1.0f : 1.5f;
        pictureTurn_.Start(engine::Vector3::Zero(), {0.0f, 0.0f, -90.0f}, NoteTime + extra,
                           engine::Ease::Linear);
    }
    if (TipCircleSpriteRenderer != nullptr) {
        TipCircleSpriteRenderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        TipCircleSpriteRenderer->GetGameObject().SetActive(true);
        circleAlpha_.Start(0.0f, 1.0f, NoteDelayTime, engine::Ease::Linear);
    }
    // Sets the wide starting size at once, so the circle does not appear at the size left by the
    // last use.
    if (TipCircle != nullptr)
        TipCircle->SetLocalScale(TipCircleOrgScale * CircleScale(CheckTime(), NoteTime));
}

void Note_Word2::NoteUpdate() {
    if (MyStatus != Status::Normal && MyStatus != Status::DelayDeath)
        return;
    if (TipCircle != nullptr) {
        const float checkTime = CheckTime();
        // Before the hit moment the circle closes in; from then on it is hidden, and the
        // ActiveSelf test limits that to one call.
        if (checkTime < 0.0f) {
            TipCircle->SetLocalScale(TipCircleOrgScale * CircleScale(checkTime, NoteTime));
        } else if (TipCircle->GetGameObject().ActiveSelf()) {
            TipCircle->GetGameObject().SetActive(false);
        }
    }
    BasisNote::NoteUpdate();
}

void Note_Word2::HoldLineUpdate() {
    BasisNote::HoldLineUpdate();
    // Guards the division below; a note without a hold length leaves ring and needle alone.
    if (!(HoldLength > 0.0f))
        return;
    // The share of the hold still to go. With HoldLength 2 and HoldTimer 0.5 it is 0.75: the ring
    // is three quarters full and the needle stands at 270 degrees. Clamping keeps it at 0 when the
    // timer runs past the end.
    const float fill = std::clamp(HoldLength - HoldTimer, 0.0f, HoldLength) / HoldLength;
    if (HoldTip != nullptr)
        HoldTip->SetFillAmount(fill);
    if (HoldBar != nullptr)
        HoldBar->SetLocalEulerAngles({0.0f, 0.0f, fill * 360.0f});
}

void Note_Word2::HoldNoteAction() {
    if (isHoldAction)
        return;
    BasisNote::HoldNoteAction();
    SetActive(HoldBar, true);
    SetActive(HoldBar2, true);
    holdPulse_.Start(NoteOrgScale, NoteOrgScale * 1.2f, 0.1f, engine::Ease::InOutSine, true);
    // NoteTween::Start clears the paused flag, so a pulse started during a pause would run on
    // unless it is paused again here.
    if (looksPaused_)
        holdPulse_.Pause();
}

void Note_Word2::SetHoldLook(engine::Color color) {
    if (HoldTip != nullptr)
        HoldTip->SetColor(color);
    if (NoteSprite != nullptr)
        NoteSprite->SetColor(color);
}

void Note_Word2::NoteZoomOut() {
    NoteComponent::NoteZoomOut();
}

void Note_Word2::DelNote(int FXID) {
    if (FXID < -1) {
        circleAlpha_.Kill();
        holdPulse_.Kill();
    }
    NoteComponent::DelNote(FXID);
    if (OnEndEvent) {
        // The handler is moved to a local and the member cleared before the call. It can therefore
        // set a new handler, or end the note again, without the old one running twice or the new
        // one being wiped.
        NoteEndEvent ended = std::move(OnEndEvent);
        OnEndEvent = nullptr;
        ended();
    }
}

void Note_Word2::SetWordAlpha(float alpha) {
    if (WordText != nullptr)
        WordText->SetColor(WordText->GetColor().WithAlpha(alpha));
}

// An FXID of 1 or more plays the hit look, with the hit colour and "TextHit"; 0 and below plays
// the quieter "TextOut".
void Note_Word2::DelNote_action(int FXID) {
    circleAlpha_.Kill();
    if (TipCircle != nullptr)
        TipCircle->GetGameObject().SetActive(false);
    if (isWord && WordText != nullptr) {
        if (FXID >= 1) {
            WordText->SetColor(WordHitColor);
            if (WordAnimator != nullptr)
                WordAnimator->Play("TextHit");
        } else if (WordAnimator != nullptr) {
            WordAnimator->Play("TextOut");
        }
        // Reads the alpha after the hit colour has been set, so the fade starts from the colour
        // now on screen. It lasts as long as the "TextHit" and "TextOut" states of a word label.
        wordAlpha_.Start(WordText->GetColor().a, 0.0f, 0.2f, engine::Ease::OutQuad);
    } else if (UseNotePoint) {
        pointAlpha_.Start(NotePoint->GetColor().a, 0.0f, 0.2f, engine::Ease::OutQuad);
    }
    switch (MyNoteType) {
        case NoteType::ArrowNote:
            NoteFadeOut();
            if (FXID >= 1) {
                if (MGSetting::HitParticleFXShow)
                    ArrowHitFlight(engine::Color::White().WithAlpha(0.0f), 2.4f, 0.3f);
                else
                    ArrowHitFlight(engine::Color::White().WithAlpha(0.0f), 2.5f, 0.4f);
            } else if (MGSetting::HitParticleFXShow && Arrow != nullptr) {
                Arrow->SetActive(false);
                // The arrow vanishes at once here, without the flight of a hit.
                arrowShowIn_ = EndWait;
            }
            break;
        case NoteType::HoldNote:
            SetActive(HoldBar, false);
            SetActive(HoldBar2, false);
            for (engine::ParticleSystem* particles : HoldParticle)
                particles->Stop();
            // The pulse must stop before the scale is restored, or the next StepLooks would write
            // a pulse value over it.
            holdPulse_.Kill();
            GetTransform().SetLocalScale(NoteOrgScale);
            if (FXID >= 1)
                NoteZoomOut();
            else
                NoteFadeOut();
            if (HoldTip != nullptr)
                ringAlpha_.Start(HoldTip->GetColor().a, 0.0f, 0.15f, engine::Ease::OutQuad);
            break;
        default:
            NoteFadeOut();
            break;
    }
    DeactivateAfter(EndWait);
}

void Note_Word2::NotePause() {
    NoteComponent::NotePause();
    // An idle tween is not marked as paused, since NoteTween::Pause copies the running flag.
    holdPulse_.Pause();
    circleAlpha_.Pause();
}

void Note_Word2::NoteResume() {
    NoteComponent::NoteResume();
    holdPulse_.Resume();
    circleAlpha_.Resume();
}

void Note_Word2::StepLooks(float seconds) {
    float alpha = 0.0f;
    if (circleAlpha_.Step(seconds, alpha) && TipCircleSpriteRenderer != nullptr)
        TipCircleSpriteRenderer->SetColor(TipCircleSpriteRenderer->GetColor().WithAlpha(alpha));
    engine::Vector3 scale;
    if (holdPulse_.Step(seconds, scale))
        GetTransform().SetLocalScale(scale);
    if (wordAlpha_.Step(seconds, alpha))
        SetWordAlpha(alpha);
    if (pointAlpha_.Step(seconds, alpha) && NotePoint != nullptr)
        NotePoint->SetColor(NotePoint->GetColor().WithAlpha(alpha));
    if (ringAlpha_.Step(seconds, alpha) && HoldTip != nullptr)
        HoldTip->SetColor(HoldTip->GetColor().WithAlpha(alpha));
    NoteComponent::StepLooks(seconds);
}
