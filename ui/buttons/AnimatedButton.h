#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/buttons/ButtonEvent.h"

// What UGuiButton and UIButton share: the five pointer handlers, the press guards (real time since start),
// the down rule with its press feedback, and the family of show, hide, highlight, dim and click animations
// that layouts bind to the event lists.
//
// Tweens: scale tweens belong to the object's transform (engine::Tweens::Kill(&gameObject) stops
// them, as for every TransformTween); the colour and hide tweens are the button's own (keyed to the
// button), so "kill the own tweens" stops a running fade but never a running scale animation.
class AnimatedButton : public engine::Behaviour,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler {
public:
    enum class Status { Normal = 0, Close = 1 };

    static constexpr float AnimTime = 0.3f;
    static constexpr float DownRate = 0.9f;
    static constexpr float OnRate = 1.3f;
    static constexpr float AutoClickTime = 0.15f;
    static constexpr float AutoClickScaleX = 1.2f;
    static constexpr float AutoClickScaleY = 1.1f;
    static constexpr int ClickRangeDivisor = 25;
    static constexpr engine::Color OffColor{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr engine::Color FadeInFrom{0.5f, 0.5f, 0.5f, 0.0f};

    // Close silences every event and the press feedback.
    Status MyStatus = Status::Normal;
    // Press feedback: shrink while held.
    bool AutoDown = false;
    // Plays UIClick2 (0.15, 1.2, 1.1) on an accepted down and on an accepted click.
    bool AutoClick = false;
    // Least time between two accepted clicks, and between two accepted downs.
    float ClickReloadTime = 0.0f;
    float ClickReloadTimer = 0.0f;
    float DownReloadTimer = 0.0f;
    // Real time of the last press.
    float ClickTimer = 0.0f;
    // Longest press that still counts as a click; 0 or less: no limit.
    float ClickMaxTime = 0.5f;
    // Greatest pointer movement (pixels) between press and click; screen height / 25 at creation.
    float ClickRange;
    engine::Vector2 ClickStartPos;
    // Rest scale and colour, recorded once at creation.
    engine::Vector3 OriginalScale = engine::Vector3::One();
    engine::Color OriginalColor = engine::Color::White();
    // A click animation runs; the press feedback waits meanwhile.
    bool Clicking = false;

    bool isDown() const { return isDown_; }
    // The down rule: equal values change nothing; in Normal the value is kept and, with AutoDown and
    // no click animation, runs ToDown or ToRecover; in Close only a release is kept.
    void SetIsDown(bool down);

    // ---- animation operations ----
    void show();
    void UIFadeOut();
    void UIZoomOut(float time);
    void UIFadeIn();
    void UIOn(float OnSize);
    void UIOn() { UIOn(OnRate); }
    void UIDown() { UIOn(DownRate); }
    void UIOn_NoAction(float OnSize);
    void UIOff(float OffSize);
    void UIOff_NoAction(float OffSize);
    void UIRest();
    void UIRest_NoAct();
    void UIClick(float time);
    void UIClick(float time, float ClickScale_x, float ClickScale_y);
    void UIClick(float time, float ClickScale);
    void UIClick1(float time, float ClickScale);
    void UIClick1(float time, float ClickScale_x, float ClickScale_y);
    void UIClick2(float time, float ClickScale);
    void UIClick2(float time, float ClickScale_x, float ClickScale_y);
    void UIReScale();
    void UIReScale1();
    void UIReScale2();
    void ToDown();
    void ToRecover();
    virtual void ClickStart();
    void ClickEnd();
    void ActiveOff();

    // ---- colour steps (nothing happens without a graphic) ----
    // The graphic's colour; opaque white without one.
    virtual engine::Color GetColor() = 0;
    virtual void ColorValueSet(engine::Color color) = 0;
    // Sets `from` at once, then tweens to `to`.
    void TweenColorSet(engine::Ease ease, engine::Color from, engine::Color to, float time);
    // Tweens to the current colour with `alpha`; `onComplete` runs at the end.
    void TweenColorToSet(float alpha, float time, engine::Ease ease, std::function<void()> onComplete);
    void TweenColorToSet(engine::Color to, float time, engine::Ease ease);

    // Re-derives the kind of graphic from what the object holds, trying the configured kind first.
    virtual void CheckRendererMode() = 0;

protected:
    explicit AnimatedButton(float constructorClickRange) : ClickRange(constructorClickRange) {}

    // Records ClickRange, the rest scale, the graphic of the kind and the rest colour.
    void Awake() override;
    // A hidden button is not held: its release would never arrive.
    void OnDisable() override { isDown_ = false; }

    // Looks up the graphic of the configured kind; the kind becomes None when it is missing.
    virtual void FindGraphic() = 0;
    virtual bool HasGraphic() = 0;
    // UGuiButton's UIOn stops the running scale tweens; UIButton's runs over them.
    virtual bool UIOnKillsScaleTweens() const { return true; }
    // UIButton leaves a sprite's colour alone in UIOff_NoAction.
    virtual bool GreysAtOnce() { return true; }

    static float Now();
    // The guards of the input handlers (the timers are stamped by the caller).
    bool DownAllowed(float now) const;
    bool ClickAllowed(float now, engine::Vector2 pointer) const;
    void PlayAutoClick();
    // The input steps both buttons share; `live` says whether the list may fire at all.
    // Down: an allowed down stamps the down timer, fires and plays the press feedback; the press
    // time and position are recorded either way.
    void FireDown(ButtonEvent& list, bool live, engine::Vector2 pointer);
    // Click: an allowed click stamps the click timer, fires and plays the press feedback.
    void FireClick(ButtonEvent& list, bool live, engine::Vector2 pointer);
    // Up, enter, exit, drag: fires in Normal.
    void FireIfNormal(ButtonEvent& list, bool live);

    // When `configured` is `kind`, looks up its graphic; `configured` becomes None when the object
    // holds none.
    template <typename T, typename Kind>
    void FindKind(Kind kind, engine::ObjRef<T>& graphic, Kind& configured) {
        if (configured != kind)
            return;
        graphic = GetComponent<T>();
        if (!graphic)
            configured = Kind::None;
    }

    void KillScaleTweens();
    void KillOwnTweens();
    engine::Tween ScaleTo(engine::Vector3 to, float time, engine::Ease ease);
    engine::Tween ColorTween(engine::Color to, float time, engine::Ease ease);
    // Wraps a completion so that it does nothing once this button is gone.
    std::function<void()> Guarded(std::function<void()> action);

private:
    void Deactivate();
    void BeginClick(engine::Vector3 pressScale, float time, engine::Ease ease);
    void ReScale(engine::Ease ease);

    bool isDown_ = false;
    // The scale tween of the running click animation that has its ClickEnd still ahead.
    engine::Tween clickTween_;
};
