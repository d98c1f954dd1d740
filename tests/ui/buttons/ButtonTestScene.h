#pragma once

#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/events/EventSystem.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// A 1920 x 1080 headless screen with an event system and one canvas: canvas (0, 0) is the screen
// centre and one canvas unit is one pixel. Input helpers step one frame each.
class ButtonTestScene : public engine::HeadlessFixture {
protected:
    static constexpr engine::Vector2 Centre{960.0f, 540.0f};
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        HeadlessFixture::SetUp();
        StepFrame();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        canvas = &engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }

    // A 300 x 120 white image at the screen centre (under `parent` when given).
    engine::GameObject& Box(const std::string& name, engine::GameObject* parent = nullptr,
                            engine::Vector2 size = {300, 120}) {
        engine::GameObject& object = engine::GameObject::CreateUI(name, parent != nullptr ? parent : canvas);
        object.GetRectTransform()->SetSizeDelta(size);
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    void Down(engine::Vector2 at = Centre) {
        engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, at));
        StepFrame();
    }
    void Up(engine::Vector2 at = Centre) {
        engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, at));
        StepFrame();
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::Inject(engine::InputEvent::MouseMove(at));
        StepFrame();
    }
    // Down and up in two frames.
    void TapAt(engine::Vector2 at = Centre) {
        Down(at);
        Up(at);
    }
    static double Now() { return engine::Time::RealtimeSinceStartup(); }

    engine::GameObject* canvas = nullptr;
};
