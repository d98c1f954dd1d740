/*
 * Puts the camera and the check line in the state a chart row asks for, at once or by tween.
 * Rotation and sideways shift go on the camera's parent, height on the camera itself. Rows of type
 * 1, 2 and 4 carry a pose in SPValue; type 3 carries a yaw in NoteValue. CameraShowSet snaps for
 * types 1 and 2 and tweens for 3 and 4. CameraInitShowSet kills no tween itself, so
 * StopCameraMoves has to run before a seek, or a running tween would overwrite the pose.
 */
#include <cmath>

#include "engine/base/Platform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/CameraRowMath.h"

namespace {

bool IsPose(int type) {
    return type == 1 || type == 2 || type == 4;
}

engine::Vector3 AnglesOf(const Vector3Int& value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z)};
}

}  // namespace

// Null when there is no camera or the camera has no parent; a non-null holder therefore also
// proves MainCamera is set, which callers rely on.
engine::GameObject* BRIMMainGame::CameraHolder() const {
    return MainCamera ? MainCamera->GetGameObject().Parent() : nullptr;
}

void BRIMMainGame::CameraFOVSet() {
    if (!MainCamera)
        return;
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    // A screen height of 0 gives a ratio of 0 instead of a division by zero; 1920 by 1080 gives
    // about 1.78.
    const float ratio = height > 0.0f ? static_cast<float>(engine::Platform::ScreenWidth()) / height : 0.0f;
    MainCamera->SetFieldOfView(CameraRowMath::FieldOfView(ratio, MainCamera->FieldOfView()));
}

// Height and shift tweens are found by the object they move. The rotation tweens carry the address
// of their tweener as target, so killing by object would miss them and both handles are killed as
// well.
void BRIMMainGame::StopCameraMoves() {
    if (MainCamera)
        engine::Tweens::Kill(&MainCamera->GetGameObject());
    if (engine::GameObject* holder = CameraHolder())
        engine::Tweens::Kill(holder);
    // The rotation moves too: the camera stays at rest after a retry or a seek.
    CameraTweener1.Kill();
    CameraTweener2.Kill();
}

// Null means the rest pose. A row of a type not handled here changes nothing, so the pose set
// before the call stays.
void BRIMMainGame::CameraInitShowSet(const GameNoteData* row) {
    engine::GameObject* holder = CameraHolder();
    if (holder == nullptr)
        return;
    engine::Transform& rig = holder->GetTransform();
    engine::Transform& camera = MainCamera->GetTransform();
    if (row == nullptr) {
        rig.SetLocalEulerAngles({});
        camera.SetLocalPosition({0.0f, RestCameraHeight, 0.0f});
        rig.SetLocalPosition({});
        return;
    }
    if (IsPose(row->Type)) {
        rig.SetLocalEulerAngles(AnglesOf(row->SPValue));
        // SPValue.x gives both the tilt and the camera's height, SPValue.z both the roll and the
        // holder's sideways shift.
        camera.SetLocalPosition({0.0f, CameraRowMath::Height(row->SPValue.x), 0.0f});
        rig.SetLocalPosition({CameraRowMath::Shift(row->SPValue.z), 0.0f, 0.0f});
    } else if (row->Type == 3) {
        rig.SetLocalEulerAngles({0.0f, row->NoteValue, 0.0f});
        camera.SetLocalPosition({0.0f, RestCameraHeight, 0.0f});
        rig.SetLocalPosition({});
    }
}

// The start angles come from the row before, not from a turn still under way; without such a row
// they are zero.
void BRIMMainGame::CameraShowSet(const GameNoteData& row, const GameNoteData* before) {
    engine::GameObject* holder = CameraHolder();
    if (holder == nullptr)
        return;
    engine::Transform& rig = holder->GetTransform();
    engine::Vector3 from{};
    if (before != nullptr && IsPose(before->Type)) {
        // Whole turns are dropped from the start only: after a row at 720 the start is 0, so a
        // target of 90 turns by 90 degrees and not back through 630. The sign is kept, -450
        // becoming -90.
        from = {static_cast<float>(before->SPValue.x % 360), static_cast<float>(before->SPValue.y % 360),
                static_cast<float>(before->SPValue.z % 360)};
    } else if (before != nullptr && before->Type == 3) {
        // A type 3 row names only a yaw, so tilt and roll are read from the rig.
        const engine::Vector3 now = rig.LocalEulerAngles();
        from = {now.x, std::fmod(before->NoteValue, 360.0f), now.z};
    }
    if (row.Type == 1 || row.Type == 2) {
        CameraInitShowSet(&row);
        return;
    }
    engine::Transform* rigPointer = &rig;
    if (row.Type == 3) {
        CameraTweener1.Kill();
        CameraTweener1 = engine::Tween::Value<float>(from.y, row.NoteValue, CameraTurnTime,
                                                     [rigPointer](float y) {
                                                         // Tilt and roll are read afresh at each step, so
                                                         // this tween alters the yaw alone. OutBack carries
                                                         // it past NoteValue before it settles there.
                                                         const engine::Vector3 now =
                                                             rigPointer->LocalEulerAngles();
                                                         rigPointer->SetLocalEulerAngles({now.x, y, now.z});
                                                     })
                             .SetEase(engine::Ease::OutBack)
                             .SetTarget(&CameraTweener1, holder->Lifetime());
        return;
    }
    if (row.Type != 4)
        return;
    const engine::Vector3 to = AnglesOf(row.SPValue);
    // For type 4 NoteValue is the duration, while for type 3 it is the target angle.
    const float duration = row.NoteValue;
    const engine::Vector3 now = rig.LocalEulerAngles();
    CameraTweener2.Kill();
    CameraTweener2 = engine::Tween::Value<engine::Vector3>(
                         from, to, duration,
                         [rigPointer](engine::Vector3 angles) { rigPointer->SetLocalEulerAngles(angles); })
                         .SetEase(engine::Ease::OutSine)
                         .SetTarget(&CameraTweener2, holder->Lifetime());
    // The present tilt is tested as well as the target, because a return to level has a target of
    // 0 while the camera may still be displaced. Going from 10 to 0 moves the height; going from 3
    // to 4 leaves it alone.
    if (std::abs(row.SPValue.x) > 4 || std::abs(now.x) >= 5.0f)
        engine::TransformTween::LocalMoveY(MainCamera->GetGameObject(), CameraRowMath::Height(row.SPValue.x),
                                           duration)
            .SetEase(engine::Ease::OutSine);
    if (std::abs(row.SPValue.z) > 1 || std::abs(now.z) >= 2.0f)
        engine::TransformTween::LocalMoveX(*holder, CameraRowMath::Shift(row.SPValue.z), duration)
            .SetEase(engine::Ease::OutSine);
}

// An active line may be shown or on its way out; lineHiding_ tells the two apart, so repeated
// requests don't restart a tween.
void BRIMMainGame::CheckLineShow(bool show) {
    if (!CheckLineObj)
        return;
    engine::GameObject& line = *CheckLineObj;
    engine::Transform& transform = line.GetTransform();
    if (show) {
        if (line.ActiveSelf() && !lineHiding_)
            return;
        // The hide has to be killed before the line grows again, or its completion would switch
        // the line off.
        engine::Tweens::Kill(&line);
        const bool wasShown = line.ActiveSelf();
        lineHiding_ = false;
        line.SetActive(true);
        // A line caught halfway through hiding grows on from its present width; only one that was
        // inactive starts from 0.
        if (!wasShown)
            transform.SetLocalScale({0.0f, 1.0f, 1.0f});
        engine::TransformTween::Scale(line, {1.0f, transform.LocalScale().y, transform.LocalScale().z},
                                      CheckLineTime)
            .SetEase(engine::Ease::OutBack);
        return;
    }
    if (!line.ActiveSelf() || lineHiding_)
        return;
    engine::Tweens::Kill(&line);
    lineHiding_ = true;
    engine::TransformTween::Scale(line, {0.0f, transform.LocalScale().y, transform.LocalScale().z},
                                  CheckLineTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] {
            // The object stays active until the shrink has ended, so the flag is cleared here
            // together with the switch-off.
            lineHiding_ = false;
            if (CheckLineObj)
                CheckLineObj->SetActive(false);
        });
}

void BRIMMainGame::CheckLineShowSet(const GameNoteData& row) {
    CheckLineShow(!row.isEndTip);
}

void BRIMMainGame::CheckLineInitShowSet(const GameNoteData* row) {
    if (!CheckLineObj)
        return;
    engine::GameObject& line = *CheckLineObj;
    engine::Tweens::Kill(&line);
    // The killed hide can no longer be counted on to clear this flag, and while it is set
    // CheckLineShow ignores a request to hide.
    lineHiding_ = false;
    if (row == nullptr) {
        line.SetActive(false);
        line.GetTransform().SetLocalScale(engine::Vector3::One());
    } else if (row->isEndTip) {
        line.SetActive(false);
    } else {
        line.SetActive(true);
        line.GetTransform().SetLocalScale(engine::Vector3::One());
    }
}
