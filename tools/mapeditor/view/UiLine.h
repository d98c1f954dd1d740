#pragma once

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"

// A UI line from the centre of one rectangle to the centre of another, kept on them as they move,
// with an arrow head at the second end. Takes no taps.
class UiLine : public engine::ui::Graphic {
public:
    static constexpr float Width = 7.0f;
    static constexpr float HeadLength = 26.0f;

    UiLine() { SetRaycastTarget(false); }

    void Join(engine::RectTransform* from, engine::RectTransform* to);
    engine::RectTransform* From() const { return from_.Get(); }
    engine::RectTransform* To() const { return to_.Get(); }

    void Populate(engine::ui::GraphicDrawContext& context) override;
    bool ContainsLocalPoint(engine::Vector2) const override { return false; }

private:
    engine::ObjRef<engine::RectTransform> from_;
    engine::ObjRef<engine::RectTransform> to_;
};
