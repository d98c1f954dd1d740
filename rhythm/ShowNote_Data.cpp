/*
 * Runs one picture slot through Ready, Normal and Death. ShowSet hides the slot and stores the
 * row's times, DataUpdate shows it and later calls Out, and the end of the fade calls Close, which
 * parks it. Character and story slots share this path and differ in their placement and in the
 * growth of two story pictures.
 */
#include "rhythm/ShowNote_Data.h"

#include "core/settings/SystemSetting.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/RolePicturePlace.h"

ShowNote_Data::ShowNote_Data(Tool_Tween& image, bool role)
    : isRoleObj(role), ImageObj(image), ShowImage(image.GetComponent<engine::ui::Image>()) {}

// The bounds are tested in rising order: 49 gives 260, 50 to 100 give 275, 101 and 102 give 300,
// and 103 is back at 260.
float ShowNote_Data::StorySizeOf(int pictureId) {
    if (pictureId < 50)
        return 260.0f;
    if (pictureId <= 100)
        return 275.0f;
    if (pictureId <= 102)
        return 300.0f;
    return 260.0f;
}

void ShowNote_Data::SetSize(float size) {
    if (ShowImage)
        ShowImage->GetGameObject().GetRectTransform()->SetSizeDelta({size, size});
}

void ShowNote_Data::ShowSet(const GameNoteData& N) {
    MyStatus = Status::Ready;
    if (ImageObj)
        ImageObj->GetGameObject().SetActive(false);
    ShowTime = N.time;
    ShowLength = N.NoteValue;
    // A row at 12 with length 3 leaves at 15.
    OutTime = ShowTime + ShowLength;
    SPValue = N.SPValue;
    if (ShowImage) {
        engine::RectTransform& rect = *ShowImage->GetGameObject().GetRectTransform();
        if (isRoleObj) {
            if (const auto place = RolePicturePlace::For(SystemSetting::ScreenRatioType())) {
                rect.SetAnchoredPosition({N.Pos.x, place->y});
                rect.SetSizeDelta({place->size, place->size});
            }
            // The facing is set even for a screen shape without a place, where position and size
            // stay as they were.
            engine::Vector3 scale = rect.LocalScale();
            scale.x = RolePicturePlace::FacingScale(N.Pos.x);
            rect.SetLocalScale(scale);
        } else {
            SetSize(StorySizeOf(SPValue.x));
            rect.SetAnchoredPosition({N.Pos.x, N.Pos.y});
        }
    }
    LoadImage(SPValue.x);
}

void ShowNote_Data::DataUpdate(float NowTime) {
    if (MyStatus == Status::Ready && NowTime > ShowTime) {
        MyStatus = Status::Normal;
        if (ImageObj) {
            // A slot that faded out before shows at full opacity again.
            ImageObj->ColorValueSet(engine::Color::White());
            ImageObj->GetGameObject().SetActive(true);
        }
        if (!isRoleObj && ShowImage) {
            engine::RectTransform& rect = *ShowImage->GetGameObject().GetRectTransform();
            // Growth starts with the showing and ends about half a second before OutTime: a length
            // of 3 grows for 2.5.
            const float growTime = ShowLength - 0.5f;
            // Picture 101 grows from the 300 that ShowSet gave it to 310, and picture 100 from 275
            // to 300.
            if (SPValue.x == 101)
                engine::ui::UiTweens::SizeDeltaTo(rect, {310.0f, 310.0f}, growTime)
                    .SetEase(engine::Ease::InSine);
            else if (SPValue.x == 100)
                engine::ui::UiTweens::SizeDeltaTo(rect, {300.0f, 300.0f}, growTime)
                    .SetEase(engine::Ease::OutSine);
        }
        return;
    }
    if (MyStatus == Status::Normal && NowTime > OutTime)
        Out();
}

void ShowNote_Data::Out() {
    // Set before the fade starts, so the next DataUpdate does not call Out again. A slot whose
    // object is inactive is only marked and not faded.
    MyStatus = Status::Death;
    if (ImageObj && ImageObj->GetGameObject().ActiveSelf())
        ImageObj->ColorOut(0.5f, [this] { Close(); });
}

void ShowNote_Data::Close() {
    MyStatus = Status::Death;
    if (ImageObj) {
        ImageObj->GetTransform().SetLocalPosition(OutPos);
        ImageObj->GetGameObject().SetActive(false);
    }
}

void ShowNote_Data::LoadImage(int ImageId) {
    if (!ShowImage)
        return;
    // The second test matters for a row with id -1, which would otherwise match the default
    // PreloadRoleId of -1 and show a picture that was never set.
    if (ImageId != PreloadRoleId || PreloadRoleId < 0) {
        ShowImage->SetEnabled(false);
        return;
    }
    ShowImage->SetSprite(PreloadSprite);
    ShowImage->SetEnabled(true);
}

void ShowNote_Data::PreloadImage(int) {}
