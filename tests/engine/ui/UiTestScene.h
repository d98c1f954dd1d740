#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// A headless scene with one overlay canvas over a small screen: child (0, 0) sits at the screen
// centre, one canvas unit is one pixel. Texts use the fixed-width font (each character 0.6 x the size).
class UiTestScene : public HeadlessFixture {
protected:
    static constexpr int ScreenWidth = 480;
    static constexpr int ScreenHeight = 320;

    void SetUp() override {
        HeadlessFixture::SetUp();
        FontLibrary::SetDefault(std::make_unique<FixedWidthFont>());
        Backend().SetScreen({ScreenWidth, ScreenHeight});
        StepFrame();
        canvasObject = &GameObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    void TearDown() override {
        HeadlessFixture::TearDown();
        FontLibrary::Reset();
    }

    GameObject& Node(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject& object = GameObject::CreateUI(name, parent != nullptr ? parent : canvasObject);
        object.GetRectTransform()->SetAnchoredPosition(centre);
        object.GetRectTransform()->SetSizeDelta(size);
        return object;
    }
    Image& Box(const std::string& name, Vector2 centre, Vector2 size, Color color,
               GameObject* parent = nullptr) {
        Image& image = Node(name, centre, size, parent).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    static Vector2 Screen(Vector2 local) {
        return {ScreenWidth / 2.0f + local.x, ScreenHeight / 2.0f + local.y};
    }

    // Press at `from`, move through `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input::Inject(InputEvent::MouseButtonDown(0, Screen(from)));
        for (int i = 1; i <= steps; ++i) {
            Vector2 at = Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps));
            Input::Inject(InputEvent::MouseMove(Screen(at)), i);
        }
        Input::Inject(InputEvent::MouseButtonUp(0, Screen(to)), steps + 1);
        StepFrames(steps + 2);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui
