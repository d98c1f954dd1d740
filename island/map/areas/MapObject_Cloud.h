#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "island/map/MapObject.h"

// The fog over one area: cloud pieces (the sprite renderers of the root's direct children) over a
// template extent (SpriteRendererRange), scaled to the area by the side closer to the template's design so
// the template keeps its proportions, shown or hidden with the area, faded out when the area opens and
// pulsed when a ready, exploring or finished area is tapped outside its bubble. 21 pooled templates
// "MapObject_Cloud_<ratio>_<1..3>" of group MapObject, one set of three per ratio bucket.
class MapObject_Cloud : public MapObject {
public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float TipsSeconds = 0.5f;
    static constexpr int TipsLoops = 2;
    static constexpr engine::Color TipsColor{0.8f, 0.8f, 0.8f, 150.0f / 255.0f};

    engine::ObjRef<engine::SpriteRenderer> SpriteRendererRange;
    std::vector<engine::ObjRef<engine::SpriteRenderer>> SpriteRendererClouds;
    engine::Sequence SequenceUnlock;
    engine::Sequence SequenceTips;
    float DefaultWidthRate = 1.0f;
    float DefaultHeightRate = 1.0f;

    // Pieces opaque white, the root at (x, y, z), scaled by the closer side.
    void SetData(float x, float y, float z, float widthRate, float heightRate);
    void ShowLock(bool isLock);
    // Stops a pulse and a fade (without their callbacks), then fades every piece out over a second.
    void Unlocking(std::function<void()> unlockCallBack);
    // Stops a pulse (without its callback), then pulses every piece once there and back.
    void DoTips(std::function<void()> tipsCallBack);

    // The scale SetData gives for the rates (the side whose rate is closer to the design; width on a tie).
    static float ScaleFor(float widthRate, float heightRate, float defaultWidthRate, float defaultHeightRate);

protected:
    void Awake() override;
    void OnSessionEnd() override;
};
