/*
 * Collects the sprite renderers under a cloud root and animates their colours through two
 * sequences, one for the fade that opens an area and one for the tap pulse. Awake gathers the
 * pieces and the design rates that SetData compares and divides by, so it has to run first. Both
 * animations set the pieces to opaque white, move them in parallel and hand the caller's callback
 * to the sequence's completion. The sequences are bound to the current session, and OnSessionEnd
 * kills them, so a pooled cloud takes no running animation into its next use.
 */
#include "island/map/areas/MapObject_Cloud.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

// The tween calls its getter and setter long after this function returns, so they hold an ObjRef
// and not the reference: once the piece is gone, reads give white and writes are dropped.
engine::Tween ColorTo(engine::SpriteRenderer& piece, engine::Color to, float seconds) {
    engine::ObjRef<engine::SpriteRenderer> target = &piece;
    return engine::Tween::To([target] { return target ? target->GetColor() : engine::Color::White(); },
                             [target](engine::Color c) {
                                 if (target)
                                     target->SetColor(c);
                             },
                             to, seconds)
        .SetTarget(piece.Lifetime());
}

}  // namespace

void MapObject_Cloud::Awake() {
    if (SpriteRendererRange) {
        const engine::Vector2 extent = SpriteRendererRange->Size();
        // A range sprite of 10 by 15 gives design rates of 2 and 3; without one both stay at 1.
        DefaultWidthRate = extent.x / 5.0f;
        DefaultHeightRate = extent.y / 5.0f;
    }
    SpriteRendererClouds.clear();
    engine::GameObject& root = GetGameObject();
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (auto* piece = root.GetChild(i)->GetComponent<engine::SpriteRenderer>())
            SpriteRendererClouds.emplace_back(piece);
    }
}

// With design rates 2 and 3, rates of 4 and 3.5 differ by 2 and 0.5, so the height decides and the
// scale is 3.5 / 3, about 1.17. A design rate of zero gives 1 instead of a division by zero.
float MapObject_Cloud::ScaleFor(float widthRate, float heightRate, float defaultWidthRate,
                                float defaultHeightRate) {
    const float dw = std::fabs(widthRate - defaultWidthRate);
    const float dh = std::fabs(heightRate - defaultHeightRate);
    if (dw > dh)
        return defaultHeightRate != 0.0f ? heightRate / defaultHeightRate : 1.0f;
    return defaultWidthRate != 0.0f ? widthRate / defaultWidthRate : 1.0f;
}

void MapObject_Cloud::SetData(float x, float y, float z, float widthRate, float heightRate) {
    BeginSession();
    // A reused cloud may still be transparent from Unlocking or tinted by a pulse stopped midway.
    for (const auto& piece : SpriteRendererClouds) {
        if (piece)
            piece->SetColor(engine::Color::White());
    }
    engine::Transform& root = GetTransform();
    root.SetPosition({x, y, z});
    const float scale = ScaleFor(widthRate, heightRate, DefaultWidthRate, DefaultHeightRate);
    root.SetLocalScale({scale, scale, 1.0f});
}

void MapObject_Cloud::ShowLock(bool isLock) {
    GetGameObject().SetActive(isLock);
}

void MapObject_Cloud::Unlocking(std::function<void()> unlockCallBack) {
    // Pulse and fade write the same colours, so the pulse has to stop before the fade starts.
    SequenceTips.Kill(false);
    SequenceUnlock.Kill(false);
    SequenceUnlock = engine::Sequence::Create();
    bool first = true;
    for (const auto& piece : SpriteRendererClouds) {
        if (!piece)
            continue;
        piece->SetColor(engine::Color::White());
        engine::Color clear = engine::Color::White();
        clear.a = 0.0f;
        engine::Tween fade = ColorTo(*piece, clear, FadeSeconds);
        // The first piece opens the step and the others join it, so the fade lasts FadeSeconds
        // however many pieces there are.
        if (first)
            SequenceUnlock.Append(fade);
        else
            SequenceUnlock.Join(fade);
        first = false;
    }
    // With no live piece an empty interval takes the fade's place, so the callback still comes
    // after the same second.
    if (first)
        SequenceUnlock.AppendInterval(FadeSeconds);
    SequenceUnlock.SetTarget(this, Session()).OnComplete([callback = std::move(unlockCallBack)] {
        if (callback)
            callback();
    });
}

void MapObject_Cloud::DoTips(std::function<void()> tipsCallBack) {
    SequenceTips.Kill(false);
    SequenceTips = engine::Sequence::Create();
    bool first = true;
    for (const auto& piece : SpriteRendererClouds) {
        if (!piece)
            continue;
        piece->SetColor(engine::Color::White());
        // Two Yoyo loops of 0.5 seconds go to TipsColor and back, so the pulse ends on white after
        // one second.
        engine::Tween pulse =
            ColorTo(*piece, TipsColor, TipsSeconds).SetLoops(TipsLoops, engine::LoopType::Yoyo);
        if (first)
            SequenceTips.Append(pulse);
        else
            SequenceTips.Join(pulse);
        first = false;
    }
    if (first)
        SequenceTips.AppendInterval(TipsSeconds * TipsLoops);
    SequenceTips.SetTarget(this, Session()).OnComplete([callback = std::move(tipsCallBack)] {
        if (callback)
            callback();
    });
}

void MapObject_Cloud::OnSessionEnd() {
    SequenceTips.Kill(false);
    SequenceUnlock.Kill(false);
}
