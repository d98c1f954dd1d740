/*
 * Turns a chart row into a placed, mirrored character picture and starts it, with its speech, once
 * song time passes the row's time. ShowSet has to come before DataUpdate, which then acts on the
 * status: Ready becomes Normal, and Normal ends in Out. The placement comes from the screen shape,
 * while the horizontal position and the facing come from the row.
 */
#include "rhythm/ShowNoteGroup_Role.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/settings/SystemSetting.h"
#include "engine/core/GameObject.h"
#include "rhythm/RolePicturePlace.h"

ShowNoteGroup_Role::ShowNoteGroup_Role(engine::ui::Image& picture, engine::ui::Text* dialogue)
    : ShowNoteGroup(picture), TextDialogue(dialogue) {
    isRoleObj = true;
}

void ShowNoteGroup_Role::SetSpeechShown(bool shown) {
    if (!TextDialogue)
        return;
    // The speech is switched through its parent, so whatever else sits in that box goes with it; a
    // text without a parent is switched itself.
    engine::GameObject* box = TextDialogue->GetGameObject().Parent();
    (box != nullptr ? *box : TextDialogue->GetGameObject()).SetActive(shown);
}

void ShowNoteGroup_Role::ShowSet(const GameNoteData& N) {
    ShowBaseSet(N);
    if (!ShowImage)
        return;
    engine::RectTransform& rect = *ShowImage->GetGameObject().GetRectTransform();
    // An unknown shape keeps the picture's height and width.
    const auto place = RolePicturePlace::For(SystemSetting::ScreenRatioType());
    const float size = place ? place->size : rect.SizeDelta().x;
    rect.SetAnchoredPosition({N.Pos.x, place ? place->y : rect.AnchoredPosition().y});
    rect.SetSizeDelta({size, size});
    engine::Vector3 scale = rect.LocalScale();
    scale.x = RolePicturePlace::FacingScale(N.Pos.x);
    rect.SetLocalScale(scale);
    // The speech reads the right way round on a mirrored picture.
    if (TextDialogue) {
        if (engine::GameObject* box = TextDialogue->GetGameObject().Parent()) {
            engine::Vector3 boxScale = box->GetTransform().LocalScale();
            boxScale.x = scale.x;
            box->GetTransform().SetLocalScale(boxScale);
        }
    }
    // Slots are reused and DataUpdate only ever turns speech on, so the previous row's line has to
    // be hidden here.
    SetSpeechShown(false);
}

void ShowNoteGroup_Role::DataUpdate(float NowTime) {
    if (MyStatus == Status::Ready && NowTime > ShowTime) {
        MyStatus = Status::Normal;
        ShowPicture();
        if (SPValue.z >= 1 && TextDialogue) {
            TextDialogue->SetText(
                LocalizationManager::GetTranslation("ShowDialogue", "sd_" + std::to_string(SPValue.z)));
            SetSpeechShown(true);
        }
        // Leaving here means a slot is shown for at least one update before the out time is
        // tested.
        return;
    }
    if (MyStatus == Status::Normal && NowTime > OutTime)
        Out();
}
