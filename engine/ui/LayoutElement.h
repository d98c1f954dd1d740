#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Overrides the preferred size a layout group reads for this object (negative = not set), or takes
// the object out of layout.
class LayoutElement : public Behaviour {
public:
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

private:
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    bool ignoreLayout_ = false;
};

}  // namespace engine::ui
