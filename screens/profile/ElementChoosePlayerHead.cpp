/*
 * Draws one avatar cell and reports a tap with its HeadID to the callback from SetData, which must
 * run before ShowSelect can compare the right id.
 */
#include "screens/profile/ElementChoosePlayerHead.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/sound/SoundManager.h"

void ElementChoosePlayerHead::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementChoosePlayerHead::SetData(int headID, std::function<void(int)> callback) {
    HeadID = headID;
    ChooseCallBack = std::move(callback);
    // Hidden until the sprite arrives, so a reused cell does not show its former avatar.
    if (ImagePlayerHead)
        ImagePlayerHead->GetGameObject().SetActive(false);
    // The callback captures this reference, not the cell, and a sprite arriving after the image is
    // gone is ignored.
    engine::ObjRef<engine::ui::Image> image = ImagePlayerHead;
    AtlasStation::GetPlayerHeadAtlas(headID, [image](const SpritePtr& sprite) {
        if (image && sprite) {
            image->SetSprite(sprite);
            image->GetGameObject().SetActive(true);
        }
    }).Forget();
}

void ElementChoosePlayerHead::ShowSelect(int selectedID) {
    if (ObjectSelect)
        ObjectSelect->SetActive(selectedID == HeadID);
}

void ElementChoosePlayerHead::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (ChooseCallBack)
        ChooseCallBack(HeadID);
}
