#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "ui/buttons/ButtonEvent.h"

// A standard button whose pointer handling is replaced: the reload interval guards downs and clicks,
// and down, up, enter, exit and hold have their own lists. The highlight and press transitions and
// the interactable switch do not act on pointer input. The click list is the standard button's
// (OnClick(): its listeners count as the layout's) plus the run-time listeners of onClickEventAdd.
// A list fires only with a layout-bound listener or a run-time count of at least 1.
class ButtonYux : public engine::ui::Button {
public:
    enum class Status { Normal = 0, Close = 1 };

    static constexpr float HoldFirstDelay = 0.05f;
    static constexpr float HoldRepeat = 0.02f;

    Status MyStatus = Status::Normal;
    float ClickReloadTime = 0.0f;
    float ClickReloadTimer = 0.0f;
    float DownReloadTimer = 0.0f;

    ButtonEvent onDownEvent;
    ButtonEvent onUpEvent;
    ButtonEvent onEnterEvent;
    ButtonEvent onExitEvent;
    ButtonEvent onHoldEvent;
    bool isDown = false;
    int onDownCount = 0;
    int onClickCount = 0;
    int onUpCount = 0;
    int onEnterCount = 0;
    int onExitCount = 0;
    int onHoldCount = 0;

    engine::Connection onDownEventAdd(std::function<void()> call);
    void onDownEventSub(engine::Connection call);
    engine::Connection onClickEventAdd(std::function<void()> call);
    void onClickEventSub(engine::Connection call);
    engine::Connection onUpEventAdd(std::function<void()> call);
    void onUpEventSub(engine::Connection call);
    engine::Connection onEnterEventAdd(std::function<void()> call);
    void onEnterEventSub(engine::Connection call);
    engine::Connection onExitEventAdd(std::function<void()> call);
    void onExitEventSub(engine::Connection call);
    engine::Connection onHoldEventAdd(std::function<void()> call);
    void onHoldEventSub(engine::Connection call);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    void OnPointerEnter(engine::ui::PointerEventData& event) override;
    void OnPointerExit(engine::ui::PointerEventData& event) override;

protected:
    // A hidden button is not held: the hold repeat ends with the press.
    void OnDisable() override;

private:
    bool ClickMayFire() { return OnClick().ListenerCount() > 0 || onClickCount >= 1; }
    void FireIfNormal(ButtonEvent& list, int count);

    // The run-time click listeners (no layout-bound ones: those are OnClick()'s).
    ButtonEvent runtimeClick_;
    engine::RoutineHandle hold_;
};
