#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "rhythm/NoteTween.h"

namespace engine {
class QuadRenderer;
class Transform;
}  // namespace engine

// A link line between two notes of the play field: it grows between them and fades out when the
// first of the two ends. Lies in its holder's x-y plane (the holder lies flat on the field).
class DoubleLine : public engine::Behaviour {
public:
    enum class State { Ready = 0, Show = 1, Wait = 2 };
    static constexpr float GrowTime = 0.3f;
    static constexpr float FadeTime = 0.3f;

    State MyState = State::Ready;
    engine::Vector3 StartPos{};
    engine::Transform* MyTransform = nullptr;
    engine::QuadRenderer* SpriteObj = nullptr;
    engine::Vector2 targetSize{0.0f, 0.64f};

    // The local z angle of a line from SN to EN (degrees).
    static float AngleOf(engine::Vector3 SN, engine::Vector3 EN);

    void Show(engine::Vector3 SN, engine::Vector3 EN);
    void LineTo(float ToSize);
    void Close();
    void LineOut();
    void CompleteClose();
    void FastClose();
    void SizeSet(float Value);
    void ColorSet(engine::Color color);
    void Pause();
    void Resume();

    static DoubleLine& Build(engine::GameObject& root);

protected:
    void Awake() override;
    void Update() override;

private:
    NoteTween<float> width_;
    NoteTween<engine::Color> color_;
};
