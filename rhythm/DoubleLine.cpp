/*
 * Drives one line through Ready, Show, Wait and back to Ready. Show places and turns the object
 * and starts the width tween; Close starts the colour tween, whose end in Update hides the object
 * again. Both tweens advance only in Update, so a line can still be growing while it fades.
 */
#include "rhythm/DoubleLine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"

namespace {

const engine::Color OpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
// A line's length is in tenths of the field's units; its thickness is drawn four times its size.
constexpr float LengthScale = 10.0f;
constexpr float ThicknessScale = 4.0f;

}  // namespace

float DoubleLine::AngleOf(engine::Vector3 SN, engine::Vector3 EN) {
    const engine::Vector3 d = EN - SN;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    float b = 0.0f;
    // The angle from the +z axis; two equal points skip the division and keep 0, which yields a
    // result of 90.
    if (length >= 1e-15f)
        b = std::acos(std::clamp(d.z / length, -1.0f, 1.0f)) * 57.29578f;
    // acos cannot tell left from right, so x decides: a line toward +x gives 90 - 90 = 0, one
    // toward +z gives 90, and one toward -x gives 90 - 270 = -180.
    return SN.x > EN.x ? 90.0f - (360.0f - b) : 90.0f - b;
}

void DoubleLine::Awake() {
    MyTransform = &GetTransform();
    if (SpriteObj == nullptr)
        SpriteObj = GetComponent<engine::QuadRenderer>();
    GetGameObject().SetActive(false);
}

void DoubleLine::Show(engine::Vector3 SN, engine::Vector3 EN) {
    MyState = State::Show;
    GetGameObject().SetActive(true);
    GetTransform().SetPosition((SN + EN) * 0.5f + StartPos);
    const engine::Vector3 d = EN - SN;
    // The factor 0.1 cancels LengthScale in SizeSet: notes 30 apart give a ToSize of 3, drawn 30
    // long.
    LineTo(0.1f * std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, AngleOf(SN, EN)});
}

void DoubleLine::LineTo(float ToSize) {
    // A fade left from the line's last use would otherwise run on and hide the new line through
    // CompleteClose.
    color_.Kill();
    SizeSet(0.0f);
    ColorSet(OpaqueWhite);
    width_.Start(0.0f, ToSize, GrowTime, engine::Ease::InOutSine);
}

void DoubleLine::Close() {
    // A second call during the fade would start it over, and a hidden line has nothing to fade.
    if (MyState != State::Show)
        return;
    MyState = State::Wait;
    LineOut();
}

void DoubleLine::LineOut() {
    // Starts from the colour now shown, so a line that is already partly clear does not flash back
    // to white.
    const engine::Color from = SpriteObj != nullptr ? SpriteObj->TintColor() : OpaqueWhite;
    color_.Start(from, ClearWhite, FadeTime, engine::Ease::InOutSine);
}

void DoubleLine::CompleteClose() {
    GetGameObject().SetActive(false);
    MyState = State::Ready;
}

void DoubleLine::FastClose() {
    width_.Kill();
    color_.Kill();
    GetGameObject().SetActive(false);
    MyState = State::Ready;
}

void DoubleLine::SizeSet(float Value) {
    targetSize.x = Value;
    if (SpriteObj != nullptr)
        SpriteObj->SetSize({Value * LengthScale, targetSize.y * ThicknessScale});
}

void DoubleLine::ColorSet(engine::Color color) {
    if (SpriteObj != nullptr)
        SpriteObj->SetTintColor(color);
}

void DoubleLine::Pause() {
    width_.Pause();
    color_.Pause();
}

void DoubleLine::Resume() {
    width_.Resume();
    color_.Resume();
}

void DoubleLine::Update() {
    const float dt = engine::Time::DeltaTime();
    float width = 0.0f;
    if (width_.Step(dt, width))
        SizeSet(width);
    engine::Color color;
    if (color_.Step(dt, color)) {
        ColorSet(color);
        // Hides only after the last colour step has been applied.
        if (!color_.Running())
            CompleteClose();
    }
}

DoubleLine& DoubleLine::Build(engine::GameObject& root) {
    auto& quad = root.AddComponent<engine::QuadRenderer>();
    quad.SetSize({0.0f, 2.56f});
    quad.SetSubdivisions(1);
    return root.AddComponent<DoubleLine>();
}
