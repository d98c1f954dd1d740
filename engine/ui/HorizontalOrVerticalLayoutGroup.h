#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row or a column with spacing between them. With controlChildSize on an axis the
// children get their preferred size on it (forceExpand then shares the free space along the row or
// stretches them across it); without, they keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ControlChildWidth() const { return controlWidth_; }
    void SetControlChildWidth(bool control) { controlWidth_ = control; }
    bool ControlChildHeight() const { return controlHeight_; }
    void SetControlChildHeight(bool control) { controlHeight_ = control; }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool expand) { expandWidth_ = expand; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool expand) { expandHeight_ = expand; }

    Vector2 PreferredSize() override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    Vector2 ChildSize(RectTransform& child) const;

    std::vector<Vector2> sizes_;  // per child, reused
    bool vertical_;
    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

}  // namespace engine::ui
