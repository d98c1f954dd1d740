#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "anim/AnimSetup.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/TweenScript.h"

namespace anim_test {

// A headless scene for the tween component: objects are built inactive, configured and then
// activated, as a template builder would.
class TweenFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        AnimSetup::Register();
        StepFrame();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::FontLibrary::Reset();
    }

    // An object with the parts `build` adds, then a Tool_Tween configured by `configure`, woken
    // and enabled when the object is activated at the end.
    Tool_Tween& Make(const std::function<void(engine::GameObject&)>& build,
                     const std::function<void(Tool_Tween&)>& configure) {
        engine::GameObject& object = engine::GameObject::CreateUI("Tweened");
        object.SetActive(false);
        if (build)
            build(object);
        Tool_Tween& tween = object.AddComponent<Tool_Tween>();
        if (configure)
            configure(tween);
        object.SetActive(true);
        tween.CompleteEvent.Connect([this] { ++events; });
        return tween;
    }
    Tool_Tween& Make(const std::function<void(Tool_Tween&)>& configure) { return Make(nullptr, configure); }

    static engine::Vector3 Position(Tool_Tween& tween) { return tween.GetTransform().LocalPosition(); }
    static engine::Vector3 Scale(Tool_Tween& tween) { return tween.GetTransform().LocalScale(); }
    static engine::Vector3 Angles(Tool_Tween& tween) { return tween.GetTransform().LocalEulerAngles(); }
    static int Running(Tool_Tween& tween) { return engine::TweenScript::Count(tween.GetGameObject()); }
    // Ends a table case: the object's tweens and the component's timers stop.
    static void Retire(Tool_Tween& tween) {
        engine::TweenScript::Stop(tween.GetGameObject());
        tween.GetGameObject().SetActive(false);
    }

    int events = 0;
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectNear(engine::Color actual, engine::Color expected, float tolerance,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

}  // namespace anim_test
