#include "rhythm/ShowNoteGroup_Role.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/settings/SystemSetting.h"
#include "engine/core/GameObject.h"

ShowNoteGroup_Role::ShowNoteGroup_Role(engine::ui::Image& picture, engine::ui::Text* dialogue)
    : ShowNoteGroup(picture), TextDialogue(dialogue) {
    isRoleObj = true;
}

void ShowNoteGroup_Role::SetSpeechShown(bool shown) {
    if (!TextDialogue)
        return;
    engine::GameObject* box = TextDialogue->GetGameObject().Parent();
    (box != nullptr ? *box : TextDialogue->GetGameObject()).SetActive(shown);
}

void ShowNoteGroup_Role::ShowSet(const GameNoteData& N) {
    ShowBaseSet(N);
    if (!ShowImage)
        return;
    engine::RectTransform& rect = *ShowImage->GetGameObject().GetRectTransform();
    using Ratio = SystemSetting::screenRatioType;
    float y = rect.AnchoredPosition().y;
    float size = rect.SizeDelta().x;
    switch (SystemSetting::ScreenRatioType()) {
        case Ratio::W16H8:
        case Ratio::W16H9:
            y = -25.0f;
            size = 100.0f;
            break;
        case Ratio::W16H10:
            y = -29.0f;
            size = 105.0f;
            break;
        case Ratio::W3H2:
            y = -35.0f;
            size = 110.0f;
            break;
        case Ratio::W4H3:
            y = -35.0f;
            size = 120.0f;
            break;
        case Ratio::Null:
            break;
    }
    rect.SetAnchoredPosition({N.Pos.x, y});
    rect.SetSizeDelta({size, size});
    engine::Vector3 scale = rect.LocalScale();
    scale.x = N.Pos.x > 0.0f ? -1.0f : 1.0f;
    rect.SetLocalScale(scale);
    // The speech reads the right way round on a mirrored picture.
    if (TextDialogue) {
        if (engine::GameObject* box = TextDialogue->GetGameObject().Parent()) {
            engine::Vector3 boxScale = box->GetTransform().LocalScale();
            boxScale.x = scale.x;
            box->GetTransform().SetLocalScale(boxScale);
        }
    }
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
        return;
    }
    if (MyStatus == Status::Normal && NowTime > OutTime)
        Out();
}
