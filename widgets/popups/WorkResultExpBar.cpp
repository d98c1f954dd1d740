/*
 * Converts experience values into bar widths and a label. Each setter keeps the raw value for its
 * getter and draws it as a share of maxExpValue, so the maximum has to be set first; changing it
 * alone redraws nothing.
 */
#include "widgets/popups/WorkResultExpBar.h"

#include <algorithm>
#include <cmath>
#include <string>

void WorkResultExpBar::SetNowExpValue(float value) {
    now_ = value;
    // This branch also keeps a zero maximum out of the division below.
    if (maxExpValue < 1) {
        SetWidth(RectTransformFront.Get(), 1.0f);
        if (TextExp)
            TextExp->SetText("Max");
        return;
    }
    // 75 of 150 gives 0.5, which is 300 of the default 600. The clamp limits only the width, not
    // the stored value or the label.
    SetWidth(RectTransformFront.Get(), std::clamp(value / static_cast<float>(maxExpValue), 0.0f, 1.0f));
    // The label cuts the fraction off: 149.9 of 150 is not yet full.
    if (TextExp)
        TextExp->SetText(std::to_string(static_cast<int>(std::trunc(value))) + "/" +
                         std::to_string(maxExpValue));
}

void WorkResultExpBar::SetAddExpValue(float value) {
    add_ = value;
    if (maxExpValue < 1) {
        SetWidth(RectTransformBack.Get(), 0.0f);
        return;
    }
    SetWidth(RectTransformBack.Get(), std::clamp(value / static_cast<float>(maxExpValue), 0.0f, 1.0f));
}

void WorkResultExpBar::SetMaxLv() {
    // Set before the two calls so that both take their top-level branch: front bar full, back bar
    // empty.
    maxExpValue = -1;
    SetNowExpValue(0.0f);
    SetAddExpValue(0.0f);
}

void WorkResultExpBar::SetWidth(engine::RectTransform* bar, float rate) {
    if (bar == nullptr)
        return;
    const engine::Vector2 size = bar->SizeDelta();
    bar->SetSizeDelta({DefaultSizeX * rate, size.y});
}
