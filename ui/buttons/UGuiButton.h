#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/buttons/ButtonEvent.h"

// The button of UI-canvas elements, driven by the UI event system: separate down, click, up, enter,
// exit and hold lists (each fires only with a layout-bound listener or a run-time count of at least
// 1), the reload interval, the short-and-still click, the hold repeat, the press feedback and the
// animation family of AnimatedButton. It plays no sound; the bound handlers do.
// A layout binds its handlers as persistent listeners:
//   button.MouseUpAsButtonEvent.AddPersistentListener([&popup] { popup.ClickClose(); });
class UGuiButton : public AnimatedButton {
public:
    enum class RendererType { None = 0, Image = 1, Text = 2 };

    static constexpr float ConstructorClickRange = 100.0f;
    static constexpr float HoldFirstDelay = 0.1f;
    static constexpr float HoldRepeat = 0.02f;

    UGuiButton() : AnimatedButton(ConstructorClickRange) {}

    RendererType MyRendererType = RendererType::Image;
    engine::ObjRef<engine::ui::Image> myImage;
    engine::ObjRef<engine::ui::Text> myText;

    ButtonEvent MouseDownEvent;
    ButtonEvent MouseUpAsButtonEvent;
    ButtonEvent MouseUpEvent;
    ButtonEvent MouseEnterEvent;
    ButtonEvent MouseExitEvent;
    ButtonEvent MouseHoldEvent;
    int MouseDownEventCount = 0;
    int MouseUpAsButtonEventCount = 0;
    int MouseUpEventCount = 0;
    int MouseEnterEventCount = 0;
    int MouseExitEventCount = 0;
    int MouseHoldEventCount = 0;

    // Each Add binds one run-time listener and raises the list's count; each Sub removes the given
    // listener and lowers the count (whatever the list holds).
    engine::Connection MouseDownEventAdd(std::function<void()> call);
    void MouseDownEventSub(engine::Connection call);
    engine::Connection MouseUpAsButtonEventAdd(std::function<void()> call);
    void MouseUpAsButtonEventSub(engine::Connection call);
    engine::Connection MouseUpEventAdd(std::function<void()> call);
    void MouseUpEventSub(engine::Connection call);
    engine::Connection MouseEnterEventAdd(std::function<void()> call);
    void MouseEnterEventSub(engine::Connection call);
    engine::Connection MouseExitEventAdd(std::function<void()> call);
    void MouseExitEventSub(engine::Connection call);
    engine::Connection MouseHoldEventAdd(std::function<void()> call);
    void MouseHoldEventSub(engine::Connection call);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    void OnPointerEnter(engine::ui::PointerEventData& event) override;
    void OnPointerExit(engine::ui::PointerEventData& event) override;

    engine::Color GetColor() override;
    void ColorValueSet(engine::Color color) override;
    void CheckRendererMode() override;

protected:
    // Ends the hold repeat with the press.
    void OnDisable() override;
    void FindGraphic() override;
    bool HasGraphic() override { return Graphic() != nullptr; }

private:
    engine::ui::Graphic* Graphic() const;

    engine::RoutineHandle hold_;
};
