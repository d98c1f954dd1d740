#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// One falling note of the offset calibration page: it starts higher for a faster falling-note
// speed, always falls for 1 s onto the hit line (y = -200) and reports its arrival there.
class CorrectionNote : public engine::Behaviour {
public:
    enum class Status { Normal = 0, Death = 1, Ready = 2, Pause = 3 };

    static constexpr float HitLineY = -200.0f;
    static constexpr float NoteTime = 1.0f;
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr const char* TemplateName = "CorrectionNote";

    Status MyStatus = Status::Ready;
    engine::Vector3 StartPos{0.0f, 500.0f, 0.0f};
    float HitTime = 0.0f;
    engine::ObjRef<engine::ui::Image> NoteSprite;
    engine::ObjRef<engine::Transform> MyTransform;

    // The start height of a falling-note speed level: 500 at level 1, 200 more per level above.
    static float StartHeight(float fallSpeedLv);

    // Starts falling from the height of the current falling-note speed.
    void ResetNote();
    // Ready and hidden.
    void CloseNote();
    // One frame of falling (also called by the page's tests with a chosen frame time).
    void Step(float deltaTime);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;
};
