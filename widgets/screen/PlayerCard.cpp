/*
 * Writes a player's name and avatar into widgets handed in by the caller, keeping no state of its
 * own. The name is set at once, the avatar when its sprite has loaded.
 */
#include "widgets/screen/PlayerCard.h"

#include "core/assets/AtlasStation.h"
#include "engine/core/GameObject.h"
#include "ui/layout/LocalizedText.h"

void PlayerCard::ShowName(engine::ui::Text* text, const std::string& nickName) {
    if (text == nullptr)
        return;
    if (nickName.empty()) {
        LocalizedText::Attach(*text, "GameSettings", "DefaultName");
        return;
    }
    // A name the player chose reads the same in every language.
    if (auto* localized = text->GetGameObject().GetComponent<LocalizedText>())
        localized->Key.clear();
    text->SetText(nickName);
}

void PlayerCard::ShowHead(const engine::ObjRef<engine::ui::Image>& image, int headId) {
    // Hidden first, so the previous avatar isn't seen while the new one loads.
    if (image)
        image->SetEnabled(false);
    // The callback holds its own reference, as it can run after this function has returned, and
    // tests it again in case the image is gone by then. If no sprite is delivered, the image stays
    // hidden.
    engine::ObjRef<engine::ui::Image> head = image;
    AtlasStation::GetPlayerHeadAtlas(headId, [head](const SpritePtr& sprite) {
        if (head && sprite) {
            head->SetSprite(sprite);
            head->SetColor(engine::Color::White());
            head->SetEnabled(true);
        }
    }).Forget();
}
