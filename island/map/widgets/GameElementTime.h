#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

// The countdown bar over a map object: the bar grows from empty to full as the time runs out, and the
// text tells the time left. The text is formatted again only when the whole seconds change (or the
// language does), so a running countdown costs no text work on most frames.
class GameElementTime : public engine::Behaviour {
public:
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererBar;
    engine::ObjRef<engine::WorldText> TextTime;
    // The full bar's drawn size, taken when the component wakes.
    engine::Vector2 DefaultSize{1.0f, 0.2f};

    // rate = 1 - remain / total, within [0, 1]; the text is the time left (empty for a negative one).
    // A total of 0 or less draws a full bar.
    void SetData(int totalSecond, int remainSecond);
    // Times the text was formatted (the benchmark and tests read it).
    int TextUpdates() const { return textUpdates_; }

protected:
    void Awake() override;

private:
    // The bar's left edge stays where it was: the fill moves as it grows.
    float leftEdge_ = 0.0f;
    float fillY_ = 0.0f;
    int shownRemain_ = 0;
    bool textShown_ = false;
    int textUpdates_ = 0;
    engine::ScopedConnection languageChange_;
};
