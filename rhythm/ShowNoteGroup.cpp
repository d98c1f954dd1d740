/*
 * Takes one picture through Ready, Normal and Death. ShowSet stores the note's time window, hides
 * and places the picture and starts loading its sprite; DataUpdate then compares the play time
 * with that window to show the picture and later fade it out through Out, which ends in Close.
 * Loading runs beside this and may finish after the picture is due.
 */
#include "rhythm/ShowNoteGroup.h"

#include "core/assets/AtlasStation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

ShowNoteGroup::ShowNoteGroup(engine::ui::Image& picture)
    : ImageObj(picture.GetGameObject().GetOrAddComponent<engine::ui::CanvasGroup>()), ShowImage(picture) {}

bool ShowNoteGroup::Shown() const {
    return ShowImage && ShowImage->GetGameObject().ActiveSelf();
}

void ShowNoteGroup::ShowPicture() {
    if (!ImageObj)
        return;
    engine::Tweens::Kill(ImageObj.Get());
    ImageObj->SetAlpha(1.0f);
    ImageObj->GetGameObject().SetActive(true);
}

void ShowNoteGroup::SetPictureSize(float size) {
    if (ShowImage)
        ShowImage->GetGameObject().GetRectTransform()->SetSizeDelta({size, size});
}

// Leaves the position alone, which ShowSet adds. A note at time 10 with NoteValue 3 shows after 10
// and starts to fade after 13.
void ShowNoteGroup::ShowBaseSet(const GameNoteData& N) {
    MyStatus = Status::Ready;
    if (ImageObj) {
        engine::Tweens::Kill(ImageObj.Get());
        ImageObj->SetAlpha(1.0f);
        ImageObj->GetGameObject().SetActive(false);
    }
    ShowTime = N.time;
    ShowLength = N.NoteValue;
    OutTime = N.time + N.NoteValue;
    SPValue = N.SPValue;
    LoadImage(SPValue.x);
}

void ShowNoteGroup::ShowSet(const GameNoteData& N) {
    ShowBaseSet(N);
    if (ShowImage)
        ShowImage->GetGameObject().GetRectTransform()->SetAnchoredPosition({N.Pos.x, N.Pos.y});
}

void ShowNoteGroup::DataUpdate(float NowTime) {
    if (MyStatus == Status::Ready && NowTime > ShowTime) {
        MyStatus = Status::Normal;
        ShowPicture();
        if (!ShowImage)
            return;
        engine::ui::Image& picture = *ShowImage;
        engine::RectTransform& rect = *picture.GetGameObject().GetRectTransform();
        engine::Tweens::Kill(&rect);
        // Growth ends about half a second before the fade starts: a length of 3 grows for 2.5
        // seconds.
        const float growTime = ShowLength - 0.5f;
        if (SPValue.y == 2) {
            SetPictureSize(300.0f);
            engine::ui::UiTweens::SizeDeltaTo(rect, {310.0f, 310.0f}, growTime).SetEase(engine::Ease::InSine);
        } else {
            SetPictureSize(275.0f);
            engine::ui::UiTweens::SizeDeltaTo(rect, {300.0f, 300.0f}, growTime)
                .SetEase(engine::Ease::OutSine);
        }
        // One step per call: if both times have already passed, the picture is shown now and fades
        // from the next call.
        return;
    }
    if (MyStatus == Status::Normal && NowTime > OutTime)
        Out();
}

void ShowNoteGroup::RequestPicture(int ImageId, bool apply) {
    const unsigned request = ++request_;
    engine::ObjRef<engine::ui::Image> picture = ShowImage;
    auto arrived = [this, alive = lifetime_.Ref(), request, ImageId, apply,
                    picture](const SpritePtr& sprite) {
        // The lifetime is tested first, because request_ is read through `this`. A later request
        // outdates earlier ones: once number 5 is made, the arrival of number 4 is dropped.
        if (!alive.Alive() || !picture || request != request_)
            return;
        // Kept for applied pictures too, so loading the same id again needs no request.
        PreloadRoleId = ImageId;
        PreloadSprite = sprite;
        if (apply) {
            picture->SetSprite(sprite);
            picture->SetEnabled(true);
        }
    };
    if (isRoleObj)
        AtlasStation::GetCharacterAtlas(ImageId, arrived).Forget();
    else
        AtlasStation::GetGameShowAtlas(ImageId, arrived);
}

void ShowNoteGroup::LoadImage(int ImageId) {
    if (!ShowImage)
        return;
    // Sources go from nearest to slowest: the kept sprite, the shared pictures, then the atlas. A
    // negative id does not match the kept sprite.
    if (ImageId == PreloadRoleId && PreloadRoleId >= 0) {
        ShowImage->SetSprite(PreloadSprite);
        ShowImage->SetEnabled(true);
        return;
    }
    if (pictures_ != nullptr) {
        if (ShowNotePictures::SpritePtr sprite = pictures_->Find(isRoleObj, ImageId)) {
            ShowImage->SetSprite(std::move(sprite));
            ShowImage->SetEnabled(true);
            return;
        }
    }
    // Disabled until the sprite arrives, so the previous note's picture is not seen meanwhile.
    ShowImage->SetEnabled(false);
    RequestPicture(ImageId, true);
}

void ShowNoteGroup::PreloadImage(int ImageId) {
    if (ImageId == PreloadRoleId)
        return;
    RequestPicture(ImageId, false);
}

void ShowNoteGroup::Out() {
    // Set before the fade, so DataUpdate does not start it twice. If ShowSet reuses the group
    // during the fade, the status is no longer Death and the callback leaves the new picture open.
    MyStatus = Status::Death;
    if (ImageObj && ImageObj->GetGameObject().ActiveSelf()) {
        // Ends with this group, so the callback's `this` lives (and Close checks the picture itself).
        engine::ui::UiTweens::FadeTo(*ImageObj, 0.0f, FadeTime).SetTarget(lifetime_.Ref()).OnComplete([this] {
            if (MyStatus == Status::Death)
                Close();
        });
    }
}

void ShowNoteGroup::Close() {
    MyStatus = Status::Death;
    if (ImageObj) {
        engine::Tweens::Kill(ImageObj.Get());
        engine::GameObject& object = ImageObj->GetGameObject();
        if (engine::RectTransform* rect = object.GetRectTransform())
            rect->SetAnchoredPosition({OutPos.x, OutPos.y});
        object.SetActive(false);
    }
}
