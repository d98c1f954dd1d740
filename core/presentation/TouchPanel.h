#pragma once

#include <vector>

#include "core/base/TemplateSingleton.h"
#include "engine/base/Disposable.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"

// A small particle effect wherever the player touches the screen in the menus: a pool of three
// effect instances played in rotation. Made from the template "Com/TouchPanel"; the player can turn
// the effects off with the preference "TouchEffects". The panel's canvas is a camera canvas drawn by
// the UI root's camera (CoreServices::UiCamera): while effects show it stands in front of that camera,
// scaled so one canvas unit is one screen pixel, with its objects on the camera's layer.
class TouchPanel : public TemplateSingleton<TouchPanel> {
public:
    static constexpr float DelayedHideTime = 0.5f;
    // How far in front of the UI camera the canvas stands.
    static constexpr float PlaneDistance = 100.0f;
    // The touch-effect template's group and name.
    static constexpr const char* EffectGroup = "Particle";
    static constexpr const char* EffectName = "TouchFX";

    // Registers "Com/TouchPanel" and the touch-effect template (start-up and tests call this once).
    static void RegisterTemplate();

    void Initialize() override;

    engine::ui::Canvas& canvas() const { return *canvas_; }
    engine::GameObject& Root() const { return *root_; }
    engine::ParticleSystem& TouchFXTemplate() const { return *touchFXTemplate_; }
    const std::vector<engine::ObjRef<engine::ParticleSystem>>& TouchList() const { return touchList_; }

    int MaxTouchCount = 3;
    int TouchId = 0;
    engine::Vector3 ScreenBasePos;
    bool UseTouchEffects = true;
    bool touchEnabled = false;

    bool TouchEnabled() const { return UseTouchEffects && touchEnabled; }

    // Both flags count as false while the preference is off.
    void SetShow(bool isShow, bool isAct);
    // Shows, or hides at once (isAct false) or 0.5 s later (isAct true).
    void _SetShow(bool isShow, bool isAct);
    void UseTouchPanel(bool isShow);
    // Plays the next instance at a screen position (pixels).
    void PlayTouch(engine::Vector3 Pos);

protected:
    void Update() override;

private:
    static void BuildParts(engine::GameObject& root);
    void FindParts();
    void OnTouchEffectsChanged();
    // Places the canvas in front of the UI camera (nothing while there is none).
    void FollowUICamera();

    engine::ObjRef<engine::ui::Canvas> canvas_;
    engine::ObjRef<engine::GameObject> root_;
    engine::ObjRef<engine::ParticleSystem> touchFXTemplate_;
    std::vector<engine::ObjRef<engine::ParticleSystem>> touchList_;
    engine::Disposable delayedClose_;
};
