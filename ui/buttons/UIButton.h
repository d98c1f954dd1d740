#pragma once

#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/buttons/ButtonEvent.h"

// The button of scene objects hit through their colliders (sprites and other world objects): the
// event system sends them the same pointer events as UI elements. Like UGuiButton, with a sprite
// kind of graphic, a drag event and a closing animation; no hold event and no listener counts (each
// list fires whenever the status allows).
class UIButton : public AnimatedButton, public engine::ui::IDragHandler {
public:
    enum class RendererType { None = 0, Image = 1, Sprite = 2, Text = 3 };

    static constexpr float ConstructorClickRange = 20.0f;

    UIButton() : AnimatedButton(ConstructorClickRange) {}

    RendererType MyRendererType = RendererType::Image;
    engine::ObjRef<engine::ui::Image> myImage;
    engine::ObjRef<engine::SpriteRenderer> mySpriteRenderer;
    engine::ObjRef<engine::ui::Text> myText;

    ButtonEvent MouseDownEvent;
    ButtonEvent MouseUpAsButtonEvent;
    ButtonEvent MouseDragEvent;
    ButtonEvent MouseUpEvent;
    ButtonEvent MouseEnterEvent;
    ButtonEvent MouseExitEvent;

    // Scale to 0 over 0.3 s and status Close; an active object then deactivates.
    void UIClose();
    // Also puts the rest scale back at once, so click animations start from it.
    void ClickStart() override;

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    void OnPointerEnter(engine::ui::PointerEventData& event) override;
    void OnPointerExit(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;

    // Fetches the graphic of the kind first when its reference is missing.
    engine::Color GetColor() override;
    void ColorValueSet(engine::Color color) override;
    void CheckRendererMode() override;

protected:
    void FindGraphic() override;
    bool HasGraphic() override;
    bool UIOnKillsScaleTweens() const override { return false; }
    bool GreysAtOnce() override { return MyRendererType != RendererType::Sprite; }

private:
    void FetchMissingGraphic();
};
